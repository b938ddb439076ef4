#pragma once
// What the asset server holds, and the form of its files.
//
// The server is a folder: "AssetBundleList.json", the bundle lists with their versions, and "bundles/<name>.bundle",
// one file per bundle holding its assets. A bundle's version is the checksum of its file (eight hexadecimal
// digits of CRC-32), so a cached copy is current and whole exactly when its size and checksum match the list.
//
// A bundle file is the line "QVBUNDLE1 <index length>\n", then the index (JSON: the assets' names, offsets and
// sizes in the data that follows), then the assets' bytes one after the other.
//
// The list file:
//   {"lists": [{"name": "Mibo", "version": 3, "bundles": [
//       {"name": "data", "version": "1c291ca3", "size": 120341, "assets": ["Assets/Resource/...", ...]}]}]}

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::platform {

// A list or a bundle file that cannot be read as one.
class AssetBundleFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AssetBundleEntry {
  std::string name;
  std::string version;  // CRC-32 of the bundle file, eight lower-case hexadecimal digits
  std::uint64_t size = 0;
  std::vector<std::string> assetNames;

  bool HasAsset(std::string_view assetName) const;
};

struct AssetBundleList {
  std::string name;
  int version = 0;
  std::vector<AssetBundleEntry> bundles;
};

// The assets of one bundle, by name, in the order they were given.
using AssetBundleAssets = std::vector<std::pair<std::string, std::string>>;

namespace AssetBundleFile {
inline constexpr const char* kListFileName = "AssetBundleList.json";
inline constexpr const char* kBundleFolder = "bundles";

// The bundle file holding `assets`.
std::string Pack(const AssetBundleAssets& assets);
// The assets of a bundle file; throws AssetBundleFormatError for anything that is not a whole bundle.
std::map<std::string, std::string, std::less<>> Unpack(std::string_view bytes);

// The version text of a file's bytes.
std::string Version(std::string_view bytes);

std::string ListsToJson(const std::vector<AssetBundleList>& lists);
// Throws AssetBundleFormatError naming what is wrong (a bundle name that is not a plain file name included).
std::vector<AssetBundleList> ListsFromJson(std::string_view json);

// A bundle's file name below the server's bundle folder and in the cache ("<name>.bundle").
std::string FileName(std::string_view bundleName);
// Whether a bundle name can be a file name: letters, digits, '_', '-' and '.', not starting with '.'.
bool IsValidBundleName(std::string_view bundleName);

// Writes a whole server into `folder`: every bundle's file and the list file naming them with their versions.
// Throws FileError or AssetBundleFormatError.
struct ServerBundle {
  std::string name;
  AssetBundleAssets assets;
};
struct ServerList {
  std::string name;
  int version = 1;
  std::vector<ServerBundle> bundles;
};
void WriteServer(const std::filesystem::path& folder, const std::vector<ServerList>& lists);
}  // namespace AssetBundleFile

}  // namespace qv::platform
