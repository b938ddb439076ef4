/*
 * Gives the row types their currency, texts and lock on top of UpgradeParent. The plain, hero and
 * skill rows pay through the same two point helpers, while the last type uses the reincarnation
 * points. HasPoint answers whether a cost is covered and ConsumePoint takes it; the second does
 * not check the balance itself. Managers are looked up at each call, so a row holds no pointer to
 * them.
 */
#include "growth/upgrade/Upgrade.h"

#include "core/save/GameDataManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

using namespace qv::platform;

namespace {

// Without the manager nothing is affordable, and owning exactly the cost is enough.
bool OwnsPoints(const InfiniteFloat& cost) {
  return PointManager::ExistsInstance() && PointManager::Instance()->OwnPoint() >= cost;
}
void PayPoints(const InfiniteFloat& cost) {
  if (PointManager::ExistsInstance()) PointManager::Instance()->SubPoint(cost);
}

// The row's name and both explanation formats from their UI texts (kept as they are without a language).
void ReadRowTexts(UpgradeParent& row, int nameId, int landscapeId, int portraitId) {
  // Returning early leaves the row's existing name and formats in place.
  if (!LanguageManager::ExistsInstance()) return;
  LanguageManager* language = LanguageManager::Instance();
  row.statusName = language->GetWordUI(nameId);
  row.explanationTextFormatLandscape = language->GetWordUI(landscapeId);
  row.explanationTextFormatPortrait = language->GetWordUI(portraitId);
}

}  // namespace

// ---- Upgrade ----

void Upgrade::SetInteractable(bool interactable) {
  ForEachNode([&](UpgradeNode& node) {
    // A row that cannot pay stays disabled even when the caller passes true.
    if (node.upgradeButton) node.upgradeButton->SetInteractable(interactable && isUpgradable);
  });
}

bool Upgrade::HasPoint(InfiniteFloat upgradeCost) { return OwnsPoints(upgradeCost); }
void Upgrade::ConsumePoint(InfiniteFloat upgradeCost) { PayPoints(upgradeCost); }

// ---- UpgradeMibo ----

void UpgradeMibo::Awake() {
  Upgrade::Awake();
  ReadRowTexts(*this, NameTextId, ExplanationTextLandscapeFormatId, ExplanationTextPortraitFormatId);
}

void UpgradeMibo::SetUpgradeNode(std::array<UpgradeNode*, 2> nodes) {
  Upgrade::SetUpgradeNode(nodes);
  if (!tutorial.setGuid) return;
  // Starts as all null, so a layout without a node passes null in its place.
  std::array<RectTransform*, 2> guids{};
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i]) guids[i] = nodes[i]->TutorialGuid();
  tutorial.setGuid(TutorialType::UpgradeMiboUpgradeButton, guids);
}

void UpgradeMibo::CheckUpgrade(InfiniteFloat ownPoint) {
  // Runs first because the tutorial test below reads isUpgradable, which has to reflect these
  // points.
  Upgrade::CheckUpgrade(ownPoint);
  if (!isUpgradable || !tutorial.beginUpgradeMibo) return;
  auto last = static_cast<int>(GameDataManager::GameData().lastTutorialType);
  // The comparison follows the enum's numeric order and includes the buy button's own step, so the
  // tutorial can begin again while that step is the last one recorded.
  if (last <= static_cast<int>(TutorialType::UpgradeMiboUpgradeButton)) tutorial.beginUpgradeMibo();
}

// ---- UpgradeSkill ----

void UpgradeSkill::Awake() {
  UpgradeParent::Awake();
  ReadRowTexts(*this, NameTextId, ExplanationTextLandscapeFormatId, ExplanationTextPortraitFormatId);
  // Without a language the default "Lv{0}" remains, which turns hero level 30 into "Lv30".
  if (LanguageManager::ExistsInstance()) lockTextFormat = LanguageManager::Instance()->GetWordUI(LockTextFormatId);
}

// Belongs before Unlock: it hides the level and explanation texts, and a repeated Unlock returns
// early without showing them again.
void UpgradeSkill::SetLevelLock(int heroLevel) {
  std::string text = Format(lockTextFormat, heroLevel);
  ForEachNode([&](UpgradeNode& node) {
    if (node.lockText) node.lockText->SetText(text);
    if (node.levelText) node.levelText->gameObject().SetActive(false);
    if (node.explanationText) node.explanationText->gameObject().SetActive(false);
  });
}

void UpgradeSkill::Unlock() {
  if (isUnlocked) return;
  // Set before the nodes are visited, so IsUnlocked is already true while they change.
  isUnlocked = true;
  ForEachNode([](UpgradeNode& node) {
    if (node.lockObject) node.lockObject->SetActive(false);
    if (node.levelText) node.levelText->gameObject().SetActive(true);
    if (node.explanationText) node.explanationText->gameObject().SetActive(true);
    node.UnLock();
  });
}

bool UpgradeSkill::HasPoint(InfiniteFloat upgradeCost) { return OwnsPoints(upgradeCost); }
void UpgradeSkill::ConsumePoint(InfiniteFloat upgradeCost) { PayPoints(upgradeCost); }

// ---- UpgradeUsingReincarnationPoint ----

bool UpgradeUsingReincarnationPoint::HasPoint(InfiniteFloat upgradeCost) {
  // The existence check comes first, so a missing manager means the row cannot pay.
  return ReincarnationPointManager::ExistsInstance() &&
         ReincarnationPointManager::Instance()->OwnPoint() >= upgradeCost;
}

void UpgradeUsingReincarnationPoint::ConsumePoint(InfiniteFloat upgradeCost) {
  if (ReincarnationPointManager::ExistsInstance()) ReincarnationPointManager::Instance()->SubPoint(upgradeCost);
}

void UpgradeUsingReincarnationPoint::OnDestroy() {
  ForEachNode([](UpgradeNode& node) { Destroy(&node.gameObject()); });
}

}  // namespace qv
