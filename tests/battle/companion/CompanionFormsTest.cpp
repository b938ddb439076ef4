// A companion's forms by level (conditions and carried-out evolutions), the next evolution it announces, the
// skills a level range reaches, and the shipped sheets the companions are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/companion/CompanionFixture.h"
#include "battle/companion/CompanionForms.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyTemplates.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameData.h"
#include "core/types/Const.h"
#include "platform/AssetServerFixture.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

using namespace qv;
using qv::testing::CompanionTest;

namespace {

struct FormCase {
  int level;
  bool checkEvolutioned;
  bool ownsAccessory;
  bool evolutioned;  // row 4 carried out
  int expectedForm;  // 0: none
};

TEST(CompanionForms, TheLastQualifyingRowAtOrBelowTheLevelIsTheForm) {
  const auto list = CompanionForms::EvolutionList(CompanionTest::Sheets().evolutionRows, 1);
  ASSERT_EQ(list.size(), 4u);
  const FormCase cases[] = {
      {0, false, false, false, 0},  // below every row
      {1, true, false, false, 1},     {99, true, false, false, 1},   {100, true, false, false, 2},
      {149, false, false, false, 2},  {150, false, false, false, 3}, {5000, true, false, false, 3},
      {5000, false, false, false, 3},  // conditions not met
      {5000, false, true, false, 4},   // after a purchase: owned accessories choose the form (its evolution starts)
      {5000, true, true, false, 3},    // at start: only a carried-out evolution counts
      {5000, true, true, true, 4},    {999, true, true, true, 3},
  };
  for (const FormCase& c : cases) {
    GameData data;
    if (c.ownsAccessory) data.reincarnationAccessoryLevelDictionary.Set(16, 1);
    if (c.evolutioned) data.evolutionedCompanionList.push_back(4);
    auto form = CompanionForms::GetEvolutionData(list, c.level, c.checkEvolutioned, data);
    EXPECT_EQ(form ? form->id : 0, c.expectedForm) << "level " << c.level << " check " << c.checkEvolutioned;
  }
}

TEST(CompanionForms, TheNextEvolutionIsTheLowestPendingRowIncludingAConditionalOneNotCarriedOut) {
  const auto list = CompanionForms::EvolutionList(CompanionTest::Sheets().evolutionRows, 1);
  GameData data;
  EXPECT_EQ(CompanionForms::GetNextEvolutionData(list, 1, data)->id, 2);
  EXPECT_EQ(CompanionForms::GetNextEvolutionData(list, 100, data)->id, 3);
  EXPECT_EQ(CompanionForms::GetNextEvolutionData(list, 150, data)->id, 4);
  // Past its level, the conditional row is still announced until it has been carried out.
  EXPECT_EQ(CompanionForms::GetNextEvolutionData(list, 4000, data)->id, 4);
  data.evolutionedCompanionList.push_back(4);
  EXPECT_EQ(CompanionForms::GetNextEvolutionData(list, 4000, data), nullptr);
}

TEST(CompanionForms, SkillsAreReachedFromAboveTheOldLevelUpToTheNewOne) {
  const auto skills = CompanionTest::Sheets().skillRows;
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 1, 0, 24).size(), 0u);
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 1, 0, 25).size(), 1u);
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 1, 25, 119).size(), 0u);  // 25 itself is not counted again
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 1, 24, 120).size(), 2u);
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 1, 120, 120).size(), 0u);
  EXPECT_EQ(CompanionForms::SkillsBetween(skills, 3, 0, 6000).size(), 1u);
}

class ShippedCompanionSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    cache = platform::testing::FreshTempFolder("companion-sheets");
    bundles.SetCacheFolder(cache);
    sheets = std::make_unique<SpreadsheetDataManager>(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles);
  }
  void TearDown() override {
    sheets.reset();
    std::filesystem::remove_all(cache);
  }
  std::filesystem::path cache;
  platform::AssetBundles bundles{platform::AssetBundles::DefaultServerFolder()};
  std::unique_ptr<SpreadsheetDataManager> sheets;
};

TEST_F(ShippedCompanionSheets, EveryCompanionSkillUsesACategoryTheRegistryFoldsInWithAdd) {
  const auto skills = sheets->GetBaseDataList<CompanionSkillData>(Const::CompanionSkillDataSheet);
  ASSERT_FALSE(skills.empty());
  {
    // What a skill without effect looks like: Add on a category without a running value.
    platform::LogCapture log;
    GameLogic::PowerUp(PowerUpExecutor::CompanionSkill, 1, PowerUpState::Add, PowerUpCategory::CompanionsAttackSpeed,
                       0.9f);
    ASSERT_FALSE(log.Lines().empty());
  }
  for (const auto& skill : skills) {
    GameLogic::AllReset();
    platform::LogCapture log;
    GameLogic::PowerUp(PowerUpExecutor::CompanionSkill, skill->companionId, PowerUpState::Add,
                       static_cast<PowerUpCategory>(skill->powerUpCategory), skill->magnification);
    EXPECT_TRUE(log.Lines().empty()) << "skill " << skill->id << " category " << skill->powerUpCategory
                                     << " has no effect";
  }
  GameLogic::AllReset();
}

TEST_F(ShippedCompanionSheets,
       EveryCompanionHasAFormFromLevelOneRisingFormsOnDrawableRelicsEachWithItsPictureAndBullet) {
  const auto companions = sheets->GetBaseDataList<CompanionData>(Const::CompanionDataSheet);
  const auto forms = sheets->GetBaseDataList<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet);
  const auto accessories = sheets->GetBaseDataList<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  ASSERT_EQ(companions.size(), 5u);
  GameData data;
  for (const auto& companion : companions) {
    auto list = CompanionForms::EvolutionList(forms, companion->id);
    auto first = CompanionForms::GetEvolutionData(list, 1, true, data);
    ASSERT_NE(first, nullptr) << "companion " << companion->id;
    EXPECT_TRUE(first->conditionsString.empty());
    EXPECT_GT(companion->shotInterval, 0);
    for (std::size_t i = 1; i < list.size(); ++i)
      EXPECT_LT(list[i - 1]->level, list[i]->level) << "companion " << companion->id << " form " << list[i]->id;
    for (const auto& form : list) {
      // A form's conditions name accessories a player can draw.
      if (!form->conditionsString.empty())
        for (int id : form->conditions()) {
          const auto found =
              std::find_if(accessories.begin(), accessories.end(), [id](const auto& row) { return row->id == id; });
          ASSERT_NE(found, accessories.end()) << "form " << form->id << " accessory " << id;
          EXPECT_GT((*found)->ratio, 0.0f) << "form " << form->id << " accessory " << id;
        }
      EXPECT_TRUE(platform::Resources::SpriteExists(CompanionTemplates::PathOf(form->templateName)))
          << form->templateName;
      EXPECT_TRUE(
          platform::Resources::SpriteExists("Bullets/Companion" + CompanionTemplates::KindOf(form->templateName)))
          << form->templateName;
    }
  }
}

// A companion stage brings the wild companion as long as the companion is not owned, cleared or not (after a
// reincarnation the companions go, the cleared stages stay), and a plain boss once it is owned: a wild template
// typed as a boss, or a plain one typed as a companion, never ends its death and holds the stage.
TEST_F(ShippedCompanionSheets, ACompanionStageBringsItsWildCompanionUntilItIsOwnedThenAPlainBoss) {
  const auto stages = sheets->GetBaseDataList<StageEnemyData>(Const::StageEnemyDataSheet);
  const auto bosses = sheets->GetBaseDataList<BossData>(Const::BossDataSheet);
  auto templateOf = [&](int id) {
    for (const auto& boss : bosses)
      if (boss->id == id) return boss->templateName;
    return std::string();
  };
  int companionStages = 0;
  for (const auto& row : stages) {
    if (row->releaseCompanionId <= 0) continue;
    ++companionStages;
    for (int reincarnations : {0, 1})
      for (bool cleared : {false, true}) {
        const std::string wild =
            templateOf(EnemyManager::ChooseBossId(*row, row->stage, reincarnations, cleared, false));
        EXPECT_TRUE(EnemyTemplates::IsCompanionEnemy(wild)) << "stage " << row->stage << " cleared " << cleared;
        const std::string plain =
            templateOf(EnemyManager::ChooseBossId(*row, row->stage, reincarnations, cleared, true));
        EXPECT_FALSE(plain.empty() || EnemyTemplates::IsCompanionEnemy(plain))
            << "stage " << row->stage << " cleared " << cleared;
      }
  }
  EXPECT_EQ(companionStages, 5);
}

}  // namespace
