/*
 * Copies bundles from a server folder into a cache folder and serves text assets from the copies,
 * imitating a slow and fallible network. Public calls that take handlers queue a request stamped
 * with the frame, and Run later steps the queues in a fixed order: loads, lists, preloads, resets.
 * The known lists are the shared state: they decide which bundle holds an asset and which size and
 * checksum a cached file must have. Preloads write a ".part" file and rename it once it is
 * verified, and loads check the cached file again before unpacking it. Handlers run from inside
 * Run, so the queues and lists are put in order before a handler is called.
 */
#include "platform/io/AssetBundles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/Reachability.h"

namespace qv::platform {

#ifndef QV_GAMEDATA_DIR
// Taken when the build defines no folder; being relative, it is then resolved against the working
// directory.
#define QV_GAMEDATA_DIR "gamedata"
#endif

namespace {
AssetBundleError Error(std::string name, std::string kind, std::string reason, int status) {
  return AssetBundleError{std::move(name), std::move(kind), std::move(reason), status};
}
// The numbers follow the HTTP status codes of like meaning, such as 404 for something not found.
constexpr int kNotFound = 404, kBadName = 400, kTimeOut = 408, kFailed = 500, kUnreachable = 503;
}  // namespace

// Refuses every ".." part, even where the path as a whole would stay inside: "a/../b" gives an
// empty path, while "a/./b" gives "a/b". The test runs before lexically_normal, which would fold
// such parts away.
std::filesystem::path SafeRelativePath(std::string_view name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return {};
  for (const auto& part : path) {
    if (part == "..") return {};
  }
  return path.lexically_normal();
}

// Goes by the program's own location, read from the Linux link /proc/self/exe, so the working
// directory doesn't matter when the folder lies beside the program. A failed read of the link
// falls through to the build's folder, which is returned without a check that it exists.
std::filesystem::path GameDataFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto besideProgram = program.parent_path() / "gamedata";
    if (std::filesystem::is_directory(besideProgram, error)) return besideProgram;
  }
  return QV_GAMEDATA_DIR;
}

// ---- Requests ----

struct AssetBundles::ListRequest {
  int frame = 0;
  float timeOutSeconds = 0;
  // Seconds spent without an answer, added up by StepLists and compared with the time-out.
  double waited = 0;
  Action succeeded;
  Failed failed;
};

struct AssetBundles::ResetRequest {
  int frame = 0;
  Action succeeded;
  Failed failed;
};

// One bundle on its way into the cache. It is neither started nor finished while it waits for a
// slot; once started it has its source in memory and a part file open; once finished its stream is
// closed.
struct AssetBundles::Transfer {
  AssetBundleEntry entry;
  std::string source;  // the server's file
  // Bytes of `source` already passed to `out`, and so the offset of the next write.
  std::uint64_t written = 0;
  std::unique_ptr<std::ofstream> out;
  std::filesystem::path partPath;
  bool started = false;
  bool finished = false;
};

// A preload moves through its stages in order, at most one stage per step: Issued works out what
// is missing, Weighed waits for the go-ahead, Transferring moves bytes.
struct AssetBundles::Preloading {
  enum class Stage { Issued, Weighed, Transferring };
  int frame = 0;
  std::string listName;
  std::vector<std::string> bundleNames;
  int maxParallel = 1;
  float timeOutSeconds = 0;
  PreloadHandlers handlers;
  Stage stage = Stage::Issued;
  // Shared so that the go-ahead callback can watch it weakly: a caller may keep the callback
  // longer than the preload lives, and running it then does nothing.
  std::shared_ptr<bool> proceeded = std::make_shared<bool>(false);
  std::vector<Transfer> transfers;
  std::uint64_t total = 0, moved = 0;
  double credit = 0;  // bytes the line could carry but that were not whole yet
  // Seconds since a byte last moved; any movement sets it back to zero.
  double stalled = 0;
};

// A bundle unpacked in memory. The version it was read under is kept, so that a newer list makes
// LoadBundle read the file again.
struct AssetBundles::LoadedBundle {
  std::string version;
  std::map<std::string, std::string, std::less<>> assets;
};

// ---- The service ----

AssetBundles::AssetBundles(std::filesystem::path serverFolder, std::filesystem::path cacheFolder)
    : serverFolder_(std::move(serverFolder)), cacheFolder_(std::move(cacheFolder)) {}

// Defined here because the header only declares the types held by unique_ptr, and destroying them
// needs their full definitions.
AssetBundles::~AssetBundles() = default;

std::filesystem::path AssetBundles::DefaultServerFolder() { return GameDataFolder() / "AssetServer"; }

namespace {
// Gives the service a type that can be default-constructed, since AssetBundles itself requires a
// server folder.
struct SharedBundles {
  AssetBundles bundles{AssetBundles::DefaultServerFolder()};
};
}  // namespace

AssetBundles& AssetBundles::Shared() { return Engine::Current().Get<SharedBundles>().bundles; }

// The known lists stay in use; clearing the flag makes the next list request read from the new
// folder instead of being answered at once.
void AssetBundles::SetServerFolder(std::filesystem::path folder) {
  serverFolder_ = std::move(folder);
  listsFetched_ = false;
}

std::filesystem::path AssetBundles::CacheFolder() const {
  return cacheFolder_.empty() ? Application::PersistentDataPath() / kCacheFolderName : cacheFolder_;
}

// The lists and the unpacked bundles came from the old folder, so both are dropped and read again
// on demand.
void AssetBundles::SetCacheFolder(std::filesystem::path folder) {
  cacheFolder_ = std::move(folder);
  ForgetLists();
}

// Zero, negative and NaN speeds fail the comparison and leave the present speed in force.
void AssetBundles::SetBytesPerSecond(double bytesPerSecond) {
  if (bytesPerSecond > 0) bytesPerSecond_ = bytesPerSecond;
}

void AssetBundles::ForgetLists() {
  lists_.reset();
  listsFetched_ = false;
  loaded_.clear();
}

// ---- Lists ----

void AssetBundles::DownloadListsIfNeeded(float timeOutSeconds, Action succeeded, Failed failed) {
  // Queued even when the lists are already fetched; StepLists then answers it without touching the
  // server, so callers see the same timing either way.
  auto request = std::make_unique<ListRequest>();
  request->frame = Time::frameCount();
  request->timeOutSeconds = timeOutSeconds;
  request->succeeded = std::move(succeeded);
  request->failed = std::move(failed);
  listRequests_.push_back(std::move(request));
}

// An unset lists_ means "not read yet", while a set but empty one means "read, and nothing usable
// found". The cache file is therefore not tried again on every call. The reference, and any entry
// pointer taken from it, holds until the lists are replaced or forgotten.
const std::vector<AssetBundleList>& AssetBundles::Lists() const {
  // The data folder can change under a default cache (a run's --data-dir, a test's folder): its lists then.
  if (cacheFolder_.empty() && lists_ && listsFolder_ != CacheFolder()) {
    lists_.reset();
    listsFetched_ = false;
  }
  if (!lists_) {
    lists_.emplace();
    listsFolder_ = CacheFolder();
    const auto path = CacheFolder() / AssetBundleFile::kListFileName;
    RemoveStaleTemporaryFiles(path);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      try {
        *lists_ = AssetBundleFile::ListsFromJson(ReadFile(path));
      } catch (const std::exception& e) {
        Log::Warning("The cached bundle list is unusable, so no bundle counts as cached: {}", e.what());
        lists_->clear();
      }
    }
  }
  return *lists_;
}

// If several lists name the same bundle, the first in list order wins. The pointer leads into
// lists_, so copy the entry if it must outlive a new fetch or a reset.
const AssetBundleEntry* AssetBundles::FindBundle(std::string_view bundleName) const {
  for (const auto& list : Lists())
    for (const auto& bundle : list.bundles)
      if (bundle.name == bundleName) return &bundle;
  return nullptr;
}

// Returns true once the request is answered, by either handler, and false to keep it queued for
// the next run.
bool AssetBundles::StepLists(ListRequest& request, double seconds) {
  const auto fail = [&](std::string kind, std::string reason, int status) {
    Log::Warning("The bundle list could not be fetched: {}", reason);
    if (request.failed)
      request.failed(Error(AssetBundleFile::kListFileName, std::move(kind), std::move(reason), status));
    return true;
  };
  (void)Lists();  // forgets lists of another data folder
  if (listsFetched_) {
    if (request.succeeded) request.succeeded();
    return true;
  }
  // Tested after the fetched lists, so a run that already has them succeeds even while off line.
  if (!Reachability::IsReachable()) return fail("NotReachable", "the network cannot be reached", kUnreachable);
  if (listNeverAnswers_) {
    // With a time-out of 2 and steps of 0.5 seconds, the fourth step fails the request. A time-out
    // of 0 leaves it queued for as long as the server stays silent.
    request.waited += seconds;
    if (request.timeOutSeconds > 0 && request.waited >= request.timeOutSeconds)
      return fail("TimeOut", "the asset server did not answer in time", kTimeOut);
    return false;
  }
  const auto path = serverFolder_ / AssetBundleFile::kListFileName;
  // Parsed into a local first, so a missing or malformed server file leaves the lists known so far
  // untouched.
  std::vector<AssetBundleList> lists;
  try {
    lists = AssetBundleFile::ListsFromJson(ReadFile(path));
  } catch (const FileError& e) {
    return fail("NotFound", e.what(), kNotFound);
  } catch (const AssetBundleFormatError& e) {
    return fail("BadList", e.what(), kFailed);
  }
  // Failing to keep the lists on disk is only logged: they still serve this run, but a later
  // off-line start won't find them.
  try {
    std::filesystem::create_directories(CacheFolder());
    WriteFileAtomically(CacheFolder() / AssetBundleFile::kListFileName, AssetBundleFile::ListsToJson(lists));
  } catch (const std::exception& e) {
    Log::Warning("The bundle list could not be kept in the cache: {}", e.what());
  }
  // All three members are set before the handler runs, because it may query the lists straight
  // away.
  lists_ = std::move(lists);
  listsFolder_ = CacheFolder();
  listsFetched_ = true;
  if (request.succeeded) request.succeeded();
  return true;
}

// ---- The cache ----

std::filesystem::path AssetBundles::CachedBundlePath(std::string_view bundleName) const {
  return CacheFolder() / AssetBundleFile::FileName(bundleName);
}

// Reads and checksums the whole file on each call, so the Exists queries cost as much as a load
// from disk. Any doubt, including an unreadable file, gives nullopt.
std::optional<std::string> AssetBundles::ReadValidCachedBundle(const AssetBundleEntry& entry) const {
  const auto path = CachedBundlePath(entry.name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // The size is compared first, as it rules out a partial or different file without reading it.
  if (std::filesystem::file_size(path, error) != entry.size || error) return std::nullopt;
  std::string bytes;
  try {
    bytes = ReadFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
  // The size is checked again on the bytes really read, since the file may have changed after
  // file_size.
  if (bytes.size() != entry.size || AssetBundleFile::Version(bytes) != entry.version) return std::nullopt;
  return bytes;
}

bool AssetBundles::ExistsBundleInCache(std::string_view bundleName) const {
  const auto* entry = FindBundle(bundleName);
  return entry && ReadValidCachedBundle(*entry).has_value();
}

bool AssetBundles::ExistsAssetInBundle(std::string_view bundleName, std::string_view assetName) const {
  const auto* entry = FindBundle(bundleName);
  return entry && entry->HasAsset(assetName) && ReadValidCachedBundle(*entry).has_value();
}

// HasAsset is asked first, so files are read only for bundles that name the asset, and the search
// ends at the first valid copy.
bool AssetBundles::ExistsAsset(std::string_view assetName) const {
  for (const auto& list : Lists())
    for (const auto& bundle : list.bundles)
      if (bundle.HasAsset(assetName) && ReadValidCachedBundle(bundle)) return true;
  return false;
}

std::uint64_t AssetBundles::TotalWeight() const {
  std::uint64_t total = 0;
  for (const auto& list : Lists())
    for (const auto& bundle : list.bundles) total += bundle.size;
  return total;
}

// Repeated names count once and unknown names count nothing. If "a" is missing from the cache with
// 100 bytes and no list names "x", then {"a", "a", "x"} gives 100; a Preload of the same names
// would fail at "x".
std::uint64_t AssetBundles::WeightToFetch(const std::vector<std::string>& bundleNames) const {
  std::uint64_t total = 0;
  std::set<std::string, std::less<>> counted;
  for (const auto& name : bundleNames) {
    const auto* entry = FindBundle(name);
    if (entry && counted.insert(name).second && !ReadValidCachedBundle(*entry)) total += entry->size;
  }
  return total;
}

// ---- Preload ----

void AssetBundles::Preload(std::string listName, std::vector<std::string> bundleNames, int maxParallel,
                           float timeOutSeconds, PreloadHandlers handlers) {
  auto preload = std::make_unique<Preloading>();
  preload->frame = Time::frameCount();
  preload->listName = std::move(listName);
  preload->bundleNames = std::move(bundleNames);
  // At least one transfer must be allowed to run; with zero no byte would move and the preload
  // couldn't finish.
  preload->maxParallel = std::max(1, maxParallel);
  preload->timeOutSeconds = timeOutSeconds;
  preload->handlers = std::move(handlers);
  preloads_.push_back(std::move(preload));
}

// Returns true when the preload is over, done or failed, and false to be stepped again. With
// bundles to fetch it takes at least three steps, one for each stage; with none it is done in the
// second.
bool AssetBundles::StepPreload(Preloading& preload, double seconds) {
  const auto fail = [&](std::string name, std::string kind, std::string reason, int status) {
    Log::Warning("The preload \"{}\" failed at {}: {}", preload.listName, name, reason);
    for (auto& transfer : preload.transfers) {
      // Finished bundles stay in the cache, so a repeated preload fetches just the rest; part
      // files of running transfers are removed.
      if (transfer.finished || !transfer.started) continue;
      transfer.out.reset();
      std::error_code error;
      std::filesystem::remove(transfer.partPath, error);
    }
    if (preload.handlers.failed)
      preload.handlers.failed(Error(std::move(name), std::move(kind), std::move(reason), status));
    return true;
  };
  // Checked in every stage, so losing the network also ends a preload that is still waiting for
  // its go-ahead.
  if (!Reachability::IsReachable())
    return fail(preload.listName, "NotReachable", "the network cannot be reached", kUnreachable);

  if (preload.stage == Preloading::Stage::Issued) {
    if (!HasLists()) return fail(preload.listName, "NotFound", "no bundle list is known", kNotFound);
    std::set<std::string, std::less<>> seen;
    for (const auto& name : preload.bundleNames) {
      const auto* entry = FindBundle(name);
      if (!entry) return fail(name, "NotFound", "no list names this bundle", kNotFound);
      // A name given twice must not yield two transfers, which would write the same part file and
      // count its bytes twice in the total.
      if (!seen.insert(name).second || ReadValidCachedBundle(*entry)) continue;
      Transfer transfer;
      // A copy, because a list fetch may replace lists_ while the transfer is still running.
      transfer.entry = *entry;
      preload.total += entry->size;
      preload.transfers.push_back(std::move(transfer));
    }
    preload.stage = Preloading::Stage::Weighed;
    if (preload.handlers.weight) {
      std::weak_ptr<bool> proceeded = preload.proceeded;
      preload.handlers.weight(preload.total, [proceeded] {
        if (auto flag = proceeded.lock()) *flag = true;
      });
    } else {
      *preload.proceeded = true;
    }
    return false;
  }
  if (preload.stage == Preloading::Stage::Weighed) {
    // No time-out applies here: `stalled` grows only while transferring, so the caller may take as
    // long as it likes to decide.
    if (!*preload.proceeded) return false;
    preload.stage = Preloading::Stage::Transferring;
    if (preload.transfers.empty()) {
      if (preload.handlers.done) preload.handlers.done();
      return true;
    }
    return false;
  }

  // Transferring: the line's bytes of this step, shared out among the running transfers.
  preload.credit += bytesPerSecond_ * seconds;
  // Whole bytes are spent now and the fraction is carried over. At 65536 bytes per second and a
  // step of 1/60 second, 1092 bytes go out and about 0.27 stays as credit; without the carry, a
  // slow line with short steps would move nothing.
  auto budget = static_cast<std::uint64_t>(std::floor(preload.credit));
  preload.credit -= static_cast<double>(budget);
  const std::uint64_t movedBefore = preload.moved;
  // The second pass hands out what the first left over. With a budget of 1000 and two running
  // transfers the share is 500; if the first needs just 100, then 400 remain, and the next pass
  // gives them to the second and to any transfer that takes the freed slot.
  for (int pass = 0; pass < 2 && budget > 0; ++pass) {
    std::vector<Transfer*> running;
    for (auto& transfer : preload.transfers) {
      if (transfer.finished) continue;
      if (static_cast<int>(running.size()) >= preload.maxParallel) break;
      running.push_back(&transfer);
    }
    if (running.empty()) break;
    // At least one byte, so a budget smaller than the number of transfers still moves: 2 bytes
    // among 3 transfers go to the first two, and the budget check then stops the loop.
    const std::uint64_t share = std::max<std::uint64_t>(1, budget / running.size());
    for (Transfer* transfer : running) {
      if (budget == 0) break;
      if (!transfer->started) {
        transfer->started = true;
        try {
          // The server's file is read whole at the start; the line's speed governs just the
          // writing into the cache.
          transfer->source = ReadFile(serverFolder_ / AssetBundleFile::kBundleFolder /
                                      AssetBundleFile::FileName(transfer->entry.name));
        } catch (const FileError& e) {
          return fail(transfer->entry.name, "NotFound", e.what(), kNotFound);
        }
        std::error_code error;
        // The error is left to the opening of the part file below, which fails if the folder is
        // missing.
        std::filesystem::create_directories(CacheFolder(), error);
        transfer->partPath = CachedBundlePath(transfer->entry.name);
        transfer->partPath += ".part";
        // Truncating discards a part left by an earlier run, as transfers start from the beginning
        // and don't resume.
        transfer->out = std::make_unique<std::ofstream>(transfer->partPath, std::ios::binary | std::ios::trunc);
        if (!*transfer->out) return fail(transfer->entry.name, "WriteFailed", "the cache cannot be written", kFailed);
      }
      const std::uint64_t size = transfer->source.size();
      std::uint64_t take = std::min({share, budget, size - transfer->written});
      if (const auto broken = transferFailures_.find(transfer->entry.name); broken != transferFailures_.end()) {
        // For 1000 bytes and a fraction of 0.5 the break is at 500: with 400 written and 300 to
        // take, 100 more are written and the transfer fails. A fraction of 1 breaks at the last
        // byte, before the bundle can count as whole.
        const auto breakAt = static_cast<std::uint64_t>(static_cast<double>(size) * broken->second);
        if (transfer->written + take >= breakAt) {
          take = breakAt > transfer->written ? breakAt - transfer->written : 0;
          transfer->out->write(transfer->source.data() + transfer->written, static_cast<std::streamsize>(take));
          return fail(transfer->entry.name, "Interrupted", "the connection broke off during the transfer", kFailed);
        }
      }
      transfer->out->write(transfer->source.data() + transfer->written, static_cast<std::streamsize>(take));
      if (!*transfer->out) return fail(transfer->entry.name, "WriteFailed", "the cache cannot be written", kFailed);
      transfer->written += take;
      preload.moved += take;
      budget -= take;
      if (transfer->written < size) continue;

      // Whole: check what reached the disk against the list before it counts as cached.
      transfer->out->close();
      transfer->out.reset();
      transfer->finished = true;
      std::string onDisk;
      try {
        onDisk = ReadFile(transfer->partPath);
      } catch (const FileError& e) {
        return fail(transfer->entry.name, "ReadFailed", e.what(), kFailed);
      }
      if (onDisk.size() != transfer->entry.size || AssetBundleFile::Version(onDisk) != transfer->entry.version) {
        // Marked unfinished again so that `fail` deletes the damaged part file, which it skips for
        // finished transfers.
        transfer->finished = false;
        transfer->started = true;
        return fail(transfer->entry.name, "Damaged", "the bundle that arrived is not the one its list names", kFailed);
      }
      std::error_code error;
      // The part file lies in the same folder as the final one, so this is a plain rename that
      // replaces an outdated copy, and the final name is given just to checked bytes.
      std::filesystem::rename(transfer->partPath, CachedBundlePath(transfer->entry.name), error);
      if (error) return fail(transfer->entry.name, "WriteFailed", error.message(), kFailed);
      // Drops the contents unpacked from an earlier copy, so the next load reads the new file.
      loaded_.erase(transfer->entry.name);
      transfer->source.clear();
    }
  }
  // A step too short for a whole byte counts as stalled. At 10 bytes per second and steps of 0.05
  // seconds, every second step moves a byte and clears the count, so a slow line doesn't time out
  // as long as bytes arrive within the limit.
  if (preload.moved == movedBefore) {
    preload.stalled += seconds;
    if (preload.timeOutSeconds > 0 && preload.stalled >= preload.timeOutSeconds)
      return fail(preload.listName, "TimeOut", "the transfer stalled", kTimeOut);
  } else {
    preload.stalled = 0;
  }
  // Progress is reported before `done`, so the caller sees the last value first. By then it is 1,
  // as each finished file has matched its listed size.
  const bool allDone =
      std::all_of(preload.transfers.begin(), preload.transfers.end(), [](const Transfer& t) { return t.finished; });
  if (preload.moved != movedBefore && preload.handlers.progress)
    preload.handlers.progress(
        preload.total > 0 ? static_cast<float>(static_cast<double>(preload.moved) / static_cast<double>(preload.total))
                          : 1.0f);
  if (allDone) {
    if (preload.handlers.done) preload.handlers.done();
    return true;
  }
  return false;
}

// ---- Loads ----

void AssetBundles::LoadTextAssetAsync(std::string assetName, LoadedText loaded, Failed failed) {
  pending_.push_back(Request{std::move(assetName), Time::frameCount(), std::move(loaded), std::move(failed)});
}

// Returns the unpacked bundle, or null with `error` filled in. The pointer belongs to loaded_ and
// ends with its entry, which a reset, a completed transfer of that bundle or a newer version
// removes.
const AssetBundles::LoadedBundle* AssetBundles::LoadBundle(const AssetBundleEntry& entry, AssetBundleError& error) {
  if (auto it = loaded_.find(entry.name); it != loaded_.end() && it->second->version == entry.version)
    return it->second.get();
  const auto bytes = ReadValidCachedBundle(entry);
  if (!bytes) {
    // The caller learns whether a copy is there but unusable or was not downloaded at all.
    std::error_code ignored;
    const bool present = std::filesystem::exists(CachedBundlePath(entry.name), ignored);
    error = present ? Error(entry.name, "Damaged", "the cached bundle is damaged or outdated", kFailed)
                    : Error(entry.name, "NotCached", "the bundle has not been downloaded", kNotFound);
    return nullptr;
  }
  auto bundle = std::make_unique<LoadedBundle>();
  bundle->version = entry.version;
  try {
    bundle->assets = AssetBundleFile::Unpack(*bytes);
  } catch (const AssetBundleFormatError& e) {
    error = Error(entry.name, "Damaged", e.what(), kFailed);
    return nullptr;
  }
  auto* raw = bundle.get();
  // The object stays where it is on the heap when its unique_ptr moves into the map, so `raw`
  // remains valid.
  loaded_.insert_or_assign(entry.name, std::move(bundle));
  return raw;
}

// Each path ends in one handler or, if that handler is empty, in none.
void AssetBundles::Deliver(Request& request) {
  const auto fail = [&](std::string kind, std::string reason, int status) {
    Log::Warning("Asset bundle load failed: {} ({})", request.assetName, reason);
    if (request.failed) request.failed(Error(request.assetName, std::move(kind), std::move(reason), status));
  };
  // Asked before anything else, so a test can fail an asset that no list or cache knows.
  if (const auto injected = injectedFailures_.find(request.assetName); injected != injectedFailures_.end()) {
    fail("Injected", injected->second, kFailed);
    return;
  }
  if (SafeRelativePath(request.assetName).empty()) {
    fail("InvalidName", "the asset name is not a path inside a bundle", kBadName);
    return;
  }
  // The first bundle in list order that names the asset is used; later ones holding it too are not
  // tried.
  const AssetBundleEntry* holder = nullptr;
  for (const auto& list : Lists())
    for (const auto& bundle : list.bundles)
      if (!holder && bundle.HasAsset(request.assetName)) holder = &bundle;
  if (!holder) {
    fail("NotFound", "no bundle holds the asset", kNotFound);
    return;
  }
  AssetBundleError error;
  const LoadedBundle* bundle = LoadBundle(*holder, error);
  if (!bundle) {
    fail(error.kind, error.reason, error.status);
    return;
  }
  const auto asset = bundle->assets.find(request.assetName);
  if (asset == bundle->assets.end()) {
    fail("Damaged", "the bundle lacks an asset its list names", kFailed);
    return;
  }
  const std::string text = asset->second;  // the handler may reset the cache
  if (request.loaded) request.loaded(text);
}

// ---- Factory reset ----

void AssetBundles::FactoryReset(Action succeeded, Failed failed) {
  auto request = std::make_unique<ResetRequest>();
  request->frame = Time::frameCount();
  request->succeeded = std::move(succeeded);
  request->failed = std::move(failed);
  resets_.push_back(std::move(request));
}

// Cancels the running preloads, then deletes the folder, then forgets what was read from it.
void AssetBundles::RunReset(ResetRequest& request) {
  // An injected failure returns before anything is touched: cache, lists and running preloads stay
  // as they were.
  if (resetFailure_) {
    Log::Warning("The bundle cache could not be reset: {}", *resetFailure_);
    if (request.failed) request.failed(Error(CacheFolder().string(), "Injected", *resetFailure_, kFailed));
    return;
  }
  // Moved to a local because a failed handler may queue a new preload; that one lands in preloads_
  // and isn't cancelled with the others.
  auto running = std::move(preloads_);
  preloads_.clear();
  for (auto& preload : running) {
    // Streams are closed before the folder with their part files is removed.
    for (auto& transfer : preload->transfers) transfer.out.reset();
    if (preload->handlers.failed)
      preload->handlers.failed(Error(preload->listName, "Cancelled", "the cache was reset", kFailed));
  }
  std::error_code error;
  std::filesystem::remove_all(CacheFolder(), error);
  ForgetLists();
  // Set but empty, so that Lists() doesn't read back a list file that could not be deleted from
  // the same folder.
  lists_.emplace();
  if (error) {
    Log::Warning("The bundle cache could not be reset: {}", error.message());
    if (request.failed) request.failed(Error(CacheFolder().string(), "WriteFailed", error.message(), kFailed));
    return;
  }
  if (request.succeeded) request.succeeded();
}

// ---- The frame ----

void AssetBundles::Update(double seconds) { Run(0, false, seconds); }

void AssetBundles::UpdateFrame(int frame, double seconds) { Run(frame, true, seconds); }

void AssetBundleUpdater::OnDestroy() { bundles_->Abandon(); }

void AssetBundles::Abandon() {
  pending_.clear();
  listRequests_.clear();
  resets_.clear();
  for (auto& preload : preloads_) {
    for (auto& transfer : preload->transfers) {
      // Transfers not yet started have no part file, and finished ones have been renamed into
      // place.
      if (!transfer.started || transfer.finished) continue;
      transfer.out.reset();
      std::error_code error;
      std::filesystem::remove(transfer.partPath, error);
    }
  }
  preloads_.clear();
}

void AssetBundleUpdater::Update() { bundles_->UpdateFrame(Time::frameCount(), Time::unscaledDeltaTime()); }

// Loads go before preloads, so a load sees the cache as the previous run left it; lists go before
// preloads, so a preload can use lists fetched in the same run. Resets come last and cancel what
// the earlier steps left running.
void AssetBundles::Run(int frame, bool byFrame, double seconds) {
  // By frame, a request issued in frame 10 is first due in frame 11; a plain Update takes whatever
  // is queued, whatever its frame.
  const auto due = [&](int issued) { return !byFrame || issued < frame; };
  // Only the requests present now; handlers may queue more, which wait for the next run. A kind with nothing
  // waiting is passed over: most frames there is nothing to download, and the work lists cost allocations.
  if (!pending_.empty()) {
    std::deque<Request> now, later;
    for (auto& request : pending_) (due(request.frame) ? now : later).push_back(std::move(request));
    // Swapped before delivery, so loads queued by a handler join pending_ behind those held back
    // and don't disturb the loop over `now`.
    pending_.swap(later);
    for (auto& request : now) Deliver(request);
  }
  if (!listRequests_.empty()) {
    auto now = std::move(listRequests_);
    listRequests_.clear();
    // Unanswered requests go in first and those added by handlers after them, which keeps the
    // order of issue.
    std::deque<std::unique_ptr<ListRequest>> kept;
    // A request that isn't due is kept without being stepped, so its waiting time doesn't start
    // early.
    for (auto& request : now)
      if (!due(request->frame) || !StepLists(*request, seconds)) kept.push_back(std::move(request));
    for (auto& added : listRequests_) kept.push_back(std::move(added));
    listRequests_.swap(kept);
  }
  if (!preloads_.empty()) {
    auto now = std::move(preloads_);
    preloads_.clear();
    std::deque<std::unique_ptr<Preloading>> kept;
    for (auto& preload : now)
      if (!due(preload->frame) || !StepPreload(*preload, seconds)) kept.push_back(std::move(preload));
    for (auto& added : preloads_) kept.push_back(std::move(added));
    preloads_.swap(kept);
  }
  if (!resets_.empty()) {
    auto now = std::move(resets_);
    resets_.clear();
    std::deque<std::unique_ptr<ResetRequest>> kept;
    for (auto& request : now) {
      if (due(request->frame))
        RunReset(*request);
      else
        kept.push_back(std::move(request));
    }
    for (auto& added : resets_) kept.push_back(std::move(added));
    resets_.swap(kept);
  }
}

// ---- Faults ----

void AssetBundles::InjectFailure(std::string assetName, std::string reason) {
  // Names are matched exactly, and a second call for the same asset replaces the reason.
  injectedFailures_.insert_or_assign(std::move(assetName), std::move(reason));
}

void AssetBundles::InjectTransferFailure(std::string bundleName, double fraction) {
  transferFailures_.insert_or_assign(std::move(bundleName), std::clamp(fraction, 0.0, 1.0));
}

void AssetBundles::ClearInjectedFailures() {
  injectedFailures_.clear();
  transferFailures_.clear();
  resetFailure_.reset();
  listNeverAnswers_ = false;
}

}  // namespace qv::platform
