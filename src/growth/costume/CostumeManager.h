#pragma once
// The Outfits tab of the main menu: the owned body costumes and headgear in their lists (by sort order), the
// closets, the own-costume bonus, adding and levelling pieces, wearing one behind the curtain and switching the
// selected closet. It keeps the registry in step: the worn pieces give their full effect (the hero registers
// them when he puts them on), the pieces hung in the selected closet their hanger's share, and the collection
// its all-power bonus.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/CostumeRows.h"
#include "growth/costume/ClosetNode.h"
#include "growth/costume/CostumeLinks.h"
#include "growth/costume/CostumeNode.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "rules/PowerUpTypes.h"

namespace qv {

enum class CostumeTabState : int { None = 0, Costume = 1, Headgear = 2, Closet = 3 };

class CostumeManager : public SceneSingleton<CostumeManager> {
 public:
  static constexpr int UnUseTextId = 19002;
  static constexpr int UseTextId = 19003;
  static constexpr int BonusTextFormatId = 40001;

  // Set by the scene (by layout: landscape 0, portrait 1).
  std::vector<platform::Ref<platform::GameObject>> playerClosetIconTemplateArray;  // closet n's badge at n − 1
  std::array<platform::Ref<CostumeNode>, 2> costumeNodeTemplateArray{};
  std::array<platform::Ref<ClosetNode>, 2> closetNodeTemplateArray{};
  std::array<platform::Ref<platform::Transform>, 2> contentArray{};
  platform::Ref<platform::Animator> costumeCurtain;
  std::vector<platform::Ref<platform::Button>> closetButtonArray;
  std::vector<platform::Ref<platform::GameObject>> closetLockObjectArray;
  std::array<platform::Ref<platform::GameObject>, 2> costumeIconArray{}, headgearIconArray{}, closetIconArray{};
  std::array<platform::Ref<platform::Text>, 2> bonusTextArray{};
  CostumeLinks links;

  void Awake() override;
  void Start() override;

  // Adds a piece or raises its level; true when it was new. A gacha draw also moves the gacha's bonus counter.
  bool AddCostume(const CostumeData& costumeData, bool isGacha);
  void ChangeCostume(const CostumeData& data);
  void ChangeCloset(int closetNumber);
  void UpdateCloset(int closetNumber);
  void UpdateAllCloset();
  // The Closet tab shown locked, or usable.
  void ShowCloset();
  void ReleaseCloset();
  // While a boss attacks no piece can be put on.
  void Disable();
  void Enable();

  void OnChangeCostume();
  void OnChangeHeadgear();
  void OnChangeCloset();
  // From the curtain's animation.
  void OnClosedCurtain();
  void OnOpenedCurtain();

  void UpdateBonus();

  CostumeTabState TabState() const { return tabState; }
  const std::array<std::vector<platform::Ref<CostumeNode>>, 2>& CostumeNodeLists() const {
    return costumeNodeListArray;
  }
  const std::array<std::vector<platform::Ref<ClosetNode>>, 2>& ClosetNodeLists() const { return closetNodeListArray; }
  bool IsCurtainOpening() const { return isCurtainOpening; }
  // The selected closet 1 to 3; 0 when none was ever selected (or the record names none of the three).
  static int SelectedCloset();
  // The executor a piece registers under: Headgear or Costume.
  static PowerUpExecutor ExecutorOf(const CostumeData& data) {
    return data.isHeadgear ? PowerUpExecutor::Headgear : PowerUpExecutor::Costume;
  }
  // The large picture of a piece (the present's and the gacha's).
  static platform::SpritePtr LoadImage(const CostumeData& row);
  // The costume row of an id; null (logged) when the sheet has none.
  static std::shared_ptr<const CostumeData> FindRow(int id);
  // Withdraws a piece's key (executor and id).
  static void Withdraw(const CostumeData& row);
  // The piece's icon in the lists and on the hangers.
  static platform::SpritePtr SmallIcon(const CostumeData& row);
  // Registers the share of a piece hung on hanger 1 to 3 of the selected closet.
  static void RegisterHanger(const CostumeData& row, int hangerNumber);

 private:
  void NewCostume(const std::shared_ptr<const CostumeData>& costumeData);
  void Upgrade(const CostumeData& costumeData, int level);
  void InstantiateNodes();
  void InstantiateNode(const std::shared_ptr<const CostumeData>& row, int level);
  void InstantiateClosets();
  void ClearContent();
  void ShowTab(CostumeTabState state);
  void ShowClosetButtons(bool usable);
  CostumeNode* FindNode(std::size_t layout, int id) const;
  void CloseCurtain();
  std::function<void(const CostumeData&)> ChangeCostumeAction();

  CostumeTabState tabState = CostumeTabState::None;
  std::array<std::vector<platform::Ref<CostumeNode>>, 2> costumeNodeListArray;
  std::array<std::vector<platform::Ref<ClosetNode>>, 2> closetNodeListArray;
  // Run in request order when the curtain has closed: every wear asked for while it was closing.
  std::vector<std::function<void()>> curtainClosedActions;
  std::function<void()> curtainOpenedAction;
  bool isCurtainOpening = false;
  platform::Ref<platform::GameObject> playerClosetIcon;
  std::string bonusTextFormat, useString, unUseString;
};

}  // namespace qv
