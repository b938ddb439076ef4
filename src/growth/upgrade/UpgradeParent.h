#pragma once
// The upgrade row: everything the player buys level by level (the hero, the skills, the companions, the
// reincarnation accessories) is shown and bought through one of these. A row knows its id, its level, how many
// levels one tap buys (the up-count), an optional level limit, and three functions of its owner: the status at a
// level, the price of some levels from a level, and the callback after every level change. The owner decides what
// the levels mean and stores them; the row buys, checks what can be paid, writes the texts and shows the level-max
// look on its two nodes (landscape [0], portrait [1]). The variants differ only in the currency they pay with.

#include <array>
#include <functional>
#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "growth/upgrade/UpgradeNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "rules/StatusType.h"

namespace qv {

class UpgradeParent : public platform::Component {
 public:
  using StatusFunc = std::function<InfiniteFloat(int level)>;
  using CostFunc = std::function<InfiniteFloat(int level, int upCount)>;
  using UpgradeCallback = std::function<void(bool isInitialize, int fromLevel, int toLevel, InfiniteFloat status)>;

  static constexpr float AutoUpdateTime = 1;
  static constexpr int UpgradeTextFormatId = 31001;
  static constexpr int EvolutionLevelTextFormatId = 31002;
  static constexpr int LevelTextFormatId = 31003;
  static constexpr int EvolutionLevelAndConditionTextFormatId = 31004;

  // Set by the scene.
  platform::SpritePtr iconSprite;     // on both nodes; not applied while empty
  platform::SpritePtr iconSpriteIOS;  // the other platform's icon; not read here
  StatusType statusType = StatusType::Percent;
  bool isNonSubStatus = false;  // the current status is a plain multiplier (shown whole as a percentage)

  // Read from the UI texts when the row is created (a row built without a language keeps these).
  std::string upgradeTextFormat = "{0} x{1}";  // {0} status difference, {1} up-count
  std::string evolutionLevelTextFormat = "{0}";
  std::string evolutionLevelAndConditionTextFormat = "{0}";
  std::string levelTextFormat = "Lv{0}";
  std::string statusName;
  std::string explanationTextFormatLandscape = "{0}";
  std::string explanationTextFormatPortrait = "{0}";

  void Awake() override;
  void Update() override;

  // Stores the row's functions, wires the buy buttons, reports the saved level to the owner once (isInitialize
  // true, from level 0) and writes the texts. The nodes are set first; affordability is the owner's next call.
  void Initialize(int id, int level, StatusFunc getStatus, CostFunc getCost, UpgradeCallback onUpgrade);
  void Initialize(int id, const std::string& name, int level, StatusFunc getStatus, CostFunc getCost,
                  UpgradeCallback onUpgrade);
  virtual void SetUpgradeNode(std::array<UpgradeNode*, 2> upgradeNodeArray);
  // Whether `ownPoint` pays the next tap; at the level limit the buy buttons go away.
  virtual void CheckUpgrade(InfiniteFloat ownPoint);
  // One tap of the buy button: pays and raises the level by the up-count, or does nothing when it cannot pay.
  void Buy();

  // Levels a tap buys: the buttons show `upCount`, the row buys no more than the limit leaves.
  void SetUpCount(int upCount);
  // The highest level (0 or less: none); reaching it shows the level-max look. The up-count is capped to it.
  void SetLevelLimit(int levelLimit);
  void UpdateUI();
  // Refreshes the texts every AutoUpdateTime seconds from now on (for statuses that change outside the row).
  void AutoUpdate();
  // The owner applies the current level's effect again (callback from and to the same level).
  void ImmediateUpdate();
  InfiniteFloat GetStatus() const;

  int ID() const { return id; }
  int Level() const { return level; }
  int UpCount() const { return upCount; }
  // The price of the next tap (its up-count of levels from the current level).
  InfiniteFloat Price() const { return getCostFunc ? getCostFunc(level, upCount) : InfiniteFloat(); }
  int LevelLimit() const { return levelLimit; }
  bool IsUpgradable() const { return isUpgradable; }
  void SetStatusType(StatusType type) { statusType = type; }
  const std::array<platform::Ref<UpgradeNode>, 2>& UpgradeNodeArray() const { return upgradeNodeArray; }

  void InitializeText(const std::string& name, const std::string& explanationTextFormat,
                      const std::string& upgradeFormat);
  void ChangeName(const std::string& name) { statusName = name; }
  void SetIcon(platform::SpritePtr sprite) { iconSprite = std::move(sprite); }
  void HidePlus() { isShowPlus = false; }
  void SetNonSub() { isNonSub = true; }
  // 0 or less hides the evolution level; otherwise shows it, with the condition mark when asked.
  void SetEvolutionLevel(int evolutionLevel, bool addCondition);
  // The detail button over the row runs `action` (and only it).
  void SetOnTapDetail(std::function<void()> action);
  void SetActiveNode(bool active);
  // The "Get" look on the nodes on screen (an accessory newly obtained).
  void GetAnimation();

 protected:
  virtual bool HasPoint(InfiniteFloat upgradeCost) = 0;
  virtual void ConsumePoint(InfiniteFloat upgradeCost) = 0;
  // The nodes that still exist.
  template <class F>
  void ForEachNode(F f) const {
    for (const auto& node : upgradeNodeArray)
      if (node) f(*node);
  }
  bool AtLevelLimit() const { return levelLimit >= 1 && level >= levelLimit; }

  std::array<platform::Ref<UpgradeNode>, 2> upgradeNodeArray{};
  bool isShowPlus = true;
  bool isNonSub = false;
  bool isUpgradable = false;

 private:
  // The up-count the buttons show, capped to the levels the limit leaves.
  void CapUpCount();

  StatusFunc getStatusFunc;
  CostFunc getCostFunc;
  UpgradeCallback onUpgrade;
  int id = 0;
  int level = 0;
  int upCount = 1;
  int chosenUpCount = 1;  // what the player picked; upCount is this capped by the limit
  int levelLimit = -1;
  float autoUpdateTimer = -1;
  // The texts the rows show, written again in place at every update.
  std::array<std::string, 2> shownExplanations;
  std::string shownUpgrade, shownLevel;
};

}  // namespace qv
