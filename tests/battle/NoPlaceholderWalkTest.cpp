// A walk over the screens a player reaches (the story, the title, the download, the main stage of a later area with
// its boss, each upgrade tab, the settings dialog, the ending), portrait and turned, that draws no placeholder box:
// every sprite the walk asks for has its art. Each screen is kept in build/<preset>/tests/art_walk/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/MainScene.h"
#include "battle/stage/StageManager.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/audio/Audio.h"
#include "platform/io/AssetBundles.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/settings/SettingsManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class NoPlaceholderWalk : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<AssetBundleUpdater>();
    DontDestroyOnLoad(persistent);
    Sprite::ForgetPlaceholders();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Screen::SetResolution(640, 1136, false);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }

  static std::string Active() { return SceneManager::GetActiveScene().name(); }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Frames of a fifth of a second: the walk waits in game time, and each frame drawn costs.
  static void Step(int frames = 1) { PlayerLoop::StepFrames(frames, 0.2); }
  template <class Done>
  static void Wait(Done done, int limit = 60) {
    for (int i = 0; i < limit && !done(); ++i) Step();
  }
  static bool BossFights() { return StageManager::ExistsInstance() && StageManager::Instance()->IsBossBattle(); }
  void Go(GameScenes scene) {
    TransitionManager::Instance()->LoadScene(scene);
    Wait([scene] { return Active() == ToString(scene) && !TransitionManager::Instance()->isTransitioning(); });
    ASSERT_EQ(Active(), ToString(scene));
  }
  void Shot(const std::string& name) { display->SaveScreenshot((folder / (name + ".png")).string()); }
  // The screen in portrait and then turned, each kept as <name>-portrait.png and <name>-landscape.png.
  void BothShapes(const std::string& name, int settle) {
    Step(settle);
    Shot(name + "-portrait");
    Screen::SetResolution(1136, 640, false);
    Step(settle);
    Shot(name + "-landscape");
    Screen::SetResolution(640, 1136, false);
    Step(2);
  }
  // A save at that stage with its gauge full, so the stage's boss comes next.
  static void PrepareSave(int stage) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.clearedStageCount = stage - 1;
    data.phaseCount = 100;
    data.lastDailyBonusTime = PackedDateTime::Now();  // no daily bonus in the way
    LocalCacheManager::Remove(Const::FirstPlayTag);
  }

  const std::filesystem::path folder = std::filesystem::current_path() / "art_walk";
};

TEST_F(NoPlaceholderWalk, EveryReachableScreenDrawsItsOwnArt) {
  ASSERT_EQ(Active(), "Story");
  BothShapes("story", 12);
  Go(GameScenes::Title);
  BothShapes("title", 8);

  // The download leads on into the main scene; the save is at a later area's boss.
  PrepareSave(150);
  TransitionManager::Instance()->LoadScene(GameScenes::AssetBundleDownload);
  Wait([] { return Loaded(GameScenes::AssetBundleDownload); });
  Shot("download-portrait");
  Wait([] { return Active() == ToString(GameScenes::Main) && BossFights(); }, 200);
  EXPECT_TRUE(BossFights()) << "stage 150";
  BothShapes("main-boss-area3", 6);
  MenuManager& menu = *MenuManager::Instance();
  for (int tab = 0; tab < MainMenuTabCount; ++tab) {
    menu.portraitTabButtonArray[tab]->Press();
    BothShapes("menu-tab" + std::to_string(tab), 6);
  }
  SettingsManager::ShowDialog();
  Wait([] { return Loaded(GameScenes::SettingsDialog); });
  EXPECT_TRUE(Loaded(GameScenes::SettingsDialog)) << "a dialog in the way: " << DialogManager::isShowing();
  BothShapes("settings", 6);
  DialogManager::ResetAll();

  Go(GameScenes::Ending);
  BothShapes("ending", 30);

  std::string names;
  for (const auto& name : Sprite::PlaceholderNames()) names += "\n  " + name;
  EXPECT_TRUE(names.empty()) << "drawn as placeholder boxes:" << names;
}

}  // namespace
