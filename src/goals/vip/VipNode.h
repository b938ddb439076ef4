#pragma once
// The player's VIP level wherever it is shown: the level's badge and its caption, refreshed each time the node
// comes on screen.

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class VipNode : public platform::Component {
 public:
  static constexpr int LevelTextFormatId = 21001;

  std::vector<platform::SpritePtr> iconSpriteArray;  // one per VIP level
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Text> levelText;
  std::string levelTextFormat = "{0}";

  void Awake() override;
  void OnEnable() override;
  // Shows the level of the ads watched so far.
  void Refresh();
};

}  // namespace qv
