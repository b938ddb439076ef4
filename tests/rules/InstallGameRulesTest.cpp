/*
 * Installs the real game rules and compares the formulas the save layer then holds with direct
 * calls to GameLogic, argument by argument. It then changes an entry in the saved game and sees
 * whether a companion's attack follows.
 */
#include <gtest/gtest.h>

#include "core/SaveManagerFixture.h"
#include "rules/GameLogic.h"
#include "rules/InstallGameRules.h"

class InstallGameRules : public SaveManagerFixture {
 protected:
  void TearDown() override {
    // The check is held outside the fixture and would outlive the test, so an empty one replaces
    // it before the base tears down.
    qv::GameLogic::SetEvolutionConditionCheck({});
    SaveManagerFixture::TearDown();
  }
};

TEST_F(InstallGameRules, TheSaveRecordGetsTheRealFormulasAndEvolutionsReadTheSavedAccessories) {
  qv::InstallGameRules();
  const auto& formulas = qv::ReincarnationFormulas::Installed();
  for (int count : {0, 1, 7})
    EXPECT_TRUE(formulas.ReincarnationAccessoryGachaCost(count).Equals(qv::GameLogic::ReincarnationAccessoryGachaCost(count)));
  EXPECT_TRUE(formulas.ReincarnationPoint(600, 2).Equals(qv::GameLogic::ReincarnationPoint(600, 2)));
  EXPECT_EQ(formulas.StageSkipCountByUpgrade(500, 400, 3), qv::GameLogic::StageSkipCount(500, 400, 3));

  // An evolution that needs accessory 7 applies once the saved game owns it.
  qv::CompanionEvolutionData row;
  row.companionId = 1;
  row.level = 10;
  row.costUpRate = 10.0f;
  row.conditionsString = "7";
  auto list = qv::GameLogic::CompanionEvolutionList{std::make_shared<const qv::CompanionEvolutionData>(row)};
  // Level and list are the same in both calls, so the accessory entry alone can explain a higher
  // attack.
  auto before = qv::GameLogic::DefaultSupporterAttack(1, 20, list);
  qv::GameDataManager::GameData().reincarnationAccessoryLevelDictionary[7] = 1;
  auto after = qv::GameLogic::DefaultSupporterAttack(1, 20, list);
  EXPECT_TRUE(after > before) << before.ToString() << " vs " << after.ToString();
}
