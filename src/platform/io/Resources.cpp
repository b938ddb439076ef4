/*
 * Resolves asset paths to files and builds template objects on demand. A lookup checks the path's
 * form, then walks it folder by folder under Root and, if that finds nothing, under BuiltRoot; the
 * text and sprite loaders add their extensions and report misses. Template factories live in a
 * process-wide registry, while chosen folders, reported misses and built templates belong to the
 * current Engine, so a new launch builds its own objects from the same factories.
 */
#include "platform/io/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace qv::platform::Resources {

namespace {
namespace fs = std::filesystem;

// The templates, registered for the whole process.
struct State {
  std::map<std::string, std::shared_ptr<GameObject::TemplateSource>, std::less<>> templates;
};
State& S() {
  static State s;
  return s;
}

// A launch's side (and a test's): the folders it reads, what it reported missing and the templates it built.
struct ResourcesLaunch {
  // Unset means the default folder. An empty path that was set on purpose is a different case: it
  // is used as it is, and FindUnder finds nothing in it.
  std::optional<fs::path> root, builtRoot;
  std::set<std::string, std::less<>> reported;
  std::map<std::string, Ref<GameObject>, std::less<>> built;
};
ResourcesLaunch& L() { return Engine::Current().Get<ResourcesLaunch>(); }

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative char values. Folding goes byte
  // by byte, so multi-byte letters are not matched across case.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void ReportMissing(std::string_view what, std::string_view path) {
  // The kind is part of the key, so one path missing both as a sprite and as a text asset is
  // logged once for each.
  std::string key = std::string(what) + ":" + std::string(path);
  if (L().reported.insert(key).second) Log::Warning("Resources: no {} at '{}'", what, path);
}

// A relative path without "..", absolute parts or empty names.
bool SafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/" the second round starts
  // at 2, finds an empty part and rejects the path.
  while (start <= path.size()) {
    auto slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// The entry of `folder` named `name` (exact first, then ignoring case).
std::optional<fs::path> Entry(const fs::path& folder, const std::string& name, bool wantDirectory) {
  std::error_code ec;
  fs::path exact = folder / name;
  // A file and a folder may share a name, so an entry of the wrong sort does not count, and the
  // search goes on ignoring case.
  if (fs::exists(exact, ec) && fs::is_directory(exact, ec) == wantDirectory) return exact;
  std::string lower = Lower(name);
  // Uses the error-code forms, so an unreadable folder ends the loop and counts as no match
  // instead of throwing. If several names differ only in case, the first one listed wins, and that
  // order is unspecified.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (Lower(it->path().filename().string()) == lower && it->is_directory(ec) == wantDirectory) return it->path();
  return std::nullopt;
}
}  // namespace

void SetRoot(const fs::path& root) { L().root = root; }
fs::path Root() { return L().root ? *L().root : Application::ResourceRoot() / "assets"; }

namespace {
std::optional<fs::path> FindUnder(fs::path folder, std::string_view path, const std::vector<std::string>& extensions) {
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return std::nullopt;
  std::string_view rest = path;
  while (true) {
    auto slash = rest.find('/');
    if (slash == std::string_view::npos) break;
    // Each folder on the way is matched separately, so "sprites/enemy/slime" can find
    // "Sprites/Enemy/slime.png". There is no going back to try another folder whose name also
    // matches.
    auto next = Entry(folder, std::string(rest.substr(0, slash)), true);
    if (!next) return std::nullopt;
    folder = *next;
    rest = rest.substr(slash + 1);
  }
  for (const auto& ext : extensions)
    if (auto file = Entry(folder, std::string(rest) + ext, false)) return file;
  return std::nullopt;
}
}  // namespace

void SetBuiltRoot(const fs::path& root) { L().builtRoot = root; }
fs::path BuiltRoot() {
  if (L().builtRoot) return *L().builtRoot;
  // An installed game keeps them in an "assets" folder next to the program, as it keeps its "gamedata".
  static const fs::path beside = [] {
    std::error_code ec;
    // The link names the running program itself, so the result does not depend on the working
    // directory.
    const auto program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::path();
    auto folder = program.parent_path() / "assets";
    return fs::is_directory(folder, ec) ? folder : fs::path();
  }();
  if (!beside.empty()) return beside;
#ifdef QV_BUILT_ASSETS_DIR
  return QV_BUILT_ASSETS_DIR;
#else
  return {};
#endif
}

std::optional<fs::path> FindFile(std::string_view path, const std::vector<std::string>& extensions) {
  if (!SafePath(path)) return std::nullopt;
  // Every extension is tried under Root before BuiltRoot is looked at, so a .jpg in the first
  // beats a .png in the second.
  if (auto file = FindUnder(Root(), path, extensions)) return file;
  return FindUnder(BuiltRoot(), path, extensions);
}

std::optional<TextAsset> LoadText(std::string_view path) {
  auto file = FindFile(path, {".txt", ".json", ".xml", ".csv", ".bytes"});
  if (!file) {
    ReportMissing("text asset", path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this test and yields an empty text; a file that cannot be opened does
  // not.
  if (!in && !in.eof()) {
    Log::Warning("Resources: cannot read '{}'", file->string());
    return std::nullopt;
  }
  return TextAsset{file->stem().string(), text.str()};
}

std::optional<fs::path> SpritePath(std::string_view path) {
  auto file = FindFile(path, {".png", ".jpg", ".jpeg"});
  if (!file) ReportMissing("sprite", path);
  return file;
}

// Probes without logging, unlike SpritePath, so asking about an optional sprite leaves no warning.
bool SpriteExists(std::string_view path) { return FindFile(path, {".png", ".jpg", ".jpeg"}).has_value(); }

void RegisterTemplate(const std::string& path, TemplateFactory factory) {
  auto source = std::make_shared<GameObject::TemplateSource>();
  source->path = path;
  source->factory = std::move(factory);
  S().templates[path] = std::move(source);
  // Drops the object built by an earlier factory, so the next LoadTemplate uses the new one. Only
  // the current launch's cache is touched.
  L().built.erase(path);
}

bool HasTemplate(std::string_view path) { return S().templates.find(path) != S().templates.end(); }

GameObject* LoadTemplate(std::string_view path) {
  auto& launch = L();
  // An entry whose reference tests false is not returned but built again below.
  if (auto it = launch.built.find(path); it != launch.built.end() && it->second) return it->second.Get();
  auto source = S().templates.find(path);
  if (source == S().templates.end()) {
    ReportMissing("template", path);
    return nullptr;
  }
  World& w = TheWorld();
  // Takes what follows the last slash: "Enemies/Slime" gives "Slime", and a path without a slash
  // is used whole.
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  // Saved and put back rather than reset, because a factory may itself load another template; the
  // inner call then returns to the asset scene, not to the ordinary one.
  int previous = w.buildingScene;
  w.buildingScene = kAssetSceneHandle;
  GameObject* root = nullptr;
  try {
    root = GameObject::Create(name);
    root->SetTemplateSource(source->second);
    source->second->factory(*root);
  } catch (...) {
    // Without this, a throwing factory would leave later objects being created in the asset scene.
    // Nothing is cached in that case, so the next call builds again.
    w.buildingScene = previous;
    throw;
  }
  w.buildingScene = previous;
  launch.built[std::string(path)] = root;
  return root;
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
  GameObject* templ = LoadTemplate(path);
  return templ ? platform::Instantiate(templ, parent) : nullptr;
}

void ClearCache() {
  // Paths that are still missing will be logged anew, and templates are rebuilt on next use; the
  // registered factories stay.
  L().reported.clear();
  L().built.clear();
}

}  // namespace qv::platform::Resources
