/*
 * Runs the start-up steps against a real engine and checks what they leave in place: bundle loads
 * that survive scene changes, the low-power hook for effects, sound in a window run, the language
 * override and the notifications. The usual order is engine first, then hooks or language, then
 * CreatePersistentObjects, then stepped frames or direct queries. Bundle folders, hooks, the
 * language and the registered template are shared by the whole process, so a test that changes
 * them puts them back at its end or in TearDown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/StartUp.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"
#include "platform/AssetServerFixture.h"
#include "platform/audio/Audio.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Particles.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Notifications.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/InstallGameRules.h"
#include "services/device/LocalNotificationManager.h"

namespace fs = std::filesystem;
using namespace qv;
using namespace qv::platform;

namespace {

// Runs a given action from Start, which lets a test issue work at the moment a scene's objects
// start instead of from the test body.
class OnStart : public Component {
 public:
  std::function<void()> action;
  void Start() override {
    if (action) action();
  }
};

// The process id in the name keeps test processes running at the same time apart, and clearing the
// folder first removes what an earlier run with the same id left behind.
fs::path TempFolder(const std::string& name) {
  auto folder = fs::temp_directory_path() / ("qv-startup-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TEST(StartUp, ThePersistentObjectDeliversBundleLoadsIssuedFromScenesForTheWholeRun) {
  Engine engine;
  auto folder = TempFolder("bundles");
  AssetBundleFile::WriteServer(folder / "server", {{"Mibo", 1, {{"data", {{"Assets/Data/A.txt", "alpha"}}}}}});
  AssetBundles& bundles = AssetBundles::Shared();
  // The bundle store is shared, so its server folder is remembered here and set again before the
  // temporary folder is deleted.
  auto previousFolder = bundles.ServerFolder();
  bundles.SetServerFolder(folder / "server");
  bundles.SetCacheFolder(folder / "cache");
  ASSERT_TRUE(platform::testing::DownloadEverything(bundles));

  GameObject* kept = app::CreatePersistentObjects();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept->GetComponent<AssetBundleUpdater>(), nullptr);
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");

  // Each scene asks for the asset when it starts; the answer comes on a later frame.
  struct Load {
    // -1 means not yet happened. A load that was never delivered leaves delivered at -1 and fails
    // the comparison with issued.
    int issued = -1, delivered = -1;
    std::string text;
  };
  Load first, second;
  // Makes the build function of a scene whose loader object requests the asset on Start. The
  // callbacks hold references to the Load records and to bundles, so both must outlive the frames
  // stepped below.
  auto sceneLoading = [&bundles](Load& load) {
    return [&bundles, &load](Scene) {
      GameObject::Create("Loader")->AddComponent<OnStart>()->action = [&bundles, &load] {
        load.issued = Time::frameCount();
        bundles.LoadTextAssetAsync("Assets/Data/A.txt",
                                   [&load](const std::string& text) {
                                     load.text = text;
                                     load.delivered = Time::frameCount();
                                   },
                                   {});
      };
    };
  };
  SceneManager::RegisterScene("StartUpBundlesFirst", sceneLoading(first));
  SceneManager::RegisterScene("StartUpBundlesSecond", sceneLoading(second));

  SceneManager::LoadSceneAsync("StartUpBundlesFirst");
  PlayerLoop::StepFrames(5, 1.0 / 60);
  EXPECT_EQ(first.text, "alpha");
  EXPECT_GE(first.issued, 0);
  // Strictly later: an answer given inside the request itself would carry the same frame number
  // and fail.
  EXPECT_GT(first.delivered, first.issued);

  // A single load replaces the scene; the pump stays and serves the next one.
  SceneManager::LoadSceneAsync("StartUpBundlesSecond");
  PlayerLoop::StepFrames(5, 1.0 / 60);
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_EQ(second.text, "alpha");
  EXPECT_GT(second.delivered, second.issued);
  // No request may be left waiting once both scenes have their answers.
  EXPECT_EQ(bundles.PendingCount(), 0u);

  bundles.SetServerFolder(previousFolder);
  bundles.SetCacheFolder({});
  fs::remove_all(folder);
}

class LowPowerStartUp : public StorageFixture {
 protected:
  // The hook is global and reads the fixture's storage, so it is removed before that storage is
  // torn down.
  void TearDown() override {
    Particles::SetLowPowerHook(nullptr);
    StorageFixture::TearDown();
  }
};

TEST_F(LowPowerStartUp, EffectsFollowTheLowPowerSettingOfAnyStoreGeneration) {
  Engine engine;
  app::InstallLowPowerHook();
  // One object serves all the checks. Add and AddTrail return null while low power is on, so a
  // null result is how effects being off shows.
  auto* object = GameObject::Create("Effects");

  EXPECT_NE(Particles::Add(*object), nullptr);  // no setting anywhere: effects on

  DataManager::Save("LowPower", true);  // only the oldest store knows it
  EXPECT_EQ(Particles::Add(*object), nullptr);
  EXPECT_EQ(Particles::AddTrail(*object), nullptr);

  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "LowPower", false);  // the current store wins
  EXPECT_NE(Particles::Add(*object), nullptr);
  EXPECT_NE(Particles::AddTrail(*object), nullptr);

  // The setting is read again after each save, without reinstalling the hook, so a change takes
  // effect during a run.
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "LowPower", true);
  EXPECT_TRUE(Particles::IsLowPower());
}

TEST_F(LowPowerStartUp, AnUnreadableSettingKeepsEffectsOnAndWarnsOnce) {
  Engine engine;
  app::InstallLowPowerHook();
  // A string stored under a key that is read as a flag makes the read fail. The failure must count
  // as low power off.
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "LowPower", std::string("not a flag"));
  LogCapture log;
  auto* object = GameObject::Create("Effects");
  EXPECT_NE(Particles::Add(*object), nullptr);
  // The second call meets the same unreadable value, yet the count below must stay at one.
  EXPECT_NE(Particles::Add(*object), nullptr);
  std::size_t warnings = 0;
  for (const auto& text : log.Texts(LogLevel::Warning))
    if (text.find("low-power setting could not be read") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1u);
}

// The window run asks for the sound card; without one it warns once and plays on silently.
TEST(StartUp, TheWindowRunOpensTheMixerOrGoesOnWithoutSound) {
  struct Case {
    const char* audioDriver;
    bool warns;
  };
  // SDL takes its audio driver from SDL_AUDIODRIVER, so the variable is set before each run. The
  // dummy driver opens without hardware, while the unknown name makes opening fail. The variable
  // returns to dummy right after the run, before any check can fail.
  for (const Case& c : {Case{"dummy", false}, Case{"qv-no-such-driver", true}}) {
    SCOPED_TRACE(c.audioDriver);
    auto folder = TempFolder("window");
    ::setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
    app::Options options;
    options.headless = false;
    // Keeps the run's saved data inside the temporary folder, away from the player's own.
    options.dataDir = (folder / "data").string();
    options.screenshot = (folder / "shot.png").string();  // the first frame, then the window closes
    std::ostringstream out, err;
    LogCapture log;
    int code = app::Run(options, out, err);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(code, 0) << err.str();
    // One warning with the reason, not a second one from the mixer saying the same.
    std::size_t soundWarnings = 0, withReason = 0;
    // The first counter takes any warning about sound, the second only the expected message. That
    // message contains "sound" and so raises both; one in each means no other sound warning was
    // logged.
    for (const auto& text : log.Texts(LogLevel::Warning)) {
      if (text.find("sound") != std::string::npos || text.find("Audio") != std::string::npos) ++soundWarnings;
      if (text.rfind("No sound device could be opened; the game runs without sound (", 0) == 0) ++withReason;
    }
    EXPECT_EQ(soundWarnings, c.warns ? 1u : 0u);
    EXPECT_EQ(withReason, c.warns ? 1u : 0u);
    EXPECT_FALSE(Audio::MixerOpen());  // closed again at the end of the run
    EXPECT_NE(Audio::Recorder(), nullptr);
    // Has to come before the folder is removed; the size rules out an empty or cut-off picture.
    EXPECT_GT(fs::file_size(options.screenshot), 1000u);
    fs::remove_all(folder);
  }
}

// The command line's language holds for the run, over the player's stored choice, and is never written; the
// persistent object's language manager shows its words, and the support mail names it.
class LanguageStartUp : public StorageFixture {
 protected:
  // The language override and the support mail's language source are global; both are cleared so
  // that the next test starts from the stored or device language.
  void TearDown() override {
    app::InstallLanguage("");
    SupportTexts::SetDeviceLanguageSource({});
    StorageFixture::TearDown();
  }
};

TEST_F(LanguageStartUp, TheCommandLineLanguageWinsWithoutBeingStored) {
  Engine engine;
  // English is stored first so that the override has something to win against.
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LanguageDataTypeTag,
                            static_cast<int>(LanguageDataType::English));
  app::InstallLanguage("ja");
  GameObject* kept = app::CreatePersistentObjects();
  ASSERT_NE(kept, nullptr);
  auto* language = kept->GetComponent<LanguageManager>();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::Japan);
  EXPECT_EQ(language->GetWordUI(LanguageManager::LanguageStringIdArray[0]), "日本語");
  EXPECT_EQ(language->getWord(10001), "風の草原");
  EXPECT_NE(Const::MailBody("id").find("Japan"), std::string::npos);
  // Read back from the store: still English, although Japanese was in force above.
  EXPECT_EQ(VorelStorageManager::Load<int>(VorelStorageFilename::Settings_Data, Const::LanguageDataTypeTag),
            static_cast<int>(LanguageDataType::English));

  // An empty name lifts the override, and the stored English shows through again.
  app::InstallLanguage("");
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::English);
  Destroy(kept);
}

// The launch wiring: notifications are written in the language in force, from the UI word sheets.
TEST_F(LanguageStartUp, TheNotificationsSpeakTheLanguageInForce) {
  Engine engine;
  InstallGameRules();
  app::InstallLanguage("ja");
  app::InstallLaunchHooks();
  // Registered at the launch's own path, so that CreatePersistentObjects builds an object with
  // just the two components this test needs.
  Resources::RegisterTemplate(app::kPersistentObjectPath, [](GameObject& root) {
    root.AddComponent<LanguageManager>();
    root.AddComponent<LocalNotificationManager>();
  });
  GameObject* kept = app::CreatePersistentObjects();
  ASSERT_NE(kept, nullptr);
  auto* notifications = kept->GetComponent<LocalNotificationManager>();
  ASSERT_NE(notifications, nullptr);
  // Called for its effect alone, as the result is dropped; the Reset at the end discards the game
  // data again.
  GameDataManager::GameData();
  notifications->RegisterNotification();
  notifications->SetNotification();
  auto scheduled = Notifications::Local().Scheduled();
  // Fatal on purpose, since the checks below index the first entry.
  ASSERT_FALSE(scheduled.empty());
  EXPECT_EQ(scheduled[0].title, "ミボからのお知らせ");
  EXPECT_EQ(scheduled[0].text, "ミボがあなたを待っています！冒険の続きをしに戻ってきてね。");
  Destroy(kept);
  GameDataManager::Reset();
  app::RegisterPersistentTemplate(true);  // the launch's own again
}
