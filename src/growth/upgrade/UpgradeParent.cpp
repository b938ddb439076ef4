/*
 * Runs one upgrade row: it holds the level, prices and applies purchases through the owner's
 * functions, and writes the results to both nodes. The expected order is SetUpgradeNode, then
 * Initialize, then CheckUpgrade whenever the currency changes. A tap goes through Buy, which tells
 * the owner, takes the payment through the subclass and rewrites the texts. The up-count is kept
 * twice, as chosen and as capped by the level limit; prices and purchases use the capped one.
 */
#include "growth/upgrade/UpgradeParent.h"

#include <algorithm>
#include <utility>

#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/StatusText.h"

namespace qv {

using namespace qv::platform;

namespace {
void ReadWord(int id, std::string& into) {
  if (LanguageManager::ExistsInstance()) into = LanguageManager::Instance()->GetWordUI(id);
}
}  // namespace

// Overwrites the default formats, so a format given through InitializeText must be set after this
// to last.
void UpgradeParent::Awake() {
  ReadWord(UpgradeTextFormatId, upgradeTextFormat);
  ReadWord(EvolutionLevelTextFormatId, evolutionLevelTextFormat);
  ReadWord(EvolutionLevelAndConditionTextFormatId, evolutionLevelAndConditionTextFormat);
  ReadWord(LevelTextFormatId, levelTextFormat);
}

// A negative timer means automatic refresh is off. Otherwise it counts up to one second, and
// UpdateUI sets it back to 0.
void UpgradeParent::Update() {
  if (autoUpdateTimer < 0) return;
  autoUpdateTimer += Time::deltaTime();
  if (autoUpdateTimer >= AutoUpdateTime) UpdateUI();
}

void UpgradeParent::Initialize(int rowId, int rowLevel, StatusFunc getStatus, CostFunc getCost,
                               UpgradeCallback callback) {
  Initialize(rowId, gameObject().name(), rowLevel, std::move(getStatus), std::move(getCost), std::move(callback));
}

void UpgradeParent::Initialize(int rowId, const std::string& name, int rowLevel, StatusFunc getStatus, CostFunc getCost,
                               UpgradeCallback callback) {
  id = rowId;
  gameObject().SetName(name);
  level = rowLevel;
  getStatusFunc = std::move(getStatus);
  getCostFunc = std::move(getCost);
  onUpgrade = std::move(callback);
  // The button's listener holds a Ref, not a bare pointer, so a tap after the row is destroyed
  // does nothing. Each call adds a listener, so one Initialize per node pair keeps one tap to one
  // purchase.
  ForEachNode([self = Ref<UpgradeParent>(this)](UpgradeNode& node) {
    if (node.upgradeButton)
      node.upgradeButton->onClick().AddListener([self] {
        if (self) self->Buy();
      });
  });
  // A row saved at level 12 reports (true, 0, 12, status). This comes before UpdateUI, so the
  // texts already reflect whatever the owner applies here.
  if (onUpgrade) onUpgrade(true, 0, level, GetStatus());
  UpdateUI();
}

void UpgradeParent::SetUpgradeNode(std::array<UpgradeNode*, 2> nodes) {
  upgradeNodeArray = {Ref<UpgradeNode>(nodes[0]), Ref<UpgradeNode>(nodes[1])};
}

void UpgradeParent::CheckUpgrade(InfiniteFloat ownPoint) {
  if (!AtLevelLimit()) {
    // A row without a price function is never upgradable.
    isUpgradable = getCostFunc && ownPoint >= getCostFunc(level, upCount);
    ForEachNode([this](UpgradeNode& node) {
      if (node.upgradeButton) node.upgradeButton->SetInteractable(isUpgradable);
    });
  } else {
    isUpgradable = false;
    ForEachNode([](UpgradeNode& node) {
      if (node.upgradeButton) node.upgradeButton->gameObject().SetActive(false);
    });
  }
}

void UpgradeParent::Buy() {
  // At the limit the up-count is 0: a stray tap buys nothing (and pays nothing).
  if (!getCostFunc || upCount <= 0) return;
  // Priced before the level rises; the same call afterwards would give the price of the next tap.
  InfiniteFloat cost = getCostFunc(level, upCount);
  if (!HasPoint(cost)) return;
  int fromLevel = level;
  level += upCount;
  // The owner hears of the new level before the payment is taken, with the status already computed
  // at that level.
  if (onUpgrade) onUpgrade(false, fromLevel, level, GetStatus());
  // Capped before paying, so the affordability checks the payment sets off judge the next tap's real price.
  CapUpCount();
  ConsumePoint(cost);
  UpdateUI();
  ForEachNode([](UpgradeNode& node) {
    // Only nodes on screen are triggered, so the pop is not requested on the layout that is
    // hidden.
    if (node.animator && node.gameObject().activeInHierarchy()) node.animator->SetTrigger("Upgrade");
  });
  if (AtLevelLimit()) ForEachNode([](UpgradeNode& node) { node.LevelMax(); });
}

// With a limit of 100 and 10 chosen, level 95 gives 5 and level 100 gives 0. The max keeps a level
// above the limit from producing a negative count. Without a limit the choice stands.
void UpgradeParent::CapUpCount() {
  upCount = levelLimit > 0 ? std::max(0, std::min(chosenUpCount, levelLimit - level)) : chosenUpCount;
}

void UpgradeParent::SetUpCount(int count) {
  // The nodes get the uncapped count because they have pictures only for 1, 10 and 100; a capped 5
  // would match none. Texts and affordability are not refreshed here, so the caller follows with
  // UpdateUI and CheckUpgrade.
  ForEachNode([count](UpgradeNode& node) { node.SetUpCount(count); });
  chosenUpCount = count;
  CapUpCount();
}

void UpgradeParent::SetLevelLimit(int limit) {
  levelLimit = limit;
  CapUpCount();
  // Covers a row whose saved level is already at the limit, which would otherwise get this look
  // only from a purchase.
  if (AtLevelLimit()) ForEachNode([](UpgradeNode& node) { node.LevelMax(); });
}

void UpgradeParent::UpdateUI() {
  // Any refresh restarts the one-second wait; a negative timer is left alone, so automatic updates
  // stay off.
  if (autoUpdateTimer >= 0) autoUpdateTimer = 0;
  InfiniteFloat now = GetStatus();
  // Uses the capped count, so the gain shown is what the tap really buys; at the limit both levels
  // are equal and the gain is zero.
  InfiniteFloat next = getStatusFunc ? getStatusFunc(level + upCount) : InfiniteFloat::Zero();
  InfiniteFloat difference = next - now;
  std::string nowText = GameLogic::ToStatusString(now, statusType, isShowPlus, isNonSubStatus);
  FormatInto(shownExplanations[0], explanationTextFormatLandscape, nowText);
  FormatInto(shownExplanations[1], explanationTextFormatPortrait, nowText);
  std::string cost;
  if (getCostFunc) {
    InfiniteFloat price = getCostFunc(level, upCount);
    cost =
        LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(price) : price.ToStringInt(1, 3);
  }
  FormatInto(shownUpgrade, upgradeTextFormat, GameLogic::ToStatusString(difference, statusType, true, isNonSub),
             upCount);
  FormatInto(shownLevel, levelTextFormat, level);
  for (std::size_t i = 0; i < upgradeNodeArray.size(); ++i) {
    UpgradeNode* node = upgradeNodeArray[i].Get();
    if (!node) continue;
    if (iconSprite && node->icon) node->icon->SetSprite(iconSprite);
    if (node->nameText) node->nameText->SetText(statusName);
    if (node->levelText) node->levelText->SetText(shownLevel);
    if (node->explanationText) node->explanationText->SetText(shownExplanations[i]);
    if (node->costText) node->costText->SetText(cost);
    if (node->upgradeText) node->upgradeText->SetText(shownUpgrade);
  }
}

void UpgradeParent::AutoUpdate() { autoUpdateTimer = 0; }

void UpgradeParent::ImmediateUpdate() {
  // Equal from and to levels tell the owner that nothing was bought and only the effect is to be
  // applied again.
  if (onUpgrade) onUpgrade(false, level, level, GetStatus());
}

InfiniteFloat UpgradeParent::GetStatus() const { return getStatusFunc ? getStatusFunc(level) : InfiniteFloat::Zero(); }

// Stores the texts without drawing them; they appear at the next UpdateUI. Both layouts get the
// same explanation format, and the two public fields can be set apart afterwards.
void UpgradeParent::InitializeText(const std::string& name, const std::string& explanationTextFormat,
                                   const std::string& upgradeFormat) {
  statusName = name;
  explanationTextFormatLandscape = explanationTextFormat;
  explanationTextFormatPortrait = explanationTextFormat;
  upgradeTextFormat = upgradeFormat;
}

void UpgradeParent::SetEvolutionLevel(int evolutionLevel, bool addCondition) {
  ForEachNode([&](UpgradeNode& node) {
    if (!node.evolutionLevelText) return;
    if (evolutionLevel <= 0) {
      node.evolutionLevelText->gameObject().SetActive(false);
      // Leaves the lambda for this node only; the other layout's node is still handled.
      return;
    }
    node.evolutionLevelText->gameObject().SetActive(true);
    node.evolutionLevelText->SetText(
        Format(addCondition ? evolutionLevelAndConditionTextFormat : evolutionLevelTextFormat, evolutionLevel));
  });
}

void UpgradeParent::SetOnTapDetail(std::function<void()> action) {
  ForEachNode([&](UpgradeNode& node) {
    if (!node.button) return;
    // Cleared first, so calling this again replaces the action instead of running both.
    node.button->onClick().RemoveAllListeners();
    node.button->onClick().AddListener(action);
  });
}

void UpgradeParent::SetActiveNode(bool active) {
  ForEachNode([active](UpgradeNode& node) { node.gameObject().SetActive(active); });
}

void UpgradeParent::GetAnimation() {
  ForEachNode([](UpgradeNode& node) {
    if (node.animator && node.gameObject().activeInHierarchy()) node.animator->SetTrigger("Get");
  });
}

}  // namespace qv
