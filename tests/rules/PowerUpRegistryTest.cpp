// Registering, overwriting and withdrawing modifiers, and the full reset.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/PowerUpRegistry.h"
#include "rules/RegistryTestSupport.h"

namespace qv::testing {
namespace {

// The registry as the tests read it. Writes go through PowerUp, PowerDown and AllReset, and the
// const reference keeps a test from changing a store directly and so passing without the code it
// is meant to check.
const PowerUpStores& St() { return GameLogic::Stores(); }

// The key is the executor's name, an underscore and the id. Dictionary entries are stored under
// this text, so PowerUp and PowerDown must form it identically or a withdrawal would miss its
// entry.
TEST(ExecutorKeyTest, FormatsNameAndIdOrTheNumberOfAnUnknownExecutor) {
  struct Case {
    E executor;
    int id;
    const char* key;
  };
  // The id is written as a plain signed number, so -3 gives two different separators in a row,
  // "Planter_-3". An enum value without a name falls back to its number: 42 with id 7 becomes
  // "42_7".
  for (const Case& c : {Case{E::Costume, 12, "Costume_12"}, Case{E::PlayerSkill, 1, "PlayerSkill_1"},
                        Case{E::ReincarnationAccessoryBonus, 1, "ReincarnationAccessoryBonus_1"},
                        Case{E::Planter, -3, "Planter_-3"}, Case{static_cast<E>(42), 7, "42_7"}}) {
    EXPECT_EQ(GameLogic::ExecutorToKey(c.executor, c.id), c.key);
  }
}

// Follows one entry through its life: stored, replaced, withdrawn. The key "Costume_12" comes from
// executor and id, not from the amount, which is why the second PowerUp lands on the first and
// PowerDown needs no amount.
TEST_F(RegistryTest, OverwriteStoresReplacesAndPowerDownWithdrawsUnderTheExecutorKey) {
  // Must be built inside the test body. The fixture's reset before the test drops listeners, so a
  // recorder made earlier would hear nothing.
  EventRecorder recorder;
  GameLogic::PowerUp(E::Costume, 12, S::Overwrite, C::AllPower, 1.5f);
  // ASSERT instead of EXPECT, because the next line dereferences the pointer Find returns, and
  // that pointer is null when the key is absent.
  ASSERT_NE(St().allAttackMagnificationDictionary.Find("Costume_12"), nullptr);
  EXPECT_FLOAT_EQ(F(*St().allAttackMagnificationDictionary.Find("Costume_12")), 1.5f);
  // The same key again replaces the amount: the result is 2.0, not the product 3.0, and the size
  // stays 1.
  GameLogic::PowerUp(E::Costume, 12, S::Overwrite, C::AllPower, 2.0f);
  EXPECT_EQ(St().allAttackMagnificationDictionary.Size(), 1u);
  EXPECT_FLOAT_EQ(F(*St().allAttackMagnificationDictionary.Find("Costume_12")), 2.0f);
  GameLogic::PowerDown(E::Costume, 12, C::AllPower);
  EXPECT_TRUE(St().allAttackMagnificationDictionary.Empty());
  // AllPower touches both sides, so one change raises PlayerAttack and then CompanionsAttack.
  // Three changes (two PowerUps, one PowerDown) give six entries, and the order within a pair is
  // part of the expectation.
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"PlayerAttack", "CompanionsAttack", "PlayerAttack",
                                                       "CompanionsAttack", "PlayerAttack", "CompanionsAttack"}));
}

// Three of the four entries share a store and differ from the withdrawn one in id or executor; the
// fourth has the same key but another category. Removing Costume_5 from AllPoint must therefore
// leave Costume_9, Headgear_5 and the EnemyPoint entry alone.
TEST_F(RegistryTest, PowerDownTouchesOnlyTheSameExecutorIdAndCategory) {
  GameLogic::PowerUp(E::Costume, 5, S::Overwrite, C::AllPoint, 2.0f);
  GameLogic::PowerUp(E::Costume, 9, S::Overwrite, C::AllPoint, 3.0f);
  GameLogic::PowerUp(E::Headgear, 5, S::Overwrite, C::AllPoint, 4.0f);
  GameLogic::PowerUp(E::Costume, 5, S::Overwrite, C::EnemyPoint, 5.0f);
  // Three, not four: the EnemyPoint registration goes to its own store although its key is
  // "Costume_5" as well.
  EXPECT_EQ(St().pointAllMagnificationDictionary.Size(), 3u);
  GameLogic::PowerDown(E::Costume, 5, C::AllPoint);
  EXPECT_EQ(St().pointAllMagnificationDictionary.Find("Costume_5"), nullptr);
  EXPECT_NE(St().pointAllMagnificationDictionary.Find("Costume_9"), nullptr);
  EXPECT_NE(St().pointAllMagnificationDictionary.Find("Headgear_5"), nullptr);
  EXPECT_NE(St().pointEnemyMagnificationDictionary.Find("Costume_5"), nullptr);
  GameLogic::PowerDown(E::Costume, 5, C::AllPoint);  // a missing entry changes nothing
  EXPECT_EQ(St().pointAllMagnificationDictionary.Size(), 2u);
}

// An amount below zero is stored as 1 plus the amount, so -0.2 (20 percent off) becomes the factor
// 0.8. The shift happens on registration, which means the dictionaries hold finished factors and
// readers need not look at the sign.
TEST_F(RegistryTest, NegativeMagnificationIsReadAsAShareOff) {
  struct Case {
    float given;
    float stored;
  };
  // The rows mark the edges of the rule. Zero is not negative and stays 0 instead of becoming 1;
  // -3 becomes -2, so the result is not held at zero; 1.5 passes through unchanged.
  for (const Case& c : {Case{-0.2f, 0.8f}, Case{-0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{-3.0f, -2.0f}, Case{1.5f, 1.5f}}) {
    SCOPED_TRACE(c.given);
    GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::PlayerPower, c.given);
    EXPECT_FLOAT_EQ(F(*St().playerAttackMagnificationDictionary.Find("Costume_1")), c.stored);
    // The same key goes into a second store with plain float values, hence the check below without
    // F.
    GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::BossBattleTime, c.given);  // additive stores too
    EXPECT_FLOAT_EQ(*St().bossBattleTimeMagnificationDictionary.Find("Costume_1"), c.stored);
  }
  // The huge-number form shifts the same way.
  GameLogic::PowerUp(E::Costume, 2, S::Overwrite, C::AllDamage, InfiniteFloat::CreateInstance(-5.0f, 0));
  EXPECT_FLOAT_EQ(F(*St().allDamageMagnificationDictionary.Find("Costume_2")), -4.0f);
  // A zero entry makes the product zero.
  GameLogic::PowerUp(E::Costume, 3, S::Overwrite, C::PlayerPower, 0.0f);
  // The loop left 1.5 under "Costume_1" in the same store, so the result is 1.5 × 0 = 0. A zero
  // entry is multiplied in like the others and is not skipped as unset.
  EXPECT_FLOAT_EQ(F(GameLogic::PlayerAttackMagnification()), 0.0f);
}

// Add does not keep entries by executor. It folds the amount into one running value that starts at
// 1, so the same executor and id twice gives 1 × 1.1 × 1.1 = 1.21, where Overwrite would have left
// 1.1.
TEST_F(RegistryTest, AddAccumulatesIntoTheRunningValueAndPowerDownLeavesIt) {
  EventRecorder recorder;
  GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, C::PlayerPower, 1.1f);
  GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, C::PlayerPower, 1.1f);
  EXPECT_FLOAT_EQ(F(St().playerAttackMagnification), 1.1f * 1.1f);
  // Add bypasses the dictionary, so there is no key left by which the amount could be found again.
  EXPECT_TRUE(St().playerAttackMagnificationDictionary.Empty());
  // PowerDown looks for a dictionary entry, finds none and leaves the running value as it is.
  // AllReset is what brings that value back to its start.
  GameLogic::PowerDown(E::CompanionSkill, 2, C::PlayerPower);
  EXPECT_FLOAT_EQ(F(St().playerAttackMagnification), 1.1f * 1.1f);
  // Two Adds and the PowerDown make three events: the withdrawal notifies although it changed
  // nothing. PlayerPower concerns the player alone, so CompanionsAttack is absent here, unlike
  // with AllPower.
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"PlayerAttack", "PlayerAttack", "PlayerAttack"}));
}

// The way an Add is folded belongs to the running value. Chances start at 0 and must be summed,
// since a product would stay at 0 for good; the effective time is summed onto 1; the other values
// here are multiplied onto 1.
TEST_F(RegistryTest, AddFoldsEachRunningValueItsOwnWay) {
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::SkillCooldownTime, 0.5f);  // multiplied
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::SkillCooldownTime, 0.5f);
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::EnhancementSubEnemy, 2.0f);        // multiplied
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::SkillPowerUpEffectiveTime, 2.0f);  // added onto 1
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::Critical, 0.05f);                  // added onto 0
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::Critical, 0.05f);
  GameLogic::PowerUp(E::CompanionSkill, 1, S::Add, C::CompanionCritical, 0.1f);
  // A different executor and id from the lines above: the running value takes the amount without
  // regard to who adds it, giving 1 × 0.5.
  GameLogic::PowerUp(E::SpecialItem, 4, S::Add, C::CompanionsUpgradeCost, 0.5f);
  // 1 × 0.5 × 0.5 = 0.25. Summing onto 1 would give 2.0 instead, so the two ways of folding cannot
  // be confused.
  EXPECT_FLOAT_EQ(St().skillCooldownTimeMagnification, 0.25f);
  EXPECT_FLOAT_EQ(St().enhancementSubEnemyMagnification, 2.0f);
  // 1 + 2 = 3, where multiplying would give 2. The critical value below is 0 + 0.05 + 0.05.
  EXPECT_FLOAT_EQ(St().skillPowerUpEffectiveTimeMagnification, 3.0f);
  EXPECT_FLOAT_EQ(St().criticalMagnification, 0.1f);
  EXPECT_FLOAT_EQ(St().companionCriticalMagnification, 0.1f);
  EXPECT_FLOAT_EQ(F(St().companionsUpgradeCostMagnification), 0.5f);
}

// Nine calls, five warnings. A category that the chosen state cannot handle warns with names, or
// with numbers where the enum has no name. Overwrite of PlanterRelease, None and
// SellReincarnationAccessoryCostDown passes without a word, as does PowerDown of PlanterRelease.
TEST_F(RegistryTest, UnusableRegistrationsWarnWithTheirNamesAndChangeNothing) {
  // Has to exist before the first call below, so that the warnings they log are collected.
  LogCapture log;
  // EnemyHP is a valid category for Overwrite but cannot be added to, so the state decides whether
  // this call is usable.
  GameLogic::PowerUp(E::Costume, 3, S::Add, C::EnemyHP, 2.0f);
  GameLogic::PowerUp(E::Costume, 3, S::Overwrite, C::ReleaseCompanion3, 2.0f);
  // Both the executor and the category lie outside their enums. The message prints them as 99 and
  // 500 and the call returns normally.
  GameLogic::PowerUp(static_cast<E>(99), 4, S::Overwrite, static_cast<C>(500), 2.0f);
  GameLogic::PowerUp(E::Planter, 1, S::Overwrite, C::PlanterRelease, 2.0f);  // silently ignored
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::None, 2.0f);
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::SellReincarnationAccessoryCostDown, 2.0f);
  GameLogic::PowerUp(E::Costume, 1, S::Add, C::PlanterRelease, 2.0f);  // Add knows no such category
  GameLogic::PowerDown(E::Costume, 2, C::ReleaseCompanion1);
  GameLogic::PowerDown(E::Costume, 2, C::PlanterRelease);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Invalid PowerUp. executor:Costume executorId:3 powerupState:Add powerupCategory:EnemyHP",
                "Invalid PowerUp. executor:Costume executorId:3 powerupState:Overwrite "
                "powerupCategory:ReleaseCompanion3",
                "Invalid PowerUp. executor:99 executorId:4 powerupState:Overwrite powerupCategory:500",
                "Invalid PowerUp. executor:Costume executorId:1 powerupState:Add powerupCategory:PlanterRelease",
                "Invalid PowerDown. executor:Costume executorId:2 powerupCategory:ReleaseCompanion1",
            }));
  // The rejected Add named EnemyHP, so this shows that it did not slip into the dictionary by way
  // of the Overwrite path.
  EXPECT_TRUE(St().enemyHPMagnificationDictionary.Empty());
}

// A state that is neither Add nor Overwrite takes the Overwrite path and stores under the key. The
// warning still prints the state as it was given, 7, and not the name of the path it took.
TEST_F(RegistryTest, AnUndefinedStateCountsAsOverwrite) {
  LogCapture log;
  GameLogic::PowerUp(E::Costume, 1, static_cast<S>(7), C::PlayerPower, 2.0f);
  EXPECT_NE(St().playerAttackMagnificationDictionary.Find("Costume_1"), nullptr);
  GameLogic::PowerUp(E::Costume, 1, static_cast<S>(7), C::ReleaseCompanion2, 2.0f);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Invalid PowerUp. executor:Costume executorId:1 powerupState:7 powerupCategory:ReleaseCompanion2"}));
}

// Ties show which rounding is in use. Half to even sends 2.5 to 2 and 3.5 to 4, while half up
// would send 2.5 to 3, as AddMaxMissionCount does. For the percent store 0.125 is exact in binary,
// so × 100 gives a true tie at 12.5 and rounds to the even 12.
TEST_F(RegistryTest, WholeNumberStoresRoundAsTheirCategorySays) {
  struct Case {
    C category;
    float given;
    int stored;
  };
  // Nearest with halves to even; percent the same after × 100; the single values half up.
  for (const Case& c :
       {Case{C::StageSkip, 2.5f, 2}, Case{C::StageSkip, 3.5f, 4}, Case{C::StageSkip, 2.4f, 2},
        Case{C::PhasePointBonus, 0.125f, 12}, Case{C::PhasePointBonus, 0.15f, 15}, Case{C::AddMaxMissionCount, 2.5f, 3},
        Case{C::AddMaxMissionCount, 2.4f, 2}, Case{C::AddDailyBonusGameMoney, 2.5f, 3},
        Case{C::AddDailyBonusAutoTap, 0.5f, 1}, Case{C::AddVipBonus, 1.49f, 1}}) {
    SCOPED_TRACE(ToString(c.category) + " " + std::to_string(c.given));
    // The fixture resets once per test, but this loop runs many rows in one. Without a reset here,
    // AddMaxMissionCount would still hold the 3 of an earlier row, and a later row could read a
    // value it had not written.
    GameLogic::AllReset();
    GameLogic::PowerUp(E::ReincarnationAccessory, 6, S::Overwrite, c.category, c.given);
    // No row expects -1, so a category added to the rows but not to the switch fails instead of
    // passing by chance.
    int stored = -1;
    switch (c.category) {
      case C::StageSkip:
        stored = *St().stageSkipDictionary.Find("ReincarnationAccessory_6");
        break;
      case C::PhasePointBonus:
        stored = *St().phasePointBonusDictionary.Find("ReincarnationAccessory_6");
        break;
      case C::AddMaxMissionCount:
        stored = St().addMaxMissionCount;
        break;
      case C::AddDailyBonusGameMoney:
        stored = St().addDailyBonusGameMoneyMagnification;
        break;
      case C::AddDailyBonusAutoTap:
        stored = St().addDailyBonusAutoTapMagnification;
        break;
      case C::AddVipBonus:
        stored = St().addVipBonusMagnification;
        break;
      default:
        break;
    }
    EXPECT_EQ(stored, c.stored);
  }
}

// Converting a float to an int it does not fit into is undefined in C++, so the amount has to be
// limited before the cast. Both routes to a whole number are covered, the keyed store and the
// single value, and both end at the largest 32-bit int.
TEST_F(RegistryTest, HugeMagnificationsBeyondTheIntRangeSaturate) {
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::StageSkip, InfiniteFloat::CreateInstance(5.0f, 30));
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::AddVipBonus, InfiniteFloat::CreateInstance(5.0f, 60));
  EXPECT_EQ(*St().stageSkipDictionary.Find("Costume_1"), 2147483647);
  EXPECT_EQ(St().addVipBonusMagnification, 2147483647);
}

// These categories have one slot and no executor key. The second writer's 300 replaces the first
// one's 100, and the first amount is not kept anywhere to return to later.
TEST_F(RegistryTest, SharedSingleValuesKeepTheLastWriterAndAnyExecutorClearsThem) {
  GameLogic::PowerUp(E::BonusPresent, 1, S::Overwrite, C::AddDailyBonusPoint, 100.0f);
  GameLogic::PowerUp(E::ReincarnationAccessory, 9, S::Overwrite, C::AddDailyBonusPoint, 300.0f);
  GameLogic::PowerUp(E::BonusPresent, 1, S::Overwrite, C::DoubleVipBonusChance, 0.25f);
  GameLogic::PowerUp(E::Costume, 3, S::Overwrite, C::MissionTimeSaving, 60.0f);
  EXPECT_FLOAT_EQ(F(St().addDailyBonusPointMagnification), 300.0f);
  EXPECT_FLOAT_EQ(GameLogic::DoubleVipBonusChance(), 0.25f);
  // Planter registered none of these, yet its PowerDown sets them back to 0. An executor that
  // withdraws such a category therefore also wipes what another one wrote.
  GameLogic::PowerDown(E::Planter, 1, C::AddDailyBonusPoint);
  GameLogic::PowerDown(E::Planter, 1, C::DoubleVipBonusChance);
  GameLogic::PowerDown(E::Planter, 1, C::MissionTimeSaving);
  EXPECT_FLOAT_EQ(F(St().addDailyBonusPointMagnification), 0.0f);
  EXPECT_FLOAT_EQ(GameLogic::DoubleVipBonusChance(), 0.0f);
  EXPECT_FLOAT_EQ(St().missionTimeSaving, 0.0f);
}

// For CompanionPower the executor id is also the companion's number. Overwrite picks that
// companion's own store and files the amount there under the usual key; Add goes to a separate map
// with one running factor per companion.
TEST_F(RegistryTest, CompanionPowerKeepsPerCompanionStores) {
  for (int id = 1; id <= 5; ++id) {
    GameLogic::PowerUp(E::Enhancement, id, S::Overwrite, C::CompanionPower, 2.0f);
  }
  GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, C::CompanionPower, 1.2f);
  GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, C::CompanionPower, 1.5f);
  // Stops the test when a companion is missing, since the at() calls below throw for an absent
  // key.
  ASSERT_EQ(St().allCompanionAttackMagnificationDictionary.size(), 5u);
  for (int id = 1; id <= 5; ++id) {
    const HugeStore& own = St().allCompanionAttackMagnificationDictionary.at(id);
    EXPECT_EQ(own.Size(), 1u);
    EXPECT_NE(own.Find("Enhancement_" + std::to_string(id)), nullptr);
  }
  // Add was called for companion 2 alone, so the map holds one element: running factors are
  // created on first use, not for all five in advance.
  EXPECT_EQ(St().companionAttackMagnificationDictionary.size(), 1u);
  EXPECT_FLOAT_EQ(F(St().companionAttackMagnificationDictionary.at(2)), 1.2f * 1.5f);
  GameLogic::PowerDown(E::Enhancement, 3, C::CompanionPower);
  // Withdrawing the last entry empties the store of companion 3 but leaves the store in the map,
  // so at(3) still finds it.
  EXPECT_TRUE(St().allCompanionAttackMagnificationDictionary.at(3).Empty());
  GameLogic::PowerDown(E::Enhancement, 9, C::CompanionPower);  // no store for 9: none is made
  // Uses count, which looks up without inserting and without throwing, to show that the PowerDown
  // for companion 9 made no element.
  EXPECT_EQ(St().allCompanionAttackMagnificationDictionary.count(9), 0u);
}

// Registers something in every category, both ways, with every hook and listener in place.
void FillEverything(std::vector<Subscription>& keep) {
  // The category numbers 0 to 78 and 901, cast to the enum below. Some of them cannot be
  // registered and merely warn or do nothing, which is harmless here. A category with a number
  // beyond these must be added by hand, or the reset test will not fill it.
  const std::vector<int> categories = [] {
    std::vector<int> all;
    for (int c = 0; c <= 78; ++c) all.push_back(c);
    all.push_back(901);
    return all;
  }();
  for (int c : categories) {
    // Two Overwrites under different keys and one Add, so dictionaries and running values are both
    // filled. The amounts 3, 1.5 and 2 differ from the start values 0 and 1, which makes anything
    // the reset leaves behind visible.
    GameLogic::PowerUp(E::Costume, 2, S::Overwrite, static_cast<C>(c), 3.0f);
    GameLogic::PowerUp(E::PlayerSkill, 1, S::Overwrite, static_cast<C>(c), 1.5f);
    GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, static_cast<C>(c), 2.0f);
  }
  for (int n = 1; n <= 5; ++n) {
    // The handles go to the caller, so they are still alive when the reset runs. The power of 7
    // differs from the default 0 that the test expects afterwards.
    keep.push_back(GameLogic::SetCompanionPowerFunc(n, [] { return InfiniteFloat::CreateInstance(7.0f, 0); }));
  }
  keep.push_back(GameLogic::OnUpdateSleepingPointUpMagnification().Assign([] {}));
  keep.push_back(GameLogic::OnUpdateSleepingDuringCompanionsPowerUpMagnification().Assign([] {}));
}

// A template because the stores hold different value types: huge numbers, floats and ints. The
// name is printed on failure, as the line reported would be this one for each store.
template <class T>
void ExpectEmpty(const KeyedStore<T>& store, const char* name) {
  EXPECT_TRUE(store.Empty()) << name;
}

// Fills the registry, proves that it is filled, resets it, then checks the stores, the running
// values, the hooks and the listeners in turn. The last part makes new changes and expects
// silence, then drops the old handles beside a new registration.
TEST_F(RegistryTest, AllResetRestoresEveryStartValueAndDropsEveryListener) {
  std::vector<Subscription> keep;
  EventRecorder recorder;
  FillEverything(keep);
  // This and the next check guard against an empty success: if filling did nothing, the checks
  // after the reset would pass without testing anything.
  ASSERT_FALSE(St().stageSkipDictionary.Empty());
  ASSERT_GT(F(GameLogic::PlayerAttackMagnification()), 1.0f);
  // Throws away the events raised while filling, so that an entry found after the reset can come
  // from the reset alone.
  recorder.Take();

  GameLogic::AllReset();
  EXPECT_TRUE(recorder.calls.empty());  // the reset itself raises nothing

  const PowerUpStores& s = St();
// #store turns the member's name into the text shown on failure. Nothing here lists the members
// automatically, so a store added to PowerUpStores needs its own line below to be covered.
#define QV_EXPECT_EMPTY(store) ExpectEmpty(s.store, #store)
  QV_EXPECT_EMPTY(allAttackMagnificationDictionary);
  QV_EXPECT_EMPTY(playerAttackMagnificationDictionary);
  QV_EXPECT_EMPTY(playerUpgradeCostMagnificationDictionary);
  QV_EXPECT_EMPTY(randomShotPowerUpMagnificationDictionary);
  QV_EXPECT_EMPTY(randomShotAttackSpeedMagnificationDictionary);
  QV_EXPECT_EMPTY(longTapConcentratePercentageDictionary);
  QV_EXPECT_EMPTY(longTapBulletSpeedMagnificationDictionary);
  QV_EXPECT_EMPTY(doubleShotPercentageDictionary);
  QV_EXPECT_EMPTY(doubleRandomShotPercentageDictionary);
  QV_EXPECT_EMPTY(criticalDamageMagnificationDictionary);
  QV_EXPECT_EMPTY(allDamageMagnificationDictionary);
  for (const auto& store : s.companionToPlayerPowerMagnificationDictionaries) ExpectEmpty(store, "companionToPlayer");
  QV_EXPECT_EMPTY(skillPowerUpEffectiveTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillPointUpMagnificationDictionary);
  QV_EXPECT_EMPTY(skillMachineGunMagnificationDictionary);
  QV_EXPECT_EMPTY(skillLaserMagnificationDictionary);
  QV_EXPECT_EMPTY(skillCutterMagnificationDictionary);
  QV_EXPECT_EMPTY(skillCriticalUpEffectiveTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillPointUpEffectiveTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillPowerUpCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillPointUpCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillMachineGunCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillLaserCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillCutterCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillCriticalUpCooldownTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(skillRecoveryBonusPercentageDictionary);
  QV_EXPECT_EMPTY(criticalMagnificationDictionary);
  QV_EXPECT_EMPTY(allCompanionsAttackMagnificationDictionary);
  QV_EXPECT_EMPTY(companionsUpgradeCostMagnificationDictionary);
  QV_EXPECT_EMPTY(companionsAttackSpeedMagnificationDictionary);
  for (const auto& store : s.companionAttackSpeedMagnificationDictionaries) ExpectEmpty(store, "companionSpeed");
  QV_EXPECT_EMPTY(sleepingDuringCompanionsPowerUpMagnificationDictionary);
  QV_EXPECT_EMPTY(companionCriticalMagnificationDictionary);
  QV_EXPECT_EMPTY(pointAllMagnificationDictionary);
  QV_EXPECT_EMPTY(pointEnemyMagnificationDictionary);
  QV_EXPECT_EMPTY(pointBossMagnificationDictionary);
  QV_EXPECT_EMPTY(sleepingPointUpMagnificationDictionary);
  QV_EXPECT_EMPTY(bonusEnemyMagnificationDictionary);
  QV_EXPECT_EMPTY(enhancementSubEnemyMagnificationDictionary);
  QV_EXPECT_EMPTY(enemyHPMagnificationDictionary);
  QV_EXPECT_EMPTY(bonusEnemyPointMagnificationDictionary);
  QV_EXPECT_EMPTY(enemyDamagePointMagnificationDictionary);
  QV_EXPECT_EMPTY(enemyDamagePointMiboMagnificationDictionary);
  QV_EXPECT_EMPTY(bossBattleTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(bossSpeedMagnificationDictionary);
  QV_EXPECT_EMPTY(reincarnationPointMagnificationDictionary);
  QV_EXPECT_EMPTY(regularlyBonusIntervalTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(maxComebackBonusTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(comebackBonusMagnificationDictionary);
  QV_EXPECT_EMPTY(bonusImmediatelyEarnPointsMagnificationDictionary);
  QV_EXPECT_EMPTY(bonusEffectiveTimeMagnificationDictionary);
  QV_EXPECT_EMPTY(phasePointBonusDictionary);
  QV_EXPECT_EMPTY(stageSkipDictionary);
  QV_EXPECT_EMPTY(pointAfterReincarnationDictionary);
#undef QV_EXPECT_EMPTY
  // The maps themselves must be empty, not just the stores in them. That is stricter than after a
  // PowerDown, which leaves an empty store behind.
  EXPECT_TRUE(s.companionAttackMagnificationDictionary.empty());
  EXPECT_TRUE(s.allCompanionAttackMagnificationDictionary.empty());

  // A start of 1 is neutral for values used as factors, and 0 stands for no bonus in the two daily
  // bonus amounts.
  struct Running {
    const char* name;
    InfiniteFloat value;
    float start;
  };
  for (const Running& r :
       {Running{"allAttack", s.allAttackMagnification, 1}, Running{"playerAttack", s.playerAttackMagnification, 1},
        Running{"playerUpgradeCost", s.playerUpgradeCostMagnification, 1},
        Running{"criticalDamage", s.criticalDamageMagnification, 1},
        Running{"skillPointUp", s.skillPointUpMagnification, 1},
        Running{"skillMachineGun", s.skillMachineGunMagnification, 1},
        Running{"skillLaser", s.skillLaserMagnification, 1}, Running{"skillCutter", s.skillCutterMagnification, 1},
        Running{"allCompanionsAttack", s.allCompanionsAttackMagnification, 1},
        Running{"companionsUpgradeCost", s.companionsUpgradeCostMagnification, 1},
        Running{"pointAll", s.pointAllMagnification, 1}, Running{"pointEnemy", s.pointEnemyMagnification, 1},
        Running{"pointBoss", s.pointBossMagnification, 1},
        Running{"reincarnationPoint", s.reincarnationPointMagnification, 1},
        Running{"addDailyBonusReincarnationPoint", s.addDailyBonusReincarnationPointMagnification, 0},
        Running{"addDailyBonusPoint", s.addDailyBonusPointMagnification, 0}}) {
    // Value and index are compared separately and exactly, so the stored form itself is checked
    // and not just its reading as a float.
    EXPECT_EQ(r.value.Value(), r.start) << r.name;
    EXPECT_EQ(r.value.Index(), 0) << r.name;
  }
  // These are plain floats and ints, so they cannot join the table above. The effective time
  // starts at 1 although it is summed, while the two critical values start at 0.
  EXPECT_EQ(s.skillPowerUpEffectiveTimeMagnification, 1.0f);
  EXPECT_EQ(s.skillCooldownTimeMagnification, 1.0f);
  EXPECT_EQ(s.criticalMagnification, 0.0f);
  EXPECT_EQ(s.companionCriticalMagnification, 0.0f);
  EXPECT_EQ(s.enhancementSubEnemyMagnification, 1.0f);
  EXPECT_EQ(s.addDailyBonusGameMoneyMagnification, 0);
  EXPECT_EQ(s.addDailyBonusAutoTapMagnification, 0);
  EXPECT_EQ(s.addVipBonusMagnification, 0);
  EXPECT_EQ(s.doubleVipBonusChanceMagnification, 0.0f);
  EXPECT_EQ(s.addMaxMissionCount, 0);
  EXPECT_EQ(s.missionTimeSaving, 0.0f);

  // Hooks back to their defaults, listeners gone: a change now reaches nobody.
  for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(F(GameLogic::GetCompanionPower(n)), 0.0f);
  EXPECT_TRUE(GameLogic::OnUpdateSleepingPointUpMagnification().IsDefault());
  EXPECT_TRUE(GameLogic::OnUpdateSleepingDuringCompanionsPowerUpMagnification().IsDefault());
  EXPECT_FALSE(GameLogic::OnUpdatePlayerAttack().HasSubscribers());
  // Both directions are tried in each category while the recorder and its handles still exist. An
  // event that kept its listener would leave a name in calls, which also covers the events not
  // asked about directly above.
  for (int c = 0; c <= 78; ++c) {
    GameLogic::PowerUp(E::Costume, 1, S::Overwrite, static_cast<C>(c), 2.0f);
    GameLogic::PowerDown(E::Costume, 1, static_cast<C>(c));
  }
  EXPECT_TRUE(recorder.calls.empty());

  // Handles kept from before the reset are inert and do not disturb new registrations.
  Subscription fresh = GameLogic::SetCompanionPowerFunc(1, [] { return InfiniteFloat::CreateInstance(9.0f, 0); });
  // Destroys the old handles, one of which belonged to companion 1, while the new function
  // occupies the same place. The answer must stay 9: a 0 would mean that the old handle had
  // removed its successor.
  keep.clear();
  EXPECT_FLOAT_EQ(F(GameLogic::GetCompanionPower(1)), 9.0f);
}

// Without the reset the rounds would give 1.25, 1.5625 and 1.953125. The set merges equal values,
// so a single element proves that the three rounds agree. 1.25 is exact in binary, which allows
// comparing without a tolerance.
TEST_F(RegistryTest, AddStartsAgainFromOneAfterEachReset) {
  std::set<float> seen;
  for (int round = 0; round < 3; ++round) {
    GameLogic::AllReset();
    GameLogic::PowerUp(E::CompanionSkill, 4, S::Add, C::CriticalDamage, 1.25f);
    seen.insert(F(St().criticalDamageMagnification));
  }
  EXPECT_EQ(seen, (std::set<float>{1.25f}));
}

}  // namespace
}  // namespace qv::testing
