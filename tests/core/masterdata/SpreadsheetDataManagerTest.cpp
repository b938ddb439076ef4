/*
 * Checks how sheets reach the cache of SpreadsheetDataManager by two routes: enciphered text files
 * read on demand, and an asset bundle loaded asynchronously. The fixture gives each test its own
 * temporary folders and a local server whose bundle starts with an empty list for every base
 * sheet; tests then replace single sheets before they start a load. LoadAssetBundle only queues
 * requests, so callbacks and bundle rows are checked after bundles_.Update(), which delivers them.
 * The AssetLoader test at the end needs none of these folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/masterdata/TextCipher.h"
#include "core/types/Const.h"
#include "platform/AssetServerFixture.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"

using namespace qv;
namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  platform::WriteFileAtomically(path, text);
}

class SheetFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs apart in the shared temporary folder;
    // remove_all then clears what an aborted run may have left there.
    root_ = fs::temp_directory_path() / ("qv_sheets_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data");
    bundles_.SetServerFolder(root_ / "Server");
    bundles_.SetCacheFolder(root_ / "Cache");
    WriteBuiltIn("DownloadDate", "2024-06-01");
    for (const auto& sheet : Const::BaseSheetNameList) WriteBundle(sheet.name, TextCipher::Encipher("[]"));
  }
  void TearDown() override { fs::remove_all(root_); }

  void WriteBuiltIn(const std::string& name, const std::string& plain) {
    WriteFile(root_ / "Data" / (name + ".txt"), TextCipher::Encipher(plain));
  }
  // Puts the sheet into the server's bundle and fetches the bundle into the cache.
  void WriteBundle(const std::string& name, const std::optional<std::string>& enciphered) {
    // The server's bundle is written whole on each call, so bundled_ keeps the sheets of earlier
    // calls and changing one doesn't drop the others. An empty optional takes the sheet out.
    if (enciphered)
      bundled_[SpreadsheetDataManager::BundleAssetName(name)] = *enciphered;
    else
      bundled_.erase(SpreadsheetDataManager::BundleAssetName(name));
    platform::AssetBundleAssets assets(bundled_.begin(), bundled_.end());
    platform::AssetBundleFile::WriteServer(root_ / "Server", {{"Mibo", 1, {{"data", assets}}}});
    bundles_.SetServerFolder(root_ / "Server");  // a new list to fetch
    // A failed fetch leaves only this helper: the failure is recorded, but a test body that called
    // it runs on.
    ASSERT_TRUE(platform::testing::DownloadEverything(bundles_));
  }

  fs::path root_;
  std::map<std::string, std::string> bundled_;
  platform::AssetBundles bundles_{""};
};

struct Counts {
  int success = 0, fail = 0;
};

}  // namespace

TEST_F(SheetFolders, BuiltInSheetsLoadOnDemandAndAreShared) {
  WriteBuiltIn("StageData",
               R"([{"id":1,"areaId":1,"stageCount":49},{"id":2,"areaId":1,"stageCount":50,"isAreaBoss":true}])");
  SpreadsheetDataManager manager(root_ / "Data", bundles_);
  EXPECT_EQ(manager.DownloadDateString(), "2024-06-01");
  EXPECT_FALSE(manager.ExistsDataList("StageData"));
  const auto first = manager.GetBaseDataList<StageData>("StageData");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[1]->isAreaBoss);
  EXPECT_TRUE(manager.ExistsDataList("StageData"));
  const auto second = manager.GetBaseDataList<StageData>("StageData");
  EXPECT_EQ(first[0].get(), second[0].get());  // a new list of the same rows
  // By now the sheet is cached as StageData rows; asking for another row type must throw, not
  // reinterpret them.
  EXPECT_THROW(manager.GetBaseDataList<EnemyData>("StageData"), SheetError);
}

TEST_F(SheetFolders, BrokenBuiltInSheetsNameTheSheetAndCacheNothing) {
  WriteFile(root_ / "Data" / "Garbled.txt", "%%% not base64 %%%");
  WriteBuiltIn("NotJson", "[{\"id\":");
  WriteBuiltIn("WrongTypes", R"([{"id":1},{"id":"two"}])");
  SpreadsheetDataManager manager(root_ / "Data", bundles_);
  // The last name climbs out of Data and back in; it must fail like the others, and the error must
  // contain it exactly as given.
  for (const char* sheet : {"Missing", "Garbled", "NotJson", "WrongTypes", "../Data/NotJson"}) {
    try {
      manager.GetBaseDataList<AreaData>(sheet);
      ADD_FAILURE() << sheet;
    } catch (const SheetError& error) {
      EXPECT_NE(std::string(error.what()).find(sheet), std::string::npos) << error.what();
    }
    EXPECT_FALSE(manager.ExistsDataList(sheet));
  }
}

TEST_F(SheetFolders, BundleLoadCompletesOnLaterFramesAndSucceedsOnce) {
  // Two rows here against one in the built-in file, so the size of a list tells which source it
  // came from.
  WriteBundle("AreaData", TextCipher::Encipher(R"([{"id":1,"nameId":10001},{"id":2,"nameId":10002}])"));
  WriteBuiltIn("AreaData", R"([{"id":9}])");
  SpreadsheetDataManager manager(root_ / "Data", bundles_);
  EXPECT_EQ(manager.GetBaseDataList<AreaData>("AreaData").size(), 1u);  // the built-in copy first

  Counts counts;
  manager.LoadAssetBundle([&] { ++counts.success; }, [&] { ++counts.fail; });
  EXPECT_EQ(bundles_.PendingCount(), 26u);
  EXPECT_EQ(counts.success, 0);  // nothing inside the issuing call
  bundles_.Update();
  EXPECT_EQ(counts.success, 1);
  EXPECT_EQ(counts.fail, 0);
  bundles_.Update();
  EXPECT_EQ(counts.success, 1);
  EXPECT_EQ(manager.GetBaseDataList<AreaData>("AreaData").size(), 2u);  // replaced by the bundle's rows
  for (const auto& sheet : Const::BaseSheetNameList) EXPECT_TRUE(manager.ExistsDataList(sheet.name)) << sheet.name;
}

TEST_F(SheetFolders, BundleFailuresCallFailOnceAndKeepBadSheetsOut) {
  WriteBundle("StageData", TextCipher::Encipher("[{\"id\":"));                  // valid cipher, invalid JSON
  WriteBundle("EnemyData", TextCipher::Encipher(R"([{"id":"boss"}])"));         // wrong field type
  // "[]" enciphers to 44 characters: a 16-byte vector and one 16-byte block in base64. Cut to 30,
  // which isn't a multiple of four, the last group is incomplete.
  WriteBundle("BossData", TextCipher::Encipher("[]").substr(0, 30));            // truncated base64
  bundles_.InjectFailure(SpreadsheetDataManager::BundleAssetName("AreaData"));  // the service reports a failure
  WriteBundle("QuestData", std::nullopt);                                       // not in the bundle
  SpreadsheetDataManager manager(root_ / "Data", bundles_);

  LogCapture log;
  Counts counts;
  manager.LoadAssetBundle([&] { ++counts.success; }, [&] { ++counts.fail; });
  bundles_.Update();
  // Five sheets fail in five different ways, yet the whole load reports them with a single call.
  EXPECT_EQ(counts.fail, 1);
  EXPECT_EQ(counts.success, 0);
  for (const char* sheet : {"StageData", "EnemyData", "BossData", "AreaData", "QuestData"}) {
    EXPECT_FALSE(manager.ExistsDataList(sheet)) << sheet;
    bool named = false;
    // The quotes are part of the search, so a longer name that contains this one doesn't count as
    // a match.
    for (const auto& line : log.Texts(LogLevel::Error))
      named |= line.find(std::string("\"") + sheet + "\"") != std::string::npos;
    EXPECT_TRUE(named) << sheet;
  }
  EXPECT_TRUE(manager.ExistsDataList("CutInData"));  // good sheets stay cached

  // A later load that succeeds fully runs its own success once.
  bundles_.ClearInjectedFailures();
  for (const auto& sheet : Const::BaseSheetNameList) WriteBundle(sheet.name, TextCipher::Encipher("[]"));
  // Separate counters keep the two loads apart: counts.fail staying at 1 shows that the retry
  // didn't run the first load's callback again.
  Counts retry;
  manager.LoadAssetBundle([&] { ++retry.success; }, [&] { ++retry.fail; });
  bundles_.Update();
  EXPECT_EQ(retry.success, 1);
  EXPECT_EQ(retry.fail, 0);
  EXPECT_EQ(counts.fail, 1);
}

TEST_F(SheetFolders, CompletionsAfterTheManagerIsGoneDoNothing) {
  Counts counts;
  {
    // The inner scope destroys the manager while its requests are still pending. bundles_ lives on
    // and Update() completes them, so a completion must neither use the manager nor run a
    // callback.
    SpreadsheetDataManager manager(root_ / "Data", bundles_);
    manager.LoadAssetBundle([&] { ++counts.success; }, [&] { ++counts.fail; });
  }
  bundles_.Update();
  EXPECT_EQ(counts.success + counts.fail, 0);
}

TEST(AssetLoader, AssetsOfAPackLiveUnderItsBundleName) {
  const AssetLoader loader("Title");
  EXPECT_EQ(loader.AssetPath("Logo"), "AssetBundle/Title/Logo");
  EXPECT_FALSE(loader.LoadText("NoSuchText").has_value());
}
