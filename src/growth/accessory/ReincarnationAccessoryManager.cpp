/*
 * Keeps the owned accessories consistent across the save record, the upgrade rows on screen and
 * the power-up rules. Awake wires buttons and the point event; Start then rebuilds one row per
 * recorded accessory and applies the bonuses that follow from the record. Trade and Sell are the
 * two ways the owned set changes, and both update the record, gachaCounter, the rows and the point
 * balance before refreshing the texts and buttons. A row reports its level through OnUpgrade,
 * which turns it into a power-up or a companion release. gachaCounter feeds both the draw price
 * and the sale refund, so it has to move together with the level map.
 */
#include "growth/accessory/ReincarnationAccessoryManager.h"

#include <algorithm>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "currency/GameMoneyManager.h"
#include "currency/ReincarnationPointManager.h"
#include "growth/accessory/ReincarnationAccessoryDetailsDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "rules/PowerUpRegistry.h"
#include "rules/ReincarnationFormulas.h"
#include "rules/StatusType.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr float kPointTolerance = 0.5f;  // a price this much above the points still counts as paid

PowerUpCategory CategoryOf(const ReincarnationAccessoryData& data) {
  return static_cast<PowerUpCategory>(data.powerUpCategory);
}

// Relies on the five release categories being consecutive values in the enum, so a category
// inserted between them would be taken for a charm.
bool IsCompanionCharm(const ReincarnationAccessoryData& data) {
  const auto category = CategoryOf(data);
  return category >= PowerUpCategory::ReleaseCompanion1 && category <= PowerUpCategory::ReleaseCompanion5;
}

// Category 47, for example, gives companion 2. The result has a meaning only for a charm, so
// OnUpgrade and Trade test IsCompanionCharm first.
int CompanionIdOf(const ReincarnationAccessoryData& data) { return data.powerUpCategory - 45; }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

ReincarnationPointManager* Points() {
  return ReincarnationPointManager::ExistsInstance() ? ReincarnationPointManager::Instance() : nullptr;
}

// While the point manager exists its balance is the current one; the record receives it in
// SaveData and may lag behind until then. The record's own value serves when there is no manager.
InfiniteFloat OwnPoint() {
  if (ReincarnationPointManager* points = Points()) return points->OwnPoint();
  return GameDataManager::GameData().reincarnationPoint;
}

// Awake passes the present format string as the fallback, so without a language manager the
// defaults from the header stay in use.
std::string UiText(int id, std::string fallback) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : fallback;
}

std::string ToLocalizeInt(const InfiniteFloat& value) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(value) : value.ToString();
}

}  // namespace

std::vector<ReincarnationAccessoryManager::Data> ReincarnationAccessoryManager::Rows() {
  try {
    return GameDataManager::Sheets().GetBaseDataList<ReincarnationAccessoryData>(
        Const::ReincarnationAccessoryDataSheet);
  } catch (const std::exception& error) {
    Log::Error("ReincarnationAccessoryManager: the accessory sheet cannot be read: {}", error.what());
    return {};
  }
}

SpritePtr ReincarnationAccessoryManager::LoadIcon(const ReincarnationAccessoryData& data) {
  return Sprite::FindOrPlaceholder(platform::Format("ReincarnationAccessoryIcons/{0}", data.iconName));
}

// Searches the sheet afresh and gives null for an unknown id, which callers have to check. The
// returned shared pointer keeps the row alive after the temporary list is gone.
ReincarnationAccessoryManager::Data ReincarnationAccessoryManager::Find(int id) {
  for (Data& row : Rows())
    if (row->id == id) return row;
  return nullptr;
}

InfiniteFloat ReincarnationAccessoryManager::StatusAt(const ReincarnationAccessoryData& data, int level) {
  switch (CategoryOf(data)) {
    case PowerUpCategory::PointAfterReincarnation:
      return GameLogic::ReincarnationAccessoryToPointAfterReincarnationCount(data, level);
    case PowerUpCategory::AddDailyBonusReincarnationPoint:
      return GameLogic::GainBonusReincarnationPointViaLevel(data, level);
    case PowerUpCategory::AddDailyBonusPoint:
      return GameLogic::GainDailyBonusPointViaLevel(data, level);
    default:
      return GameLogic::ReincarnationAccessory(data, level);
  }
}

// Nothing is wired when CheckInstance returns true, so such an object adds no listeners. Without a
// point manager gachaListenerId stays -1, which OnDestroy reads as nothing to remove.
void ReincarnationAccessoryManager::Awake() {
  if (CheckInstance()) return;
  bonusTextFormat = UiText(BonusTextFormatId, bonusTextFormat);
  ownCountTextFormat = UiText(OwnCountTextFormatId, ownCountTextFormat);
  const GameData& gameData = GameDataManager::GameData();
  gachaCounter = gameData.ReincarnationAccessoryCount();
  if (ReincarnationPointManager* points = Points())
    gachaListenerId = points->OnUpdatePoint().AddListener([this](InfiniteFloat own) { CheckGacha(own); });
  for (auto& button : gachaButtonArray)
    if (button) button->onClick().AddListener([this] { Gacha(); });
  // The tab opens after the first reincarnation: until then its lock shows and its button takes no taps.
  const bool unlocked = gameData.reincarnationCount > 0;
  for (auto& lock : tabArray) {
    if (!lock) continue;
    lock->gameObject().SetActive(!unlocked);
    if (Transform* parent = lock->transform().parent())
      if (auto* button = parent->gameObject().GetComponent<Button>()) button->SetInteractable(unlocked);
  }
  for (auto& button : planterButtonArray)
    if (button)
      button->onClick().AddListener([this] {
        if (links.showPlanter) {
          links.showPlanter();
        } else {
          DialogScene::Show(GameScenes::PlanterDialog);
        }
      });
}

// The started flag keeps a second call from creating every row and its point listener twice.
void ReincarnationAccessoryManager::Start() {
  if (started) return;
  started = true;
  const GameData& gameData = GameDataManager::GameData();
  // Walking the sheet rather than the level map gives the rows sheet order and leaves out map
  // entries that are no accessory. An entry at level 0 or below gets no row either.
  for (const Data& row : Rows()) {
    const int* level = gameData.reincarnationAccessoryLevelDictionary.Find(row->id);
    if (level && *level > 0) CreateUpgrade(*row, *level, false);
  }
  UpdateBonus(gameData.ReincarnationAccessoryCount());
  UpdateOwnCountTexts();
  // An opened planter's bonus has to be applied here, because CheckPlanter returns early once the
  // planter level is above 0.
  if (gameData.PlanterLevel() > 0)
    GameLogic::PowerUp(PowerUpExecutor::Planter, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower,
                       GameLogic::ReincarnationPlantBonus(gameData.PlanterLevel()));
  UpdateUI();
  CheckPlanter();
  CheckGacha(OwnPoint());
}

// The gacha listener captures this object directly, so it must leave the point event before the
// object goes. The manager's existence is tested first because it may have been destroyed earlier.
void ReincarnationAccessoryManager::OnDestroy() {
  if (ReincarnationPointManager::ExistsInstance()) {
    auto& event = ReincarnationPointManager::Instance()->OnUpdatePoint();
    if (gachaListenerId >= 0) event.RemoveListener(gachaListenerId);
    for (const auto& [rowId, listenerId] : pointListenerIds) event.RemoveListener(listenerId);
  }
  pointListenerIds.clear();
  SceneSingleton::OnDestroy();
}

// The price follows gachaCounter, so UpdateUI and CheckGacha have to run again after every change
// of the counter.
InfiniteFloat ReincarnationAccessoryManager::GachaCost() const {
  return GameLogic::ReincarnationAccessoryGachaCost(gachaCounter);
}

void ReincarnationAccessoryManager::CreateUpgrade(const ReincarnationAccessoryData& source, int level, bool isNew) {
  if (!reincarnationAccessoryUpgradesObject) return;
  // The row's callbacks run long after this call, so they share a copy instead of holding the
  // caller's reference.
  auto data = std::make_shared<const ReincarnationAccessoryData>(source);
  auto* row = reincarnationAccessoryUpgradesObject->AddComponent<UpgradeUsingReincarnationPoint>();
  row->SetIcon(LoadIcon(*data));
  const PowerUpCategory category = CategoryOf(*data);
  row->SetStatusType(GameLogic::ToStatusType(category));
  const std::string statusName = PowerUpCategoryExtension::ToStatusName(category);
  // The inner "{0}" is passed as an argument and so survives the formatting as text: a status
  // named Power gives "Power", a line break and "{0}", a gap the row can fill with its value. A
  // release has no value to show and gets the name alone.
  const std::string explanation =
      row->statusType == StatusType::Release ? statusName : platform::Format("{0}\n{1}", statusName, "{0}");
  const std::string name = LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(data->nameId) : "";
  row->InitializeText(name, explanation, "{0}");
  if (upgradeNodeCreator) {
    auto nodes = upgradeNodeCreator->InstantiateNode(UpgradeCategory::ReincarnationAccessory);
    for (UpgradeNode* node : nodes)
      if (node && node->InfoIconImage()) node->InfoIconImage()->gameObject().SetActive(true);
    row->SetUpgradeNode(nodes);
  }
  row->SetLevelLimit(data->levelLimit);
  // The row joins the list before Initialize receives the OnUpgrade callback, because that
  // callback looks its row up through FindRow.
  upgradeList.emplace_back(row);
  // The listener holds a Ref, so a row already destroyed is skipped. The accessory id is stored
  // beside the listener id so that Sell can remove just this row's listener.
  if (ReincarnationPointManager* points = Points())
    pointListenerIds.emplace_back(data->id, points->OnUpdatePoint().AddListener([ref = Ref(row)](InfiniteFloat own) {
      if (ref) ref->CheckUpgrade(own);
    }));
  if (category == PowerUpCategory::PointAfterReincarnation || category == PowerUpCategory::AddDailyBonusPoint ||
      category == PowerUpCategory::AddDailyBonusReincarnationPoint)
    row->HidePlus();
  // The three callbacks give the status at a level, the cost of upCount levels starting from a
  // level, and the reaction to a level change. The row itself thus needs no knowledge of
  // accessories.
  row->Initialize(
      data->id, level, [data](int at) { return StatusAt(*data, at); },
      [data](int at, int upCount) {
        return GameLogic::ReincarnationAccessoryCost(data->id, data->lvUpRate, data->lvMagnification, at, upCount);
      },
      [this, data](bool, int, int toLevel, InfiniteFloat status) { OnUpgrade(*data, toLevel, status); });
  // The point event reports later changes, so the present balance is checked once by hand.
  row->CheckUpgrade(OwnPoint());
  if (isNew) row->GetAnimation();
}

// The tap handler is replaced at each level change because it captures toLevel by value; an older
// handler would open the details at the former level. The accessory is copied for the same reason
// of lifetime.
void ReincarnationAccessoryManager::OnUpgrade(const ReincarnationAccessoryData& data, int toLevel,
                                              InfiniteFloat status) {
  if (UpgradeUsingReincarnationPoint* row = FindRow(data.id))
    row->SetOnTapDetail(
        [copy = data, toLevel] { ReincarnationAccessoryDetailsDialogManager::ShowDialog(copy, toLevel); });
  if (IsCompanionCharm(data)) {
    // Trade puts a newly bought charm into this list before it creates the row, so the release is
    // held back for it. Charms outside the list are released here, and no charm goes on to the
    // PowerUp call below.
    if (Contains(GameDataManager::GameData().justReleasedCompanionReincarnationAccessoryList, data.id)) return;
    if (links.releaseCompanion) {
      links.releaseCompanion(CompanionIdOf(data));
    } else {
      Pending("CompanionManager.ReleaseCompanion");
    }
    return;
  }
  // Overwrite under the accessory's id replaces the value of the former level, so levels do not
  // add up as separate power-ups.
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, data.id, PowerUpState::Overwrite, CategoryOf(data),
                     status);
}

// Takes the count as a parameter and overwrites a single power-up under id 1. At a count of 0 that
// power-up is removed and the texts are cleared, which happens after the last accessory is sold.
void ReincarnationAccessoryManager::UpdateBonus(int ownCount) {
  if (ownCount < 1) {
    GameLogic::PowerDown(PowerUpExecutor::ReincarnationAccessoryBonus, 1, PowerUpCategory::AllPower);
    for (auto& text : bonusTextArray)
      if (text) text->SetText("");
    return;
  }
  const InfiniteFloat m = GameLogic::OwnReincarnationAccessoryBonus(ownCount);
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessoryBonus, 1, PowerUpState::Overwrite,
                     PowerUpCategory::AllPower, m);
  // The factor is shown as a percentage gain: a factor of 1.25 gives (1.25 - 1) * 100 = 25.
  const std::string text = platform::Format(bonusTextFormat, ToLocalizeInt((m - 1.0f) * 100.0f));
  for (auto& shown : bonusTextArray)
    if (shown) shown->SetText(text);
}

void ReincarnationAccessoryManager::UpdateOwnCountTexts() {
  const std::string text =
      platform::Format(ownCountTextFormat, GameDataManager::GameData().ReincarnationAccessoryCount(), Rows().size());
  for (auto& shown : ownCountTextArray)
    if (shown) shown->SetText(text);
}

void ReincarnationAccessoryManager::UpdateUI() {
  const std::string text = ToLocalizeInt(GachaCost());
  for (auto& shown : gachaCostTextArray)
    if (shown) shown->SetText(text);
}

void ReincarnationAccessoryManager::CheckGacha(InfiniteFloat ownPoint) {
  // With a price of 100, 99.5 points are enough and 99.4 are not. Trade applies the same
  // tolerance, so an enabled button and the purchase agree for the same balance.
  const bool affordable = GachaCost() <= ownPoint + kPointTolerance;
  const bool allOwned = GameDataManager::GameData().ReincarnationAccessoryCount() >= static_cast<int>(Rows().size());
  for (auto& button : gachaButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(!(affordable && allOwned));
    button->SetInteractable(affordable);
  }
}

void ReincarnationAccessoryManager::Gacha() {
  if (tutorial && tutorial->Type() == TutorialType::ReincarnationAccessoryGachaGachaButton)
    tutorial->ShowGuid(TutorialType::EndReincarnationAccessoryGacha, false);
  ReincarnationAccessoryTradeDialogManager::ShowDialog();
}

bool ReincarnationAccessoryManager::Trade(const ReincarnationAccessoryData& data) {
  GameData& gameData = GameDataManager::GameData();
  if (gameData.reincarnationAccessoryLevelDictionary.Contains(data.id)) {
    Log::Info("ReincarnationAccessoryManager: accessory {} is owned already", data.id);
    return false;
  }
  // Read before gachaCounter goes up; read later it would be the price of the following draw.
  const InfiniteFloat price = GachaCost();
  if (!(price <= OwnPoint() + kPointTolerance)) {
    Log::Warning("ReincarnationAccessoryManager: the points do not pay the draw of accessory {}", data.id);
    return false;
  }
  // The accessory, the reset pool and the price go into the record together, and the record is saved before
  // anything is reported: a crash after this point neither loses the accessory nor charges twice.
  gameData.reincarnationAccessoryLevelDictionary[data.id] = 1;
  // Clearing the stored offer makes the trade dialog draw a new one at its next opening.
  gameData.ResetReincarnationAccessoryGachaResultIdList();
  // This must precede CreateUpgrade, since OnUpgrade consults the list to decide whether to
  // release the companion.
  if (IsCompanionCharm(data)) gameData.justReleasedCompanionReincarnationAccessoryList.push_back(data.id);
  if (CategoryOf(data) == PowerUpCategory::AddMaxMissionCount) {
    if (links.addMissionCount) {
      links.addMissionCount();
    } else {
      Pending("MissionManager.AddMissionCount");
    }
  }
  // The row has to exist before SaveData, which copies the level of each listed row into the
  // record.
  CreateUpgrade(data, 1, true);
  if (ReincarnationPointManager* points = Points()) {
    points->SubPoint(price);
  } else {
    gameData.reincarnationPoint = gameData.reincarnationPoint - price;
    // The tolerance lets a price slightly above the balance through: 99.6 points paying 100 would
    // leave -0.4, which is raised to 0.
    if (gameData.reincarnationPoint < InfiniteFloat::Zero()) gameData.reincarnationPoint = InfiniteFloat::Zero();
  }
  ++gachaCounter;
  // Run before the save, so that a planter opened by the last accessory is stored together with
  // that accessory.
  CheckPlanter();
  SaveData();

  const int ownCount = gameData.ReincarnationAccessoryCount();
  if (links.replaceMaxStatistics) {
    links.replaceMaxStatistics(StatisticsCategory::ReincarnationAccessory, ownCount);
  } else {
    Pending("StatisticsManager.ReplaceMaxStatistics");
  }
  UpdateBonus(ownCount);
  AnalyticsManager::ReincarnationGacha(gameData, GameMoneyWalletManager::OwnGameMoney(), ownCount);
  UpdateOwnCountTexts();
  UpdateUI();
  // Both the price and the number owned have changed, so the button state is judged again with the
  // new counter.
  CheckGacha(OwnPoint());
  if (IsCompanionCharm(data)) {
    if (links.updateCompanion) {
      links.updateCompanion(CompanionIdOf(data));
    } else {
      Pending("CompanionManager.UpdateCompanion");
    }
  }
  return true;
}

// Uses the same level and counter as Sell, so the fee shown equals the fee charged as long as
// neither changes in between.
int ReincarnationAccessoryManager::SellFee(int id) const {
  const UpgradeUsingReincarnationPoint* row = FindRow(id);
  const Data data = Find(id);
  if (!row || !data) return -1;
  return SellFeeFor(SellRefund(*data, row->Level(), gachaCounter));
}

InfiniteFloat ReincarnationAccessoryManager::SellRefund(const ReincarnationAccessoryData& data, int level,
                                                        int ownCount) {
  return GameLogic::SellReincarnationAccessory(data.id, data.lvUpRate, data.lvMagnification, level, ownCount);
}

int ReincarnationAccessoryManager::SellFeeFor(const InfiniteFloat& refund) {
  if (GameDataManager::GameData().HasReincarnationAccessory(
          static_cast<int>(PowerUpCategory::SellReincarnationAccessoryCostDown)))
    return 0;
  return GameLogic::SellReincarnationAccessoryCost(refund);
}

// All refusals come before the first change, so a refused sale leaves record, row and balances as
// they were. Both the row, which knows the current level, and the sheet data are needed.
InfiniteFloat ReincarnationAccessoryManager::Sell(int id) {
  UpgradeUsingReincarnationPoint* row = FindRow(id);
  const Data data = Find(id);
  if (!row || !data) {
    Log::Warning("ReincarnationAccessoryManager: accessory {} is not owned and cannot be sold", id);
    return InfiniteFloat::Zero();
  }
  if (data->isCanNotSell) {
    Log::Warning("ReincarnationAccessoryManager: accessory {} cannot be sold", id);
    return InfiniteFloat::Zero();
  }
  // Computed while gachaCounter still includes the accessory being sold.
  const InfiniteFloat refund = SellRefund(*data, row->Level(), gachaCounter);
  GameData& gameData = GameDataManager::GameData();
  // Judged before the removal, so selling the cost-down accessory itself is free.
  const int fee = SellFeeFor(refund);
  if (fee > GameMoneyWalletManager::OwnGameMoney()) {
    Log::Warning("ReincarnationAccessoryManager: {} gems do not pay the fee of {} to sell accessory {}",
                 GameMoneyWalletManager::OwnGameMoney(), fee, id);
    return InfiniteFloat::Zero();
  }
  // Lowered before the refund is added, so a CheckGacha set off by the point change already uses
  // the new price.
  --gachaCounter;
  if (ReincarnationPointManager* points = Points()) {
    points->AddPoint(refund, false);
  } else {
    gameData.reincarnationPoint = gameData.reincarnationPoint + refund;
  }
  // The map entry and the list entry both have to go before SaveData: it writes back the level of
  // every row still listed, which would make the sold accessory owned again.
  gameData.reincarnationAccessoryLevelDictionary.Remove(id);
  // References to rows that no longer exist are dropped in the same pass.
  upgradeList.erase(std::remove_if(upgradeList.begin(), upgradeList.end(),
                                   [row](const auto& ref) { return !ref || ref.Get() == row; }),
                    upgradeList.end());
  if (ReincarnationPointManager* points = Points()) {
    // The iterator advances by itself only past other accessories' entries; after an erase it
    // already stands on the next one.
    for (auto it = pointListenerIds.begin(); it != pointListenerIds.end();) {
      if (it->first != id) {
        ++it;
        continue;
      }
      points->OnUpdatePoint().RemoveListener(it->second);
      it = pointListenerIds.erase(it);
    }
  }
  GameLogic::PowerDown(PowerUpExecutor::ReincarnationAccessory, id, CategoryOf(*data));
  SaveData();
  if (fee > 0) {
    if (GameMoneyManager::ExistsInstance()) {
      GameMoneyManager::Instance()->SubCount(fee, ConsumeType::SellReincarnationAccessory);
    } else {
      GameMoneyWalletManager::Consume(fee, ConsumeType::SellReincarnationAccessory);
    }
  }
  // The row is destroyed after the list and the point event have let go of it, and its pointer is
  // not used afterwards.
  Destroy(row);
  UpdateOwnCountTexts();
  UpdateBonus(gameData.ReincarnationAccessoryCount());
  UpdateUI();
  CheckGacha(OwnPoint());
  CheckPlanter();
  return refund;
}

// The step size is part of the cost calculation, so each row's text and its affordability are both
// worked out again.
void ReincarnationAccessoryManager::ChangeUpgradeUpCount(int upCount) {
  for (auto& row : upgradeList) {
    if (!row) continue;
    row->SetUpCount(upCount);
    row->UpdateUI();
    row->CheckUpgrade(OwnPoint());
  }
}

// A saveData link replaces the whole procedure. Otherwise the live values, levels from the rows
// and points from the manager, are first copied into the record, as a save without this would
// store stale ones.
void ReincarnationAccessoryManager::SaveData() {
  if (links.saveData) {
    links.saveData();
    return;
  }
  for (const auto& row : upgradeList)
    if (row) GameDataManager::GameData().reincarnationAccessoryLevelDictionary[row->ID()] = row->Level();
  if (ReincarnationPointManager* points = Points()) GameDataManager::GameData().reincarnationPoint = points->OwnPoint();
  GameDataManager::SaveGameData();
}

// The nodes follow ownership and hide again after a sale, while the planter's level and bonus
// stay. The level check lets the opening below happen once, however often this is called.
void ReincarnationAccessoryManager::CheckPlanter() {
  GameData& gameData = GameDataManager::GameData();
  const bool allOwned = gameData.ReincarnationAccessoryCount() >= static_cast<int>(Rows().size());
  for (auto& node : planterNodeArray)
    if (node) node->SetActive(allOwned);
  if (!allOwned || gameData.PlanterLevel() > 0) return;
  // The time is entered before the bonus is computed, because PlanterLevel is read from the record
  // again for it.
  gameData.planterLevelUpTimeList.push_back(PackedDateTime::Now());
  GameLogic::PowerUp(PowerUpExecutor::Planter, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower,
                     GameLogic::ReincarnationPlantBonus(gameData.PlanterLevel()));
  LocalCacheManager::Save(Const::GetPlanterTag, true);
}

// Dead references are skipped. The list does not own the row, so the returned pointer should not
// be kept beyond the row's sale.
UpgradeUsingReincarnationPoint* ReincarnationAccessoryManager::FindRow(int id) const {
  for (const auto& row : upgradeList)
    if (row && row->ID() == id) return row.Get();
  return nullptr;
}

// Reports a link that is not set, once per name, so repeated trades or level changes do not flood
// the log.
void ReincarnationAccessoryManager::Pending(const char* name) {
  if (std::find(loggedPending.begin(), loggedPending.end(), name) != loggedPending.end()) return;
  loggedPending.emplace_back(name);
  Log::Info("ReincarnationAccessoryManager: {} is not there yet", name);
}

void ReincarnationAccessoryIconNode::Initialize(SpritePtr iconSprite, bool hasItem) {
  if (!icon) return;
  icon->SetSprite(std::move(iconSprite));
  icon->SetColor(hasItem ? Color::White() : Color::Black());
}

}  // namespace qv
