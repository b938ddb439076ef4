// Checks the word sheets as the build ships them: every text id the master data and the screens ask for has a
// word in each of the three languages, and the three languages hold the same ids with the same placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ShippedWords.h"
#include "battle/MainScene.h"
#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "platform/io/AssetBundles.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/PowerUpTypes.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

using Table = std::map<int, std::string>;

class ShippedSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto& shipped = qv::testing::ShippedWords::Get();
    for (int i = 0; i < 3; ++i) {
      content_[i] = shipped.content[i];
      ui_[i] = shipped.ui[i];
    }
  }

  static fs::path DataFolder() { return fs::path(QV_TEST_SOURCE_DIR) / ".." / "data"; }

  // Content ids named by the master-data sources: every name, explanation and line id of every row.
  static std::set<int> MasterDataTextIds() {
    std::set<int> ids;
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
      if (entry.path().extension() != ".json") continue;
      auto rows = nlohmann::json::parse(std::ifstream(entry.path()));
      for (const auto& row : rows)
        for (const char* field : {"nameId", "explanationId", "textId"})
          if (row.contains(field) && row[field].get<int>() > 0) ids.insert(row[field].get<int>());
    }
    return ids;
  }

  static std::set<int> ListedTextIds() {
    std::set<int> ids;
    std::ifstream list(DataFolder() / "TEXT_IDS.md");
    std::string line;
    static const std::regex row(R"(^\| (\d+) \|)");
    std::smatch m;
    while (std::getline(list, line))
      if (std::regex_search(line, m, row)) ids.insert(std::stoi(m[1]));
    return ids;
  }

  // UI ids the screens ask for: the language manager's own, the battle's labels and formats, the shop and web
  // page dialogs, the next-story label, the menu's tabs and the names of every power-up category.
  static std::set<int> ScreenTextIds() {
    std::set<int> ids = {LanguageManager::SecondsSuffixStringId, LanguageManager::MinutesSuffixStringId,
                         LanguageManager::HoursSuffixStringId, LanguageManager::DaysSuffixStringId};
    for (int id : LanguageManager::LanguageStringIdArray) ids.insert(id);
    for (int id : {10001, 10002, 11001, 11002, 12001, 14001, 14002, 15001, 15002, 15003, 16001, 16002, 17001,
                   18001, 20001, 20002, 41001, 41002, 45001, 45002, 39001, 39002, 39003, 39004, 126004})
      ids.insert(id);
    // The upgrade rows' formats and the hero's rows.
    for (int id : {22001, 22201, 22202, 22203, 31001, 31002, 31003, 31004, 22101, 22102,
                   22103, 22104, 22105, 22106, 22111, 22112, 22113, 22114, 22115, 22116})
      ids.insert(id);
    for (const auto& [category, name] : PowerUpCategoryNames) ids.insert(35000 + static_cast<int>(category));
    for (int tab = 0; tab < MainMenuTabCount; ++tab) ids.insert(MainSceneTexts::TabTitleFirstId + tab);
    ids.insert(MainSceneTexts::MenuButtonId);
    // The relics tab and the accessory gacha.
    for (int id :
         {ReincarnationAccessoryManager::BonusTextFormatId, ReincarnationAccessoryManager::OwnCountTextFormatId,
          ReincarnationAccessoryTradeDialogManager::ExplanationTextFormatId, MainSceneTexts::AccessoryGachaButtonId})
      ids.insert(id);
    for (int skill = 0; skill < 6; ++skill) ids.insert({22141 + skill, 22151 + skill, 22161 + skill});  // skill rows
    return ids;
  }

  static std::set<std::string> Placeholders(const std::string& word) {
    static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(word.begin(), word.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  }

  static inline Table content_[3];
  static inline Table ui_[3];
};

const char* const kLanguageNames[] = {"Japanese", "English", "traditional Chinese"};

TEST_F(ShippedSheets, EveryContentIdTheDataAsksForHasAWordInEachLanguage) {
  std::set<int> wanted = MasterDataTextIds();
  std::set<int> listed = ListedTextIds();
  EXPECT_GT(wanted.size(), 500u);
  EXPECT_EQ(wanted, listed) << "data/TEXT_IDS.md and the master data disagree";
  wanted.insert(listed.begin(), listed.end());
  for (int i = 0; i < 3; ++i)
    for (int id : wanted) EXPECT_TRUE(content_[i].count(id)) << kLanguageNames[i] << " content word " << id;
}

TEST_F(ShippedSheets, EveryUiIdTheScreensAskForHasAWordInEachLanguage) {
  for (int i = 0; i < 3; ++i)
    for (int id : ScreenTextIds()) EXPECT_TRUE(ui_[i].count(id)) << kLanguageNames[i] << " UI word " << id;
}

TEST_F(ShippedSheets, TheThreeLanguagesHoldTheSameIdsAndPlaceholders) {
  for (const Table* tables : {content_, ui_}) {
    for (int i = 1; i < 3; ++i) {
      for (const auto& [id, word] : tables[0]) {
        auto other = tables[i].find(id);
        if (other == tables[i].end()) {
          ADD_FAILURE() << kLanguageNames[i] << " lacks " << id;
          continue;
        }
        EXPECT_EQ(Placeholders(word), Placeholders(other->second)) << id << ": " << word << " / " << other->second;
      }
      for (const auto& [id, word] : tables[i])
        EXPECT_TRUE(tables[0].count(id)) << "Japanese lacks " << id << " (" << kLanguageNames[i] << ": " << word << ")";
    }
  }
}

// A shipped word is never empty or blank, and the Japanese and Chinese sheets carry no English words: only the
// few Latin abbreviations players of both languages read as their own.
TEST_F(ShippedSheets, WordsAreWrittenOutInTheirLanguage) {
  static const std::regex latinWord("[A-Za-z]+");
  static const std::set<std::string> allowed = {"Lv",  "VIP", "P",  "I",  "II",
                                                "III", "DPS", "OK", "BGM"};  // docs/glossary.md
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  for (int i = 0; i < 3; ++i) {
    for (const Table* table : {&content_[i], &ui_[i]}) {
      for (const auto& [id, word] : *table) {
        EXPECT_NE(word.find_first_not_of(" \t\n"), std::string::npos) << kLanguageNames[i] << " " << id;
        if (i == 1) continue;
        std::string text = std::regex_replace(word, placeholder, "");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), latinWord); it != std::sregex_iterator(); ++it)
          EXPECT_TRUE(allowed.count(it->str())) << kLanguageNames[i] << " " << id << ": " << word;
      }
    }
  }
}

}  // namespace
