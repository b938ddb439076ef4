/*
 * Bundles are packed, listed, fetched from a server folder into a cache folder, and read back from
 * that cache. Requests on AssetBundles are queued and their handlers run from a later Update,
 * whose argument is the elapsed time in seconds, so the tests control both order and transfer
 * speed by stepping it. Lists must be known before a bundle can be preloaded or an asset found,
 * and a bundle must be cached whole before its assets load. The server and cache folders come from
 * the fixture, while the reachability setting is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AssetServerFixture.h"
#include "platform/io/AssetBundleFile.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Reachability.h"

using namespace qv::platform;
using qv::platform::testing::AssetServerFixture;
using qv::platform::testing::DownloadEverything;
namespace fs = std::filesystem;

TEST(AssetBundleFile, BundlesRoundTripAndDamagedFilesAreRefused) {
  // The length is given for the binary asset because a plain C string would end at its leading
  // zero byte. The empty asset checks that zero length is kept as an entry and not dropped.
  const std::string file =
      AssetBundleFile::Pack({{"a.txt", "alpha"}, {"empty", ""}, {"b.bin", std::string("\0\1", 2)}});
  const auto assets = AssetBundleFile::Unpack(file);
  ASSERT_EQ(assets.size(), 3u);
  EXPECT_EQ(assets.at("a.txt"), "alpha");
  EXPECT_EQ(assets.at("empty"), "");
  EXPECT_EQ(assets.at("b.bin"), std::string("\0\1", 2));

  // The header is the first line including its newline, so the second damaged case below keeps the
  // header whole and cuts the file three bytes after it.
  const std::string header = file.substr(0, file.find('\n') + 1);
  // The cases are a file one byte short, one cut soon after the header, one with foreign bytes in
  // front, one with an unreadable header field, and an empty one. Each must throw the format error
  // and not return a partial set of assets.
  for (const std::string& damaged : {file.substr(0, file.size() - 1), file.substr(0, header.size() + 3),
                                     std::string("PK") + file, std::string("QVBUNDLE1 x\n[]"), std::string()})
    EXPECT_THROW(AssetBundleFile::Unpack(damaged), AssetBundleFormatError) << damaged.substr(0, 20);

  EXPECT_EQ(AssetBundleFile::Version("123456789"), "cbf43926");  // the CRC-32 check value
}

TEST(AssetBundleFile, ListsRoundTripAndABundleNameMustBeAPlainFileName) {
  const std::vector<AssetBundleList> lists{{"Mibo", 3, {{"data", "0000abcd", 12, {"Assets/A.txt"}}}}};
  const auto back = AssetBundleFile::ListsFromJson(AssetBundleFile::ListsToJson(lists));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].version, 3);
  EXPECT_EQ(back[0].bundles[0].version, "0000abcd");
  EXPECT_EQ(back[0].bundles[0].size, 12u);
  EXPECT_TRUE(back[0].bundles[0].HasAsset("Assets/A.txt"));

  for (const char* name : {"../escape", "a/b", ".hidden", ""})
    EXPECT_FALSE(AssetBundleFile::IsValidBundleName(name)) << name;
  // The name rule is applied while a list is parsed too, because a bundle name becomes part of a
  // file name in the cache folder.
  EXPECT_THROW(
      AssetBundleFile::ListsFromJson(
          R"({"lists":[{"name":"M","version":1,"bundles":[{"name":"../x","version":"0","size":1,"assets":[]}]}]})"),
      AssetBundleFormatError);
  // These cover text that is not JSON, the wrong outer type, a wrong inner type, missing fields
  // and a negative size. The negative size must be refused, not turned into a huge unsigned
  // number.
  for (const char* bad :
       {"", "[]", R"({"lists":{}})", R"({"lists":[{"name":"M"}]})",
        R"({"lists":[{"name":"M","version":1,"bundles":[{"name":"a","version":"0","size":-1,"assets":[]}]}]})"})
    EXPECT_THROW(AssetBundleFile::ListsFromJson(bad), AssetBundleFormatError) << bad;
}

class AssetBundlesTest : public AssetServerFixture {
 protected:
  // Some tests switch the network off for the whole process, so it is switched on again here, or
  // the next test would start offline.
  void TearDown() override {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    AssetServerFixture::TearDown();
  }
  std::vector<std::string> Names() const { return {"data", "art"}; }
  // Reads the size from the served file, so the expected weights follow whatever the fixture
  // packed.
  std::uint64_t SizeOf(const char* bundle) {
    return fs::file_size(server / "bundles" / (std::string(bundle) + ".bundle"));
  }
};

TEST_F(AssetBundlesTest, ListsComeOnTheNextUpdateAndAreKeptInTheCacheForAnOfflineStart) {
  AssetBundles bundles(server, cache);
  EXPECT_FALSE(bundles.HasLists());
  int succeeded = 0;
  bundles.DownloadListsIfNeeded(3, [&] { ++succeeded; }, {});
  // The handler must not run inside the request itself, even though the server is a local folder.
  EXPECT_EQ(succeeded, 0);
  bundles.Update();
  EXPECT_EQ(succeeded, 1);
  ASSERT_EQ(bundles.Lists().size(), 1u);
  EXPECT_EQ(bundles.TotalWeight(), SizeOf("data") + SizeOf("art"));
  EXPECT_FALSE(bundles.ExistsBundleInCache("data"));

  // Another run, with the server gone and no network: the kept lists are still known.
  Reachability::Set(NetworkReachability::NotReachable);
  // The server path does not exist, so the lists this object knows before any Update can have come
  // from the cache alone.
  AssetBundles later(root / "nowhere", cache);
  EXPECT_TRUE(later.HasLists());
  std::string kind;
  // Kept lists do not satisfy a download request: it still fails offline, while HasLists stays
  // true.
  later.DownloadListsIfNeeded(3, {}, [&](const AssetBundleError& e) { kind = e.kind; });
  later.Update();
  EXPECT_EQ(kind, "NotReachable");
}

TEST_F(AssetBundlesTest, AListThatNeverAnswersFailsAtItsTimeOutAndAMissingOrBrokenListFailsAtOnce) {
  AssetBundles bundles(server, cache);
  bundles.SetListNeverAnswers(true);
  std::string kind;
  bundles.DownloadListsIfNeeded(3, {}, [&](const AssetBundleError& e) { kind = e.kind; });
  // The first argument of the request is its time limit in seconds, and elapsed time adds up over
  // updates: 2.9 is still within the limit of 3, and another 0.1 reaches it.
  bundles.Update(2.9);
  EXPECT_EQ(kind, "");
  bundles.Update(0.1);
  EXPECT_EQ(kind, "TimeOut");
  EXPECT_FALSE(bundles.HasLists());

  // This also ends the never-answering state; otherwise the broken list written next would not be
  // read.
  bundles.ClearInjectedFailures();
  WriteFileAtomically(server / "AssetBundleList.json", "{\"lists\": [");
  bundles.DownloadListsIfNeeded(3, {}, [&](const AssetBundleError& e) { kind = e.kind; });
  bundles.Update();
  EXPECT_EQ(kind, "BadList");
  fs::remove(server / "AssetBundleList.json");
  bundles.DownloadListsIfNeeded(3, {}, [&](const AssetBundleError& e) { kind = e.kind; });
  bundles.Update();
  EXPECT_EQ(kind, "NotFound");
}

TEST_F(AssetBundlesTest, APreloadReportsItsWeightWaitsForTheGoAheadAndFillsTheCacheByBytes) {
  AssetBundles bundles(server, cache);
  // The slow rate spreads the transfer over several updates, so that the progress reports can be
  // counted.
  bundles.SetBytesPerSecond(10000);
  bundles.DownloadListsIfNeeded(3, {}, {});
  bundles.Update();

  std::uint64_t weight = 0;
  AssetBundles::Action proceed;
  std::vector<float> progress;
  bool done = false;
  AssetBundles::PreloadHandlers handlers;
  // The handler keeps the go-ahead without calling it, which holds the preload at this stage until
  // the test calls proceed.
  handlers.weight = [&](std::uint64_t bytes, AssetBundles::Action go) {
    weight = bytes;
    proceed = go;
  };
  handlers.progress = [&](float p) { progress.push_back(p); };
  handlers.done = [&] { done = true; };
  bundles.Preload("Mibo", Names(), 10, 0, handlers);
  bundles.Update(1);
  EXPECT_EQ(weight, SizeOf("data") + SizeOf("art"));
  bundles.Update(1);
  bundles.Update(1);
  EXPECT_TRUE(progress.empty()) << "nothing moves before the go-ahead";
  ASSERT_TRUE(proceed);
  proceed();
  bundles.Update(1);  // starts
  // The bound makes a stalled preload fail the test where it would otherwise loop for ever.
  for (int i = 0; i < 20 && !done; ++i) bundles.Update(1);
  ASSERT_TRUE(done);
  // 10000 bytes a second: one report per second, rising by the bytes moved, ending at 1.
  ASSERT_GE(progress.size(), 4u);
  // Up to ten bundles may move at once, yet the rate is shared: one second moves 10000 bytes in
  // total. With a weight of 40000, for example, the reports would be 0.25, 0.5, 0.75 and 1.
  EXPECT_NEAR(progress[0], 10000.0 / static_cast<double>(weight), 1e-4);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(bundles.ExistsBundleInCache("data"));
  EXPECT_TRUE(bundles.ExistsAssetInBundle("art", "Assets/Art/Sky.png"));
  EXPECT_FALSE(bundles.ExistsAssetInBundle("art", "Assets/Data/A.txt"));
  EXPECT_TRUE(bundles.ExistsAsset("Assets/Data/B.txt"));
  EXPECT_FALSE(bundles.ExistsAsset("Assets/Data/C.txt"));
  // The partial file must be gone once the bundle is complete, leaving the finished one under its
  // own name.
  EXPECT_FALSE(fs::exists(cache / "art.bundle.part"));

  // Everything cached: the weight is 0, and done follows with no progress.
  progress.clear();
  done = false;
  // Here the go-ahead is called from inside the weight handler, which must work as well as calling
  // it later.
  handlers.weight = [&](std::uint64_t bytes, AssetBundles::Action go) {
    weight = bytes;
    go();
  };
  bundles.Preload("Mibo", Names(), 10, 0, handlers);
  bundles.Update(1);
  bundles.Update(1);
  EXPECT_EQ(weight, 0u);
  EXPECT_TRUE(done);
  EXPECT_TRUE(progress.empty());
}

TEST_F(AssetBundlesTest, OneAtATimeTheSecondBundleStartsOnlyWhenTheFirstIsWhole) {
  AssetBundles bundles(server, cache);
  bundles.SetBytesPerSecond(10000);
  bundles.DownloadListsIfNeeded(3, {}, {});
  bundles.Update();
  bool done = false;
  AssetBundles::PreloadHandlers handlers;
  handlers.done = [&] { done = true; };
  // The third argument limits how many bundles move at once. No weight handler is set, so the
  // preload goes ahead by itself.
  bundles.Preload("Mibo", {"art", "data"}, 1, 0, handlers);
  bundles.Update(0);
  bundles.Update(0);  // the go-ahead; nothing moved yet
  // One second moves 10000 bytes, all of them to art. The check for its partial file needs art to
  // be larger than that, or it would already be finished.
  bundles.Update(1);
  EXPECT_TRUE(fs::exists(cache / "art.bundle.part"));
  EXPECT_FALSE(fs::exists(cache / "data.bundle.part"));
  for (int i = 0; i < 10 && !done; ++i) bundles.Update(1);
  EXPECT_TRUE(done);
}

TEST_F(AssetBundlesTest, ABundleThatFailsHalfWayLeavesNothingAndTheNextTryFetchesIt) {
  AssetBundles bundles(server, cache);
  bundles.SetBytesPerSecond(4000);
  // The transfer of art breaks off at half its size, after some progress has been reported.
  bundles.InjectTransferFailure("art", 0.5);
  bundles.DownloadListsIfNeeded(3, {}, {});
  bundles.Update();
  AssetBundleError failure;
  bool done = false;
  float last = 0;
  AssetBundles::PreloadHandlers handlers;
  handlers.progress = [&](float p) { last = p; };
  handlers.done = [&] { done = true; };
  handlers.failed = [&](const AssetBundleError& e) { failure = e; };
  bundles.Preload("Mibo", Names(), 10, 0, handlers);
  // The loop ends on either outcome, so the checks below can tell a failure from a wrongly
  // reported success.
  for (int i = 0; i < 100 && failure.kind.empty() && !done; ++i) bundles.Update(1);
  EXPECT_FALSE(done);
  EXPECT_EQ(failure.kind, "Interrupted");
  EXPECT_EQ(failure.assetName, "art");
  EXPECT_GT(last, 0.0f);
  // The partial file is removed on failure, so the next attempt cannot mistake it for a usable
  // bundle.
  EXPECT_FALSE(fs::exists(cache / "art.bundle.part"));
  EXPECT_FALSE(bundles.ExistsBundleInCache("art"));
  EXPECT_FALSE(bundles.IsPreloading());

  bundles.ClearInjectedFailures();
  EXPECT_TRUE(DownloadEverything(bundles));
  EXPECT_TRUE(bundles.ExistsBundleInCache("art"));
}

TEST_F(AssetBundlesTest, ADamagedOrOutdatedCachedBundleCountsAsMissingAndIsFetchedAgain) {
  AssetBundles bundles(server, cache);
  ASSERT_TRUE(DownloadEverything(bundles));
  const std::string whole = ReadFile(cache / "data.bundle");

  struct Case {
    const char* what;
    std::string content;
  };
  std::string flipped = whole;
  // Flipping one bit near the end leaves the length and the header as they were, so the damage
  // shows only if the contents are checked.
  flipped[flipped.size() - 2] ^= 0x20;
  for (const Case& c :
       {Case{"truncated", whole.substr(0, whole.size() / 2)}, Case{"wrong contents", flipped}, Case{"empty", ""}}) {
    // The file is replaced behind the back of the running object, which must notice it without
    // being created anew.
    WriteFileAtomically(cache / "data.bundle", c.content);
    EXPECT_FALSE(bundles.ExistsBundleInCache("data")) << c.what;
    EXPECT_FALSE(bundles.ExistsAsset("Assets/Data/A.txt")) << c.what;
    // Only the damaged bundle counts towards the weight; art is still whole and is not fetched
    // again.
    EXPECT_EQ(bundles.WeightToFetch(Names()), SizeOf("data")) << c.what;
    std::string kind;
    bundles.LoadTextAssetAsync("Assets/Data/A.txt", {}, [&](const AssetBundleError& e) { kind = e.kind; });
    bundles.Update();
    // A damaged bundle has its own error kind, distinct from the NotCached given for one that was
    // never fetched.
    EXPECT_EQ(kind, "Damaged") << c.what;
    ASSERT_TRUE(DownloadEverything(bundles)) << c.what;
    EXPECT_EQ(ReadFile(cache / "data.bundle"), whole) << c.what;
  }

  // A new version on the server: the cached copy is outdated once the new list is known.
  WriteServer("alpha, revised");
  AssetBundles nextRun(server, cache);
  EXPECT_TRUE(nextRun.ExistsBundleInCache("data"));  // the kept list still names the old version
  ASSERT_TRUE(DownloadEverything(nextRun));
  std::string text;
  nextRun.LoadTextAssetAsync("Assets/Data/A.txt", [&](const std::string& t) { text = t; }, {});
  nextRun.Update();
  EXPECT_EQ(text, "alpha, revised");
}

TEST_F(AssetBundlesTest, LoadsComeFromTheCacheOnTheNextUpdate) {
  AssetBundles bundles(server, cache);
  std::vector<std::string> events;
  // Records each outcome as name=text or name!kind in one list, so order and result are checked
  // together. The name is captured by value because the handler runs in a later Update, when the
  // parameter may no longer exist.
  const auto load = [&](const std::string& name) {
    bundles.LoadTextAssetAsync(
        name, [&, name](const std::string& text) { events.push_back(name + "=" + text); },
        [&](const AssetBundleError& error) { events.push_back(error.assetName + "!" + error.kind); });
  };
  load("Assets/Data/A.txt");
  bundles.Update();
  EXPECT_EQ(events, std::vector<std::string>{"Assets/Data/A.txt!NotFound"});  // no list known yet

  bundles.DownloadListsIfNeeded(3, {}, {});
  bundles.Update();
  events.clear();
  load("Assets/Data/A.txt");
  bundles.Update();
  // With the list known, the same name now gives NotCached instead of NotFound: the asset exists,
  // but its bundle has not been fetched.
  EXPECT_EQ(events, std::vector<std::string>{"Assets/Data/A.txt!NotCached"});

  ASSERT_TRUE(DownloadEverything(bundles));
  events.clear();
  bundles.InjectFailure("Assets/Data/B.txt");
  load("Assets/Data/A.txt");
  load("Assets/Data/B.txt");
  load("Assets/Data/C.txt");
  load("/etc/passwd");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bundles.PendingCount(), 4u);
  // A load queued by a handler waits for the following update.
  bundles.LoadTextAssetAsync("Assets/Data/A.txt", [&](const std::string&) { load("Assets/Data/A.txt"); }, {});
  bundles.Update();
  // Results arrive in the order of the requests, and one failure does not stop those after it. The
  // fifth load adds no event, since its handler just queues another load, which is the one still
  // pending.
  EXPECT_EQ(events, (std::vector<std::string>{"Assets/Data/A.txt=alpha", "Assets/Data/B.txt!Injected",
                                              "Assets/Data/C.txt!NotFound", "/etc/passwd!InvalidName"}));
  EXPECT_EQ(bundles.PendingCount(), 1u);
  bundles.Update();
  EXPECT_EQ(events.size(), 5u);
}

TEST_F(AssetBundlesTest, AFactoryResetEmptiesTheCacheAndCancelsARunningPreload) {
  AssetBundles bundles(server, cache);
  ASSERT_TRUE(DownloadEverything(bundles));
  ASSERT_TRUE(bundles.ExistsAsset("Assets/Data/A.txt"));

  // A reset that fails must leave the cached bundles usable.
  bundles.InjectFactoryResetFailure("disk busy");
  std::string failed;
  bundles.FactoryReset({}, [&](const AssetBundleError& e) { failed = e.reason; });
  bundles.Update();
  EXPECT_EQ(failed, "disk busy");
  EXPECT_TRUE(bundles.ExistsAsset("Assets/Data/A.txt"));
  bundles.ClearInjectedFailures();

  // Start fetching again after a manual damage, then reset during the transfer.
  fs::remove(cache / "art.bundle");
  // At 1000 bytes a second the transfer of art is still running when the reset is requested.
  bundles.SetBytesPerSecond(1000);
  std::string preloadFailure;
  AssetBundles::PreloadHandlers handlers;
  handlers.failed = [&](const AssetBundleError& e) { preloadFailure = e.kind; };
  bundles.Preload("Mibo", Names(), 10, 0, handlers);
  bundles.Update(1);
  bundles.Update(1);
  bundles.Update(1);
  int succeeded = 0;
  bundles.FactoryReset([&] { ++succeeded; }, {});
  EXPECT_EQ(succeeded, 0);
  // One update both cancels the running preload, telling its failed handler, and completes the
  // reset.
  bundles.Update(1);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(preloadFailure, "Cancelled");
  EXPECT_FALSE(bundles.HasLists());
  EXPECT_FALSE(bundles.ExistsAsset("Assets/Data/A.txt"));
  EXPECT_FALSE(fs::exists(cache / "data.bundle"));
  EXPECT_FALSE(fs::exists(cache / "AssetBundleList.json"));
  // A new object on the same cache folder shows that the lists are gone from disk and not just
  // from memory.
  EXPECT_FALSE(AssetBundles(server, cache).HasLists());
}

TEST_F(AssetBundlesTest, OffLineNothingIsFetched) {
  AssetBundles bundles(server, cache);
  // The lists are fetched while still online, so the failure below belongs to the preload and not
  // to missing lists.
  bundles.DownloadListsIfNeeded(3, {}, {});
  bundles.Update();
  Reachability::Set(NetworkReachability::NotReachable);
  std::string kind;
  AssetBundles::PreloadHandlers handlers;
  handlers.failed = [&](const AssetBundleError& e) { kind = e.kind; };
  bundles.Preload("Mibo", Names(), 10, 0, handlers);
  bundles.Update(1);
  EXPECT_EQ(kind, "NotReachable");
}

TEST_F(AssetBundlesTest, TheUpdaterRunsRequestsInTheFrameAfterTheyWereIssued) {
  AssetBundles bundles(server, cache);
  ASSERT_TRUE(DownloadEverything(bundles));
  // The engine is declared after the bundles and so is destroyed first, which keeps the bundles
  // alive for as long as the component that updates them.
  Engine engine;
  GameObject::Create("Services")->AddComponent<AssetBundleUpdater>(bundles);
  PlayerLoop::StepFrame(0.02);

  int delivered = 0;
  bundles.LoadTextAssetAsync("Assets/Data/A.txt", [&](const std::string&) { ++delivered; }, {});
  EXPECT_EQ(delivered, 0);
  PlayerLoop::StepFrame(0.02);
  EXPECT_EQ(delivered, 1);
}
