// Which notifications each category raises on Overwrite, Add and PowerDown.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/RegistryTestSupport.h"

namespace qv::testing {
namespace {

using Names = std::vector<std::string>;

// "{f}" stands for the attack-speed factor: 2 after registering 2, 1 after withdrawing it.
const Names kEverySpeed = {"Speed1={f}", "Speed2={f}", "Speed3={f}", "Speed4={f}", "Speed5={f}"};

// What a call with a category leads to. Raises means the category is accepted, even if its event
// list is empty; Warns means one logged warning and no event; Silent means neither.
enum class Outcome { Raises, Warns, Silent };

// The expectations for one category. In add, an empty list and nullopt differ: Critical has an
// empty list, so Add is accepted without any event, while ComebackBonus has nullopt, so Add must
// log a warning.
struct Row {
  C category;
  Outcome overwrite;         // PowerDown behaves alike (same events, same warning)
  Names events;              // raised by Overwrite and PowerDown
  std::optional<Names> add;  // raised by Add; nullopt: Add warns
};

// Fills the expected factor into the names that carry the placeholder: "Speed1={f}" with "2"
// becomes "Speed1=2". Names without it pass unchanged. The loop variable is a copy, so the table
// row stays intact and can be filled again with "1" for the withdrawal.
Names WithFactor(const Names& names, const std::string& factor) {
  Names out;
  for (std::string name : names) {
    if (auto at = name.find("{f}"); at != std::string::npos) name.replace(at, 3, factor);
    out.push_back(name);
  }
  return out;
}

// Builds the expectation table. The order of names within a row matters, because the recorded
// events are compared as a sequence. "Action3" for CompanionPower fits only because the test
// registers with id 3, which that category reads as the companion's number.
std::vector<Row> Rows() {
  const Names none;
  const Names cooldown = {"SkillCooldownTime"};
  std::vector<Row> rows = {
      {C::None, Outcome::Silent, none, std::nullopt},
      {C::AllPower, Outcome::Raises, {"PlayerAttack", "CompanionsAttack"}, Names{"PlayerAttack", "CompanionsAttack"}},
      {C::PlayerPower, Outcome::Raises, {"PlayerAttack"}, Names{"PlayerAttack"}},
      {C::CompanionsPower, Outcome::Raises, {"CompanionsAttack"}, Names{"CompanionsAttack"}},
      {C::CompanionPower, Outcome::Raises, {"Action3"}, Names{"Action3"}},
      {C::Critical, Outcome::Raises, none, none},
      {C::PlayerUpgradeCost, Outcome::Raises, {"PlayerUpgradeCost"}, Names{"PlayerUpgradeCost"}},
      {C::CompanionsUpgradeCost, Outcome::Raises, {"CompanionsUpgradeCost"}, Names{"CompanionsUpgradeCost"}},
      {C::AllPoint, Outcome::Raises, none, none},
      {C::EnemyPoint, Outcome::Raises, none, none},
      {C::BossPoint, Outcome::Raises, none, none},
      {C::SkillCooldownTime, Outcome::Raises, cooldown, cooldown},
      {C::ReincarnationPoint, Outcome::Raises, none, none},
      {C::CompanionsAttackSpeed, Outcome::Raises, kEverySpeed, std::nullopt},
      {C::MaxComebackBonusTime, Outcome::Raises, none, std::nullopt},
      {C::ComebackBonus, Outcome::Raises, none, std::nullopt},
      {C::SkillPowerUpEffectiveTime,
       Outcome::Raises,
       {"SkillPowerUpEffectiveTime"},
       Names{"SkillPowerUpEffectiveTime"}},
      {C::SkillPowerUpCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SkillPointUp, Outcome::Raises, {"SkillPointUp"}, Names{"SkillPointUp"}},
      {C::SkillPointUpCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SkillMachineGun, Outcome::Raises, {"SkillMachineGun"}, Names{"SkillMachineGun"}},
      {C::SkillMachineGunCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SkillLaser, Outcome::Raises, {"SkillLaser"}, Names{"SkillLaser"}},
      {C::SkillLaserCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SkillCutter, Outcome::Raises, {"SkillCutter"}, Names{"SkillCutter"}},
      {C::SkillCutterCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SkillCriticalUpEffectiveTime, Outcome::Raises, {"SkillCriticalUpEffectiveTime"}, std::nullopt},
      {C::SkillCriticalUpCooldownTime, Outcome::Raises, cooldown, std::nullopt},
      {C::SleepingDuringCompanionsPowerUp, Outcome::Raises, {"SleepDuringCompanions"}, std::nullopt},
      {C::CriticalDamage, Outcome::Raises, none, none},
      {C::EnhancementSubEnemy, Outcome::Raises, none, none},
      {C::SkillPointUpEffectiveTime, Outcome::Raises, {"SkillPointUpEffectiveTime"}, std::nullopt},
      {C::SellReincarnationAccessoryCostDown, Outcome::Silent, none, std::nullopt},
      {C::SleepingPointUp, Outcome::Raises, {"SleepPoint"}, std::nullopt},
      {C::CompanionCritical, Outcome::Raises, none, none},
      {C::PlanterRelease, Outcome::Silent, none, std::nullopt},
      {static_cast<C>(79), Outcome::Warns, none, std::nullopt},
  };
  // Keyed or single-value categories that raise nothing and have no Add.
  for (C quiet : {C::BossBattleTime,
                  C::BonusEnemy,
                  C::BonusEnemyPoint,
                  C::StageSkip,
                  C::BonusImmediatelyEarnPoints,
                  C::BonusEffectiveTime,
                  C::RandomShotPowerUp,
                  C::EnemyDamagePoint,
                  C::PointAfterReincarnation,
                  C::EnemyHP,
                  C::AddDailyBonusGameMoney,
                  C::AddDailyBonusReincarnationPoint,
                  C::AddDailyBonusPoint,
                  C::AddDailyBonusAutoTap,
                  C::AddVipBonus,
                  C::RandomShotAttackSpeed,
                  C::DoubleVipBonusChance,
                  C::AddMaxMissionCount,
                  C::MissionTimeSaving,
                  C::RegularlyBonusIntervalTime,
                  C::DoubleShot,
                  C::DoubleRandomShot,
                  C::PhasePointBonus,
                  C::EnemyDamagePointMibo,
                  C::LongTapConcentrate,
                  C::LongTapBulletSpeed,
                  C::SkillRecoveryBonus,
                  C::BossSpeed,
                  C::AllDamage}) {
    // Raises with an empty list: the entry is accepted without a warning, and no listener hears of
    // it.
    rows.push_back({quiet, Outcome::Raises, none, std::nullopt});
  }
  // These rows are reached by number, so they depend on the enum's values: 46 to 50, 57 to 61 and
  // 73 to 77 must each remain a consecutive run for companions 1 to 5. Inserting a category in
  // between would make the rows describe other ones.
  for (int n = 1; n <= 5; ++n) {
    rows.push_back({static_cast<C>(45 + n), Outcome::Warns, none, std::nullopt});  // ReleaseCompanion1 to 5
    // Each of these reaches one companion's speed event only, unlike CompanionsAttackSpeed, which
    // raises all five.
    rows.push_back({static_cast<C>(56 + n), Outcome::Raises, {"Speed" + std::to_string(n) + "={f}"}, std::nullopt});
    // A companion's share flows into the hero's attack, so the hero is notified and not the
    // companion.
    rows.push_back(
        {static_cast<C>(72 + n), Outcome::Raises, {"PlayerAttack"}, std::nullopt});  // CompanionNToPlayerPower
  }
  return rows;
}

TEST_F(RegistryTest, EveryCategoryRaisesExactlyItsEvents) {
  const std::vector<Row> rows = Rows();
  // The single rows, the quiet list and the three rows per companion add up to 37 + 29 + 15 = 81.
  // A new category needs a row here and a higher count.
  EXPECT_EQ(rows.size(), 81u);  // every category once, plus one undefined value
  for (const Row& row : rows) {
    // Puts the category's name into each failure message; otherwise a failing row could not be
    // told from the others.
    SCOPED_TRACE(ToString(row.category));
    // Clears what the previous row left behind, above all the running values from Add, which
    // PowerDown does not withdraw. The recorder and the log capture are created anew for each row,
    // so their contents start empty as well.
    GameLogic::AllReset();
    EventRecorder recorder;
    LogCapture log;

    GameLogic::PowerUp(E::Costume, 3, S::Overwrite, row.category, 2.0f);
    // Take also empties the recorder, so each comparison covers just the call before it.
    EXPECT_EQ(recorder.Take(), row.overwrite == Outcome::Raises ? WithFactor(row.events, "2") : Names{});
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), row.overwrite == Outcome::Warns ? 1u : 0u);

    // Withdraws the entry just made, under the same executor, id and category. With no entry left
    // the speed factor is back at 1.
    GameLogic::PowerDown(E::Costume, 3, row.category);
    EXPECT_EQ(recorder.Take(), row.overwrite == Outcome::Raises ? WithFactor(row.events, "1") : Names{});
    // The log was not cleared since the registration, so a category that warns both times has two
    // warnings by now.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), row.overwrite == Outcome::Warns ? 2u : 0u);

    // From here the count starts at zero again, and Add is judged by its own warning.
    log.Clear();
    GameLogic::PowerUp(E::CompanionSkill, 3, S::Add, row.category, 2.0f);
    // Add has its own set of supported categories. None, for instance, passes silently on
    // Overwrite but is warned about here.
    if (row.add) {
      EXPECT_EQ(recorder.Take(), *row.add);
      EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    } else {
      EXPECT_EQ(recorder.Take(), Names{});
      EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    }
  }
}

TEST_F(RegistryTest, SubscribingOrAssigningRaisesNothing) {
  EventRecorder recorder;  // subscribes to everything, assigns both sleep actions and five refresh actions
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(RegistryTest, SleepActionsRunOnWithdrawalOnlyWhenAnEntryWasThere) {
  EventRecorder recorder;
  GameLogic::PowerDown(E::Player, 1, C::SleepingPointUp);
  GameLogic::PowerDown(E::Player, 1, C::SleepingDuringCompanionsPowerUp);
  // Nothing was registered, so there is nothing to withdraw and the sleep actions stay quiet. Most
  // listeners are treated differently, as the test on unknown keys shows.
  EXPECT_EQ(recorder.Take(), Names{});
  GameLogic::PowerUp(E::Player, 1, S::Overwrite, C::SleepingPointUp, 2.0f);
  GameLogic::PowerUp(E::Player, 1, S::Overwrite, C::SleepingPointUp, 3.0f);  // raised again on overwrite
  GameLogic::PowerDown(E::Player, 1, C::SleepingPointUp);
  GameLogic::PowerDown(E::Player, 1, C::SleepingPointUp);
  // Four calls give three events: two registrations and the first withdrawal. The second
  // withdrawal finds no entry.
  EXPECT_EQ(recorder.Take(), (Names{"SleepPoint", "SleepPoint", "SleepPoint"}));
}

TEST_F(RegistryTest, WithdrawingAnUnknownKeyStillRaisesTheCategoryEvents) {
  EventRecorder recorder;
  GameLogic::PowerDown(E::Costume, 77, C::AllPower);
  GameLogic::PowerDown(E::Enhancement, 4, C::CompanionPower);  // companion 4 never registered anything
  // For these categories a withdrawal raises the events without looking whether an entry existed,
  // so listeners must cope with a notification after which nothing has changed. For CompanionPower
  // the id picks the action, here that of companion 4.
  EXPECT_EQ(recorder.Take(), (Names{"PlayerAttack", "CompanionsAttack", "Action4"}));
}

TEST_F(RegistryTest, CompanionActionRunsOnlyWhenRegisteredForThatId) {
  std::vector<int> calls;
  // The handles are declared after the vector that their actions write to, so they are destroyed
  // first and no action can outlive it.
  Subscription two = GameLogic::SetUpdateCompanionPowerMagnificationAction(2, [&] { calls.push_back(2); });
  Subscription other = GameLogic::SetUpdateCompanionPowerMagnificationAction(17, [&] { calls.push_back(17); });
  GameLogic::PowerUp(E::Enhancement, 1, S::Overwrite, C::CompanionPower, 2.0f);
  GameLogic::PowerUp(E::CompanionSkill, 2, S::Add, C::CompanionPower, 1.5f);
  GameLogic::PowerUp(E::Enhancement, 17, S::Overwrite, C::CompanionPower, 2.0f);  // any id is accepted
  // A replacement takes over; the earlier action is not called again.
  Subscription replaced = GameLogic::SetUpdateCompanionPowerMagnificationAction(2, [&] { calls.push_back(-2); });
  GameLogic::PowerDown(E::Enhancement, 2, C::CompanionPower);
  // A handle withdraws just the action it was given for. If it cleared whatever is set for
  // companion 2, the next PowerDown would add no further -2.
  two.Reset();  // replaced meanwhile: withdrawing the old handle keeps the new action
  GameLogic::PowerDown(E::Enhancement, 2, C::CompanionPower);
  replaced.Reset();
  GameLogic::PowerDown(E::Enhancement, 2, C::CompanionPower);
  // Id 1 has no action and adds nothing, ids 2 and 17 add one entry each, the replacement adds -2
  // before and after the old handle is reset, and the last PowerDown finds no action.
  EXPECT_EQ(calls, (std::vector<int>{2, 17, -2, -2}));
}

TEST_F(RegistryTest, AttackSpeedEventsCarryEachCompanionsFactor) {
  // Companions 1 and 3 listen, 2 has its own entry but no listener.
  std::vector<std::string> calls;
  Subscription one = GameLogic::OnUpdateCompanion1AttackSpeedMagnification().Subscribe(
      [&](float f) { calls.push_back("1:" + std::to_string(f)); });
  Subscription three = GameLogic::OnUpdateCompanion3AttackSpeedMagnification().Subscribe(
      [&](float f) { calls.push_back("3:" + std::to_string(f)); });
  GameLogic::PowerUp(E::Costume, 8, S::Overwrite, C::CompanionAttackSpeed2, 0.8f);
  GameLogic::PowerUp(E::Costume, 8, S::Overwrite, C::CompanionAttackSpeed3, 0.5f);
  // Companion 2's change is heard by nobody, as each companion has an event of its own.
  EXPECT_EQ(calls, (std::vector<std::string>{"3:" + std::to_string(0.5f)}));
  calls.clear();

  GameLogic::PowerUp(E::BonusPresent, 1, S::Overwrite, C::CompanionsAttackSpeed, -0.5f);  // stored as 0.5
  // The event carries the effective factor, shared times own. Companion 1 has no entry of its own
  // and gets 0.5 × 1; companion 3 gets 0.5 × 0.5 = 0.25.
  EXPECT_EQ(calls, (std::vector<std::string>{"1:" + std::to_string(0.5f), "3:" + std::to_string(0.5f * 0.5f)}));
  // The getter combines the factors whether or not anyone listens.
  EXPECT_FLOAT_EQ(GameLogic::Companion2AttackSpeedMagnification(), 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(GameLogic::Companion3AttackSpeedMagnification(), 0.25f);
}

TEST_F(RegistryTest, ListenersMayReenterTheRegistryWhileAnEventIsRaised) {
  // The hero's sleep action registers its own entry at once, as it does in play.
  Subscription sleep = GameLogic::OnUpdateSleepingDuringCompanionsPowerUpMagnification().Assign([] {
    GameLogic::PowerUp(E::Player, 1, S::Overwrite, C::CompanionsPower,
                       GameLogic::SleepingDuringCompanionsPowerUpMagnification());
  });
  std::vector<float> seen;
  Subscription companions = GameLogic::OnUpdateCompanionsAttack().Subscribe(
      [&] { seen.push_back(F(GameLogic::CompanionAttackMagnification(1))); });
  GameLogic::PowerUp(E::Costume, 4, S::Overwrite, C::SleepingDuringCompanionsPowerUp, 3.0f);
  // The companions are notified once, by the inner registration, since the outer category raises
  // just the sleep action. They already see the factor of 3.
  EXPECT_EQ(seen, (std::vector<float>{3.0f}));

  // A listener that subscribes another one and drops itself mid-raise.
  std::vector<std::string> calls;
  Subscription late;
  // An optional lets the listener destroy its own handle from inside its call. The reset comes
  // last in the lambda, so nothing captured is used after it.
  std::optional<Subscription> once;
  once = GameLogic::OnUpdatePlayerAttack().Subscribe([&] {
    calls.push_back("once");
    // Kept in a variable outside the lambda; a local handle would end the subscription as soon as
    // the lambda returned.
    late = GameLogic::OnUpdatePlayerAttack().Subscribe([&] { calls.push_back("late"); });
    once.reset();
  });
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::PlayerPower, 2.0f);
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::PlayerPower, 3.0f);
  // The listener added during the first raise is not called in that raise. It runs in the second,
  // by which time the first listener is gone.
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "late"}));
}

TEST_F(RegistryTest, DestroyedListenersAreNotCalled) {
  int calls = 0;
  {
    // Covers the three kinds of registration: a subscribed event, a single assigned action and a
    // power function. All three end with the block, and the calls after it would otherwise count
    // up.
    Subscription attack = GameLogic::OnUpdatePlayerAttack().Subscribe([&] { ++calls; });
    Subscription sleep = GameLogic::OnUpdateSleepingPointUpMagnification().Assign([&] { ++calls; });
    Subscription power = GameLogic::SetCompanionPowerFunc(1, [&] {
      ++calls;
      return InfiniteFloat::One();
    });
  }
  GameLogic::PowerUp(E::Costume, 1, S::Overwrite, C::PlayerPower, 2.0f);
  GameLogic::PowerUp(E::Player, 1, S::Overwrite, C::SleepingPointUp, 2.0f);
  // With its function withdrawn, companion 1's power is zero again and not the One that the
  // function returned.
  EXPECT_FLOAT_EQ(F(GameLogic::GetCompanionPower(1)), 0.0f);
  EXPECT_EQ(calls, 0);
  // The slot is back in the state it has when no action is assigned.
  EXPECT_TRUE(GameLogic::OnUpdateSleepingPointUpMagnification().IsDefault());
}

}  // namespace
}  // namespace qv::testing
