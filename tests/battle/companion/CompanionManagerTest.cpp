// Releasing companions with their rows, their levels and forms on the field, evolutions (with and without
// accessory conditions) and the quest party.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/companion/CompanionFixture.h"
#include "battle/companion/CompanionUpgradeRow.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "presentation/localization/LanguageManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"

using namespace qv;
using qv::testing::CompanionTest;
using qv::testing::Same;

namespace {

// Hands out the stores by reference, so each call in a test reads the factors as they stand at
// that moment.
const PowerUpStores& S() { return GameLogic::Stores(); }
// A companion without an entry reads as factor one, so a test can tell "no skill reached yet" from
// a real factor. The lookup uses find and therefore never adds an entry to the store it is
// checking.
InfiniteFloat CompanionSkillFactor(int id) {
  auto it = S().companionAttackMagnificationDictionary.find(id);
  return it == S().companionAttackMagnificationDictionary.end() ? InfiniteFloat::One() : it->second;
}
// The saved list holds form ids, not companion ids: 2 and 3 are both later forms of companion 1.
bool Evolutioned(int formId) {
  const auto& done = GameDataManager::GameData().evolutionedCompanionList;
  return std::find(done.begin(), done.end(), formId) != done.end();
}

// Companion 1 has a saved level and companion 3 has none, so one test covers both ways a release
// can begin.
TEST_F(CompanionTest, AReleaseStartsAtTheSavedLevelWithItsFormAndSkillsOrAtLevelOne) {
  GameDataManager::GameData().companionLevelDictionary.Set(1, 120);
  CompanionManager* manager = MakeManager();

  ASSERT_NE(manager->ReleaseCompanion(1, false), nullptr);
  ASSERT_NE(manager->ReleaseCompanion(3, true), nullptr);

  EXPECT_EQ(rows.at(1)->Level(), 120);
  ASSERT_NE(manager->CompanionOf(1), nullptr);
  // The forms of companion 1 begin at levels 1, 100, 150 and 1000, so level 120 falls in the
  // second one.
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 2);  // the level-100 form
  EXPECT_EQ(manager->CompanionOf(1)->ShotInterval(), 1.0f);
  EXPECT_TRUE(Same(manager->CompanionOf(1)->Power(), rows.at(1)->GetStatus()));
  // A companion stands in the child slot with index id minus one: companion 1 in child 0,
  // companion 3 in child 2.
  EXPECT_EQ(manager->CompanionOf(1)->transform().parent(), slots->transform().GetChild(0));
  // The row names the next threshold above its level: 120 is past 100, so it shows 150.
  EXPECT_EQ(rows.at(1)->EvolutionLevel(), 150);
  // Skills at 25 and 120 were reached from level 0.
  EXPECT_TRUE(Same(CompanionSkillFactor(1), InfiniteFloat(2, 0)));
  // This factor comes from the skill at 120. The level is exactly 120, so a skill counts as soon
  // as its level is met, not only once it is passed.
  EXPECT_TRUE(Same(S().allAttackMagnification, InfiniteFloat(1.5f, 0)));
  // The test fills only the current level, so the highest level was written on the way through the
  // release.
  EXPECT_EQ(GameDataManager::GameData().companionMaxLevelDictionary.at(1), 120);

  // No level was saved for companion 3, so its row begins at 1 rather than at 0.
  EXPECT_EQ(rows.at(3)->Level(), 1);
  EXPECT_EQ(manager->CompanionOf(3)->ID(), 9);
  EXPECT_EQ(manager->CompanionOf(3)->transform().parent(), slots->transform().GetChild(2));
  EXPECT_TRUE(Same(S().playerAttackMagnification, InfiniteFloat::One()));  // companion 3's skill is at 10

  const auto levels = manager->Levels();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].id, 1);
  EXPECT_EQ(levels[0].level, 120);
  EXPECT_EQ(levels[1].id, 3);
  EXPECT_EQ(levels[1].level, 1);
  // The registry's companion power is the attack per second: the shot's power over the interval.
  EXPECT_TRUE(Same(GameLogic::GetCompanionPower(3), rows.at(3)->GetStatus() / 2.0f));
}

TEST_F(CompanionTest, AnAlreadyReleasedCompanionIsNeverReleasedTwiceNorItsSkillsCountedTwice) {
  // Level 30 is past the skill at 25 and short of the one at 120, so the factor of 2 is the only
  // one in play. Counting that skill again would move it off 2.
  GameDataManager::GameData().companionLevelDictionary.Set(1, 30);
  CompanionManager* manager = MakeManager();
  ASSERT_NE(manager->ReleaseCompanion(1, false), nullptr);  // an accessory released it first

  // A repeated release answers null, even though the flag differs from the first call. Callers
  // must not take the result for the companion already standing there.
  EXPECT_EQ(manager->ReleaseCompanion(1, true), nullptr);
  // One call mixes a released id, a new one and an unknown one. Only 3 may be added, and neither 1
  // nor 7 may stop the rest of the list.
  manager->ReleaseCompanions({1, 3, 7});  // the stage start names it again; 7 has no row

  ASSERT_EQ(manager->UpgradeList().size(), 2u);
  EXPECT_EQ(manager->UpgradeList()[0]->ID(), 1);
  EXPECT_EQ(manager->UpgradeList()[1]->ID(), 3);
  EXPECT_TRUE(Same(CompanionSkillFactor(1), InfiniteFloat(2, 0)));
  // A second release that got as far as the field would leave two companions in this slot.
  EXPECT_EQ(slots->transform().GetChild(0)->childCount(), 1);
  EXPECT_TRUE(manager->ExistsCompanion(3));
  EXPECT_FALSE(manager->ExistsCompanion(7));
}

TEST_F(CompanionTest, TheUpCountTogglesShowWithCompanionOneAndTheChoiceIsStoredAndGivenToEveryRow) {
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(3, true);
  // Another companion's release must leave the toggles hidden; they wait for companion 1, whatever
  // the order of release.
  EXPECT_FALSE(manager->upCountArray[0]->activeSelf());
  manager->ReleaseCompanion(1, true);
  EXPECT_TRUE(manager->upCountArray[0]->activeSelf());
  EXPECT_TRUE(manager->upCountArray[1]->activeSelf());

  // Both rows exist by now, so the change has to reach rows already made as well as the stored
  // setting.
  manager->ChangeUpgradeUpCount(UpCountType::OneHundred);
  EXPECT_EQ(rows.at(1)->UpCount(), 100);
  EXPECT_EQ(rows.at(3)->UpCount(), 100);
  EXPECT_EQ(VorelStorageManager::Load<UpCountType>(VorelStorageFilename::Settings_Data, Const::CompanionUpCountTag),
            UpCountType::OneHundred);

  // The next scene reads the choice back and gives it to new rows.
  platform::Destroy(&manager->gameObject());
  // The frame lets the destruction go through, so the old manager is gone before the next one is
  // made.
  Frames(1);
  // The fixture's map still names the old manager's rows. Once it is emptied, at(3) below can only
  // find the row the new manager makes.
  rows.clear();
  CompanionManager* next = MakeManager();
  // Checked before any release: the stored choice is read by the manager itself, not brought in by
  // a row.
  EXPECT_EQ(next->UpCountType(), UpCountType::OneHundred);
  next->ReleaseCompanion(3, false);
  EXPECT_EQ(rows.at(3)->UpCount(), 100);
}

TEST_F(CompanionTest, BuyingAcrossAnEvolutionLocksTheRowShowsTheSceneAndOnlyThenSwapsAndRecordsTheForm) {
  // 95 is below the evolution at 100, and a single purchase of ten levels crosses it: 95 + 10 =
  // 105.
  GameDataManager::GameData().companionLevelDictionary.Set(1, 95);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(1, false);
  manager->ChangeUpgradeUpCount(UpCountType::Ten);  // ×10
  // The pointer is kept to prove later that the very same object stays on the field until the
  // scene has ended.
  Companion* before = manager->CompanionOf(1);
  ASSERT_EQ(before->ID(), 1);

  Buy(1);  // 95 → 105
  platform::Transform& slot = *slots->transform().GetChild(0);
  EXPECT_EQ(slot.childCount(), 2);  // the companion and the reinforce effect
  // The lock comes together with the scene, a frame after the purchase, so for now the row still
  // answers.
  EXPECT_TRUE(rows.at(1)->Interactable());
  EXPECT_TRUE(evolutions.empty());  // one frame later

  Frames(1);
  EXPECT_FALSE(rows.at(1)->Interactable());
  ASSERT_EQ(evolutions.size(), 1u);
  // The pair holds the form left and the form reached, here form 1 to form 2.
  EXPECT_EQ(evolutions[0], std::make_pair(1, 2));
  EXPECT_EQ(manager->CompanionOf(1), before);
  // The form is recorded only when the scene ends. Were it recorded here, the save would already
  // hold an evolution the player has not seen through.
  EXPECT_FALSE(Evolutioned(2));

  // Calling the kept callback plays the end of the scene. The swap, the record and the unlocking
  // all happen inside this call, since no frame runs before the checks.
  endEvolution();
  EXPECT_TRUE(rows.at(1)->Interactable());
  ASSERT_NE(manager->CompanionOf(1), nullptr);
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 2);
  EXPECT_TRUE(Evolutioned(2));
  EXPECT_EQ(rows.at(1)->EvolutionLevel(), 150);

  Companion* evolved = manager->CompanionOf(1);
  Buy(1);  // 105 → 115: the same form
  // A scene would be asked for one frame after the purchase, so without this frame the count below
  // would prove nothing.
  Frames(1);
  EXPECT_EQ(manager->CompanionOf(1), evolved);
  EXPECT_EQ(evolutions.size(), 1u);
}

// The target form is chosen from the level after the purchase and the starting form from what
// stood on the field, so a long jump gives one scene and not one for each threshold.
TEST_F(CompanionTest, BuyingAcrossTwoEvolutionsAtOnceGoesFromTheFormHeldBeforeToTheLaterOne) {
  GameDataManager::GameData().companionLevelDictionary.Set(1, 95);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(1, false);
  manager->ChangeUpgradeUpCount(UpCountType::OneHundred);  // ×100

  Buy(1);  // 95 → 195, past 100 and 150
  Frames(1);
  ASSERT_EQ(evolutions.size(), 1u);
  EXPECT_EQ(evolutions[0], std::make_pair(1, 3));
  endEvolution();
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 3);
  // The form jumped over was never shown, so it does not count as carried out.
  EXPECT_FALSE(Evolutioned(2));
  EXPECT_TRUE(Evolutioned(3));
}

TEST_F(CompanionTest, AnEvolutionCarriedOutBeforeSwapsAtOnceWithoutTheScene) {
  GameDataManager::GameData().companionLevelDictionary.Set(1, 95);
  // Marking form 2 as carried out before the purchase is the only difference in set-up from the
  // evolution that shows its scene.
  GameDataManager::GameData().evolutionedCompanionList.push_back(2);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(1, false);
  manager->ChangeUpgradeUpCount(UpCountType::Ten);
  Buy(1);
  // No frame has run since the purchase, so the swap happened inside it.
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 2);
  // Gives a scene the frame it would need to appear, so that the empty list below means something.
  Frames(1);
  EXPECT_TRUE(evolutions.empty());
  EXPECT_TRUE(rows.at(1)->Interactable());
}

TEST_F(CompanionTest, AConditionalEvolutionWaitsInTheEarlierFormUntilItsAccessoryIsOwned) {
  // 1200 is past the threshold at 1000, but form 4 also asks for accessory 16, so the level alone
  // leaves the companion in form 3.
  GameDataManager::GameData().companionLevelDictionary.Set(1, 1200);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(1, false);
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 3);
  // While the condition is unmet the row goes on showing 1000, although the level is already
  // higher, and flags that a condition is what holds the evolution back.
  EXPECT_EQ(rows.at(1)->EvolutionLevel(), 1000);
  EXPECT_TRUE(rows.at(1)->EvolutionCondition());

  manager->UpdateCompanion(1);  // nothing owned yet: the same form
  Frames(1);
  EXPECT_TRUE(evolutions.empty());

  GameDataManager::GameData().reincarnationAccessoryLevelDictionary.Set(16, 1);
  // The level does not change here, so no purchase can start the evolution; this call makes the
  // manager look at the conditions again.
  manager->UpdateCompanion(1);
  Frames(1);
  ASSERT_EQ(evolutions.size(), 1u);
  EXPECT_EQ(evolutions[0], std::make_pair(3, 4));
  endEvolution();
  EXPECT_EQ(manager->CompanionOf(1)->ID(), 4);
  EXPECT_TRUE(Evolutioned(4));
  EXPECT_EQ(rows.at(1)->EvolutionLevel(), 0);  // nothing left to announce
}

TEST_F(CompanionTest, TheAttackSpeedFactorAppliesFromTheFirstShotAndFollowsLaterChanges) {
  // Set before the manager exists, so the companion must pick the factor up at its release rather
  // than from a later change.
  GameLogic::PowerUp(PowerUpExecutor::BonusPresent, 1, PowerUpState::Overwrite, PowerUpCategory::CompanionsAttackSpeed,
                     0.5f);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(1, true);
  manager->ReleaseCompanion(3, true);
  EXPECT_FLOAT_EQ(manager->CompanionOf(1)->ShotIntervalMagnification(), 0.5f);

  GameLogic::PowerUp(PowerUpExecutor::Costume, 2, PowerUpState::Overwrite, PowerUpCategory::CompanionAttackSpeed1,
                     0.8f);
  // The factor for all companions and the one for companion 1 multiply: 0.5 × 0.8 = 0.4. Companion
  // 3 keeps 0.5.
  EXPECT_FLOAT_EQ(manager->CompanionOf(1)->ShotIntervalMagnification(), 0.4f);
  EXPECT_FLOAT_EQ(manager->CompanionOf(3)->ShotIntervalMagnification(), 0.5f);
}

TEST_F(CompanionTest, ThePowerOnTheFieldFollowsTheRegistry) {
  GameDataManager::GameData().companionLevelDictionary.Set(3, 40);
  CompanionManager* manager = MakeManager();
  manager->ReleaseCompanion(3, false);
  // A copy of the value, so the later change to the companion cannot move it.
  const InfiniteFloat before = manager->CompanionOf(3)->Power();
  GameLogic::PowerUp(PowerUpExecutor::Costume, 3, PowerUpState::Overwrite, PowerUpCategory::CompanionsPower, 3.0f);
  EXPECT_TRUE(manager->CompanionOf(3)->Power() > before);
  // Growing is not enough: the field and the row must still agree after a change that came from
  // neither of them.
  EXPECT_TRUE(Same(manager->CompanionOf(3)->Power(), rows.at(3)->GetStatus()));
}

TEST_F(CompanionTest, AQuestCompanionStandsAtItsLevelWithItsSkillsAndTheSpeedFactorOfNow) {
  slots = MakeSlots();
  auto* object = platform::GameObject::Create("QuestCompanionManager");
  // Kept inactive until the slots and sheets are set, so code that runs on activation finds them
  // filled.
  object->SetActive(false);
  auto* quest = object->AddComponent<QuestCompanionManager>();
  quest->companionPositionsTransform = &slots->transform();
  quest->sheets = Sheets();
  object->SetActive(true);
  GameLogic::PowerUp(PowerUpExecutor::BonusPresent, 1, PowerUpState::Overwrite, PowerUpCategory::CompanionsAttackSpeed,
                     0.5f);
  GameDataManager::GameData().reincarnationAccessoryLevelDictionary.Set(16, 1);  // owned, yet never carried out

  // The level is an argument and no level is saved in this test. 1200 and the owned accessory
  // would allow form 4, but it is not in the carried-out list, so the companion stands in form 3.
  Companion* companion = quest->ReleaseCompanionQuest(*Sheets().companionRows[0], 1200);
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->ID(), 3);
  EXPECT_FLOAT_EQ(companion->ShotIntervalMagnification(), 0.5f);
  EXPECT_TRUE(Same(CompanionSkillFactor(1), InfiniteFloat(2, 0)));
  // The quest companion is known only through the returned pointer; the manager does not list it.
  EXPECT_TRUE(quest->CompanionDictionary().empty());

  GameLogic::PowerUp(PowerUpExecutor::Costume, 2, PowerUpState::Overwrite, PowerUpCategory::CompanionAttackSpeed1,
                     0.8f);
  // The main party would now be at 0.5 × 0.8 = 0.4. A quest companion keeps the speed factor of
  // its release, while its power, checked below, still follows the stores.
  EXPECT_FLOAT_EQ(companion->ShotIntervalMagnification(), 0.5f);  // set once
  const InfiniteFloat before = companion->Power();
  GameLogic::PowerUp(PowerUpExecutor::Costume, 3, PowerUpState::Overwrite, PowerUpCategory::CompanionsPower, 3.0f);
  EXPECT_TRUE(companion->Power() > before);
}

}  // namespace

namespace {

// The companion list as the scene builds it: the up-count bar, then a placeholder per companion.
TEST_F(CompanionTest, ARowTakesThePlaceOfItsCompanionsPlaceholderWhateverTheReleaseOrder) {
  platform::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();  // the rows read their texts
  auto* rowsObject = platform::GameObject::Create("CompanionUpgrades");
  auto* creator = rowsObject->AddComponent<UpgradeNodeCreator>();
  UpgradeNodeView::BuildTemplates(*creator);
  std::array<platform::RectTransform*, 2> lists{};
  for (auto& list : lists) {
    list = platform::GameObject::Create("List")->AddComponent<platform::RectTransform>();
    // The bar takes child 0, which makes the placeholder of each companion sit at the index equal
    // to its id.
    platform::GameObject::Create("UpCount", &list->transform())->AddComponent<platform::RectTransform>();
    for (int id = 1; id <= 5; ++id)
      platform::GameObject::Create("Placeholder" + std::to_string(id), &list->transform())
          ->AddComponent<platform::RectTransform>();
  }
  // Only entry 1 of each array is filled, so the companion rows have to go to that list.
  creator->upgradeContentLandscapeArray = {nullptr, &lists[0]->transform()};
  creator->upgradeContentPortraitArray = {nullptr, &lists[1]->transform()};

  slots = MakeSlots();
  auto* object = platform::GameObject::Create("CompanionManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<CompanionManager>();
  manager->companionPositionsTransform = &slots->transform();
  auto sheets = Sheets();
  // Companion 2 gets a row and a form but is never released, so its placeholder must stay even
  // though it could be replaced.
  sheets.companionRows.push_back(Row(2, 1.0f));
  sheets.evolutionRows.push_back(Form(5, 2, 1, "", "OwlChick"));
  manager->sheets = sheets;
  manager->companionUpgradesObject = rowsObject;
  manager->upgradeNodeCreator = creator;
  object->SetActive(true);

  // Releasing 3 before 1 is the point of the test: rows simply added in order of release would put
  // 3 ahead of 1.
  manager->ReleaseCompanion(3, false);
  manager->ReleaseCompanion(1, false);
  ASSERT_NE(dynamic_cast<CompanionUpgradeRow*>(manager->FindRow(1)), nullptr);
  for (auto* list : lists) {
    std::vector<std::string> names;
    for (platform::Transform* child : list->transform().children()) names.push_back(child->gameObject().name());
    // One bar and five placeholders make six. A row replaces its placeholder at once, so the count
    // holds without a frame in between.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "UpCount");
    EXPECT_EQ(names[2], "Placeholder2");
    EXPECT_EQ(names[4], "Placeholder4");
    EXPECT_NE(list->transform().GetChild(1)->gameObject().GetComponent<UpgradeNode>(), nullptr);
    EXPECT_NE(list->transform().GetChild(3)->gameObject().GetComponent<UpgradeNode>(), nullptr);
  }
  auto* row = dynamic_cast<CompanionUpgradeRow*>(manager->FindRow(1))->Row();
  EXPECT_EQ(row->UpgradeNodeArray()[1]->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(row->LevelLimit(), Const::CompanionLevelMax);
  // One component for each released companion, although each of them has nodes in two lists.
  EXPECT_EQ(rowsObject->GetComponents<Upgrade>().size(), 2u);
}

}  // namespace
