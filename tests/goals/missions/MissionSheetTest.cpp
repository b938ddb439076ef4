// The shipped mission sheet: enough rows for every slot at every cleared-stage count, every kind of mission, and
// rewards that exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/types/Const.h"
#include "goals/missions/MissionRules.h"
#include "platform/io/AssetBundles.h"
#include "rules/PowerUpTypes.h"

namespace qv {
namespace {

// Loads the built-in sheets through a manager that each test builds anew, then checks the mission
// rows from two sides: how many candidates the mission rules find at a given stage count, and
// whether the values inside each row are usable.
class MissionSheetTest : public ::testing::Test {
 protected:
  // Declared before the sheet manager because members are built in this order and the manager's
  // constructor takes it.
  platform::AssetBundles bundles{platform::AssetBundles::DefaultServerFolder()};
  SpreadsheetDataManager sheets{SpreadsheetDataManager::DefaultBuiltInFolder(), bundles};
};

TEST_F(MissionSheetTest, EveryClearedStageCountOffersARowForEverySlotTheAccessoryCanAdd) {
  // The most slots: the base ones and the slot accessory at its level limit.
  int most = Const::MaxMissionCount;
  for (const auto& row : sheets.GetBaseDataList<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet))
    if (row->powerUpCategory == static_cast<int>(PowerUpCategory::AddMaxMissionCount)) {
      ASSERT_GT(row->levelLimit, 0) << "a slot accessory without a level limit has no most";
      // Level 1 gives the default and each further level adds the magnification: a default of 1, a
      // step of 1 and a limit of 3 would add 1 + 1 * 2 = 3 slots.
      most +=
          static_cast<int>(row->defaultMagnification + row->magnification * static_cast<float>(row->levelLimit - 1));
    }
  // Fails when no slot accessory was found, since the loop below would then test the base slots
  // alone.
  ASSERT_GT(most, Const::MaxMissionCount);
  const auto rows = sheets.GetBaseDataList<MissionData>(Const::MissionDataSheet);
  const OrderedMap<int, int> none{{MissionRules::PlaceholderId, -1}};
  for (int cleared = 0; cleared <= 1600; ++cleared)
    ASSERT_GE(static_cast<int>(MissionRules::Candidates(rows, none, cleared).size()), most) << cleared;
}

TEST_F(MissionSheetTest, EveryKindIsThereWithAPositiveNormWeightAndAnExistingReward) {
  std::set<int> bonuses;
  for (const auto& row : sheets.GetBaseDataList<BonusData>(Const::BonusDataSheet)) bonuses.insert(row->id);
  std::set<int> kinds, ids;
  for (const auto& row : sheets.GetBaseDataList<MissionData>(Const::MissionDataSheet)) {
    SCOPED_TRACE(row->id);
    EXPECT_TRUE(ids.insert(row->id).second) << "ids are unique";
    EXPECT_GT(row->id, 0);
    EXPECT_GT(row->normaCount, 0);
    EXPECT_GT(row->ratio, 0);
    EXPECT_TRUE(bonuses.contains(row->bonusDataId));
    // A maximum of 0 passes with whatever minimum; otherwise the range must not be empty, so 10 to
    // 10 fails.
    EXPECT_TRUE(row->clearStageMax == 0 || row->clearStageMax > row->clearStageMin);
    kinds.insert(row->category);
  }
  // Comparing whole sets catches a missing kind as well as an unknown one.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace qv
