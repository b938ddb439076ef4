// Build step: enciphers the plain master-data sources of data/ into the copies the game ships.
//
//   encipher_sheets <gamedata folder> <source>...
//
// A source "<Name>.json" (a JSON array of rows) is checked against its row class and written enciphered as
// "<gamedata>/Data/<Name>.txt"; a base sheet also goes into a bundle of the asset server "<gamedata>/AssetServer"
// under its asset name "Assets/Resource/AssetBundles/Data/<Name>.txt": the story sheets into the bundle "story",
// the others into "data", with the server's bundle list naming both. A source "<Name>.txt" is a plain text
// resource (such as DownloadDate), written enciphered to "<gamedata>/Data/<Name>.txt" with its outer spaces trimmed.
// A source folder "<Name>/" is one sheet written in parts: the arrays of its "*.json" files, in file-name order,
// are joined into the sheet <Name> (the word sheets are kept this way, one file per topic). In a word sheet an id
// given twice is an error.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundleFile.h"
#include "platform/io/FileIO.h"

namespace fs = std::filesystem;
using namespace qv;

namespace {

// The row class of a sheet: the word sheets share two classes, every other sheet's class has its name.
std::string RowClassOf(const std::string& sheet) {
  if (sheet.starts_with("NecoLang")) return "NecoLanguageData";
  if (sheet.starts_with("Lang") || sheet.starts_with("UILang")) return "LanguageData";
  return sheet;
}

bool IsBaseSheet(const std::string& sheet) {
  const auto& list = Const::BaseSheetNameList;
  return std::any_of(list.begin(), list.end(), [&](const SheetData& s) { return s.name == sheet; });
}

std::string Trim(std::string text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

bool IsWordSheet(const std::string& sheet) { return RowClassOf(sheet) != sheet; }

// The rows of a sheet kept in parts: the arrays of the folder's .json files joined in file-name order.
nlohmann::json JoinParts(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> parts;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") parts.push_back(entry.path());
  }
  std::sort(parts.begin(), parts.end());
  nlohmann::json sheet = nlohmann::json::array();
  std::set<long long> ids;
  for (const auto& part : parts) {
    const nlohmann::json rows = nlohmann::json::parse(platform::ReadFile(part));
    if (!rows.is_array()) throw std::runtime_error(part.string() + ": not a JSON array of rows");
    for (const auto& row : rows) {
      if (IsWordSheet(name) && row.is_object() && row.contains("id") && row["id"].is_number_integer() &&
          !ids.insert(row["id"].get<long long>()).second) {
        throw std::runtime_error(part.string() + ": the id " + row["id"].dump() + " is given twice in " + name);
      }
      sheet.push_back(row);
    }
  }
  return sheet;
}

// The bundle of a base sheet: the story texts (long, and read only when a scene plays) apart from the rules' data.
std::string BundleOf(const std::string& sheet) {
  return sheet.find("CutIn") != std::string::npos || sheet.starts_with("PlanterDiary") ? "story" : "data";
}

// The base sheets' enciphered texts by bundle, in the order of the sources.
using BundleContents = std::map<std::string, platform::AssetBundleAssets>;

void Encipher(const fs::path& source, const fs::path& gamedata, BundleContents& bundles) {
  const std::string name = source.filename().replace_extension().string();
  nlohmann::json sheet;
  if (fs::is_directory(source)) {
    sheet = JoinParts(source, name);
  } else {
    const std::string text = platform::ReadFile(source);
    if (source.extension() == ".txt") {
      platform::WriteFileAtomically(gamedata / "Data" / (name + ".txt"), TextCipher::Encipher(Trim(text)));
      return;
    }
    sheet = nlohmann::json::parse(text);
  }
  const RowType* type = JsonHelper::FindRowType(RowClassOf(name));
  if (!type) throw std::runtime_error("no row class for the sheet " + name);
  SpreadsheetDataManager::ParseSheet(name, sheet.dump(), *type);  // throws naming the sheet and the row

  const std::string enciphered = TextCipher::Encipher(sheet.dump());
  platform::WriteFileAtomically(gamedata / "Data" / (name + ".txt"), enciphered);
  if (IsBaseSheet(name))
    bundles[BundleOf(name)].emplace_back(SpreadsheetDataManager::BundleAssetName(name), enciphered);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: encipher_sheets <gamedata folder> <source>...\n";
    return 2;
  }
  const fs::path gamedata = argv[1];
  try {
    fs::create_directories(gamedata / "Data");
    BundleContents bundles;
    for (int i = 2; i < argc; ++i) Encipher(argv[i], gamedata, bundles);
    platform::AssetBundleFile::ServerList list{"Mibo", 1, {}};
    for (auto& [name, assets] : bundles) list.bundles.push_back({name, std::move(assets)});
    platform::AssetBundleFile::WriteServer(gamedata / "AssetServer", {list});
  } catch (const std::exception& error) {
    std::cerr << "encipher_sheets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
