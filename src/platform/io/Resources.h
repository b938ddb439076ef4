#pragma once
// Assets by path under assets/ ("Sprites/Enemy/slime", no extension; folder and file names match
// without regard to case), text assets, and templates: registered C++ factories that build an object's
// content, addressed by path ("Enemies/{0}" formatted by the caller). A missing path gives an empty
// result and is logged once per path.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

class GameObject;
class Transform;

struct TextAsset {
  std::string name;  // the file name without extension
  std::string text;
};

namespace Resources {
// Where assets are read from (default: Application::ResourceRoot()/assets).
void SetRoot(const std::filesystem::path& root);
std::filesystem::path Root();
// Where the build puts the assets it makes (the synthesised sounds, the sprites rasterised from assets/art/),
// searched after Root(): an "assets" folder next to the program when there is one (an installed game), else
// the build tree's; empty for none.
void SetBuiltRoot(const std::filesystem::path& root);
std::filesystem::path BuiltRoot();

// The file for a path, trying the given extensions in order (".png", ...), or empty when missing.
std::optional<std::filesystem::path> FindFile(std::string_view path, const std::vector<std::string>& extensions);
// Text of "<path>.txt", ".json", ".xml", ".csv" or ".bytes".
std::optional<TextAsset> LoadText(std::string_view path);
// The image file of a sprite path (".png", ".jpg"); drawing is the renderer's business.
std::optional<std::filesystem::path> SpritePath(std::string_view path);
bool SpriteExists(std::string_view path);

// Templates. The factory fills the root object it is given (named after the path's last part).
using TemplateFactory = std::function<void(GameObject& root)>;
void RegisterTemplate(const std::string& path, TemplateFactory factory);
bool HasTemplate(std::string_view path);
// The template object itself (inactive, outside every scene; built on first use), or null.
GameObject* LoadTemplate(std::string_view path);
// A new copy of the template, named "<name>(Clone)", or null.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

// Forgets which missing paths were logged and the built template objects.
void ClearCache();
}  // namespace Resources

}  // namespace qv::platform
