#pragma once
// Stand-in for the asset-bundle service: a local folder plays the asset server.
//
// An asset name such as "Assets/Resource/AssetBundles/Data/StageData.txt" is a path below the folder. Loads are
// asynchronous: a request is queued and completes on a later frame, never inside the call that issued it. In the
// game an AssetBundleUpdater on the persistent object delivers them each frame; tests may call Update themselves.
// Tests can make chosen assets fail.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace qv::platform {

// What the service reports for a failed load. Callers pass it on; none of it is meant to be parsed.
struct AssetBundleError {
  std::string assetName;
  std::string kind;    // "NotFound", "ReadFailed", "Injected", "InvalidName"
  std::string reason;  // a readable text
  int status = 0;      // 404 for a missing asset, 400 for a bad name, 500 otherwise
};

class AssetBundles {
 public:
  using LoadedText = std::function<void(const std::string& text)>;
  using Failed = std::function<void(const AssetBundleError& error)>;

  explicit AssetBundles(std::filesystem::path serverFolder);

  // The game's own service, serving the bundle folder that the build writes next to the game data.
  static AssetBundles& Shared();
  static std::filesystem::path DefaultServerFolder();  // GameDataFolder() / "AssetServer"

  const std::filesystem::path& ServerFolder() const { return serverFolder_; }
  void SetServerFolder(std::filesystem::path folder) { serverFolder_ = std::move(folder); }

  // Whether the asset is present now (checked at once).
  bool ExistsAsset(std::string_view assetName) const;

  // Queues the load of a text asset; exactly one of the two handlers runs, during a later Update.
  void LoadTextAssetAsync(std::string assetName, LoadedText loaded, Failed failed);

  // Delivers the loads queued before this call; loads queued by the handlers wait for the next Update.
  void Update();
  // Delivers the loads issued in frames before `frame` (the frame loop's use).
  void UpdateFrame(int frame);
  std::size_t PendingCount() const { return pending_.size(); }

  // Makes every later load of `assetName` fail (until cleared).
  void InjectFailure(std::string assetName, std::string reason = "injected failure");
  void ClearInjectedFailures() { injectedFailures_.clear(); }

 private:
  struct Request {
    std::string assetName;
    int frame = 0;  // the frame in which it was issued
    LoadedText loaded;
    Failed failed;
  };
  void Deliver(Request& request);

  std::filesystem::path serverFolder_;
  std::deque<Request> pending_;
  std::map<std::string, std::string, std::less<>> injectedFailures_;
};

// Delivers the loads of an AssetBundles service in each frame's Update (issued in an earlier frame).
class AssetBundleUpdater : public Component {
 public:
  explicit AssetBundleUpdater(AssetBundles& bundles = AssetBundles::Shared()) : bundles_(&bundles) {}
  void Update() override;

 private:
  AssetBundles* bundles_;
};

// The enciphered game data the build writes: "gamedata" next to the running program when that folder exists,
// else the build tree's copy. It holds "Data/" (the built-in sheets) and "AssetServer/" (the bundle folder).
std::filesystem::path GameDataFolder();

// A relative path below a folder, or empty when the name is absolute or leaves the folder ("..").
std::filesystem::path SafeRelativePath(std::string_view name);

}  // namespace qv::platform
