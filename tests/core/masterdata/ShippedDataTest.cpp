// Checks the game's own sheets as the build ships them (enciphered copies of data/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/types/Const.h"
#include "platform/AssetServerFixture.h"

using namespace qv;

namespace {

// Shares one manager and one bundle cache among its tests. The cache is a fresh temporary folder,
// so files from earlier runs cannot stand in for the shipped ones. State carries over: a test that
// runs after the download test uses the manager as LoadAssetBundle left it.
class ShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cache_ = platform::testing::FreshTempFolder("shipped-cache");
    // Set before the manager is built, so the manager never sees the bundles with another cache
    // folder. Teardown goes the other way round: first the manager, then the folder.
    bundles_.SetCacheFolder(cache_);
    manager_ = new SpreadsheetDataManager(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles_);
  }
  static void TearDownTestSuite() {
    delete manager_;
    manager_ = nullptr;
    std::filesystem::remove_all(cache_);
  }

  template <class T>
  static std::vector<std::shared_ptr<const T>> Sheet(const std::string& name) {
    return manager_->GetBaseDataList<T>(name);
  }
  template <class T>
  static std::set<int> Ids(const std::string& name) {
    std::set<int> ids;
    for (const auto& row : Sheet<T>(name)) ids.insert(row->id);
    return ids;
  }

  // The stage rule of the stage manager: below the loop, the first row covering the stage; from the loop on,
  // the row of that exact stage, else the stage lowered by the loop step until it is below the loop.
  template <class Row, class Key>
  static std::shared_ptr<const Row> ForStage(const std::vector<std::shared_ptr<const Row>>& rows, int stage, Key key) {
    // The exact row is looked for first, because stage itself is lowered afterwards and the search
    // below works on the lowered value. If the loop began at 100 and the step were 40, stage 205
    // without a row of its own would go to 165, 125 and then 85. The step must be above 0 for the
    // while loop to end.
    if (stage >= Const::StageDataLoopBegin) {
      for (const auto& row : rows)
        if ((*row).*key == stage) return row;
      while (stage >= Const::StageDataLoopBegin) stage -= Const::StageDataLoopBackCount;
    }
    // Takes the first row that reaches the stage, so the rows must be in rising order: with rows
    // at 10 and 20, stage 11 gets the row of 20. A stage beyond the last row ends in null. The
    // form (*row).*key is needed because shared_ptr has no ->* operator.
    for (const auto& row : rows)
      if ((*row).*key >= stage) return row;
    return nullptr;
  }

  static inline platform::AssetBundles bundles_{platform::AssetBundles::DefaultServerFolder()};
  static inline SpreadsheetDataManager* manager_ = nullptr;
  static inline std::filesystem::path cache_;
};

}  // namespace

TEST_F(ShippedData, EveryBaseSheetDownloadsFromTheAssetServerAndLoadsFromTheCache) {
  ASSERT_TRUE(platform::testing::DownloadEverything(bundles_));
  for (const SheetData& sheet : Const::BaseSheetNameList)
    EXPECT_TRUE(bundles_.ExistsAsset(SpreadsheetDataManager::BundleAssetName(sheet.name))) << sheet.name;
  EXPECT_TRUE(bundles_.ExistsAsset("Assets/Resource/AssetBundles/Data/CharacterData.txt"));
  int success = 0, fail = 0;
  // The callbacks hold references to local counters, so they must not run after the test has
  // ended. The counts are read after Update and demand exactly one success, not at least one.
  manager_->LoadAssetBundle([&] { ++success; }, [&] { ++fail; });
  bundles_.Update();
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_FALSE(manager_->DownloadDateString().empty());
}

TEST_F(ShippedData, EveryStageResolvesToRowsWhoseIdsExist) {
  const auto stageRows = Sheet<StageData>(Const::StageDataSheet);
  const auto enemyRows = Sheet<StageEnemyData>(Const::StageEnemyDataSheet);
  const auto areas = Ids<AreaData>(Const::AreaDataSheet);
  const auto backgrounds = Ids<BackgroundData>(Const::BackgroundDataSheet);
  const auto enemies = Ids<EnemyData>(Const::EnemyDataSheet);
  const auto bosses = Ids<BossData>(Const::BossDataSheet);
  // ForStage relies on this order. Strictly rising values also rule out two rows for one stage.
  // The loops start at 1 because each row is compared with the one before it.
  for (std::size_t i = 1; i < stageRows.size(); ++i) EXPECT_LT(stageRows[i - 1]->stageCount, stageRows[i]->stageCount);
  for (std::size_t i = 1; i < enemyRows.size(); ++i) EXPECT_LT(enemyRows[i - 1]->stage, enemyRows[i]->stage);

  std::set<int> bossesMet, areasMet;
  std::map<int, int> releaseStage;
  // Runs the checks for one stage. ASSERT_TRUE returns from the lambda only, so a stage without
  // rows is reported and the following stages are still checked.
  const auto check = [&](int stage) {
    const auto row = ForStage(stageRows, stage, &StageData::stageCount);
    const auto enemyRow = ForStage(enemyRows, stage, &StageEnemyData::stage);
    ASSERT_TRUE(row && enemyRow) << "stage " << stage;
    EXPECT_TRUE(areas.contains(row->areaId)) << stage;
    EXPECT_TRUE(backgrounds.contains(row->backgroundId)) << stage;
    areasMet.insert(row->areaId);
    for (const auto& id : SplitIdList(enemyRow->enemiesId)) EXPECT_TRUE(enemies.contains(ParseIdPiece(id))) << stage;
    for (const auto& id : SplitIdList(enemyRow->bossesId)) EXPECT_TRUE(bosses.contains(ParseIdPiece(id))) << stage;
    for (int id : {enemyRow->clearedBossId, enemyRow->releasedCompanionBossId}) {
      if (id > 0) {
        EXPECT_TRUE(bosses.contains(id)) << stage;
      }
    }
    // The stage is the seed, so the bosses met are the same in each run, and the check on ids 1014
    // to 1017 below depends on the sheets and not on luck.
    bossesMet.insert(enemyRow->ChooseBossId(stage));
    // A row can serve many stages, and looped stages come back to earlier rows. Only the stage
    // equal to the row's own is noted: a row at 30 that follows one at 20 also serves 21 to 29,
    // but gives 30.
    if (enemyRow->releaseCompanionId > 0 && enemyRow->stage == stage)
      releaseStage[enemyRow->releaseCompanionId] = stage;
  };
  for (int stage = 1; stage <= Const::StageLimitMax; ++stage) check(stage);
  for (int stage : {2000, 2001, 2345, 9999}) check(stage);

  // Equality works both ways: no checked stage leads to an unknown area, and no area in the sheet
  // is left without a stage.
  EXPECT_EQ(areasMet, areas);
  for (int id : {1014, 1015, 1016, 1017}) EXPECT_TRUE(bossesMet.contains(id)) << id;
  ASSERT_EQ(releaseStage.size(), 5u);  // companions 1 to 5, each won before the ending
  for (const auto& [companion, stage] : releaseStage) EXPECT_LT(stage, Const::EndingReleaseStage) << companion;
  // Each area ends with its area boss stage.
  for (const auto& row : stageRows) {
    // Boss rows must sit on multiples of 50: one at 150 passes, one at 151 fails.
    if (row->isAreaBoss) {
      EXPECT_EQ(row->stageCount % 50, 0) << row->stageCount;
    }
  }
}

TEST_F(ShippedData, RowsReferToRowsThatExist) {
  const auto subEnemies = Sheet<SubEnemyData>(Const::SubEnemyDataSheet);
  const auto bonus = std::find_if(subEnemies.begin(), subEnemies.end(),
                                  [](const auto& row) { return row->id == Const::BonusSubEnemyID; });
  ASSERT_NE(bonus, subEnemies.end());
  EXPECT_FALSE((*bonus)->isNormal);  // never drawn as an ordinary sub-enemy
  EXPECT_LE((*bonus)->position, 0);
  EXPECT_TRUE(std::any_of(subEnemies.begin(), subEnemies.end(),
                          [](const auto& row) { return row->isNormal && row->stageCount <= 1 && row->position <= 0; }));

  std::set<int> categories;
  for (const auto& row : Sheet<BonusData>(Const::BonusDataSheet)) categories.insert(row->category);
  for (int category = 1; category <= 14; ++category) EXPECT_TRUE(categories.contains(category)) << category;
  const auto bonusIds = Ids<BonusData>(Const::BonusDataSheet);
  for (const auto& row : Sheet<DailyBonusData>(Const::DailyBonusDataSheet))
    EXPECT_TRUE(bonusIds.contains(row->bonusDataId));
  for (const auto& row : Sheet<RegularlyBonusData>(Const::RegularlyBonusDataSheet))
    EXPECT_TRUE(bonusIds.contains(row->bonusDataId));
  for (const auto& row : Sheet<MissionData>(Const::MissionDataSheet)) EXPECT_TRUE(bonusIds.contains(row->bonusDataId));
  for (const auto& row : Sheet<AchievementData>(Const::AchievementDataSheet))
    EXPECT_TRUE(bonusIds.contains(row->bonusDataId));
  for (const auto& row : Sheet<RouletteData>(Const::RouletteDataSheet))
    EXPECT_TRUE(bonusIds.contains(row->bonusDataId));
  // The sheet must hold DailyBonusCount rows for each level, so a single missing or extra row
  // breaks the product.
  EXPECT_EQ(Sheet<DailyBonusData>(Const::DailyBonusDataSheet).size(),
            static_cast<std::size_t>(Const::DailyBonusCount * Const::MaxDailyBonusLevel));

  const auto accessories = Ids<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  std::map<int, int> lastLevel;
  for (const auto& row : Sheet<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet)) {
    // operator[] gives 0 for a companion not met before, so its first level must be above 0. After
    // that its levels must rise in sheet order: 1, 10, 30 passes and 1, 10, 10 fails. Rows of
    // different companions may be mixed.
    EXPECT_GT(row->level, lastLevel[row->companionId]);
    lastLevel[row->companionId] = row->level;
    if (!row->conditionsString.empty()) {
      for (int id : row->conditions()) EXPECT_TRUE(accessories.contains(id)) << row->id;
    }
  }
  EXPECT_EQ(lastLevel.size(), 5u);
  EXPECT_EQ(Ids<CompanionData>(Const::CompanionDataSheet), (std::set<int>{1, 2, 3, 4, 5}));
  for (const auto& row : Sheet<CompanionSkillData>(Const::CompanionSkillDataSheet))
    EXPECT_TRUE(row->companionId >= 1 && row->companionId <= 5);

  const auto characters = Ids<CharacterData>(Const::CharacterDataSheet);
  EXPECT_TRUE(characters.contains(Const::CharacterIdKomibo) && characters.contains(Const::CharacterIdMibokami));
  // An id of 0 or less passes as no character. Other ids go through getCharacterId first, so it is
  // the mapped id that must exist in the sheet, not the stored one.
  const auto known = [&](int id) { return id <= 0 || characters.contains(CutInBaseData::getCharacterId(id)); };
  // Filled from the BeginStage lines and read below: area 1 needs stage max(1, 2) = 2, area 2
  // needs 51 and area 32 needs 1551.
  std::set<int> storyStages;
  for (const auto& line : Sheet<CutInData>(Const::CutInDataSheet)) {
    EXPECT_TRUE(known(line->characterIdLeft) && known(line->characterIdRight)) << line->id;
    if (line->category == static_cast<int>(CutInCategory::BeginStage)) storyStages.insert(line->stage);
  }
  // Every land's arrival story, the first land's as its second stage begins (its first begins with the tutorial).
  for (int area = 1; area <= 32; ++area) EXPECT_TRUE(storyStages.contains(std::max((area - 1) * 50 + 1, 2))) << area;
  for (const auto& line : Sheet<QuestCutInData>(Const::QuestCutInDataSheet))
    EXPECT_TRUE(known(line->characterIdLeft) && known(line->characterIdRight)) << line->id;
  EXPECT_FALSE(Sheet<CutInTitleData>(Const::CutInTitleDataSheet).empty());
  EXPECT_FALSE(Sheet<CriticalData>(Const::CriticalDataSheet).empty());

  const auto costumes = Ids<CostumeData>(Const::CostumeDataSheet);
  EXPECT_TRUE(costumes.contains(Const::DefaultCostumeId) && costumes.contains(Const::DefaultCostumeHeadgearId));
  for (const auto& row : Sheet<RecommendCostumeData>(Const::RecommendCostumeDataSheet)) {
    EXPECT_TRUE(costumes.contains(row->headgearId) && costumes.contains(row->costumeId)) << row->id;
    EXPECT_LE(row->BeginDate(), row->EndDate()) << row->id;
  }
  const auto bosses = Ids<BossData>(Const::BossDataSheet);
  const auto backgrounds = Ids<BackgroundData>(Const::BackgroundDataSheet);
  for (const auto& quest : Sheet<QuestData>(Const::QuestDataSheet)) {
    EXPECT_TRUE(bosses.contains(quest->bossId) && backgrounds.contains(quest->backgroundId)) << quest->id;
    EXPECT_TRUE(costumes.contains(quest->costumeId)) << quest->id;
    for (int id : quest->ReincarnationAccessoryIdArray()) EXPECT_TRUE(accessories.contains(id)) << quest->id;
  }
  EXPECT_FALSE(Sheet<PlanterDiaryData>(Const::PlanterDiaryDataSheet).empty());
}

TEST_F(ShippedData, RewardsAndCostumesFitTheScreensThatUseThem) {
  std::map<int, std::shared_ptr<const BonusData>> bonus;
  for (const auto& row : Sheet<BonusData>(Const::BonusDataSheet)) bonus[row->id] = row;
  // at() throws when the id is unknown, so a dangling bonusDataId ends this test instead of adding
  // an empty entry, as [] would.
  const auto categoryOf = [&](int bonusId) { return bonus.at(bonusId)->category; };

  // The calendar shows points, gems, bombs, tickets or a roulette chance, and grants what it shows.
  for (const auto& row : Sheet<DailyBonusData>(Const::DailyBonusDataSheet)) {
    const std::set<int> shown{1, 2, 7, 8, 9, 10};
    EXPECT_TRUE(shown.contains(categoryOf(row->bonusDataId))) << "daily " << row->id;
  }

  // A wheel settles points (2), gems (7), a miss (11) and the costume results (12 to 14); a miss pays least.
  std::map<int, float> shareOfWheel;
  std::map<int, float> fewestGems, missGems;
  for (const auto& row : Sheet<RouletteData>(Const::RouletteDataSheet)) {
    const int category = categoryOf(row->bonusDataId);
    const std::set<int> settled{2, 7, 11, 12, 13, 14};
    EXPECT_TRUE(settled.contains(category)) << "roulette " << row->id;
    EXPECT_GT(row->ratio, 0.0f) << row->id;
    // Adds up the shares of each wheel from 0. They must total 1, say 0.5 + 0.3 + 0.2, within a
    // small tolerance for float rounding. ratio is a separate value and only has to be positive.
    shareOfWheel[row->groupId] += row->showRatio;
    const float value = bonus.at(row->bonusDataId)->value;
    // Keeps the smallest gem value of each wheel: 30, 10, 20 leaves 10. The contains test is
    // needed since [] would start a new wheel at 0 and the minimum would stay there. Since C++17
    // the right side of an assignment is evaluated before the left, so the [] on the left has not
    // yet inserted the entry when contains looks.
    if (category == 7)
      fewestGems[row->groupId] = fewestGems.contains(row->groupId) ? std::min(fewestGems[row->groupId], value) : value;
    if (category == 11) missGems[row->groupId] = value;
  }
  for (const auto& [group, share] : shareOfWheel) EXPECT_NEAR(share, 1.0f, 1e-4f) << "wheel " << group;
  for (const auto& [group, miss] : missGems) {
    if (fewestGems.contains(group)) {
      EXPECT_LT(miss, fewestGems[group]) << "wheel " << group;
    }
  }
  // Every roulette chance opens a wheel that exists.
  for (const auto& [id, row] : bonus) {
    // The value of such a bonus is the group id of its wheel, held as a float. lround turns 2.9999
    // into 3, where a plain cast would cut it to 2.
    if (row->category == 10) {
      EXPECT_TRUE(shareOfWheel.contains(static_cast<int>(std::lround(row->value)))) << id;
    }
  }

  const auto costumes = Sheet<CostumeData>(Const::CostumeDataSheet);
  const auto bodyOfFolder = [&](const std::string& folder) -> std::shared_ptr<const CostumeData> {
    for (const auto& row : costumes)
      if (!row->isHeadgear && row->folderName == folder) return row;
    return nullptr;
  };
  bool rareInGacha = false;
  for (const auto& row : costumes) {
    if (row->Category() == CostumeCategory::Gacha || row->Category() == CostumeCategory::Roulette) {
      EXPECT_GT(row->ratio, 0.0f) << row->id;  // both are drawn by weight
    }
    // Set before the headgear is singled out, so a rare body costume counts as well.
    if (row->Category() == CostumeCategory::Gacha && row->rarity == 3) rareInGacha = true;
    if (!row->isHeadgear) continue;
    // The roulette's costume set is a headgear with the body costume of its folder.
    if (row->Category() == CostumeCategory::Roulette) {
      EXPECT_TRUE(bodyOfFolder(row->folderName)) << row->id;
    }
    // The gacha's recommendation pairs a headgear with the body of its folder, else another headgear of its rarity.
    if (row->Category() == CostumeCategory::Gacha) {
      const auto body = bodyOfFolder(row->folderName);
      // A body partner must itself be in the gacha and must not be the default costume. Failing
      // that, another gacha headgear of equal rarity will do; comparing the ids keeps a headgear
      // from being its own partner.
      const bool bodyPartner =
          body && body->id != Const::DefaultCostumeId && body->Category() == CostumeCategory::Gacha;
      const bool headgearPartner = std::any_of(costumes.begin(), costumes.end(), [&](const auto& other) {
        return other->isHeadgear && other->Category() == CostumeCategory::Gacha && other->rarity == row->rarity &&
               other->id != row->id;
      });
      EXPECT_TRUE(bodyPartner || headgearPartner) << row->id;
    }
  }
  EXPECT_TRUE(rareInGacha);  // the bonus draw after ten common results has rare costumes to give
}
