#pragma once
// A small asset server and an empty cache in a temporary folder, and a way to fill the cache from any server
// without a frame loop.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/AssetBundleFile.h"
#include "platform/io/AssetBundles.h"

namespace qv::platform::testing {

inline std::filesystem::path FreshTempFolder(const std::string& name) {
  static std::atomic<int> serial{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("qv-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Fetches the lists and every bundle of them into the cache, stepping the service by 1 s at a time. True on
// success.
inline bool DownloadEverything(AssetBundles& bundles, int maxSteps = 10000) {
  bool listed = false, done = false, failed = false;
  bundles.DownloadListsIfNeeded(
      10, [&] { listed = true; }, [&](const AssetBundleError&) { failed = true; });
  for (int i = 0; i < maxSteps && !listed && !failed; ++i) bundles.Update(1);
  if (!listed) return false;
  std::vector<std::string> names;
  for (const auto& list : bundles.Lists())
    for (const auto& bundle : list.bundles) names.push_back(bundle.name);
  AssetBundles::PreloadHandlers handlers;
  handlers.done = [&] { done = true; };
  handlers.failed = [&](const AssetBundleError&) { failed = true; };
  bundles.Preload("Mibo", names, 10, 0, handlers);
  for (int i = 0; i < maxSteps && !done && !failed; ++i) bundles.Update(1);
  return done;
}

class AssetServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = FreshTempFolder("bundles");
    server = root / "server";
    cache = root / "cache";
    WriteServer();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Two bundles: "data" with two sheets, "art" with one large asset (so its transfer takes several steps).
  void WriteServer(std::string sheetText = "alpha") {
    AssetBundleFile::WriteServer(server, {{"Mibo",
                                           1,
                                           {{"data", {{"Assets/Data/A.txt", sheetText}, {"Assets/Data/B.txt", "beta"}}},
                                            {"art", {{"Assets/Art/Sky.png", std::string(40000, 's')}}}}}});
  }

  std::filesystem::path root, server, cache;
};

}  // namespace qv::platform::testing
