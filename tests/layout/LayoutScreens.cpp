/*
 * Builds the table of screens that the layout checks visit, and supplies the functions that open
 * each one and put it away again. A row names a screen and its scene and carries an opener; some
 * rows add a frame count, a closer or further scenes that belong to the screen. Dialogs open over
 * the main scene through their own ShowDialog, while full screens go through the transition and
 * come back by ReturnToMain. Openers that need special data change the shared game data or the
 * local cache, and their closers take those changes back, so opener and closer must run as a pair.
 */
#include "layout/LayoutScreens.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "battle/MainScene.h"
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/achievements/AchievementDialogManager.h"
#include "goals/album/AlbumDialogManager.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "goals/missions/MissionDialogManager.h"
#include "goals/notices/StageNotices.h"
#include "goals/planter/PlanterDialogManager.h"
#include "goals/quest/QuestDescriptionDialogManager.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/quest/QuestRetreatDialogManager.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/statistics/StatisticsDialogManager.h"
#include "goals/vip/VipDialogManager.h"
#include "goals/vip/VipResultDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryDescriptionDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryDetailsDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/costume/PresentCostumeDialogManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "growth/costumegacha/CostumeGachaResultManager.h"
#include "growth/evolution/CompanionDetailsDialogManager.h"
#include "growth/evolution/EvolutionSceneManager.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/NewAreaManager.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/settings/SettingsManager.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/download/AssetBundleFailureDialogs.h"
#include "services/download/DeleteCacheConfirmDialogManager.h"
#include "services/download/DeleteCacheResultDialogManager.h"
#include "services/download/DownloadConfirmDialogManager.h"
#include "services/purchase/PurchaseInformationDialog.h"
#include "services/purchase/ShopManager.h"
#include "services/remote/VersionUpDialogManager.h"
#include "services/review/ReviewRequestDialogManager.h"
#include "services/time/TimeValidateDialogManager.h"
#include "services/transfer/InheritanceDialogManager.h"

namespace qv::testing {

namespace {

// Each frame advances by the same fixed 0.1, so waits here are counted in frames and do not depend
// on how fast the machine runs.
void Step(int frames) { platform::PlayerLoop::StepFrames(frames, 0.1); }

// Scenes are looked up by name, so the text ToString gives for the enum value must equal the name
// the scene is loaded under.
bool SceneLoaded(GameScenes scene) { return platform::SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }

// Steps no frames itself. The rows that open a screen this way ask for 40 or 60 frames, which
// gives the transition time to run before the screen is looked at.
void LoadFullScreen(GameScenes scene) { TransitionManager::Instance()->LoadScene(scene); }

// A screen that replaces "Main" is left the way the game enters "Main": through the transition.
void ReturnToMain() {
  DialogManager::ResetAll();
  TransitionManager& transition = *TransitionManager::Instance();
  // A second change is requested only once the running one has ended. The limit of 100 frames
  // keeps a transition that does not end from hanging the test run; the code then goes on
  // regardless.
  for (int i = 0; i < 100 && transition.isTransitioning(); ++i) Step(1);  // a change the screen began by itself
  transition.LoadScene(GameScenes::Main);
  // Both conditions are needed: Main may already be the active scene while the transition is still
  // running, and the next screen must not open under it.
  for (int i = 0; i < 100 && (platform::SceneManager::GetActiveScene().name() != ToString(GameScenes::Main) ||
                              transition.isTransitioning());
       ++i)
    Step(1);
  // Thirty more frames let Main settle after its arrival before the next screen opens on it.
  Step(30);
}

// The story over the battle is played to its end by its skip.
void SkipCutIn() {
  // The skip only asks for the end; the scene goes away in later frames, hence the wait for it to
  // be unloaded, again with a limit of 100 frames.
  for (auto* player : platform::FindObjectsOfType<CutInManager>()) player->OnSkip();
  for (int i = 0; i < 100 && SceneLoaded(GameScenes::CutIn); ++i) Step(1);
}

// Returns a copy of the sheet's first row, or a default-made Row when the sheet is empty, so the
// openers need no check of their own. Row must therefore be default constructible and copyable.
template <class Row>
Row FirstRow(const std::string& sheet) {
  const auto rows = GameDataManager::Sheets().GetBaseDataList<Row>(sheet);
  return rows.empty() ? Row{} : *rows.front();
}

// The area the seasoned save's stage lies in, announced as the new area's dialog does on arrival.
void ShowNewArea() {
  const int stage = GameDataManager::GameData().stageCount;
  const auto stages = GameDataManager::Sheets().GetBaseDataList<StageData>(Const::StageDataSheet);
  // The last row is the fallback for a stage beyond the whole sheet. The loop below stops at the
  // first row whose stageCount reaches the stage, which relies on the sheet being in ascending
  // order: with rows at 10, 20 and 30, stage 12 takes the row at 20 and stage 35 keeps the row at
  // 30.
  StageData row = stages.empty() ? StageData{} : *stages.back();
  for (const auto& candidate : stages)
    if (candidate->stageCount >= stage) {
      row = *candidate;
      break;
    }
  // The first area stands in when no area has the id the stage row names.
  AreaData area = FirstRow<AreaData>(Const::AreaDataSheet);
  for (const auto& candidate : GameDataManager::Sheets().GetBaseDataList<AreaData>(Const::AreaDataSheet))
    if (candidate->id == row.areaId) area = *candidate;
  NewAreaManager::ShowDialog(area, row, {});
}

void ShowRegularlyBonus() {
  BonusData gems;
  gems.category = 7;  // gems
  gems.value = 10;
  RegularlyBonusConfirmDialogManager::ShowDialog(FirstRow<RegularlyBonusData>(Const::RegularlyBonusDataSheet), gems, {},
                                                 {});
}

void ShowCompanionDetails() {
  const CompanionData companion = FirstRow<CompanionData>(Const::CompanionDataSheet);
  // The first form of the sheet is only a fallback; the loop replaces it with the first form that
  // belongs to the chosen companion, so that dialog data and picture normally match.
  CompanionEvolutionData form = FirstRow<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet);
  for (const auto& row :
       GameDataManager::Sheets().GetBaseDataList<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet))
    if (row->companionId == companion.id) {
      form = *row;
      break;
    }
  CompanionDetailsDialogManager::ShowDialog(companion, form, 24);
}

// The closet as a player has it once it is of use: its first hanger bought and a few pieces owned, so the list of
// what may hang on the selected place shows beside (portrait: under) the hangers. The pieces lent go back after.
std::vector<int>& LentPieces() {
  // Shared by ShowClosetInUse, which fills it, and PutClosetAway, which empties it. Being static,
  // it keeps the ids between the two calls, while the frames are stepped and the checks run.
  static std::vector<int> lent;
  return lent;
}

// Changes the live game data before the dialog opens, because the dialog has to find the hanger
// and the pieces there. Up to four pieces are lent, each one no headgear, with a ratio above zero
// and not owned yet. A piece the save already owns is skipped and not recorded, so PutClosetAway
// cannot take it from the player. The limit counts the recorded pieces, so a second call before
// the return lends no more than four in all.
void ShowClosetInUse() {
  GameData& data = GameDataManager::GameData();
  data.purchasedClosetHangerCount = 1;
  for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
    if (!row->isHeadgear && row->ratio > 0 && LentPieces().size() < 4 &&
        !data.costumeLevelDictionary.Contains(row->id)) {
      data.costumeLevelDictionary.Set(row->id, 1);
      LentPieces().push_back(row->id);
    }
  ClosetDialogManager::ShowDialog(1);
}

// The dialog is hidden and its scene given up to 60 frames to unload before the data is taken
// back, so the closet does not lose pieces it is still showing.
void PutClosetAway() {
  for (auto* dialog : platform::FindObjectsOfType<ClosetDialogManager>()) dialog->Hide();
  for (int i = 0; i < 60 && SceneLoaded(GameScenes::ClosetDialog); ++i) Step(1);
  GameData& data = GameDataManager::GameData();
  // The count returns to zero and not to a remembered value, which presumes a save that starts
  // without a bought hanger.
  data.purchasedClosetHangerCount = 0;
  for (int id : LentPieces()) data.costumeLevelDictionary.Remove(id);
  LentPieces().clear();
}

void ShowEvolution() {
  const auto forms =
      GameDataManager::Sheets().GetBaseDataList<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet);
  // The change needs two forms, the first two rows of the sheet; with fewer, nothing opens.
  if (forms.size() < 2) return;
  // The main scene makes the two forms' pictures before it plays their change.
  CompanionTemplates::Register(forms[0]->templateName);
  CompanionTemplates::Register(forms[1]->templateName);
  EvolutionSceneManager::ShowScene(*forms[0], *forms[1], {});
}

// The quest's battle from the row the quest dialog's start button hands over. A quest won before is fought again
// without its stories, so the screen shows its band, its timers and the boss.
void OpenQuest() {
  const auto quests = GameDataManager::Sheets().GetBaseDataList<QuestData>(Const::QuestDataSheet);
  if (quests.empty()) return;  // the row reports that its screen did not open
  const auto& quest = quests.front();
  GameDataManager::GameData().clearedQuestIdList.push_back(quest->id);
  // The row has to be in the cache before the scene is loaded, since it is handed to the battle
  // through this tag and not as an argument.
  LocalCacheManager::Save(Const::QuestDataTag, quest);
  LoadFullScreen(GameScenes::Quest);
}

// Leaves the quest scene first and undoes the preparation afterwards, so the battle does not run
// on without its row or with its quest no longer marked as won.
void LeaveQuest() {
  ReturnToMain();
  // Undoes the push in OpenQuest by position and not by id, so the pushed id must still be the
  // last one in the list.
  auto& cleared = GameDataManager::GameData().clearedQuestIdList;
  if (!cleared.empty()) cleared.pop_back();
  LocalCacheManager::Remove(Const::QuestDataTag);
}

// The album's replay of the story a player at the seasoned save's stage has seen: the boss of stage 10 standing
// while its scene plays over it, handed over as the album dialog's choice hands it.
void OpenAlbumReplay() {
  // Takes the first title that is not a quest's, asks for stage 10 and begins a boss; the cast
  // turns the sheet's plain number into the enum for the comparison. Here a copy of the row is
  // handed over.
  for (const auto& title : GameDataManager::Sheets().GetBaseDataList<CutInTitleData>(Const::CutInTitleDataSheet))
    if (!title->isQuest && title->requirement == 10 &&
        static_cast<CutInCategory>(title->category) == CutInCategory::BeginBoss) {
      LocalCacheManager::Save(Const::AlbumCutInTitleTag, *title);
      break;
    }
  LoadFullScreen(GameScenes::Album);
}

// The same order as LeaveQuest: the screen goes first, then the cache entry it was opened with.
void LeaveAlbumReplay() {
  ReturnToMain();
  LocalCacheManager::Remove(Const::AlbumCutInTitleTag);
}

}  // namespace

// The index must lie between 0 and MainMenuTabCount - 1, as it goes into the tab array unchecked.
// Needs a MenuManager, so Main has to be loaded. A square screen counts as portrait, where the tab
// is pressed without opening the menu first.
void OpenMenuTab(int index) {
  MenuManager& menu = *MenuManager::Instance();
  const bool landscape = platform::Screen::Width() > platform::Screen::Height();
  if (landscape && !menu.IsOpen()) menu.OpenMenu();  // the landscape menu opens from its button first
  auto& tabs = landscape ? menu.landscapeTabButtonArray : menu.portraitTabButtonArray;
  // The tab is pressed as a player would press it, so the menu's own handling runs; an unset entry
  // is passed over.
  if (auto* tab = tabs[static_cast<std::size_t>(index)].Get()) tab->Press();
}

// Asks ExistsInstance before Instance, so it can also be called while no menu exists. It puts away
// the menu and the dialogs only; a full screen that replaced Main needs the closer of its own row.
void CloseScreens() {
  if (MenuManager::ExistsInstance() && MenuManager::Instance()->IsOpen()) MenuManager::Instance()->CloseMenu();
  DialogManager::ResetAll();
}

// The list is built once, at the first call, and each later call returns the same one. Building it
// opens nothing: the openers are only stored, and they read sheets and game data when they are
// run.
const std::vector<LayoutScreen>& LayoutScreens() {
  static const std::vector<LayoutScreen> screens = [] {
    // The main screen is already showing, so it has no opener; whoever runs the rows must test for
    // that before calling.
    std::vector<LayoutScreen> list{{"main", GameScenes::Main, nullptr, 1}};
    // The tab number is captured by value, because the opener runs long after the loop has ended.
    // Tab 2 becomes "menu-tab2" and presses index 2.
    for (int tab = 0; tab < MainMenuTabCount; ++tab)
      list.push_back({"menu-tab" + std::to_string(tab), GameScenes::Main, [tab] { OpenMenuTab(tab); }, 10});
    // The dialogs a button of the main screen or its menu opens.
    const std::vector<std::tuple<std::string, GameScenes, void (*)()>> dialogs{
        {"settings", GameScenes::SettingsDialog, &SettingsManager::ShowDialog},
        {"shop", GameScenes::Shop, &ShopManager::ShowDialog},
        {"missions", GameScenes::MissionDialog, &MissionDialogManager::ShowDialog},
        {"achievements", GameScenes::AchievementDialog, &AchievementDialogManager::ShowDialog},
        {"statistics", GameScenes::StatisticsDialog, &StatisticsDialogManager::ShowDialog},
        {"hero-details", GameScenes::PlayerDetailsDialog, &PlayerDetailsDialogManager::ShowDialog},
        {"costume-gacha", GameScenes::CostumeGachaDialog, &CostumeGachaDialogManager::ShowDialog},
        {"relics-guide", GameScenes::ReincarnationAccessoryDescriptionDialog,
         &ReincarnationAccessoryDescriptionDialogManager::ShowDialog},
        {"share", GameScenes::ShareDialog, &ShareDialogManager::ShowDialog},
        {"credits", GameScenes::CreditDialog, &CreditDialogManager::ShowDialog},
        {"quest", GameScenes::QuestDialog, &QuestDialogManager::ShowDialog},
        {"planter", GameScenes::PlanterDialog, &PlanterDialogManager::ShowDialog},
        {"album", GameScenes::AlbumDialog, &AlbumDialogManager::ShowDialog},
        {"relic-trade", GameScenes::ReincarnationAccessoryTradeDialog,
         &ReincarnationAccessoryTradeDialogManager::ShowDialog},
    };
    // These rows give neither a frame count nor a closer and so take the defaults of LayoutScreen.
    for (const auto& [name, scene, show] : dialogs) list.push_back({name, scene, show});

    // The dialogs that need a reason to open: each with what the game hands it when that reason comes.
    const std::vector<LayoutScreen> reasoned{
        {"new-area", GameScenes::NewArea, &ShowNewArea, 15},  // mid-way through its showing
        {"stage-limit", GameScenes::StageLimitDialog, &StageLimitDialogManager::ShowDialog},
        {"present", GameScenes::PresentDialog, [] { PresentDialogManager::ShowDialog({}); }},
        {"present-costume", GameScenes::PresentCostumeDialog,
         [] { PresentCostumeDialogManager::ShowDialog(1008, {}); }},
        {"review", GameScenes::ReviewRequestDialog, &ReviewRequestDialogManager::ShowDialog},
        {"comeback-offer", GameScenes::ComebackBonusConfirmDialog,
         [] { ComebackBonusConfirmDialogManager::ShowDialog({}, {}); }},
        {"regular-offer", GameScenes::RegularlyBonusConfirmDialog, &ShowRegularlyBonus},
        {"daily-bonus", GameScenes::DailyBonusDialog, [] { DailyBonusDialogManager::ShowDialog(false, {}); }},
        {"bomb-offer", GameScenes::DetonatingTagConfirmDialog,
         [] { DetonatingTagConfirmDialogManager::ShowDialog({}, {}); }},
        {"fortune", GameScenes::FortuneDialog,
         [] { FortuneDialogManager::ShowDialog(InfiniteFloat(1200), [](float) {}); }, 60},
        {"roulette", GameScenes::RouletteDialog,
         [] {
           // The roulette is chosen by group and not by row, so the first row serves only to name
           // a group that exists in the sheet.
           RouletteDialogManager::ShowDialog(FirstRow<RouletteData>(Const::RouletteDataSheet).groupId,
                                             [](const BonusData&, const RouletteCostumes&) {});
         }},
        {"vip-offer", GameScenes::VipDialog, [] { VipDialogManager::ShowDialog({}); }},
        {"vip-result", GameScenes::VipResultDialog, [] { VipResultDialogManager::ShowDialog(); }, 10},
        {"reincarnation", GameScenes::ReincarnationConfirmDialog,
         [] { ReincarnationConfirmDialogManager::ShowDialog({}, [](bool) {}); }},
        {"relic-details", GameScenes::ReincarnationAccessoryDetailsDialog,
         [] {
           ReincarnationAccessoryDetailsDialogManager::ShowDialog(
               FirstRow<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet), 3);
         }},
        {"companion-details", GameScenes::CompanionDetailsDialog, &ShowCompanionDetails},
        {"evolution", GameScenes::EvolutionScene, &ShowEvolution, 15},
        // The first opening explains the closet over it; the next shows the closet as it is.
        {"closet-explanation", GameScenes::ClosetDialog, [] { ClosetDialogManager::ShowDialog(1); }},
        {"closet", GameScenes::ClosetDialog, &ShowClosetInUse, 20, &PutClosetAway},
        {"costume-result", GameScenes::CostumeGachaResult,
         [] {
           // A piece the draw can give (the first row is the bare head, which no draw gives).
           const auto rows = GameDataManager::Sheets().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
           const auto drawn = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->ratio > 0; });
           // Without a piece that can be drawn there is no result to show, and the dialog stays
           // closed.
           if (drawn != rows.end()) CostumeGachaResultManager::ShowDialog(*drawn, false, false);
         },
         60},
        {"quest-description", GameScenes::QuestDescriptionDialog, [] { QuestDescriptionDialogManager::ShowDialog(); }},
        {"quest-retreat", GameScenes::QuestRetreatDialog, [] { QuestRetreatDialogManager::ShowDialog({}); }},
        {"planter-description", GameScenes::PlanterDescriptionDialog, &PlanterDescriptionDialog::ShowDialog},
        {"purchase-message", GameScenes::PurchaseInformationDialog,
         [] { PurchaseInformationDialog::ShowDialog("Thank you", "Thank you for buying 540 Gems."); }},
        {"inheritance", GameScenes::InheritanceDialog, [] { InheritanceDialogManager::ShowDialog(false, {}); }},
        {"failed", GameScenes::FailedDialog, [] { FailedDialogManager::ShowDialog({}); }},
        {"end-card", GameScenes::EndCardDialog, &EndCardDialogManager::ShowDialog},
        {"exit-confirm", GameScenes::ApplicationExitConfirmDialog, &ApplicationExitConfirmDialogManager::ShowDialog},
        {"save-failed", GameScenes::SaveFailedDialog, [] { SaveFailedDialogManager::ShowDialog(nullptr, nullptr); }},
        {"version-up", GameScenes::VersionUpDialog, &VersionUpDialogManager::ShowDialog, 20,
         &ReturnToMain},  // nothing closes it
        {"time-validate", GameScenes::TimeValidateDialog, &TimeValidateDialogManager::ShowDialog},
        {"screen-rotation", GameScenes::ScreenRotationDialog, &ScreenRotationDialogManager::ShowDialog},
        {"download-confirm", GameScenes::DownloadConfirmDialog, [] { DownloadConfirmDialogManager::ShowDialog({}); }},
        {"download-failed", GameScenes::AssetBundleDownloadFailedDialog,
         &AssetBundleDownloadFailedDialogManager::ShowDialog},
        {"load-failed", GameScenes::AssetBundleLoadFailedDialog, &AssetBundleLoadFailedDialogManager::ShowDialog},
        {"delete-cache", GameScenes::DeleteCacheConfirmDialog, [] { DeleteCacheConfirmDialogManager::ShowDialog({}); }},
        {"delete-cache-result", GameScenes::DeleteCacheResultDialog,
         [] { DeleteCacheResultDialogManager::ShowDialog({}); }},
        // The story over the battle, as the second stage begins for the first time.
        {"cut-in", GameScenes::CutIn,
         [] {
           // Static storage lets the array outlive this call, as the story plays on in later
           // frames.
           static constexpr std::array categories{CutInCategory::BeginStage};
           CutInManager::ShowScene(2, {}, categories);
         },
         30, &SkipCutIn},
    };
    // Appended in the order written, which the two closet rows depend on: the explanation belongs
    // to the first opening, so its row must stay ahead of the plain closet.
    list.insert(list.end(), reasoned.begin(), reasoned.end());

    // The screens that take the place of "Main".
    for (GameScenes scene : {GameScenes::Title, GameScenes::Story, GameScenes::Ending})
      list.push_back({ToString(scene), scene, [scene] { LoadFullScreen(scene); }, 40, &ReturnToMain});
    // Has its own closer, since a plain ReturnToMain would leave the quest marked as won and its
    // row in the cache.
    list.push_back({"quest-battle", GameScenes::Quest, &OpenQuest, 60, &LeaveQuest});
    // The story plays in the CutIn scene over Album, so that scene is named as a further part of
    // this screen.
    list.push_back({"album-replay", GameScenes::Album, &OpenAlbumReplay, 40, &LeaveAlbumReplay, {GameScenes::CutIn}});
    return list;
  }();
  return screens;
}

}  // namespace qv::testing
