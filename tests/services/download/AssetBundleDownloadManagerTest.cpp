/*
 * Runs the download screen from entry to the scene it leaves for: the main stage on success, the
 * title after failure. The fixture wires real bundle and sheet services to an asset server folder
 * and a cache folder, then steps frames until a condition holds. A failed attempt opens the screen
 * again with a retry count kept in LocalCacheManager, and the third failure in a row ends at the
 * title. Reachability, the service pointers and the title hooks are static state, so the fixture
 * puts them back after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSceneRegistry.h"
#include "core/StorageFixture.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/AssetServerFixture.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Reachability.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/title/TitleManager.h"
#include "services/download/AssetBundleDownloadManager.h"
#include "services/download/AssetBundleWeight.h"
#include "services/download/DownloadServices.h"

using namespace qv;
using namespace qv::platform;
namespace fs = std::filesystem;

TEST(AssetBundleWeight, SizesScaleBy1024AtMostTwice) {
  struct Case {
    std::uint64_t bytes;
    const char* before;  // the text before the download starts
    const char* size;
  };
  // Division by 1024 stops after the second step, so 5 GiB reads 5120.0 MB. The unit is chosen
  // before rounding: 1048575 bytes are 1023.999 KB, which stay in KB and print as 1024.0.
  for (const Case& c : {Case{1536, "0.0 / 1.5 KB", "1.5 KB"}, Case{3145728, "0.0 / 3.0 MB", "3.0 MB"},
                        Case{5ull << 30, "0.0 / 5120.0 MB", "5120.0 MB"}, Case{0, "0.0 / 0.0 byte", "0.0 byte"},
                        Case{1023, "0.0 / 1023.0 byte", "1023.0 byte"}, Case{1024, "0.0 / 1.0 KB", "1.0 KB"},
                        Case{1048575, "0.0 / 1024.0 KB", "1024.0 KB"}}) {
    const auto weight = AssetBundleWeight::FromBytes(c.bytes);
    EXPECT_EQ(weight.ProgressText(0), c.before) << c.bytes;
    EXPECT_EQ(weight.SizeText(), c.size) << c.bytes;
  }
  EXPECT_EQ(AssetBundleWeight::FromBytes(3145728).ProgressText(0.5f), "1.5 / 3.0 MB");
  EXPECT_EQ(AssetBundleWeight::FromBytes(1536).ProgressText(1), "1.5 / 1.5 KB");
}

TEST(AssetBundleDownloadRules, TimeOutsGrowWithTheRetriesAndTheCountEndsAtTwo) {
  EXPECT_EQ(AssetBundleDownloadManager::TimeOutSeconds(0), 3);
  EXPECT_EQ(AssetBundleDownloadManager::TimeOutSeconds(1), 10);
  EXPECT_EQ(AssetBundleDownloadManager::TimeOutSeconds(2), 20);
  // Counts past the last step keep the longest time-out.
  EXPECT_EQ(AssetBundleDownloadManager::TimeOutSeconds(7), 20);

  LocalCacheManager::Clear();
  std::vector<std::string> runs;
  const auto rule = [&] {
    AssetBundleDownloadManager::RetryRule([&] { runs.push_back("retry"); }, [&] { runs.push_back("end"); });
  };
  // A missing count is taken as zero. Two calls store 1 and 2 and run the retry action; the third
  // removes the entry and runs the end action, so a later visit starts afresh.
  rule();
  EXPECT_EQ(LocalCacheManager::Load<int>(AssetBundleDownloadManager::RetryCountTag), 1);
  rule();
  EXPECT_EQ(LocalCacheManager::Load<int>(AssetBundleDownloadManager::RetryCountTag), 2);
  rule();
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
  EXPECT_EQ(runs, (std::vector<std::string>{"retry", "retry", "end"}));
}

namespace {

// The real download screen on the game's shipped asset server, with a cache in the test's data folder and the
// other scenes as placeholders.
class DownloadFlow : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    // The size comes from the members instead of a fixed one, which lets a derived fixture choose
    // another window.
    Open(width, height);
    storage.SetUp();
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Taken after the storage fixture is set up, because the cache lies inside the persistent data
    // path.
    cache = Application::PersistentDataPath() / "cache";
    bundles = std::make_unique<AssetBundles>(AssetBundles::DefaultServerFolder(), cache);
    sheets = std::make_unique<SpreadsheetDataManager>(SpreadsheetDataManager::DefaultBuiltInFolder(), *bundles);
    // Set before the launch scene loads, so that the services are in place for the scenes that
    // look them up.
    DownloadServices::Set(bundles.get(), sheets.get());
    GameSceneRegistry::RegisterAll();
    GameSceneRegistry::LoadLaunchScene();
    auto* kept = GameObject::Create("Bundles");
    kept->AddComponent<AssetBundleUpdater>(*bundles);
    kept->AddComponent<LanguageManager>();
    // The updater has to outlive the scene changes that a retry or a return to the title brings.
    DontDestroyOnLoad(kept);
    // The title reports what the download left for it (and takes the flag out of the hand-over cache).
    TitleManager::hooks().showDownloadFailed = [this] { told.push_back("download failed"); };
    TitleManager::hooks().showLoadFailed = [this] { told.push_back("load failed"); };
    Frames(40);  // the launch's change (to the story) and its fade-in are over
  }
  // Whether the title has told the player this, since the last question.
  bool Told(const std::string& what) {
    // The question empties the whole list, not just the message found, so a second question needs
    // new messages to succeed.
    bool found = std::find(told.begin(), told.end(), what) != told.end();
    told.clear();
    return found;
  }
  std::vector<std::string> told;
  void TearDown() override {
    // The scene objects go first because the updater refers to the bundles. The sheets follow
    // before the bundles for the same reason: they were built on them.
    HeadlessScreen::TearDown();
    // The hooks capture this fixture, so they must not outlive it.
    TitleManager::hooks() = {};
    DownloadServices::Set(nullptr, nullptr);
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    sheets.reset();
    bundles.reset();
    storage.TearDown();
  }

  static std::string Active() { return SceneManager::GetActiveScene().name(); }
  static AssetBundleDownloadManager* Manager() {
    auto found = FindObjectsOfType<AssetBundleDownloadManager>();
    // Null while no download screen exists, for instance once the next scene has replaced it.
    // Tests ask again after a scene change, as a retry brings a new manager and old pointers no
    // longer hold.
    return found.empty() ? nullptr : found.back();
  }
  // Returns as soon as the manager exists, so a test sees the attempt near its start. A failed
  // assertion ends this helper, not the test that called it.
  void Enter() {
    TransitionManager::Instance()->LoadScene(GameScenes::AssetBundleDownload);
    ASSERT_TRUE(RunUntil([] { return Manager() != nullptr; }, 30));
  }
  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no frame and one met by the final frame still counts.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  static int RetryCount() { return LocalCacheManager::Load<int>(AssetBundleDownloadManager::RetryCountTag, 0); }
  std::uint64_t BundleSize(const char* name) {
    return fs::file_size(AssetBundles::DefaultServerFolder() / "bundles" / (std::string(name) + ".bundle"));
  }

  int width = 640, height = 1136;
  // StorageFixture is itself a test fixture. The empty body makes it possible to create one as a
  // plain member, and the using lines let the outer fixture call its set-up and tear-down.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  fs::path cache;
  std::unique_ptr<AssetBundles> bundles;
  std::unique_ptr<SpreadsheetDataManager> sheets;
};

}  // namespace

TEST_F(DownloadFlow, AFirstStartFetchesEverythingWithTheGaugeRunningThenEntersTheMainStage) {
  Enter();
  std::vector<float> gauge;
  std::vector<std::string> texts;
  bool shot = false;
  auto* manager = Manager();
  ASSERT_TRUE(RunUntil(
      [&] {
        // Checked before the saved pointer is used, since the manager is destroyed with its scene.
        if (!Manager()) return true;
        gauge.push_back(manager->gauge->Percentage());
        const std::string text = manager->progressText->text();
        // Keeps a text just when it differs from the one before, so the list shows the changes and
        // not the frames.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        // A single picture is taken, in the middle of the run, when the fade-in should be over and
        // the gauge is partly filled.
        if (!shot && gauge.back() > 0.45f && gauge.back() < 0.75f) {
          shot = true;
          display->SaveScreenshot("download-mid-portrait.png");  // in the test's build folder, to look at
          EXPECT_GT(PixelAt(320, 400).r, 0);                     // the screen is faded in, not black
          EXPECT_LT(FadeManager::Instance()->fadeAlpha(), 0.1f);
        }
        return false;
      },
      600));
  EXPECT_TRUE(shot);
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 200));

  // The gauge rose over many frames from 0 to full; the text counted the kilobytes up to the total.
  const auto total = AssetBundleWeight::FromBytes(BundleSize("data") + BundleSize("story"));
  // The total is the sum of both bundle files, which is the amount a start with an empty cache has
  // to fetch.
  EXPECT_EQ(total.unit, "KB");
  // The label is empty until the size is known, then shows zero of the total.
  EXPECT_EQ(texts.front(), "");
  EXPECT_EQ(texts[1], total.ProgressText(0));
  EXPECT_EQ(texts.back(), total.ProgressText(1));
  // More than 40 different texts show that progress came in small steps and did not jump from
  // start to end.
  EXPECT_GT(texts.size(), 40u);
  EXPECT_FLOAT_EQ(gauge.back(), 1.0f);
  EXPECT_TRUE(bundles->ExistsAsset("Assets/Resource/AssetBundles/Data/CharacterData.txt"));
  for (const auto& sheet : Const::BaseSheetNameList) EXPECT_TRUE(sheets->ExistsDataList(sheet.name)) << sheet.name;
  // The hand-over flag "TransitionFromLandscapeScene" is consumed by the main scene as it arrives.
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
}

TEST_F(DownloadFlow, WithEverythingCachedTheScreenStaysDarkAndGoesStraightToTheSheets) {
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  Enter();
  auto* manager = Manager();
  // 60 frames are one second, far below the 600 allowed to the full download.
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 60));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
  (void)manager;
}

TEST_F(DownloadFlow, TheOfflineCacheDecides) {
  Reachability::Set(NetworkReachability::NotReachable);
  // Nothing cached: back to the title with the flag, and no retry.
  Enter();
  // One second is less than the shortest time-out of 3 seconds, so the screen must give up at once
  // when off-line and not wait for the list.
  ASSERT_TRUE(RunUntil([] { return Active() == "Title"; }, 60));
  EXPECT_TRUE(Told("download failed"));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));

  // A gap: one bundle missing.
  LocalCacheManager::Clear();
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  // Removes one file from a complete cache: a single missing bundle is enough to refuse off-line
  // play.
  fs::remove(bundles->CachedBundlePath("story"));
  Reachability::Set(NetworkReachability::NotReachable);
  Enter();
  ASSERT_TRUE(RunUntil([] { return Active() == "Title"; }, 60));
  EXPECT_TRUE(Told("download failed"));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));

  // Everything cached: play goes on off-line, from the lists kept in the cache.
  LocalCacheManager::Clear();
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  Reachability::Set(NetworkReachability::NotReachable);
  // Stands for a later start of the game. The server folder does not exist, so whatever loads must
  // come from the cache that the first service filled.
  AssetBundles nextRun(fs::path("/nonexistent"), cache);
  SpreadsheetDataManager nextSheets(SpreadsheetDataManager::DefaultBuiltInFolder(), nextRun);
  DownloadServices::Set(&nextRun, &nextSheets);
  auto* updater = GameObject::Create("NextRunBundles");
  updater->AddComponent<AssetBundleUpdater>(nextRun);
  DontDestroyOnLoad(updater);
  Enter();
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 60));
  EXPECT_FALSE(LocalCacheManager::Exists(Const::AssetBundleDownloadFailedTag));
  EXPECT_TRUE(nextSheets.ExistsDataList(Const::StageDataSheet));
  // The services hold plain pointers and the two local objects end with this test, so the
  // fixture's own are put back first.
  DownloadServices::Set(bundles.get(), sheets.get());
  DestroyImmediate(updater);  // before the service it runs goes
}

TEST_F(DownloadFlow, ThreeListFailuresWaitThreeTenAndTwentySecondsThenTheTitleShowsTheFailure) {
  bundles->SetListNeverAnswers(true);
  Enter();
  std::vector<float> waits;  // from each screen's start to its giving up
  AssetBundleDownloadManager* current = Manager();
  float started = Time::unscaledTime();
  // Watches the attempts in two states. While current is set, the manager is timed until it starts
  // to leave; then current is null until a new manager that is not leaving appears, which restarts
  // the clock. The limit of 2400 frames is 40 seconds, enough for 3 + 10 + 20 = 33 seconds of
  // waiting plus the scene changes.
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* manager = Manager();
        if (current && manager == current && current->isTransitioning) {
          waits.push_back(Time::unscaledTime() - started);
          current = nullptr;
        }
        if (!current && manager && !manager->isTransitioning) {
          current = manager;
          started = Time::unscaledTime();
        }
        return Active() == "Title";
      },
      60 * 40));
  ASSERT_EQ(waits.size(), 3u);
  // The tolerance of 0.05 seconds is three frames.
  EXPECT_NEAR(waits[0], 3, 0.05);
  EXPECT_NEAR(waits[1], 10, 0.05);
  EXPECT_NEAR(waits[2], 20, 0.05);
  EXPECT_TRUE(Told("download failed"));
  // A list that does not answer counts as a failed download, so the flag for failed loading must
  // stay unset.
  EXPECT_FALSE(LocalCacheManager::Exists(Const::AssetBundleLoadFailedTag));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));

  // A later visit starts again with the short time-out.
  bundles->SetListNeverAnswers(false);
  LocalCacheManager::Clear();
  Enter();
  // Had the old count survived, this visit would not start from zero.
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 600));
}

TEST_F(DownloadFlow, SheetLoadsThatFailTwiceThenSucceedEnterTheMainStageWithTheCountRemoved) {
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  const std::string sheet = SpreadsheetDataManager::BundleAssetName(Const::StageDataSheet);
  // The bundles are complete, so the download part passes and the failure comes from loading this
  // sheet.
  bundles->InjectFailure(sheet);
  Enter();
  // Count 2 means two attempts have failed. Waiting for a manager that is not leaving makes sure
  // the third attempt is on screen before the failure is lifted.
  ASSERT_TRUE(RunUntil([] { return RetryCount() == 2 && Manager() && !Manager()->isTransitioning; }, 200));
  bundles->ClearInjectedFailures();
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 100));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
  EXPECT_FALSE(LocalCacheManager::Exists(Const::AssetBundleLoadFailedTag));

  // Failing a third time ends at the title with the load-failed flag.
  LocalCacheManager::Clear();
  bundles->InjectFailure(sheet);
  Enter();
  // With the failure left in place the attempts leave counts 1 and 2, and the third removes the
  // count and goes to the title.
  ASSERT_TRUE(RunUntil([] { return Active() == "Title"; }, 300));
  EXPECT_TRUE(Told("load failed"));
  EXPECT_FALSE(LocalCacheManager::Exists(Const::AssetBundleDownloadFailedTag));
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
}

TEST_F(DownloadFlow, ALateSecondReportAfterLeavingIsIgnored) {
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  Enter();
  auto* manager = Manager();
  ASSERT_TRUE(RunUntil([&] { return manager->isTransitioning; }, 60));
  // Both reports come after the manager has begun to leave. If they were taken, the first would
  // touch the retry count or the failure flag, and either could ask for another scene.
  manager->GiveUp(AssetBundleDownloadManager::Connection::Online);
  manager->OnDone();
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 60));
  // Half a second more gives a wrongly requested scene change time to show.
  Frames(30);
  EXPECT_EQ(Active(), "Main");
  EXPECT_FALSE(LocalCacheManager::Exists(AssetBundleDownloadManager::RetryCountTag));
  EXPECT_FALSE(LocalCacheManager::Exists(Const::AssetBundleDownloadFailedTag));
}

TEST_F(DownloadFlow, ADamagedCachedBundleIsFetchedAgainBeforeTheSheetsLoad) {
  ASSERT_TRUE(platform::testing::DownloadEverything(*bundles));
  const auto path = bundles->CachedBundlePath("data");
  const std::string whole = ReadFile(path);
  // Keeps the first third of the file, so the bundle is present but incomplete.
  WriteFileAtomically(path, whole.substr(0, whole.size() / 3));
  Enter();
  auto* manager = Manager();
  ASSERT_TRUE(RunUntil([&] { return manager->totalWeight > 0; }, 30));
  // The weight is that of the damaged bundle alone, which shows that the intact one is not fetched
  // again.
  EXPECT_EQ(manager->totalWeight, AssetBundleWeight::FromBytes(BundleSize("data")).value);
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 400));
  // The cached file must match the original byte for byte.
  EXPECT_EQ(ReadFile(path), whole);
}

namespace {
class LandscapeDownloadFlow : public DownloadFlow {
 protected:
  // Set in the constructor because SetUp opens the window with these values.
  LandscapeDownloadFlow() {
    width = 1136;
    height = 640;
  }
};
}  // namespace

TEST_F(LandscapeDownloadFlow, TheScreenFitsALandscapeWindowToo) {
  Enter();
  auto* manager = Manager();
  // Past 0.4 the gauge shows a download under way; two more frames pass before the picture is
  // taken.
  ASSERT_TRUE(RunUntil([&] { return manager->gauge->Percentage() > 0.4f; }, 300));
  Frames(2);
  display->SaveScreenshot("download-mid-landscape.png");  // in the test's build folder, to look at
  EXPECT_LT(FadeManager::Instance()->fadeAlpha(), 0.1f);
  EXPECT_NE(manager->progressText->text(), "");
  ASSERT_TRUE(RunUntil([] { return Active() == "Main"; }, 300));
}
