#pragma once
// The words of the shipped sheets as the build enciphers them, read once per test program: per language (the
// index of LanguageDataType), the content table and the UI table by id.

#include <map>
#include <string>

#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "platform/io/AssetBundles.h"
#include "presentation/localization/LanguageManager.h"

namespace qv::testing {

struct ShippedWords {
  using Table = std::map<int, std::string>;
  Table content[3];
  Table ui[3];

  static const ShippedWords& Get() {
    static const ShippedWords words = [] {
      ShippedWords w;
      platform::AssetBundles bundles(platform::AssetBundles::DefaultServerFolder());
      SpreadsheetDataManager sheets(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles);
      for (int i = 0; i < 3; ++i) {
        for (const auto& row : sheets.GetBaseDataList<LanguageData>(LanguageManager::LanguageDataTypeSheetList[i]))
          w.content[i][row->id] = row->word;
        for (const auto& row : sheets.GetBaseDataList<LanguageData>(LanguageManager::UILanguageDataTypeSheetList[i]))
          w.ui[i][row->id] = row->word;
      }
      return w;
    }();
    return words;
  }
};

}  // namespace qv::testing
