/*
 * Fills the engine's scene manager with a builder for each scene of the game and starts the first
 * one. One fixed table pairs scenes with their own builders; a scene in the names list but absent
 * from that table gets the shared placeholder screen instead. Registration, the fallback and the
 * list of placeholders all consult this table, so adding a row moves a scene from placeholder to
 * real screen everywhere at once. RegisterAll has to run before LoadLaunchScene, because loading
 * looks a scene up by the name it was registered under.
 */
#include "app/GameSceneRegistry.h"

#include <algorithm>
#include <utility>

#include "app/ScreenLinks.h"
#include "battle/MainScene.h"
#include "battle/album/AlbumManager.h"
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "battle/quest/QuestManager.h"
#include "goals/achievements/AchievementDialogManager.h"
#include "goals/album/AlbumDialogManager.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "goals/missions/MissionDialogScene.h"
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
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/NewAreaManager.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/scenes/LaunchScene.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/settings/SettingsManager.h"
#include "presentation/story/StoryScene.h"
#include "presentation/title/TitleScene.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/device/WebViewDialogManager.h"
#include "services/download/AssetBundleDownloadScene.h"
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

namespace qv {

namespace {

// The scenes whose own builder exists. Each scene that gets its builder adds its line here (and leaves the
// placeholder list of the registry's test).
const std::vector<std::pair<GameScenes, platform::SceneManager::SceneBuilder>>& OwnBuilders() {
  // Built on the first call and kept until the program ends, so callers can hold the returned
  // reference and no other file's static initialisation can meet a half-built table. Each row is a
  // plain function taking the freshly made scene. Give a scene one row only: HasOwnBuilder stops
  // at the first match, while RegisterAll would register every duplicate.
  static const std::vector<std::pair<GameScenes, platform::SceneManager::SceneBuilder>> builders = {
      {GameScenes::TransitionManager, BuildLaunchScene},
      {GameScenes::Main, BuildMainScene},
      {GameScenes::CutIn, BuildCutInScene},
      {GameScenes::SettingsDialog, BuildSettingsDialog},
      {GameScenes::ScreenRotationDialog, BuildScreenRotationDialog},
      {GameScenes::DailyBonusDialog, BuildDailyBonusDialog},
      {GameScenes::TimeValidateDialog, BuildTimeValidateDialog},
      {GameScenes::ShareDialog, BuildShareDialog},
      {GameScenes::WebViewDialog, BuildWebViewDialog},
      {GameScenes::ReviewRequestDialog, BuildReviewRequestDialog},
      {GameScenes::VersionUpDialog, BuildVersionUpDialog},
      {GameScenes::AssetBundleDownload, BuildAssetBundleDownloadScene},
      {GameScenes::DownloadConfirmDialog, BuildDownloadConfirmDialog},
      {GameScenes::DeleteCacheConfirmDialog, BuildDeleteCacheConfirmDialog},
      {GameScenes::DeleteCacheResultDialog, BuildDeleteCacheResultDialog},
      {GameScenes::AssetBundleDownloadFailedDialog, BuildAssetBundleDownloadFailedDialog},
      {GameScenes::AssetBundleLoadFailedDialog, BuildAssetBundleLoadFailedDialog},
      {GameScenes::Story, StoryScene::Build},
      {GameScenes::Title, TitleScene::Build},
      {GameScenes::Ending, EndingScene::Build},
      {GameScenes::NewArea, BuildNewArea},
      {GameScenes::EndCardDialog, BuildEndCardDialog},
      {GameScenes::FailedDialog, BuildFailedDialog},
      {GameScenes::CreditDialog, BuildCreditDialog},
      {GameScenes::ApplicationExitConfirmDialog, BuildApplicationExitConfirmDialog},
      {GameScenes::SaveFailedDialog, BuildSaveFailedDialog},
      {GameScenes::DebugOption, BuildDebugOption},
      {GameScenes::PresentCostumeDialog, BuildPresentCostumeDialog},
      {GameScenes::ClosetDialog, BuildClosetDialog},
      {GameScenes::CostumeGachaDialog, BuildCostumeGachaDialog},
      {GameScenes::CostumeGachaResult, BuildCostumeGachaResult},
      {GameScenes::EvolutionScene, BuildEvolutionScene},
      {GameScenes::CompanionDetailsDialog, BuildCompanionDetailsDialog},
      {GameScenes::DetonatingTagConfirmDialog, BuildDetonatingTagConfirmDialog},
      {GameScenes::ReincarnationConfirmDialog, BuildReincarnationConfirmDialog},
      {GameScenes::ReincarnationAccessoryTradeDialog, BuildReincarnationAccessoryTradeDialog},
      {GameScenes::ReincarnationAccessoryDetailsDialog, BuildReincarnationAccessoryDetailsDialog},
      {GameScenes::ReincarnationAccessoryDescriptionDialog, BuildReincarnationAccessoryDescriptionDialog},
      {GameScenes::PlayerDetailsDialog, BuildPlayerDetailsDialog},
      {GameScenes::MissionDialog, BuildMissionDialog},
      {GameScenes::StatisticsDialog, BuildStatisticsDialog},
      {GameScenes::InheritanceDialog, BuildInheritanceDialog},
      {GameScenes::AchievementDialog, BuildAchievementDialog},
      {GameScenes::RegularlyBonusConfirmDialog, BuildRegularlyBonusConfirmDialog},
      {GameScenes::ComebackBonusConfirmDialog, BuildComebackBonusConfirmDialog},
      {GameScenes::FortuneDialog, BuildFortuneDialog},
      {GameScenes::RouletteDialog, BuildRouletteDialog},
      {GameScenes::VipDialog, BuildVipDialog},
      {GameScenes::VipResultDialog, BuildVipResultDialog},
      {GameScenes::Shop, BuildShop},
      {GameScenes::PurchaseInformationDialog, BuildPurchaseInformationDialog},
      {GameScenes::StageLimitDialog, BuildStageLimitDialog},
      {GameScenes::PresentDialog, BuildPresentDialog},
      {GameScenes::Quest, BuildQuestScene},
      {GameScenes::QuestDialog, BuildQuestDialog},
      {GameScenes::QuestDescriptionDialog, BuildQuestDescriptionDialog},
      {GameScenes::QuestRetreatDialog, BuildQuestRetreatDialog},
      {GameScenes::PlanterDialog, BuildPlanterDialog},
      {GameScenes::AlbumDialog, BuildAlbumDialog},
      {GameScenes::Album, BuildAlbumScene},
      {GameScenes::PlanterDescriptionDialog, BuildPlanterDescriptionDialog},
  };
  return builders;
}

// Decides between real screen and placeholder for both RegisterAll and Placeholders, which keeps
// the two in agreement. For example, Title has a row and yields true; a scene with no row yields
// false and so falls to the placeholder.
bool HasOwnBuilder(GameScenes scene) {
  const auto& own = OwnBuilders();
  // A linear scan is enough here: the table is short, and the question is asked once per listed
  // scene while registering or listing.
  return std::any_of(own.begin(), own.end(), [scene](const auto& entry) { return entry.first == scene; });
}

}  // namespace

// Works in two passes, first the table of own builders, then the full names list for whatever is
// left. A new scene that is in neither list is not registered at all, so it needs at least its
// entry in GameScenesNames.
void GameSceneRegistry::RegisterAll() {
  // Done ahead of the registrations, so the links between screens and services are in place before
  // any builder can run.
  ConnectScreens();
  // This pass doesn't consult GameScenesNames: a row in the table is registered under its ToString
  // name even if the names list lacks the scene.
  for (const auto& [scene, builder] : OwnBuilders()) platform::SceneManager::RegisterScene(ToString(scene), builder);
  for (const auto& [scene, name] : GameScenesNames) {
    // Without this skip the placeholder would be registered a second time under a name that
    // already has its real builder.
    if (HasOwnBuilder(scene)) continue;
    // One placeholder function serves many scenes, so the lambda carries the scene it stands for
    // and passes it on when the engine builds it. The capture copies the enum value; a reference
    // to the loop's binding would dangle once the loop has ended, since the builder runs later.
    platform::SceneManager::RegisterScene(
        std::string(name), [scene = scene](platform::Scene built) { BuildPlaceholderScene(scene, built); });
  }
}

// Runs the same test as the second pass of RegisterAll, without registering anything, so it can be
// called before or after it. The result is empty once every listed scene has a row in the table.
std::vector<GameScenes> GameSceneRegistry::Placeholders() {
  std::vector<GameScenes> list;
  for (const auto& [scene, name] : GameScenesNames)
    if (!HasOwnBuilder(scene)) list.push_back(scene);
  return list;
}

// Only asks for the load, which is asynchronous: the launch scene is not to be relied on as
// present when this returns. The name comes from ToString, the same call that keyed the scene's
// registration, so the two match.
void GameSceneRegistry::LoadLaunchScene() {
  platform::SceneManager::LoadSceneAsync(ToString(GameScenes::TransitionManager));
}

}  // namespace qv
