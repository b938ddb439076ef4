#include "platform/io/AssetBundles.h"

#include <system_error>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Time.h"

namespace qv::platform {

#ifndef QV_GAMEDATA_DIR
#define QV_GAMEDATA_DIR "gamedata"
#endif

std::filesystem::path SafeRelativePath(std::string_view name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return {};
  for (const auto& part : path) {
    if (part == "..") return {};
  }
  return path.lexically_normal();
}

AssetBundles::AssetBundles(std::filesystem::path serverFolder) : serverFolder_(std::move(serverFolder)) {}

std::filesystem::path GameDataFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto besideProgram = program.parent_path() / "gamedata";
    if (std::filesystem::is_directory(besideProgram, error)) return besideProgram;
  }
  return QV_GAMEDATA_DIR;
}

std::filesystem::path AssetBundles::DefaultServerFolder() { return GameDataFolder() / "AssetServer"; }

AssetBundles& AssetBundles::Shared() {
  static AssetBundles shared(DefaultServerFolder());
  return shared;
}

bool AssetBundles::ExistsAsset(std::string_view assetName) const {
  const auto relative = SafeRelativePath(assetName);
  if (relative.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(serverFolder_ / relative, error);
}

void AssetBundles::LoadTextAssetAsync(std::string assetName, LoadedText loaded, Failed failed) {
  pending_.push_back(Request{std::move(assetName), Time::frameCount(), std::move(loaded), std::move(failed)});
}

void AssetBundles::Update() {
  // Only the requests present now; handlers may queue more, which belong to the next frame.
  std::deque<Request> due;
  due.swap(pending_);
  for (auto& request : due) Deliver(request);
}

void AssetBundles::UpdateFrame(int frame) {
  std::deque<Request> due, later;
  for (auto& request : pending_) (request.frame < frame ? due : later).push_back(std::move(request));
  pending_.swap(later);
  for (auto& request : due) Deliver(request);
}

void AssetBundleUpdater::Update() { bundles_->UpdateFrame(Time::frameCount()); }

void AssetBundles::InjectFailure(std::string assetName, std::string reason) {
  injectedFailures_.insert_or_assign(std::move(assetName), std::move(reason));
}

void AssetBundles::Deliver(Request& request) {
  const auto fail = [&](std::string kind, std::string reason, int status) {
    Log::Warning("Asset bundle load failed: {} ({})", request.assetName, reason);
    if (request.failed) request.failed(AssetBundleError{request.assetName, std::move(kind), std::move(reason), status});
  };
  if (const auto injected = injectedFailures_.find(request.assetName); injected != injectedFailures_.end()) {
    fail("Injected", injected->second, 500);
    return;
  }
  const auto relative = SafeRelativePath(request.assetName);
  if (relative.empty()) {
    fail("InvalidName", "the asset name is not a path inside the bundle folder", 400);
    return;
  }
  const auto path = serverFolder_ / relative;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    fail("NotFound", "no such asset", 404);
    return;
  }
  std::string text;
  try {
    text = ReadFile(path);
  } catch (const FileError& readError) {
    fail("ReadFailed", readError.what(), 500);
    return;
  }
  if (request.loaded) request.loaded(text);
}

}  // namespace qv::platform
