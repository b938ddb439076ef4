// Which master-data row a stage reads: the first row covering it, exact rows beyond 2000, the loop-back by 200.
#include <gtest/gtest.h>

#include "battle/stage/StageManager.h"
#include "core/masterdata/StageRows.h"

using namespace qv;

namespace {

std::vector<std::shared_ptr<const StageData>> Rows(std::initializer_list<int> counts) {
  std::vector<std::shared_ptr<const StageData>> rows;
  int id = 1;
  for (int count : counts) {
    auto row = std::make_shared<StageData>();
    row->id = id++;
    row->stageCount = count;
    rows.push_back(row);
  }
  return rows;
}

TEST(StageDataLookupTest, TheRuleOfTheStageRows) {
  // Rows cover up to 10, 20, 1600, 1800, 1900, 2000; beyond 2000 only 2100 and 2500 exist.
  auto rows = Rows({10, 20, 1600, 1800, 1900, 2000, 2100, 2500});
  struct Case {
    int stage;
    int id;
  };
  const Case cases[] = {
      {1, 1},    {10, 1},   {11, 2},   {20, 2},   {21, 3},
      {1601, 4}, {1850, 5}, {2000, 6}, {2100, 7},  // an exact row beyond 2000
      {2500, 8},                                   // another
      {2001, 5},                                   // no exact row: 1801 → the row up to 1900
      {2150, 6},                                   // 1950 → the row up to 2000
      {2300, 5},                                   // 2100, still not below 2001 → 1900
      {2601, 5},                                   // 2401 → 2201 → 2001 → 1801
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    auto row = StageManager::FindStageData(rows, c.stage);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, c.id);
  }
  EXPECT_EQ(StageManager::FindStageData(Rows({10, 20}), 21), nullptr);
}

}  // namespace
