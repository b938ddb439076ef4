#pragma once
// Stand-in for the asset-bundle service: a folder of the build plays the asset server (AssetBundleFile.h has its
// form), and the device's cache is a folder under the data folder.
//
// What the game does with it:
//   - fetch the bundle lists (with a time-out); the last lists fetched are kept in the cache, so an off-line start
//     still knows them;
//   - ask whether a bundle, or an asset by its path, is in the cache: a cached bundle counts only when it is whole
//     and of the version its list names, so a damaged or outdated copy counts as missing;
//   - preload a set of bundles: the service first reports the bytes it will fetch and waits for the go-ahead,
//     then copies the bundles into the cache at the line's speed (up to a number in parallel) with progress
//     reports by bytes, and reports done or the first failure;
//   - load a text asset by its path from the cached bundles;
//   - the total weight of every bundle of the lists, and a factory reset that empties the cache.
//
// Every request completes on a later Update, never inside the call that issued it. In the game an
// AssetBundleUpdater on the persistent object runs it each frame with the frame's unscaled time; tests call
// Update themselves with the seconds they want to pass. Tests can make the service fail in chosen ways.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/AssetBundleFile.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// What the service reports for a failed request. Callers pass it on; none of it is meant to be parsed.
struct AssetBundleError {
  std::string assetName;  // the asset, bundle or list the request was about
  std::string kind;       // "NotFound", "NotCached", "Damaged", "ReadFailed", "WriteFailed", "Injected",
                          // "InvalidName", "NotReachable", "TimeOut", "BadList", "Interrupted", "Cancelled"
  std::string reason;     // a readable text
  int status = 0;         // 404 for something missing, 400 for a bad name, 408 for a time-out, 500 otherwise
};

class AssetBundles {
 public:
  using Action = std::function<void()>;
  using LoadedText = std::function<void(const std::string& text)>;
  using Failed = std::function<void(const AssetBundleError& error)>;

  // The line's speed: the cache fills at this many bytes per second of unscaled time.
  static constexpr double kDefaultBytesPerSecond = 64.0 * 1024;
  static constexpr const char* kCacheFolderName = "AssetBundleCache";

  // `cacheFolder` empty: "AssetBundleCache" under the data folder (Application::PersistentDataPath) in force at
  // each use.
  explicit AssetBundles(std::filesystem::path serverFolder, std::filesystem::path cacheFolder = {});
  ~AssetBundles();
  AssetBundles(const AssetBundles&) = delete;
  AssetBundles& operator=(const AssetBundles&) = delete;

  // The game's own service, serving the folder that the build writes next to the game data.
  static AssetBundles& Shared();
  static std::filesystem::path DefaultServerFolder();  // GameDataFolder() / "AssetServer"

  const std::filesystem::path& ServerFolder() const { return serverFolder_; }
  void SetServerFolder(std::filesystem::path folder);
  std::filesystem::path CacheFolder() const;
  void SetCacheFolder(std::filesystem::path folder);
  double BytesPerSecond() const { return bytesPerSecond_; }
  void SetBytesPerSecond(double bytesPerSecond);

  // ---- Bundle lists ----
  // Fetches the lists from the server unless they were fetched in this run. `timeOutSeconds` > 0: a server that
  // has not answered by then fails the request ("TimeOut").
  void DownloadListsIfNeeded(float timeOutSeconds, Action succeeded, Failed failed);
  // The lists known now: those fetched in this run, else those kept in the cache from an earlier run (none when
  // the cache holds none or a damaged copy).
  const std::vector<AssetBundleList>& Lists() const;
  bool HasLists() const { return !Lists().empty(); }
  // The bundle of that name in the known lists.
  const AssetBundleEntry* FindBundle(std::string_view bundleName) const;

  // ---- The cache ----
  // Whether the bundle is in the cache, whole and of its list's version.
  bool ExistsBundleInCache(std::string_view bundleName) const;
  // Whether the bundle holds the asset and is in the cache.
  bool ExistsAssetInBundle(std::string_view bundleName, std::string_view assetName) const;
  // Whether some bundle of the lists holds the asset and is in the cache.
  bool ExistsAsset(std::string_view assetName) const;
  std::filesystem::path CachedBundlePath(std::string_view bundleName) const;
  // Bytes of every bundle of the known lists.
  std::uint64_t TotalWeight() const;
  // Bytes of the named bundles that are not in the cache.
  std::uint64_t WeightToFetch(const std::vector<std::string>& bundleNames) const;

  // ---- Preload ----
  struct PreloadHandlers {
    // Before anything is fetched: the bytes to fetch. The download waits until `proceed` runs (at once when this
    // handler is empty).
    std::function<void(std::uint64_t bytes, Action proceed)> weight;
    // 0 to 1, by bytes, after each step of the transfer.
    std::function<void(float progress)> progress;
    Action done;
    Failed failed;  // the first failure; nothing follows it
  };
  // Fetches the named bundles into the cache, at most `maxParallel` at a time. `timeOutSeconds` > 0: a transfer
  // that moves no byte for that long fails ("TimeOut"); 0 waits as long as the line keeps moving.
  void Preload(std::string listName, std::vector<std::string> bundleNames, int maxParallel, float timeOutSeconds,
               PreloadHandlers handlers);
  bool IsPreloading() const { return !preloads_.empty(); }

  // ---- Loads ----
  // Queues the load of a text asset from the cached bundles; exactly one of the two handlers runs, during a later
  // Update.
  void LoadTextAssetAsync(std::string assetName, LoadedText loaded, Failed failed);
  std::size_t PendingCount() const { return pending_.size(); }

  // ---- Factory reset ----
  // Empties the cache (bundles and the kept lists) and forgets the lists of this run; running preloads fail
  // ("Cancelled"). One of the handlers runs during a later Update.
  void FactoryReset(Action succeeded, Failed failed);

  // Runs the requests issued before this call, and moves transfers on by `seconds` of the line. Requests issued
  // by the handlers wait for the next Update.
  void Update(double seconds = 0);
  // The frame loop's use: the requests issued in frames before `frame`, with the frame's time.
  void UpdateFrame(int frame, double seconds);
  // Drops every request without answering it, and the parts of unfinished transfers: the run that asked is over.
  void Abandon();

  // ---- Faults for tests (until cleared) ----
  // Every later load of `assetName` fails.
  void InjectFailure(std::string assetName, std::string reason = "injected failure");
  // The server takes list requests and never answers them.
  void SetListNeverAnswers(bool never) { listNeverAnswers_ = never; }
  // The transfer of the bundle breaks off when it has fetched `fraction` of its bytes.
  void InjectTransferFailure(std::string bundleName, double fraction = 0.5);
  // The next factory resets fail.
  void InjectFactoryResetFailure(std::string reason = "injected failure") { resetFailure_ = std::move(reason); }
  void ClearInjectedFailures();

 private:
  struct Request {
    std::string assetName;
    int frame = 0;  // the frame in which it was issued
    LoadedText loaded;
    Failed failed;
  };
  struct ListRequest;
  struct ResetRequest;
  struct Preloading;
  struct Transfer;
  struct LoadedBundle;

  void Run(int frame, bool byFrame, double seconds);
  void Deliver(Request& request);
  bool StepLists(ListRequest& request, double seconds);
  bool StepPreload(Preloading& preload, double seconds);
  void RunReset(ResetRequest& request);
  const LoadedBundle* LoadBundle(const AssetBundleEntry& entry, AssetBundleError& error);
  std::optional<std::string> ReadValidCachedBundle(const AssetBundleEntry& entry) const;
  void ForgetLists();

  std::filesystem::path serverFolder_;
  std::filesystem::path cacheFolder_;
  double bytesPerSecond_ = kDefaultBytesPerSecond;

  mutable std::optional<std::vector<AssetBundleList>> lists_;  // read from the cache on first use
  mutable std::filesystem::path listsFolder_;                  // the cache folder they belong to
  mutable bool listsFetched_ = false;                          // fetched from the server in this run
  std::map<std::string, std::unique_ptr<LoadedBundle>, std::less<>> loaded_;

  std::deque<Request> pending_;
  std::deque<std::unique_ptr<ListRequest>> listRequests_;
  std::deque<std::unique_ptr<Preloading>> preloads_;
  std::deque<std::unique_ptr<ResetRequest>> resets_;
  int issueFrame_ = 0;  // the frame of the request being issued (for UpdateFrame)

  std::map<std::string, std::string, std::less<>> injectedFailures_;
  std::map<std::string, double, std::less<>> transferFailures_;
  std::optional<std::string> resetFailure_;
  bool listNeverAnswers_ = false;
};

// Runs an AssetBundles service in each frame's Update (the requests issued in an earlier frame).
// When it goes (the end of a run), the requests it would have run are dropped.
class AssetBundleUpdater : public Component {
 public:
  explicit AssetBundleUpdater(AssetBundles& bundles = AssetBundles::Shared()) : bundles_(&bundles) {}
  void Update() override;
  void OnDestroy() override;

 private:
  AssetBundles* bundles_;
};

// The enciphered game data the build writes: "gamedata" next to the running program when that folder exists,
// else the build tree's copy. It holds "Data/" (the built-in sheets) and "AssetServer/" (the asset server).
std::filesystem::path GameDataFolder();

// A relative path below a folder, or empty when the name is absolute or leaves the folder ("..").
std::filesystem::path SafeRelativePath(std::string_view name);

}  // namespace qv::platform
