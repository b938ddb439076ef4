/*
 * Keeps three things in step: the saved record, the nodes drawn in both layouts and the bonuses
 * registered with GameLogic. Opening a tab rebuilds its nodes from the record; later changes go
 * straight to the nodes on show. A change of clothes updates record and nodes at once, but the
 * hero's part waits in a queue that runs when the curtain has closed. Switching closets withdraws
 * the old closet's shares before registering the new one's.
 */
#include "growth/costume/CostumeManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {

using namespace qv::platform;

namespace {

// A sheet that fails to load is logged and becomes an empty list, so callers see no rows instead
// of an exception.
std::vector<std::shared_ptr<const CostumeData>> Rows() {
  try {
    return SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
  } catch (const std::exception& error) {
    Log::Error("CostumeManager: no costume rows: {}", error.what());
    return {};
  }
}

// A piece that is not owned has no entry and counts as level 0.
int LevelOf(int id) {
  const int* level = GameDataManager::GameData().costumeLevelDictionary.Find(id);
  return level ? *level : 0;
}

PowerUpCategory CategoryOf(const CostumeData& row) { return static_cast<PowerUpCategory>(row.powerUpCategory); }

void RegisterFull(const CostumeData& row, int level) {
  // A category of 0 or less means that the piece gives no bonus. Overwrite lets a raised level
  // replace the value registered before under the same executor and id.
  if (row.powerUpCategory > 0)
    GameLogic::PowerUp(CostumeManager::ExecutorOf(row), row.id, PowerUpState::Overwrite, CategoryOf(row),
                       GameLogic::Costume(row, level));
}

// The hanger (1 to 3) of the selected closet that holds the id, or 0.
int HangerInSelectedCloset(int id, bool isHeadgear) {
  const int closet = CostumeManager::SelectedCloset();
  // Without a selected closet no piece can count as hung, whatever the lists hold.
  if (closet == 0) return 0;
  const GameData& data = GameDataManager::GameData();
  for (int h = 1; h <= Const::ClosetHangerCount; ++h)
    if (data.GetClosetHanger(closet, h, isHeadgear) == id) return h;
  return 0;
}

}  // namespace

void CostumeManager::Awake() {
  if (CheckInstance()) return;
  // The words have to be fetched before OnChangeCostume below, which builds the first nodes and
  // hands them these strings.
  bonusTextFormat = UiKit::UiWord(BonusTextFormatId);
  useString = UiKit::UiWord(UseTextId);
  unUseString = UiKit::UiWord(UnUseTextId);
  // tabState starts as None, so this first call gets past ShowTab's check for the same tab and
  // really builds the list.
  OnChangeCostume();
  const int cleared = GameDataManager::GameData().clearedStageCount;
  // The higher grade is tested first, because a record that has reached the release count would
  // pass the show test too. Both compare with the count minus 1, so the tab changes when one stage
  // fewer than the constant is cleared.
  if (cleared >= Const::ClosetReleaseStageCount - 1)
    ReleaseCloset();
  else if (cleared >= Const::ClosetShowStageCount - 1)
    ShowCloset();
}

void CostumeManager::Start() {
  UpdateBonus();
  // Passing the closet already selected skips the switch in ChangeCloset but still makes the badge
  // and registers the hung pieces; 0 does nothing.
  if (GameDataManager::GameData().clearedStageCount >= Const::ClosetReleaseStageCount - 1)
    ChangeCloset(GameDataManager::GameData().selectClosetNumber);
}

int CostumeManager::SelectedCloset() {
  const int n = GameDataManager::GameData().selectClosetNumber;
  // 0 is a valid answer meaning none. Code that looks up a closet's list relies on this range
  // check, so it should ask here instead of reading the record directly.
  if (n >= 0 && n <= Const::ClosetCount) return n;
  Log::Warning("CostumeManager: the record selects closet {}, which does not exist; none counts as selected", n);
  return 0;
}

std::shared_ptr<const CostumeData> CostumeManager::FindRow(int id) {
  for (const auto& row : Rows())
    if (row->id == id) return row;
  Log::Warning("CostumeManager: no costume row {}; skipped", id);
  return nullptr;
}

void CostumeManager::Withdraw(const CostumeData& row) {
  if (row.powerUpCategory > 0) GameLogic::PowerDown(ExecutorOf(row), row.id, CategoryOf(row));
}

SpritePtr CostumeManager::SmallIcon(const CostumeData& row) {
  return Sprite::FindOrPlaceholder(
      Format("CostumeSmallIcons/{0}/{1}", row.isHeadgear ? "head" : "mibo", row.folderName));
}

void CostumeManager::RegisterHanger(const CostumeData& row, int hangerNumber) {
  if (row.powerUpCategory <= 0) return;
  // The level is raised to at least 1, so a hung piece without a level entry still gets a level 1
  // share.
  GameLogic::PowerUp(ExecutorOf(row), row.id, PowerUpState::Overwrite, CategoryOf(row),
                     GameLogic::Costume(row, std::max(1, LevelOf(row.id)), hangerNumber));
}

// ---- the own-costume bonus ----

void CostumeManager::UpdateBonus() {
  const auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  std::vector<std::shared_ptr<const CostumeData>> owned;
  for (const auto& row : Rows())
    if (levels.Contains(row->id)) owned.push_back(row);
  const InfiniteFloat bonus = GameLogic::OwnCostumeBonus(owned, levels);
  std::string text;
  // With no bonus nothing is registered and the text stays empty, which also blanks the labels
  // below.
  if (bonus > InfiniteFloat::Zero()) {
    GameLogic::PowerUp(PowerUpExecutor::CostumeBonus, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower, bonus);
    // The bonus is a factor, and the text shows what it adds: 1.25 becomes (1.25 - 1) * 100 = 25.
    const InfiniteFloat percent = (bonus - InfiniteFloat::One()) * InfiniteFloat(100.0f, 0);
    const std::string number =
        LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(percent) : percent.ToString();
    text = Format(bonusTextFormat, number);
  }
  for (const auto& bonusText : bonusTextArray)
    if (bonusText) bonusText->SetText(text);
}

// ---- adding and levelling ----

bool CostumeManager::AddCostume(const CostumeData& costumeData, bool isGacha) {
  GameData& data = GameDataManager::GameData();
  bool isNew = false;
  if (!data.costumeLevelDictionary.Contains(costumeData.id)) {
    // The level is stored before NewCostume, because the bonus worked out there counts the pieces
    // found in this dictionary.
    data.costumeLevelDictionary.Set(costumeData.id, 1);
    auto row = FindRow(costumeData.id);
    // The sheet's own row is preferred; without one the caller's data is copied, so that the node
    // does not depend on how long the argument lives.
    NewCostume(row ? row : std::make_shared<const CostumeData>(costumeData));
    isNew = true;
  } else if (int& level = data.costumeLevelDictionary[costumeData.id]; level < costumeData.maxLevel) {
    // level refers to the dictionary's entry, so this changes the record itself. A piece already
    // at maxLevel skips the whole branch.
    ++level;
    Upgrade(costumeData, level);
    // A worn piece registers its full effect and a hung one its hanger's share. A piece that is
    // neither has no registration to refresh, though its level still counts in the collection
    // bonus.
    if (costumeData.id == data.costumeHeadgearId || costumeData.id == data.costumeId)
      RegisterFull(costumeData, level);
    else if (const int h = HangerInSelectedCloset(costumeData.id, costumeData.isHeadgear); h > 0)
      RegisterHanger(costumeData, h);
    UpdateBonus();
  }
  // The counter moves for a draw of a piece at its top level too. Rarity below 3 adds 1; a higher
  // one takes off CostumeGachaBonusCount but stops at 0, so whatever exceeds that count is carried
  // over.
  if (isGacha) {
    if (costumeData.rarity < 3)
      ++data.costumeGachaBonusCounter;
    else
      data.costumeGachaBonusCounter = std::max(0, data.costumeGachaBonusCounter - Const::CostumeGachaBonusCount);
  }
  return isNew;
}

void CostumeManager::NewCostume(const std::shared_ptr<const CostumeData>& costumeData) {
  UpdateBonus();
  const CostumeTabState kind = costumeData->isHeadgear ? CostumeTabState::Headgear : CostumeTabState::Costume;
  // A node is made just when the piece's own tab is open; the other tabs read the record again
  // when they are shown.
  if (tabState == kind) InstantiateNode(costumeData, 1);
}

void CostumeManager::Upgrade(const CostumeData& costumeData, int level) {
  const CostumeTabState kind = costumeData.isHeadgear ? CostumeTabState::Headgear : CostumeTabState::Costume;
  if (tabState != kind) return;
  for (std::size_t l = 0; l < 2; ++l)
    if (CostumeNode* node = FindNode(l, costumeData.id)) node->Upgrade(level);
}

// ---- the lists ----

void CostumeManager::ClearContent() {
  // Costume and closet nodes share the same content parents, so both kinds of list are emptied
  // before the children are destroyed.
  for (auto& list : costumeNodeListArray) list.clear();
  for (auto& list : closetNodeListArray) list.clear();
  for (const auto& content : contentArray) {
    if (!content) continue;
    for (Transform* child : content->children()) Destroy(&child->gameObject());
  }
}

void CostumeManager::InstantiateNodes() {
  ClearContent();
  const bool headgear = tabState == CostumeTabState::Headgear;
  const auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  std::vector<std::shared_ptr<const CostumeData>> rows;
  // Testing Contains here is what lets levels.at below rely on finding an entry.
  for (const auto& row : Rows())
    if (row->isHeadgear == headgear && levels.Contains(row->id)) rows.push_back(row);
  // A stable sort keeps pieces with equal sort values in the sheet's order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const auto& row : rows) InstantiateNode(row, levels.at(row->id));
}

// The action holds a Ref and tests it, since a button may keep the action longer than the manager
// exists.
std::function<void(const CostumeData&)> CostumeManager::ChangeCostumeAction() {
  return [self = Ref<CostumeManager>(this)](const CostumeData& row) {
    if (self) self->ChangeCostume(row);
  };
}

SpritePtr CostumeManager::LoadImage(const CostumeData& row) {
  return Sprite::FindOrPlaceholder(Format("Costumes/Images/{0}_{1}", row.folderName, row.isHeadgear ? "hed" : "body"));
}

void CostumeManager::InstantiateNode(const std::shared_ptr<const CostumeData>& row, int level) {
  const SpritePtr icon = SmallIcon(*row);
  const GameData& data = GameDataManager::GameData();
  const bool worn = row->id == data.costumeId || row->id == data.costumeHeadgearId;
  for (std::size_t l = 0; l < 2; ++l) {
    // A layout without a template or a content parent is skipped, and the other one is still
    // filled.
    if (!costumeNodeTemplateArray[l] || !contentArray[l]) continue;
    auto* node = Instantiate(costumeNodeTemplateArray[l].Get(), contentArray[l].Get());
    node->gameObject().SetActive(true);
    node->Initialize(row, level, icon, useString, unUseString, unUseString);
    // The worn piece shows as in use; the rest get the action that puts them on. ChangeCostume
    // later swaps these two states without rebuilding the list.
    if (worn)
      node->Use();
    else
      node->SetChangeCostume(ChangeCostumeAction());
    costumeNodeListArray[l].emplace_back(node);
  }
}

void CostumeManager::InstantiateClosets() {
  ClearContent();
  const int selected = SelectedCloset();
  for (int n = 1; n <= Const::ClosetCount; ++n)
    for (std::size_t l = 0; l < 2; ++l) {
      if (!closetNodeTemplateArray[l] || !contentArray[l]) continue;
      auto* node = Instantiate(closetNodeTemplateArray[l].Get(), contentArray[l].Get());
      node->gameObject().SetActive(true);
      node->Initialize(n);
      // With SelectedCloset at 0 no number matches, so all closets can be chosen.
      if (n == selected)
        node->Use();
      else
        node->SetChangeCloset([self = Ref<CostumeManager>(this)](int number) {
          if (self) self->ChangeCloset(number);
        });
      closetNodeListArray[l].emplace_back(node);
    }
}

CostumeNode* CostumeManager::FindNode(std::size_t layout, int id) const {
  for (const auto& node : costumeNodeListArray[layout])
    if (node && node->CostumeID() == id) return node.Get();
  return nullptr;
}

// ---- tabs ----

void CostumeManager::ShowTab(CostumeTabState state) {
  // The open tab is not rebuilt, which is why changes to pieces and closets have to be passed on
  // to its nodes directly.
  if (tabState == state) return;
  // Set before the build, as InstantiateNodes reads it to choose between bodies and headgear.
  tabState = state;
  if (state == CostumeTabState::Closet)
    InstantiateClosets();
  else
    InstantiateNodes();
  for (std::size_t l = 0; l < 2; ++l) {
    if (costumeIconArray[l]) costumeIconArray[l]->SetActive(state == CostumeTabState::Costume);
    if (headgearIconArray[l]) headgearIconArray[l]->SetActive(state == CostumeTabState::Headgear);
    if (closetIconArray[l]) closetIconArray[l]->SetActive(state == CostumeTabState::Closet);
  }
}

void CostumeManager::OnChangeCostume() { ShowTab(CostumeTabState::Costume); }
void CostumeManager::OnChangeHeadgear() { ShowTab(CostumeTabState::Headgear); }
void CostumeManager::OnChangeCloset() { ShowTab(CostumeTabState::Closet); }

void CostumeManager::ShowCloset() { ShowClosetButtons(false); }

void CostumeManager::ReleaseCloset() { ShowClosetButtons(true); }

void CostumeManager::ShowClosetButtons(bool usable) {
  for (const auto& button : closetButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(true);
    button->SetInteractable(usable);
  }
  for (const auto& lock : closetLockObjectArray)
    if (lock) lock->SetActive(!usable);
}

void CostumeManager::Disable() {
  for (const auto& list : costumeNodeListArray)
    for (const auto& node : list)
      if (node) node->Disable();
}

void CostumeManager::Enable() {
  for (const auto& list : costumeNodeListArray)
    for (const auto& node : list)
      if (node) node->Enable();
}

// ---- wearing ----

void CostumeManager::ChangeCostume(const CostumeData& data) {
  // A link that is not set does not hold the change back; one that is set can refuse it before the
  // record or a node has been touched.
  if (links.isChangableCostume && !links.isChangableCostume()) return;
  if (links.isBossAttacking && links.isBossAttacking()) return;
  GameData& gameData = GameDataManager::GameData();
  // Read before the record changes below, because the node of the piece taken off is found by this
  // id.
  const int oldId = data.isHeadgear ? gameData.costumeHeadgearId : gameData.costumeId;
  for (std::size_t l = 0; l < 2; ++l) {
    // The old piece is released before the new one is marked. If both are the same piece, Use
    // comes last and it still shows as worn.
    if (CostumeNode* old = FindNode(l, oldId)) old->SetChangeCostume(ChangeCostumeAction());
    if (CostumeNode* worn = FindNode(l, data.id)) worn->Use();
  }
  const auto [previous, hanger] = gameData.ChangeCostume(data);
  (void)previous;
  // The piece no longer hangs: its share goes (the hero registers its full effect when he puts it on).
  if (oldId > 0) Withdraw(data);
  // The queued action may run long after this call, so it takes copies of the id and kind instead
  // of the reference to data.
  const int id = data.id;
  const bool isHeadgear = data.isHeadgear;
  curtainClosedActions.push_back([self = Ref<CostumeManager>(this), id, isHeadgear, hanger = hanger] {
    if (self && self->links.changePlayerCostume) self->links.changePlayerCostume(id);
    // A hanger number above 0 means that the change also touched that hanger, so its share has to
    // be registered anew.
    if (hanger <= 0) return;
    const int closet = SelectedCloset();
    if (closet == 0) return;
    // What hangs there is read when the action runs, not when it was queued, so after several
    // quick changes the latest record counts.
    const int hung = GameDataManager::GameData().GetClosetHanger(closet, hanger, isHeadgear);
    if (hung <= 0) return;
    if (auto row = FindRow(hung)) RegisterHanger(*row, hanger);
  });
  // Comes after the push, because without a curtain the queue is run inside this very call.
  CloseCurtain();
}

void CostumeManager::CloseCurtain() {
  if (!costumeCurtain) {
    // No curtain in this scene: the change is made at once.
    OnClosedCurtain();
    // Both ends of the animation are called in turn, so isCurtainOpening is false again before the
    // next change.
    OnOpenedCurtain();
    return;
  }
  if (isCurtainOpening) {
    // A curtain that is still opening cannot start closing, so its next run is noted for
    // OnOpenedCurtain. One slot is enough for several requests: the wears themselves wait in
    // curtainClosedActions and share that next closing.
    curtainOpenedAction = [self = Ref<CostumeManager>(this)] {
      if (self && self->costumeCurtain) self->costumeCurtain->gameObject().SetActive(true);
    };
    return;
  }
  costumeCurtain->gameObject().SetActive(true);
}

void CostumeManager::OnClosedCurtain() {
  // The queue is moved out before it runs, so an action that asks for another change adds to a
  // fresh list instead of the one being walked.
  auto actions = std::move(curtainClosedActions);
  curtainClosedActions.clear();
  for (auto& action : actions) action();
  if (costumeCurtain) costumeCurtain->SetTrigger("Close");
  // From here until OnOpenedCurtain, a new request waits for the next closing.
  isCurtainOpening = true;
}

void CostumeManager::OnOpenedCurtain() {
  // The curtain is hidden and the flag cleared before the stored action runs, because that action
  // shows the curtain again; the other way round it would be hidden at once.
  if (costumeCurtain) costumeCurtain->gameObject().SetActive(false);
  isCurtainOpening = false;
  // Taken out of the member first, so that it runs once and a later request can store a new one.
  auto action = std::move(curtainOpenedAction);
  curtainOpenedAction = nullptr;
  if (action) action();
}

// ---- closets ----

void CostumeManager::ChangeCloset(int n) {
  if (n <= 0) return;
  if (n > Const::ClosetCount) {
    Log::Warning("CostumeManager: there is no closet {}", n);
    return;
  }
  GameData& data = GameDataManager::GameData();
  // Kept before the record is overwritten, since the old closet's node and shares are found by it.
  const int s = SelectedCloset();
  if (n != s) {
    for (std::size_t l = 0; l < 2; ++l)
      for (const auto& node : closetNodeListArray[l]) {
        if (!node) continue;
        if (node->ClosetNumber() == s)
          node->SetChangeCloset([self = Ref<CostumeManager>(this)](int number) {
            if (self) self->ChangeCloset(number);
          });
        else if (node->ClosetNumber() == n)
          node->Use();
      }
    data.selectClosetNumber = n;
    // The old shares go before the new ones are registered below. A piece that hangs in both
    // closets would otherwise lose the share it had just been given.
    if (s > 0)
      for (int id : *data.GetClosetList(s))
        if (id > 0)
          if (auto row = FindRow(id)) Withdraw(*row);
  }
  // The old badge is removed even when the closet stays the same, so a repeated call leaves one
  // badge and not two.
  if (playerClosetIcon) Destroy(playerClosetIcon.Get());
  playerClosetIcon.Reset();
  Transform* pivot = links.playerClosetIconPivot ? links.playerClosetIconPivot() : nullptr;
  const auto index = static_cast<std::size_t>(n - 1);
  // The badge is optional: without a pivot or a template for this closet the shares are still
  // registered.
  if (pivot && index < playerClosetIconTemplateArray.size() && playerClosetIconTemplateArray[index]) {
    playerClosetIcon = Instantiate(playerClosetIconTemplateArray[index].Get(), pivot);
    playerClosetIcon->SetActive(true);
  }
  for (int h = 1; h <= Const::ClosetHangerCount; ++h)
    for (bool headgear : {false, true}) {
      const int id = data.GetClosetHanger(n, h, headgear);
      // An id of 0 or less marks an empty place.
      if (id <= 0) continue;
      if (auto row = FindRow(id)) RegisterHanger(*row, h);
    }
}

void CostumeManager::UpdateCloset(int closetNumber) {
  // These lists are filled only while the Closet tab is open; otherwise the loop finds nothing,
  // and the nodes read the record when the tab is next built.
  for (const auto& list : closetNodeListArray)
    for (const auto& node : list)
      if (node && node->ClosetNumber() == closetNumber) node->UpdateIcons();
}

void CostumeManager::UpdateAllCloset() {
  for (const auto& list : closetNodeListArray)
    for (const auto& node : list)
      if (node) node->UpdateIcons();
}

}  // namespace qv
