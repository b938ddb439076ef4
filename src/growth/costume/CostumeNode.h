#pragma once
// One costume or headgear of the Outfits tab's list, as drawn in one layout: its icon, name, effect, level (or
// the level-max mark), rarity marks and the button that puts it on, which reads "in use" on the worn piece.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/masterdata/CostumeRows.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class CostumeNode : public platform::Component {
 public:
  static constexpr int LevelTextFormatId = 19001;

  // From the node's template.
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> explanationText;
  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::GameObject> levelMaxImage;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> buttonText;
  std::array<platform::Ref<platform::GameObject>, 3> rarityArray{};  // [r − 1] for rarity r
  platform::Ref<platform::GameObject> selectObject;

  void Initialize(std::shared_ptr<const CostumeData> data, int level, platform::SpritePtr iconSprite,
                  std::string useString, std::string unUseString, std::string removeString);
  void Upgrade(int level);
  // The worn piece: its button reads the in-use text and cannot be pressed.
  void Use();
  // The button puts the piece on: `action` hears the row on a click.
  void SetChangeCostume(std::function<void(const CostumeData&)> action);
  void Select();
  void Disable();
  void Enable();

  int CostumeID() const { return costumeData ? costumeData->id : 0; }
  const CostumeData* Data() const { return costumeData.get(); }
  bool Interactable() const { return interactable; }
  // The level the node shows.
  int Level() const { return level; }

 private:
  std::shared_ptr<const CostumeData> costumeData;
  bool interactable = false;
  int level = 0;
  std::string useString, unUseString, removeString;
};

}  // namespace qv
