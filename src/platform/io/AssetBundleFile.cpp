/*
 * Packs named byte strings into a bundle file and back, and writes and reads the JSON list that
 * describes the bundles. A file is a header line with the index's length, then a JSON index, then
 * the assets' bytes end to end. WriteServer ties the two together: it packs each bundle, takes
 * version and size from the packed bytes and writes the list from them. Malformed input that the
 * checks here catch ends in an AssetBundleFormatError.
 */
#include "platform/io/AssetBundleFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/io/FileIO.h"

namespace qv::platform {

namespace {
constexpr std::string_view kMagic = "QVBUNDLE1 ";
}

bool AssetBundleEntry::HasAsset(std::string_view assetName) const {
  return std::find(assetNames.begin(), assetNames.end(), assetName) != assetNames.end();
}

namespace AssetBundleFile {

std::string Pack(const AssetBundleAssets& assets) {
  nlohmann::json index = nlohmann::json::array();
  // Offsets count from the first byte after the index, so the index does not depend on its own
  // length: assets of 3 and 5 bytes get offsets 0 and 3.
  std::uint64_t offset = 0;
  for (const auto& [name, bytes] : assets) {
    index.push_back({{"name", name}, {"offset", offset}, {"size", bytes.size()}});
    offset += bytes.size();
  }
  // dump throws nlohmann's own exception on a name that is not valid UTF-8.
  const std::string indexText = index.dump();
  std::string file = fmt::format("{}{}\n", kMagic, indexText.size());
  file += indexText;
  // Same order as in the loop above, which the offsets rely on.
  for (const auto& [name, bytes] : assets) file += bytes;
  return file;
}

std::map<std::string, std::string, std::less<>> Unpack(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) throw AssetBundleFormatError("not a bundle file");
  const auto lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos) throw AssetBundleFormatError("the bundle's header line is cut off");
  std::uint64_t indexLength = 0;
  const auto digits = bytes.substr(kMagic.size(), lineEnd - kMagic.size());
  // from_chars reports an empty field as an error but stops quietly at the first non-digit, so the
  // end is compared too: "25x" is refused.
  if (auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), indexLength);
      error != std::errc() || end != digits.data() + digits.size())
    throw AssetBundleFormatError("the bundle's index length is not a number");
  const std::uint64_t dataStart = lineEnd + 1 + indexLength;
  if (dataStart > bytes.size()) throw AssetBundleFormatError("the bundle's index is cut off");
  nlohmann::json index;
  try {
    index = nlohmann::json::parse(bytes.substr(lineEnd + 1, indexLength));
  } catch (const nlohmann::json::exception& error) {
    throw AssetBundleFormatError(std::string("the bundle's index is not JSON: ") + error.what());
  }
  if (!index.is_array()) throw AssetBundleFormatError("the bundle's index is not a list");
  const std::uint64_t dataSize = bytes.size() - dataStart;
  std::map<std::string, std::string, std::less<>> assets;
  for (const auto& item : index) {
    // contains comes before each [] because looking up a missing key in a const json is undefined
    // behaviour. Negative and fractional numbers fail the unsigned test.
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("offset") ||
        !item["offset"].is_number_unsigned() || !item.contains("size") || !item["size"].is_number_unsigned())
      throw AssetBundleFormatError("an entry of the bundle's index lacks its name, offset or size");
    const auto offset = item["offset"].get<std::uint64_t>(), size = item["size"].get<std::uint64_t>();
    // Written as a subtraction so that a huge size cannot wrap offset + size; the first test keeps
    // dataSize - offset from going below zero. With 100 bytes of data, offset 90 and size 20 fail,
    // as 20 > 10.
    if (offset > dataSize || size > dataSize - offset)
      throw AssetBundleFormatError("the asset " + item["name"].get<std::string>() + " lies beyond the bundle's end");
    // The bytes are copied, so the result outlives the input; when a name repeats, the last entry
    // wins.
    assets.insert_or_assign(item["name"].get<std::string>(), std::string(bytes.substr(dataStart + offset, size)));
  }
  return assets;
}

std::string Version(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most a uInt per call.
  while (!bytes.empty()) {
    const auto chunk = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(chunk));
    bytes.remove_prefix(chunk);
  }
  // Padded to eight hex digits, so empty input gives 00000000.
  return fmt::format("{:08x}", static_cast<std::uint32_t>(crc));
}

std::string ListsToJson(const std::vector<AssetBundleList>& lists) {
  nlohmann::json out = {{"lists", nlohmann::json::array()}};
  for (const auto& list : lists) {
    nlohmann::json bundles = nlohmann::json::array();
    for (const auto& bundle : list.bundles)
      bundles.push_back(
          {{"name", bundle.name}, {"version", bundle.version}, {"size", bundle.size}, {"assets", bundle.assetNames}});
    out["lists"].push_back({{"name", list.name}, {"version", list.version}, {"bundles", bundles}});
  }
  return out.dump(1);
}

std::vector<AssetBundleList> ListsFromJson(std::string_view json) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw AssetBundleFormatError(std::string("the bundle list is not JSON: ") + error.what());
  }
  // fail always throws, so the code after each check can rely on the fields it tested.
  const auto fail = [](const std::string& what) { throw AssetBundleFormatError("the bundle list " + what); };
  if (!root.is_object() || !root.contains("lists") || !root["lists"].is_array()) fail("has no \"lists\"");
  std::vector<AssetBundleList> lists;
  for (const auto& item : root["lists"]) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("version") ||
        !item["version"].is_number_integer() || !item.contains("bundles") || !item["bundles"].is_array())
      fail("has a list without its name, version or bundles");
    AssetBundleList list{item["name"].get<std::string>(), item["version"].get<int>(), {}};
    for (const auto& b : item["bundles"]) {
      if (!b.is_object() || !b.contains("name") || !b["name"].is_string() || !b.contains("version") ||
          !b["version"].is_string() || !b.contains("size") || !b["size"].is_number_unsigned() ||
          !b.contains("assets") || !b["assets"].is_array())
        fail("\"" + list.name + "\" has a bundle without its name, version, size or assets");
      AssetBundleEntry entry{
          b["name"].get<std::string>(), b["version"].get<std::string>(), b["size"].get<std::uint64_t>(), {}};
      // FileName turns this name into a file name, so the rule WriteServer applies when writing
      // also holds for lists read back.
      if (!IsValidBundleName(entry.name)) fail("names a bundle \"" + entry.name + "\" that is not a plain file name");
      for (const auto& asset : b["assets"]) {
        if (!asset.is_string()) fail("has an asset name that is not a text in \"" + entry.name + "\"");
        entry.assetNames.push_back(asset.get<std::string>());
      }
      list.bundles.push_back(std::move(entry));
    }
    lists.push_back(std::move(list));
  }
  return lists;
}

std::string FileName(std::string_view bundleName) { return std::string(bundleName) + ".bundle"; }

bool IsValidBundleName(std::string_view bundleName) {
  // Refusing a leading dot rules out ".." and hidden files; the character set below leaves out
  // both slashes, so a name stays within its folder.
  if (bundleName.empty() || bundleName.front() == '.' || bundleName.size() > 200) return false;
  return std::all_of(bundleName.begin(), bundleName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

void WriteServer(const std::filesystem::path& folder, const std::vector<ServerList>& lists) {
  std::filesystem::create_directories(folder / kBundleFolder);
  std::vector<AssetBundleList> written;
  for (const auto& list : lists) {
    AssetBundleList out{list.name, list.version, {}};
    for (const auto& bundle : list.bundles) {
      if (!IsValidBundleName(bundle.name))
        throw AssetBundleFormatError("\"" + bundle.name + "\" is not a plain file name for a bundle");
      const std::string file = Pack(bundle.assets);
      WriteFileAtomically(folder / kBundleFolder / FileName(bundle.name), file);
      AssetBundleEntry entry{bundle.name, Version(file), file.size(), {}};
      for (const auto& [name, bytes] : bundle.assets) entry.assetNames.push_back(name);
      out.bundles.push_back(std::move(entry));
    }
    written.push_back(std::move(out));
  }
  // The list goes last, so it is written only once the bundles it names have been; if a bundle
  // fails, the list is left as it was, while earlier bundles may already be replaced.
  WriteFileAtomically(folder / kListFileName, ListsToJson(written));
}

}  // namespace AssetBundleFile

}  // namespace qv::platform
