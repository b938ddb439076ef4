// Build step: enciphers the plain master-data sources of data/ into the copies the game ships.
//
//   encipher_sheets <gamedata folder> <source>...
//
// A source "<Name>.json" (a JSON array of rows) is checked against its row class and written enciphered as
// "<gamedata>/Data/<Name>.txt"; a base sheet is also written to the bundle folder as
// "<gamedata>/AssetServer/Assets/Resource/AssetBundles/Data/<Name>.txt". A source "<Name>.txt" is a plain text
// resource (such as DownloadDate), written enciphered to "<gamedata>/Data/<Name>.txt" with its outer spaces trimmed.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/types/Const.h"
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

void Encipher(const fs::path& source, const fs::path& gamedata) {
  const std::string name = source.stem().string();
  const std::string text = platform::ReadFile(source);
  if (source.extension() == ".txt") {
    platform::WriteFileAtomically(gamedata / "Data" / (name + ".txt"), TextCipher::Encipher(Trim(text)));
    return;
  }
  const nlohmann::json sheet = nlohmann::json::parse(text);
  const RowType* type = JsonHelper::FindRowType(RowClassOf(name));
  if (!type) throw std::runtime_error("no row class for the sheet " + name);
  SpreadsheetDataManager::ParseSheet(name, sheet.dump(), *type);  // throws naming the sheet and the row

  const std::string enciphered = TextCipher::Encipher(sheet.dump());
  platform::WriteFileAtomically(gamedata / "Data" / (name + ".txt"), enciphered);
  if (IsBaseSheet(name)) {
    platform::WriteFileAtomically(gamedata / "AssetServer" / SpreadsheetDataManager::BundleAssetName(name), enciphered);
  }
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
    fs::create_directories(gamedata / "AssetServer" / "Assets/Resource/AssetBundles/Data");
    for (int i = 2; i < argc; ++i) Encipher(argv[i], gamedata);
  } catch (const std::exception& error) {
    std::cerr << "encipher_sheets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
