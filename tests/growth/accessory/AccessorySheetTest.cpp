// The accessory sheet as the game ships it: its authored rows, a draw that never runs dry before everything is
// owned, charms that cannot be sold, and an icon for every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Source() { return fs::path(QV_TEST_SOURCE_DIR) / ".."; }

nlohmann::json Rows() {
  return nlohmann::json::parse(std::ifstream(Source() / "data" / "ReincarnationAccessoryData.json"));
}

TEST(AccessorySheet, KeepsItsTwentyThreeAuthoredRows) {
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 23u);
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row["id"].get<int>());
  for (int i = 0; i < 23; ++i) EXPECT_EQ(ids[static_cast<std::size_t>(i)], i + 1);
}

// Whatever the player owns, some row not yet owned can be drawn: with k owned, the level map holds k + 1 entries,
// and the worst case owns the k rows released earliest.
TEST(AccessorySheet, EveryOwnedCountLeavesADrawableRow) {
  std::vector<int> releases;
  for (const auto& row : Rows()) releases.push_back(row["releaseCount"].get<int>());
  std::sort(releases.begin(), releases.end());
  for (std::size_t k = 0; k < releases.size(); ++k)
    EXPECT_LE(releases[k], static_cast<int>(k) + 1) << "with " << k << " owned nothing can be drawn";
}

TEST(AccessorySheet, CompanionCharmsCannotBeSoldAndEveryRowHasAnIconAndAWeight) {
  for (const auto& row : Rows()) {
    const int id = row["id"].get<int>();
    const int category = row["powerUpCategory"].get<int>();
    if (category >= 46 && category <= 50) {
      EXPECT_TRUE(row["isCanNotSell"].get<bool>()) << "charm " << id;
    }
    EXPECT_GT(row["ratio"].get<float>(), 0) << id;
    const auto icon =
        Source() / "assets" / "art" / "ReincarnationAccessoryIcons" / (row["iconName"].get<std::string>() + ".svg");
    EXPECT_TRUE(fs::exists(icon)) << icon;
  }
}

}  // namespace
