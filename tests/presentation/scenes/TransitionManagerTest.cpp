#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScreenLinks.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Notifications.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/LaunchScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/device/LocalNotificationManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Tells when its scene goes.
class UnloadProbe : public Component {
 public:
  // Set by the scene builder just after the component is added; while null, the probe reports
  // nothing.
  std::vector<std::string>* unloaded = nullptr;
  std::string name;
  void OnDestroy() override {
    if (unloaded) unloaded->push_back(name);
  }
};

class Transitions : public StorageFixture {
 protected:
  // Optional so that the engine is built after the storage is set up and ended before the storage
  // is torn down, not with the fixture object.
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    StorageFixture::SetUp();
    engine.emplace();
    // Every scene a plain one that reports its unload; the launch scene is the real one.
    for (const auto& [scene, name] : GameScenesNames) {
      std::string text(name);
      // The name is captured by value because the builder runs long after the loop's string is
      // gone.
      SceneManager::RegisterScene(text, [this, text](Scene) {
        auto* probe = GameObject::Create(text)->AddComponent<UnloadProbe>();
        probe->unloaded = &unloaded;
        probe->name = text;
      });
    }
    SceneManager::RegisterScene("TransitionManager", BuildLaunchScene);
    ConnectScreens();  // the boot decision switches the notifications on through its slot
  }
  void TearDown() override {
    // Ended by hand and first: members are destroyed in reverse order, so the vector below would
    // otherwise go before the engine, and a probe destroyed with the engine would write into a
    // dead vector.
    engine.reset();
    StorageFixture::TearDown();
  }

  // Launches and lets the boot's full change finish.
  TransitionManager& Boot() {
    // Ten frames cover the launch scene, the boot decision and the change it starts. The instance
    // is dereferenced unchecked, so the service has to exist by then.
    SceneManager::LoadSceneAsync("TransitionManager");
    Frames(10);
    return *TransitionManager::Instance();
  }
  void Frames(int n) { PlayerLoop::StepFrames(n, 1.0 / 60); }

  // Gives the expected entries a type: a bare braced list cannot be deduced by EXPECT_EQ, and its
  // commas would split the macro's arguments.
  static std::vector<TransitionManager::LoadedScene> List(std::initializer_list<TransitionManager::LoadedScene> l) {
    return l;
  }
  static TransitionManager::LoadedScene Entry(SceneType type, GameScenes scene) {
    return TransitionManager::LoadedScene(type, scene);
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }

  // Scene names in the order of their destruction, those of the boot included, so a test clears it
  // before the part it checks.
  std::vector<std::string> unloaded;
};

}  // namespace

// With no saved game the boot takes the story. The false passed to Load is the fallback, so a true
// can only come from a stored flag.
TEST_F(Transitions, AFirstLaunchOpensTheStoryAndLeavesTheFirstPlayFlag) {
  auto* kept = GameObject::Create("Services");
  auto* notifications = kept->AddComponent<LocalNotificationManager>();
  // Keeps the service out of the scenes that get unloaded, so the pointer still holds after the
  // boot.
  DontDestroyOnLoad(kept);
  TransitionManager& transition = Boot();
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Story)}));
  EXPECT_EQ(Active(), "Story");
  EXPECT_FALSE(transition.isTransitioning());
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::FirstPlayTag, false));
  EXPECT_FALSE(notifications->isEnable());
}

// A value under GameDataTag is what sends the boot to the download instead of the story, so it has
// to be saved before Boot.
TEST_F(Transitions, AReturningPlayerGoesToTheDownloadWithNotificationsEnabledAndCleared) {
  VorelStorageManager::Save(VorelStorageFilename::Main_Data, Const::GameDataTag, std::string("saved"));
  auto* kept = GameObject::Create("Services");
  auto* notifications = kept->AddComponent<LocalNotificationManager>();
  DontDestroyOnLoad(kept);
  Notifications::Local().Schedule({0, LocalNotificationManager::ChannelId, "t", "left from last time", "", "", ""});
  // Proves that something was there to clear; otherwise the empty check after the boot would pass
  // without any clearing.
  ASSERT_EQ(Notifications::Local().Scheduled().size(), 1u);

  TransitionManager& transition = Boot();
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::AssetBundleDownload)}));
  EXPECT_EQ(Active(), "AssetBundleDownload");
  EXPECT_TRUE(notifications->isEnable());
  EXPECT_TRUE(Notifications::Local().Scheduled().empty());
  EXPECT_FALSE(LocalCacheManager::Exists(Const::FirstPlayTag));
}

TEST_F(Transitions, TheLaunchShowsTheFadeAtOnceAndTheServicesSurviveEveryChange) {
  SceneManager::LoadSceneAsync("TransitionManager");
  // A single frame, so the check sees the black cover before the boot's change has had time to
  // fade it.
  Frames(1);
  ASSERT_TRUE(FadeManager::ExistsInstance());
  EXPECT_EQ(FadeManager::Instance()->fadeAlpha(), 1);
  Frames(10);
  TransitionManager* transition = TransitionManager::Instance();
  transition->LoadScene(GameScenes::Title);
  Frames(10);
  transition->LoadScene(GameScenes::Main);
  Frames(10);
  EXPECT_EQ(Active(), "Main");
  // Compares addresses: the same object has to survive, not a new one made by a later scene.
  EXPECT_EQ(TransitionManager::Instance(), transition);
  EXPECT_TRUE(FadeManager::ExistsInstance());
}

TEST_F(Transitions, WithoutItsNotificationLinkAReturningPlayerStillGoesToTheDownloadAndItIsLogged) {
  // SetUp has already filled the links, so they are emptied here, before the boot reads them.
  TransitionManager::links() = {};
  VorelStorageManager::Save(VorelStorageFilename::Main_Data, Const::GameDataTag, std::string("saved"));
  LogCapture log;
  TransitionManager& transition = Boot();
  // Fills the static links again once the boot has run without them.
  ConnectScreens();
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::AssetBundleDownload)}));
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"No notification service is connected: the local notifications stay as they are"});
}

// The second request is refused, not queued: after ten frames Title is active, and Main opens only
// when asked for again.
TEST_F(Transitions, ASecondFullChangeInTheSameFrameIsDroppedWithAWarningNamingIt) {
  TransitionManager& transition = Boot();
  LogCapture log;
  transition.LoadScene(GameScenes::Title);
  transition.LoadScene(GameScenes::Main);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"遷移中につき Main への遷移命令を破棄しました。"});
  Frames(10);
  EXPECT_EQ(Active(), "Title");
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Title)}));
  transition.LoadScene(GameScenes::Main);  // accepted again once the change is done
  Frames(10);
  EXPECT_EQ(Active(), "Main");
}

TEST_F(Transitions, AFullChangeUnloadsTheListedScenesNewestFirstAndForgetsThemAtOnce) {
  TransitionManager& transition = Boot();
  for (GameScenes s : {GameScenes::MissionDialog, GameScenes::VipDialog, GameScenes::Shop})
    transition.LoadSceneAdditive(s, SceneType::Default);
  // Lets the three loads finish, because a scene enters the list only when its load is done.
  Frames(2);
  // Drops what the boot reported. The list is now Story, MissionDialog, VipDialog, Shop, and the
  // unloads have to run through it backwards.
  unloaded.clear();
  transition.LoadScene(GameScenes::Main);
  EXPECT_TRUE(transition.loadedSceneList().empty());  // all entries go as the unloads start
  Frames(10);
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Shop", "VipDialog", "MissionDialog", "Story"}));
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Main)}));
}

TEST_F(Transitions, AManualUnloadOnlySceneStaysThroughFullChangesUntilItsOwnUnload) {
  TransitionManager& transition = Boot();
  transition.LoadSceneAdditive(GameScenes::ApplicationExitConfirmDialog, SceneType::ManualUnloadOnly);
  Frames(2);
  for (GameScenes s : {GameScenes::Title, GameScenes::Main, GameScenes::Ending}) {
    transition.LoadScene(s);
    Frames(10);
  }
  // The dialog was listed behind Story. The first full change removed Story and left the dialog,
  // so it now stands ahead of each newly loaded scene.
  EXPECT_EQ(transition.loadedSceneList(),
            List({Entry(SceneType::ManualUnloadOnly, GameScenes::ApplicationExitConfirmDialog),
                  Entry(SceneType::Default, GameScenes::Ending)}));
  EXPECT_TRUE(SceneManager::GetSceneByName("ApplicationExitConfirmDialog").isLoaded());
  transition.UnloadScene(GameScenes::ApplicationExitConfirmDialog);
  Frames(2);
  EXPECT_FALSE(SceneManager::GetSceneByName("ApplicationExitConfirmDialog").IsValid());
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Ending)}));
}

// The list is Story, NewArea as ManualUnloadOnly, NewArea as Default. One unload takes the first
// NewArea whatever its type, which leaves the Default one.
TEST_F(Transitions, ASceneListedTwiceLosesOnlyItsFirstEntryOnOneUnload) {
  TransitionManager& transition = Boot();
  transition.LoadSceneAdditive(GameScenes::NewArea, SceneType::ManualUnloadOnly);
  Frames(2);
  transition.LoadSceneAdditive(GameScenes::NewArea, SceneType::Default);
  Frames(2);
  transition.UnloadScene(GameScenes::NewArea);
  Frames(2);
  EXPECT_EQ(transition.loadedSceneList(),
            List({Entry(SceneType::Default, GameScenes::Story), Entry(SceneType::Default, GameScenes::NewArea)}));
}

TEST_F(Transitions, AnAdditiveLoadStillUnderWayIsNotTouchedByTheFullChange) {
  TransitionManager& transition = Boot();
  transition.LoadSceneAdditive(GameScenes::NewArea, SceneType::Default);
  // No frame is stepped between the two requests, so NewArea is not yet listed when the full
  // change gathers what to unload. It finishes afterwards and is listed before Main.
  transition.LoadScene(GameScenes::Main);
  Frames(10);
  EXPECT_EQ(transition.loadedSceneList(),
            List({Entry(SceneType::Default, GameScenes::NewArea), Entry(SceneType::Default, GameScenes::Main)}));
  EXPECT_TRUE(SceneManager::GetSceneByName("NewArea").isLoaded());
}

TEST_F(Transitions, ATargetThatCannotBeBuiltBringsTheScreenBackAndLeavesNoLockBehind) {
  TransitionManager& transition = Boot();
  transition.LoadScene(GameScenes::Title);
  Frames(10);
  // Registering the name again replaces the plain builder from SetUp with one that throws while
  // the scene is built.
  SceneManager::RegisterScene("Ending", [](Scene) { throw std::runtime_error("broken layout"); });
  LogCapture log;
  transition.LoadScene(GameScenes::Ending);
  Frames(10);
  EXPECT_FALSE(transition.isTransitioning());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "シーン Ending を読み込めませんでした。"));
  EXPECT_EQ(Active(), "Title");
  // A full change empties the list as it starts, yet after the failure Title has to be listed as
  // well as active.
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Title)}));
  // A further change that goes through shows that the lock itself is gone, not just its flag.
  transition.LoadScene(GameScenes::Main);
  Frames(10);
  EXPECT_EQ(Active(), "Main");
}

// The coroutine forms, run by StartRoutine, have to keep the list in the same way as the plain
// calls do.
TEST_F(Transitions, TheRoutinesCanBeStartedOnTheServiceByTheirCallers) {
  TransitionManager& transition = Boot();
  transition.StartRoutine(transition._LoadSceneAdditive(GameScenes::StatisticsDialog, SceneType::Default));
  Frames(2);
  EXPECT_TRUE(SceneManager::GetSceneByName("StatisticsDialog").isLoaded());
  transition.StartRoutine(transition._UnloadScene(GameScenes::StatisticsDialog));
  Frames(2);
  EXPECT_FALSE(SceneManager::GetSceneByName("StatisticsDialog").IsValid());
  EXPECT_EQ(transition.loadedSceneList(), List({Entry(SceneType::Default, GameScenes::Story)}));
}
