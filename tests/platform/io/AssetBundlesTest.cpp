#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"

using namespace qv::platform;
namespace fs = std::filesystem;

TEST(AssetBundles, LoadsCompleteOnTheNextUpdateWithInjectedAndMissingFailures) {
  const fs::path root = fs::temp_directory_path() / ("qv_bundles_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Assets/Data");
  WriteFileAtomically(root / "Assets/Data/A.txt", "alpha");
  WriteFileAtomically(root / "Assets/Data/B.txt", "beta");
  AssetBundles bundles(root);
  EXPECT_TRUE(bundles.ExistsAsset("Assets/Data/A.txt"));
  EXPECT_FALSE(bundles.ExistsAsset("Assets/Data/C.txt"));
  EXPECT_FALSE(bundles.ExistsAsset("../" + root.filename().string() + "/Assets/Data/A.txt"));

  std::vector<std::string> events;
  const auto load = [&](const std::string& name) {
    bundles.LoadTextAssetAsync(
        name, [&, name](const std::string& text) { events.push_back(name + "=" + text); },
        [&](const AssetBundleError& error) { events.push_back(error.assetName + "!" + error.kind); });
  };
  bundles.InjectFailure("Assets/Data/B.txt");
  load("Assets/Data/A.txt");
  load("Assets/Data/B.txt");
  load("Assets/Data/C.txt");
  load("/etc/passwd");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bundles.PendingCount(), 4u);

  // A load queued by a handler waits for the following frame.
  bundles.LoadTextAssetAsync("Assets/Data/A.txt", [&](const std::string&) { load("Assets/Data/A.txt"); }, {});
  bundles.Update();
  EXPECT_EQ(events, (std::vector<std::string>{"Assets/Data/A.txt=alpha", "Assets/Data/B.txt!Injected",
                                              "Assets/Data/C.txt!NotFound", "/etc/passwd!InvalidName"}));
  EXPECT_EQ(bundles.PendingCount(), 1u);
  bundles.Update();
  EXPECT_EQ(events.size(), 5u);
  fs::remove_all(root);
}

#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

TEST(AssetBundles, TheUpdaterDeliversLoadsInTheFrameAfterTheyWereIssued) {
  const fs::path root = fs::temp_directory_path() / ("qv_bundles_frames_" + std::to_string(::getpid()));
  fs::create_directories(root);
  WriteFileAtomically(root / "A.txt", "alpha");
  ScopedEngine engine;
  AssetBundles bundles(root);
  GameObject::Create("Services")->AddComponent<AssetBundleUpdater>(bundles);
  PlayerLoop::StepFrame(0.02);

  int delivered = 0;
  bundles.LoadTextAssetAsync("A.txt", [&](const std::string&) { ++delivered; }, {});
  EXPECT_EQ(delivered, 0);
  PlayerLoop::StepFrame(0.02);
  EXPECT_EQ(delivered, 1);
  fs::remove_all(root);
}
