// The authored achievement sheet against the rules its ladders keep and the words they need.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kData = std::filesystem::path(QV_TEST_SOURCE_DIR) / ".." / "data";

// Uses EXPECT because gtest's ASSERT macros cannot return from a function with a result. A missing
// file is therefore reported with its path first, and then the parse throws.
nlohmann::json Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  return nlohmann::json::parse(in);
}

// The ids of every word of a UI language folder.
std::set<int> UiIds(const std::string& folder) {
  std::set<int> ids;
  for (const auto& file : std::filesystem::directory_iterator(kData / folder))
    for (const auto& row : Read(file.path())) ids.insert(row["id"].get<int>());
  return ids;
}

// Thresholds are collected in sheet order and never sorted, so the rising check also fixes the
// order in which a ladder's rows must be written.
TEST(AchievementSheet, EveryStatisticHasARisingLadderOfThreeToSixRanksWithRewardsThatExist) {
  std::map<int, int> bonusCategory;
  for (const auto& row : Read(kData / "BonusData.json")) bonusCategory[row["id"]] = row["category"];
  std::map<int, std::vector<double>> ladders;
  std::set<int> ids;
  for (const auto& row : Read(kData / "AchievementData.json")) {
    const int id = row["id"], category = row["category"], bonus = row["bonusDataId"];
    const double value = row["normaValue"];
    EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
    EXPECT_GE(value, 1) << id;
    EXPECT_LT(value, 1000) << id;
    // Stops here because looking up a missing id with the brackets below would insert it with
    // category 0.
    ASSERT_TRUE(bonusCategory.contains(bonus)) << "achievement " << id << " names the missing bonus " << bonus;
    // Gems, bombs and outfit tickets.
    EXPECT_TRUE(bonusCategory[bonus] == 7 || bonusCategory[bonus] == 8 || bonusCategory[bonus] == 9) << id;
    // The threshold is the value times a power of ten: a value of 1 with index 2 means 100.
    // Keeping values from 1 up to but not including 1000 leaves larger sizes to the index.
    ladders[category].push_back(value * std::pow(10.0, row["normaIndex"].get<int>()));
  }
  // Statistics 1 to 21 and 51. Comparing whole sets catches a ladder that is missing as well as
  // one for an unknown statistic.
  std::set<int> expected{51};
  for (int c = 1; c <= 21; ++c) expected.insert(c);
  std::set<int> present;
  for (const auto& [category, thresholds] : ladders) {
    present.insert(category);
    EXPECT_GE(thresholds.size(), 3u) << category;
    EXPECT_LE(thresholds.size(), 6u) << category;
    for (std::size_t i = 1; i < thresholds.size(); ++i) EXPECT_LT(thresholds[i - 1], thresholds[i]) << category;
  }
  EXPECT_EQ(present, expected);
  // Reachable: the first taps and kills in the first two minutes, the last stage rank by the last boss stage.
  EXPECT_LE(ladders[3].front(), 100);
  EXPECT_LE(ladders[6].front(), 20);
  EXPECT_LE(ladders[10].back(), 1600);
}

// Each statistic from 1 to 21 needs two words, for example 33003 and 33103 for statistic 3.
// Statistic 51 is covered by 33151 in the fixed list.
TEST(AchievementSheet, EveryGoalsWordIsInEachUiLanguage) {
  std::vector<int> needed{1001, 32001, 32002, 33151, 33161, 33162};
  for (int c = 1; c <= 21; ++c) {
    needed.push_back(33000 + c);
    needed.push_back(33100 + c);
  }
  for (const char* folder : {"UILangEnglishData", "UILangJapanData", "UILangChineseTraditionaldData"}) {
    const std::set<int> ids = UiIds(folder);
    for (int id : needed) EXPECT_TRUE(ids.contains(id)) << folder << " lacks " << id;
  }
}

}  // namespace
