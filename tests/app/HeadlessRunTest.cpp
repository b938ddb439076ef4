#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUp.h"
#include "app/autoplay/AutoPlayer.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace fs = std::filesystem;
using qv::platform::LogCapture;
using qv::platform::LogLevel;

namespace {

class HeadlessLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qv-headless-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options.headless = true;
    options.dataDir = (folder / "data").string();
    // A case prepares its record outside any launch, from an empty folder at the path the earlier cases used: what
    // the process read there before (the preferences, which keep the save's backups, and the stores) is forgotten.
    qv::platform::PlayerPrefs::Reload();
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    qv::DataManager::Reset();
    qv::GameMoneyWalletManager::Reset();
  }
  void TearDown() override { fs::remove_all(folder); }
  std::shared_ptr<qv::platform::Texture> Run(double seconds, const std::string& shot) {
    options.seconds = seconds;
    options.screenshot = (folder / shot).string();
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();
    output = out.str();
    return qv::platform::Texture::Load(options.screenshot);
  }

  fs::path folder;
  qv::app::Options options;
  std::string output;
};

}  // namespace

TEST_F(HeadlessLaunch, AFirstLaunchFadesInOnTheStoryAndPrintsItsSummary) {
  LogCapture log;
  auto frame = Run(2, "story.png");
  for (auto* field : {"headless run", "stage:", "points:", "kills:", "saves written:"})
    EXPECT_NE(output.find(field), std::string::npos) << field;
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Story に遷移しました。"));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "AssetBundleDownload に遷移しました。"));

  // The frame written out is the story's screen: its background, with the fade long gone.
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 640);
  EXPECT_EQ(frame->Height(), 1136);
  auto clear = frame->GetPixel(10, 10);
  EXPECT_GT(clear.b, 0.12f);  // the story's night blue, not the black of the fade
  int bright = 0;
  for (int x = 0; x < 640; x += 2)
    if (frame->GetPixel(x, 300).b > 0.8f) ++bright;  // the first picture's sky
  EXPECT_GT(bright, 100);
}

// A screenshot shows what the player sees once the screen has faded in: asked for while a fade covers the
// screen (the launch's fade-in, the autoplay's way out of the story to the title), it is written when the
// fade has cleared, the game going on until then.
TEST_F(HeadlessLaunch, AScreenshotAskedForDuringAFadeIsWrittenOnceTheScreenHasFadedIn) {
  struct Case {
    const char* name;
    double seconds;
    bool autoplay;
    const char* scene;  // the screen shown
  };
  for (const Case& c : {Case{"launch", 0.3, false, "Story"}, Case{"story-to-title", 1, true, "Title"}}) {
    SCOPED_TRACE(c.name);
    options.autoplay = c.autoplay;
    options.seed = 7;
    fs::remove_all(options.dataDir);
    LogCapture log;
    auto frame = Run(c.seconds, std::string(c.name) + ".png");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(c.scene) + " に遷移しました。"));
    int dark = 0;
    for (int y = 0; y < frame->Height(); y += 16)
      for (int x = 0; x < frame->Width(); x += 16) {
        const auto pixel = frame->GetPixel(x, y);
        if (pixel.r + pixel.g + pixel.b < 0.1f) ++dark;
      }
    EXPECT_EQ(dark, 0) << "no part of the screen is under the fade";
    const std::size_t at = output.find("game time: ");
    ASSERT_NE(at, std::string::npos) << output;
    EXPECT_GT(std::stod(output.substr(at + 11)), c.seconds) << "the run went on until the fade had cleared";
  }
}

TEST_F(HeadlessLaunch, AReturningPlayerGoesStraightToTheDownload) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::VorelStorageManager::Save(qv::VorelStorageFilename::Main_Data, qv::Const::GameDataTag, std::string("saved"));
  LogCapture log;
  ASSERT_TRUE(Run(1, "download.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "AssetBundleDownload に遷移しました。"));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Story に遷移しました。"));
}

TEST_F(HeadlessLaunch, AReturningPlayersFirstStartDownloadsWithTheGaugeRunningAndTheSecondStartsFromTheCache) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::VorelStorageManager::Save(qv::VorelStorageFilename::Main_Data, qv::Const::GameDataTag, std::string("saved"));
  const fs::path cache = fs::path(options.dataDir) / qv::platform::AssetBundles::kCacheFolderName;

  // Stopped half-way: the gauge and its text are on screen, part of the bundles is in the cache.
  {
    LogCapture log;
    auto frame = Run(1.4, "download-mid.png");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AssetBundleDownload に遷移しました。"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Main に遷移しました。"));
    EXPECT_TRUE(fs::exists(cache / "AssetBundleList.json"));
    EXPECT_FALSE(fs::exists(cache / "data.bundle"));
    EXPECT_GT(frame->GetPixel(320, 200).b, 0.5f);  // the sky, faded in
  }
  // The next start fetches what is missing and enters the main stage.
  {
    LogCapture log;
    ASSERT_TRUE(Run(5, "main.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main に遷移しました。"));
    EXPECT_TRUE(fs::exists(cache / "data.bundle"));
    EXPECT_TRUE(fs::exists(cache / "story.bundle"));
  }
  // With everything cached, the start goes through the download screen to the main stage in a moment.
  const auto written = fs::last_write_time(cache / "data.bundle");
  {
    LogCapture log;
    ASSERT_TRUE(Run(0.6, "cached.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AssetBundleDownload に遷移しました。"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main に遷移しました。"));
    EXPECT_EQ(fs::last_write_time(cache / "data.bundle"), written);
  }
}

// A returning player's run enters the main stage from the save record and saves it every minute of game time,
// besides the save at the end of the run.
TEST_F(HeadlessLaunch, FromAnExistingSaveTheMainStageRunsAndSavesEveryMinute) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::GameDataManager::GameData().stageCount = 12;
  qv::GameDataManager::SaveGameData();
  auto savesOf = [this] {
    const auto at = output.find("saves written: ");
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + 15));
  };
  LogCapture log;
  ASSERT_TRUE(Run(30, "short.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Main に遷移しました。"));
  EXPECT_NE(output.find("stage: 12"), std::string::npos) << output;
  const int shortRun = savesOf();
  ASSERT_TRUE(Run(75, "long.png"));
  EXPECT_GE(savesOf(), shortRun + 1) << output;
}

// The calendar of a headless run is its virtual clock: a run of 75 game seconds that takes a few real ones saves
// the time 75 seconds on, so timed rewards and skill times come at the same game moment on any machine.
TEST_F(HeadlessLaunch, TheCalendarOfAHeadlessRunFollowsItsVirtualClock) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::GameDataManager::SaveGameData();
  const auto before = std::chrono::system_clock::now();
  ASSERT_TRUE(Run(75, "calendar.png"));
  const auto wall = std::chrono::system_clock::now() - before;
  // Read back as the next launch would, in an engine of its own.
  const auto saved = [] {
    qv::platform::Engine next;
    return qv::PackedDateTime::ToUtc(qv::GameDataManager::GameData().lastPlayTime);
  }();
  const std::chrono::duration<double> ahead = saved - before;
  EXPECT_GE(ahead.count(), 55) << "the last save is dated by the wall clock";
  EXPECT_LE(ahead, std::chrono::seconds(75) + wall);
  // Outside the run the system clock holds again.
  const std::chrono::duration<double> now =
      qv::PackedDateTime::ToUtc(qv::PackedDateTime::Now()) - std::chrono::system_clock::now();
  EXPECT_LT(std::abs(now.count()), 5);
}

// From an empty data folder the autoplay taps through the story and the title, accepts the download and
// reaches the main stage, with the same taps a player would make.
TEST_F(HeadlessLaunch, TheAutoplayGoesFromAFirstLaunchToTheMainStage) {
  options.autoplay = true;
  options.seed = 7;
  LogCapture log;
  ASSERT_TRUE(Run(20, "autoplay.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Title に遷移しました。"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Main に遷移しました。"));
}

// The levels of every piece the record owns, summed: a draw raises it by one.
static int LevelSum(const qv::GameData& data) {
  int sum = 0;
  for (const auto& [id, level] : data.costumeLevelDictionary) sum += level;
  return sum;
}

// From a save owning two pieces better than the worn ones, the autoplay opens the Outfits tab and puts them on; the
// change is saved, and the next launch wears them and registers them. Every ticket it spent on the costume gacha
// raised a level in the record.
TEST_F(HeadlessLaunch, TheAutoplayPutsOnTheBestOutfitsAndTheNextLaunchWearsThem) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::GameDataManager::Reset();
  qv::GameData& data = qv::GameDataManager::GameData();
  data.stageCount = 12;
  data.clearedStageCount = 11;
  data.costumeLevelDictionary.Set(1005, 1);  // a rarity-3 body costume
  data.costumeLevelDictionary.Set(7, 2);     // a rarity-3 headgear
  data.costumeTicketCount = 3;
  const int levelsBefore = LevelSum(data);
  qv::GameDataManager::SaveGameData();
  auto stored = []() -> qv::GameData& {
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    return qv::GameDataManager::GameData();
  };
  options.autoplay = true;
  options.seed = 7;
  ASSERT_TRUE(Run(90, "outfits.png"));
  EXPECT_EQ(stored().costumeId, 1005);
  EXPECT_EQ(stored().costumeHeadgearId, 7);
  EXPECT_EQ(LevelSum(stored()) - levelsBefore, 3 - stored().costumeTicketCount);

  options.autoplay = false;
  stored();
  ASSERT_TRUE(Run(5, "outfits-again.png"));
  EXPECT_EQ(stored().costumeId, 1005);
  const auto& stores = qv::GameLogic::Stores();
  EXPECT_NE(stores.allAttackMagnificationDictionary.Find("Costume_1005"), nullptr);
  EXPECT_NE(stores.pointAllMagnificationDictionary.Find("Headgear_7"), nullptr);
}

// From a save with one costume ticket and 1000 gems, the autoplay opens the costume gacha from the Outfits tab and
// draws with the ticket, then once with gems (no more: it keeps a reserve of 1000); the record keeps both results
// and the bonus counter, the wallet's log one spend of 500, and the next launch agrees.
TEST_F(HeadlessLaunch, TheAutoplayDrawsCostumesWithTheTicketThenWithGems) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::GameDataManager::Reset();
  qv::GameMoneyWalletManager::Reset();
  qv::GameData& data = qv::GameDataManager::GameData();
  data.stageCount = 12;
  data.clearedStageCount = 11;
  data.costumeTicketCount = 1;
  // The folder may hold an earlier run's record: its counts are the start.
  const int levelsBefore = LevelSum(data);
  const int countBefore = data.CostumeGachaTotalCount();
  const int counterBefore = data.costumeGachaBonusCounter;
  qv::GameDataManager::SaveGameData();
  auto spendsIn = [](const std::vector<qv::WalletLog>& log) {
    return std::count_if(log.begin(), log.end(),
                         [](const qv::WalletLog& entry) { return entry.logType == qv::WalletLogType::Consume; });
  };
  const auto spendsBefore = spendsIn(qv::GameMoneyWalletManager::WalletLogPool());
  ASSERT_TRUE(qv::GameMoneyWalletManager::Charge(1000));
  qv::GameMoneyWalletManager::Reset();
  options.autoplay = true;
  options.seed = 7;
  LogCapture log;
  ASSERT_TRUE(Run(150, "costume-gacha.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "autoplay: draws a costume with a ticket"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "autoplay: draws a costume with gems"));
  auto check = [&] {
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    qv::GameMoneyWalletManager::Reset();
    const qv::GameData& stored = qv::GameDataManager::GameData();
    EXPECT_EQ(stored.costumeTicketCount, 0);
    // Every draw raised one level (a piece at its highest level is never drawn), and was counted.
    const int draws = LevelSum(stored) - levelsBefore;
    EXPECT_GE(draws, 2);
    EXPECT_EQ(stored.CostumeGachaTotalCount() - countBefore, draws);
    EXPECT_GE(stored.costumeGachaBonusCounter, 0);
    EXPECT_LE(stored.costumeGachaBonusCounter, counterBefore + draws);
    // The gems earned on the way are free ones; the one draw with gems left fewer than the reserve.
    EXPECT_GE(qv::GameMoneyWalletManager::OwnGameMoney(), 500);
    EXPECT_LT(qv::GameMoneyWalletManager::OwnGameMoney(), 1000);
    const auto& log = qv::GameMoneyWalletManager::WalletLogPool();
    EXPECT_EQ(spendsIn(log) - spendsBefore, 1);
    if (!log.empty() && log.back().logType == qv::WalletLogType::Consume) {
      EXPECT_EQ(log.back().free + log.back().payd, 500);
    }
  };
  check();
  options.autoplay = false;
  ASSERT_TRUE(Run(5, "costume-gacha-again.png"));
  check();
}

TEST(AutoPlayer, TakesOffersAndTheBombAndDeclinesTheRest) {
  using qv::autoplay::AutoPlayer;
  for (const char* taken : {"DownloadConfirmDialog", "DetonatingTagConfirmDialog", "ComebackBonusConfirmDialog",
                            "RegularlyBonusConfirmDialog", "DailyBonusDialog", "VipDialog"})
    EXPECT_EQ(AutoPlayer::DialogAnswers(taken).front(), "YesButton") << taken;
  for (const char* declined : {"ReincarnationConfirmDialog", "ReviewRequestDialog", "ApplicationExitConfirmDialog",
                               "DeleteCacheConfirmDialog", "SettingsDialog"}) {
    const auto answers = AutoPlayer::DialogAnswers(declined);
    EXPECT_EQ(std::find(answers.begin(), answers.end(), "YesButton"), answers.end()) << declined;
  }
}

namespace {

fs::path FreshFolder(const std::string& name) {
  auto folder = fs::temp_directory_path() / ("qv-headless-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

qv::app::Options ShortRun(const fs::path& folder) {
  qv::app::Options options;
  options.headless = true;
  options.seconds = 0.1;
  options.dataDir = (folder / "data").string();
  return options;
}

}  // namespace

// The headless frame has the size the window would have, and the first screen's background reaches its last
// pixel row, as in the window.
TEST(HeadlessRun, TheFrameHasTheWindowsSizeAndIsDrawnToItsLastRow) {
  struct Case {
    const char* orientation;
    int width, height;  // --window
    int frameWidth, frameHeight;
  };
  auto folder = FreshFolder("frame");
  for (const Case& c : {Case{"", 640, 1136, 640, 1136}, Case{"landscape", 640, 1136, 1136, 640},
                        Case{"", 800, 600, 800, 600}, Case{"portrait", 800, 600, 600, 800}}) {
    SCOPED_TRACE(testing::Message() << c.orientation << " " << c.width << "x" << c.height);
    auto options = ShortRun(folder);
    options.orientation = c.orientation;
    options.windowWidth = c.width;
    options.windowHeight = c.height;
    options.screenshot = (folder / "frame.png").string();
    options.seconds = 1;  // the launch's fade-in is over
    std::ostringstream out, err;
    ASSERT_EQ(qv::app::Run(options, out, err), 0) << err.str();
    auto frame = qv::platform::Texture::Load(options.screenshot);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), c.frameWidth);
    ASSERT_EQ(frame->Height(), c.frameHeight);
    for (int x : {0, c.frameWidth / 2, c.frameWidth - 1}) {
      EXPECT_GT(frame->GetPixel(x, 0).b, 0.12f) << "the background at the top, x " << x;
      EXPECT_GT(frame->GetPixel(x, c.frameHeight - 1).b, 0.12f) << "and on the last row, x " << x;
    }
  }
  fs::remove_all(folder);
}

// A screenshot that cannot be written is a one-line error with the system's reason and exit status 1; no
// partial file or temporary is left behind.
TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsWithTheReason) {
  auto folder = FreshFolder("shotfail");
  { std::ofstream(folder / "plain.txt") << "a file, not a folder"; }
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/dev/full", "No space left on device"},
      {(folder / "plain.txt" / "shot.png").string(), "Not a directory"},
      {(folder / "missing" / "shot.png").string(), "No such file or directory"},
      {folder.string(), "Is a directory"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    auto options = ShortRun(folder);
    options.screenshot = path;
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), 1);
    EXPECT_EQ(err.str(), "quorvane: could not write the screenshot " + path + ": " + reason + "\n");
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"data", "plain.txt"}));
  fs::remove_all(folder);
}

// A bad --data-dir is refused at start-up, before anything runs; a missing one is created.
TEST(HeadlessRun, TheDataFolderIsCreatedOrRefusedInOneLine) {
  auto folder = FreshFolder("datadir");
  { std::ofstream(folder / "plain.txt") << "a file, not a folder"; }
  const std::vector<std::pair<fs::path, std::string>> bad = {
      {folder / "plain.txt", "is not a folder"},
      {folder / "plain.txt" / "below", "cannot be created: Not a directory"},
  };
  for (const auto& [path, reason] : bad) {
    SCOPED_TRACE(path.string());
    auto options = ShortRun(folder);
    options.dataDir = path.string();
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), 2);
    EXPECT_EQ(err.str(), "quorvane: --data-dir " + path.string() + " " + reason + "\n");
    EXPECT_TRUE(out.str().empty());
  }
  auto options = ShortRun(folder);
  options.dataDir = (folder / "new" / "deeper").string();
  std::ostringstream out, err;
  EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();
  EXPECT_TRUE(fs::is_directory(options.dataDir));
  fs::remove_all(folder);
}

namespace {

// Sends the process a signal on a given frame, and notes that the run shut it down afterwards (where the
// game's objects save).
class SignalOnFrame : public qv::platform::Component {
 public:
  static inline int signal = 0;
  static inline int frame = 0;
  static inline bool destroyed = false;
  void Update() override {
    if (qv::platform::Time::frameCount() == frame) std::raise(signal);
  }
  void OnDestroy() override { destroyed = true; }
};

}  // namespace

// An interrupted run still shuts down in order and prints its summary, says so, and exits as shells expect
// of a process stopped by that signal.
TEST(HeadlessRun, AnInterruptedRunSavesSaysSoAndExitsWithTheSignalsStatus) {
  using namespace qv::platform;
  struct Case {
    int signal;
    const char* name;
    int exitCode;
  };
  auto folder = FreshFolder("signal");
  for (const Case& c : {Case{SIGINT, "SIGINT", 130}, Case{SIGTERM, "SIGTERM", 143}}) {
    SCOPED_TRACE(c.name);
    // The persistent object is made from this template for the run; it carries the signal sender.
    Resources::RegisterTemplate(qv::app::kPersistentObjectPath, [](GameObject& root) {
      root.AddComponent<AssetBundleUpdater>();
      root.AddComponent<SignalOnFrame>();
    });
    SignalOnFrame::signal = c.signal;
    SignalOnFrame::frame = 30;
    SignalOnFrame::destroyed = false;
    auto options = ShortRun(folder);
    options.seconds = 100;
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), c.exitCode) << err.str();
    EXPECT_TRUE(SignalOnFrame::destroyed);
    EXPECT_NE(out.str().find(std::string("interrupted by ") + c.name), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("saves written:"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("6000 frames"), std::string::npos) << out.str();
  }
  Resources::RegisterTemplate(qv::app::kPersistentObjectPath,
                              [](GameObject& root) { root.AddComponent<AssetBundleUpdater>(); });

  // Without a signal the run ends normally.
  SignalOnFrame::destroyed = false;
  auto options = ShortRun(folder);
  std::ostringstream out, err;
  EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();
  EXPECT_EQ(out.str().find("interrupted"), std::string::npos);
  qv::app::RegisterPersistentTemplate(true);  // the launch's own again, for the tests after this one
  fs::remove_all(folder);
}
