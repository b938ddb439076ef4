/*
 * Keeps the game's power-up multipliers and bonuses in one process-wide registry and tells
 * listeners when they change. A call to PowerUp or PowerDown looks up a rule for its category,
 * applies that rule to the shared stores and then raises the events the rule names, so listeners
 * read values that are already up to date. Add folds a factor into a running value that belongs to
 * no executor, while Overwrite files an entry under a key made from executor and id, or sets one
 * shared value. PowerDown withdraws what Overwrite put there and leaves the running values alone,
 * which go back to their start only through AllReset. The free functions at the end forward to the
 * single registry object.
 */
#include "rules/PowerUpRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/extensions/ActionExtensions.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"

namespace qv::GameLogic {
namespace {

using C = PowerUpCategory;

// Float to int with the registry's two roundings, held at the 32-bit limits (0 for not-a-number).
int SaturateToInt(float value) {
  // Not-a-number has to be caught first, because it fails both comparisons below and would reach
  // the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The limit is written as 2 to the power 31 because the largest int, 2147483647, has no exact
  // float. The largest float below the limit is 2147483520, which still casts correctly.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  // The lowest int is exactly representable as a float, so a value equal to the limit gives the
  // same result here as the cast would.
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(float value) {
  // nearbyint follows the current floating-point rounding mode, and halves go to the even
  // neighbour under the default one. Infinities skip it and end at the int limits, and
  // not-a-number becomes 0.
  return std::isfinite(value) ? SaturateToInt(std::nearbyint(value)) : SaturateToInt(value);
}
// Plus one half, cut toward zero (2.5 -> 3, 2.4 -> 2).
int RoundHalfUp(float value) { return SaturateToInt(value + 0.5f); }

// Which events a change of a category raises, in this order.
enum EventBits : std::uint32_t {
  // The raising order comes from the sequence of tests in Raise and not from the bit values, so a
  // new bit also needs its own test there, placed where it should fire.
  kNoEvent = 0,
  kPlayerAttack = 1u << 0,
  kCompanionsAttack = 1u << 1,
  kPlayerUpgradeCost = 1u << 2,
  kCompanionsUpgradeCost = 1u << 3,
  kSkillPowerUpEffectiveTime = 1u << 4,
  kSkillPointUp = 1u << 5,
  kSkillMachineGun = 1u << 6,
  kSkillLaser = 1u << 7,
  kSkillCutter = 1u << 8,
  kSkillCriticalUpEffectiveTime = 1u << 9,
  kSkillPointUpEffectiveTime = 1u << 10,
  kSkillCooldownTime = 1u << 11,
  kEveryCompanionSpeed = 1u << 12,  // every companion whose speed event has subscribers
  kOneCompanionSpeed = 1u << 13,    // the companion of the category (CompanionAttackSpeed1 to 5)
  kCompanionAction = 1u << 14,      // the refresh action of the companion id
  kSleepDuringCompanions = 1u << 15,
  kSleepPoint = 1u << 16,
};

// What PowerUp with Add does to a category.
enum class AddOp : std::uint8_t { Invalid, MultiplyHuge, MultiplyFloat, AddFloat, MultiplyCompanion };

// Where PowerUp with Overwrite puts the entry, and how PowerDown withdraws it.
enum class PutOp : std::uint8_t {
  // Also the default of a Rule, so a row that names no store ends in a warning and not in a write
  // through a null pointer.
  Invalid,          // warning
  // Covers Overwrite and PowerDown. Add looks at its own operation, so an ignored category still
  // gives a warning when it is used with Add.
  Ignore,           // silently nothing
  Huge,             // entry = m
  Float,            // entry = m as float
  IntNearest,       // entry = m as float, rounded half to even
  IntPercent,       // entry = m as float × 100, rounded half to even
  CompanionOwn,     // entry = m in the companion's own store
  SingleIntHalfUp,  // shared value = m as float + 0.5, cut toward zero; PowerDown sets 0
  SingleHuge,       // shared value = m; PowerDown sets Zero
  SingleFloat,      // shared value = m as float; PowerDown sets 0
};

// What one category does, built anew for each call. The pointers aim into the registry's own
// stores, and only those that match add and put are set. The Apply methods follow them without a
// null check, so operation and pointer must always be set as a pair.
struct Rule {
  // The Add half: addHuge goes with MultiplyHuge, and addFloat with MultiplyFloat and AddFloat.
  // MultiplyCompanion needs neither, as its target depends on the executor id.
  AddOp add = AddOp::Invalid;
  InfiniteFloat* addHuge = nullptr;
  float* addFloat = nullptr;

  // The Overwrite and PowerDown half, where put decides which one of the six pointers below is
  // followed.
  PutOp put = PutOp::Invalid;
  HugeStore* hugeStore = nullptr;
  FloatStore* floatStore = nullptr;
  IntStore* intStore = nullptr;
  int* singleInt = nullptr;
  InfiniteFloat* singleHuge = nullptr;
  float* singleFloat = nullptr;

  // Shared by both halves: Add, Overwrite and PowerDown of a category raise from the same set.
  std::uint32_t events = kNoEvent;
};

// Builders that keep the category table below one line per row.
Rule Put(HugeStore& store, std::uint32_t events = kNoEvent) {
  Rule rule;
  rule.put = PutOp::Huge;
  rule.hugeStore = &store;
  rule.events = events;
  return rule;
}
// The overload is picked by the type of the store, so a table row cannot pair a float store with
// the operation for huge values.
Rule Put(FloatStore& store, std::uint32_t events = kNoEvent) {
  Rule rule;
  rule.put = PutOp::Float;
  rule.floatStore = &store;
  rule.events = events;
  return rule;
}
// Takes the operation as an argument because two roundings share the int store type. Only
// IntNearest and IntPercent fit here.
Rule PutInt(PutOp op, IntStore& store) {
  Rule rule;
  rule.put = op;
  rule.intStore = &store;
  return rule;
}
// The Single overloads bind to a non-const reference, so the field's exact type selects the
// operation, and an int field cannot slip into the float version. They set no events and no Add
// operation.
Rule Single(int& value) {
  Rule rule;
  rule.put = PutOp::SingleIntHalfUp;
  rule.singleInt = &value;
  return rule;
}
Rule Single(InfiniteFloat& value) {
  Rule rule;
  rule.put = PutOp::SingleHuge;
  rule.singleHuge = &value;
  return rule;
}
Rule Single(float& value) {
  Rule rule;
  rule.put = PutOp::SingleFloat;
  rule.singleFloat = &value;
  return rule;
}
// Adds the Add half to a finished Overwrite rule and keeps its store and events. This overload
// must be given MultiplyHuge, because ApplyAdd follows addHuge for that operation alone.
Rule With(Rule rule, AddOp op, InfiniteFloat& running) {
  rule.add = op;
  rule.addHuge = &running;
  return rule;
}
// The counterpart for float running values, to be used with MultiplyFloat or AddFloat.
Rule With(Rule rule, AddOp op, float& running) {
  rule.add = op;
  rule.addFloat = &running;
  return rule;
}
// For rows without a pointer: Ignore, Invalid and CompanionOwn. Any other operation would leave
// ApplyOverwrite with a null pointer.
Rule Only(PutOp op) {
  Rule rule;
  rule.put = op;
  return rule;
}

// Owns the values, the events and the callbacks, and is reached through Instance alone. Outside
// code can read the stores through a const reference but changes them only by way of PowerUp,
// PowerDown and AllReset.
class PowerUpRegistry {
 public:
  // Every slot is filled here because GetCompanionPower calls through the pointer without checking
  // it. Until a function is assigned, a companion's power is the default, Zero.
  PowerUpRegistry() {
    for (auto& func : powerFuncs_) func = std::make_unique<CallbackSlot<InfiniteFloat()>>(&GetDefaultCompanionPower);
  }

  // Built on first use, which avoids depending on the initialisation order of other static
  // objects. C++ guarantees a single construction even with several threads, but the methods
  // themselves take no lock.
  static PowerUpRegistry& Instance() {
    static PowerUpRegistry registry;
    return registry;
  }

  const PowerUpStores& Stores() const { return s_; }

  void PowerUp(PowerUpExecutor executor, int executorId, PowerUpState state, PowerUpCategory category,
               InfiniteFloat magnification) {
    // A negative magnification is read as a reduction from one: -0.2 becomes 0.8, so multiplying
    // by it takes away a fifth. This happens before the rule is looked up and thus holds for Add
    // and Overwrite alike. The parameter is a copy, so the caller's value stays as it was.
    if (magnification < 0.0f) magnification = magnification + 1.0f;
    const Rule rule = RuleFor(category);
    if (state == PowerUpState::Add) {
      // Leaves before anything is changed or raised. Categories whose row has no With, such as
      // BossSpeed, end here when used with Add.
      if (rule.add == AddOp::Invalid) return WarnPowerUp(executor, executorId, state, category);
      // The executor itself plays no part in Add. Its id matters only for CompanionPower, where it
      // picks the companion.
      ApplyAdd(rule, executorId, magnification);
      Raise(rule.events, category, executorId);
      return;
    }
    // Every other state value counts as Overwrite.
    if (rule.put == PutOp::Ignore) return;
    if (rule.put == PutOp::Invalid) return WarnPowerUp(executor, executorId, state, category);
    // The store is written before the events go out, because listeners called from Raise may read
    // the new values through Stores.
    ApplyOverwrite(rule, executor, executorId, magnification);
    Raise(rule.events, category, executorId);
  }

  void PowerDown(PowerUpExecutor executor, int executorId, PowerUpCategory category) {
    // The same row that stored the entry also finds it again, so changing a category's store in
    // the table changes both directions together.
    const Rule rule = RuleFor(category);
    if (rule.put == PutOp::Ignore) return;
    if (rule.put == PutOp::Invalid) {
      platform::Log::Warning(
          std::string_view(platform::Format("Invalid PowerDown. executor:{0} executorId:{1} powerupCategory:{2}",
                                            ToString(executor), executorId, ToString(category))));
      return;
    }
    // Removal comes before raising, so that a product computed in Raise no longer contains the
    // withdrawn entry.
    const bool removed = ApplyRemove(rule, executor, executorId);
    // Works on a copy of the mask. The other events are raised even if the executor had no entry,
    // so their listeners must cope with a call after which nothing has changed.
    std::uint32_t events = rule.events;
    // The sleep actions run only when an entry was really withdrawn.
    if (!removed) events &= ~(kSleepDuringCompanions | kSleepPoint);
    Raise(events, category, executorId);
  }

  // The start state again, in the fixed order of the reset steps; nothing is raised.
  void AllReset() {
    // Besides the values, the steps clear the events and put the callbacks back to their defaults,
    // so listeners have to be attached again after a reset. A new store or event must be added to
    // one of these steps or its state carries over.
    AllResetAttackMagnifications();
    s_.doubleShotPercentageDictionary.Clear();
    s_.doubleRandomShotPercentageDictionary.Clear();
    AllResetCompanion();
    ResetSkill();
    ResetSkillCooldownTime();
    ResetCritical();
    AllResetUpgradeCostMagnifications();
    ResetEnemyMagnifications();
    AllResetPointMagnifications();
    ResetBonusMagnifications();
    s_.addMaxMissionCount = 0;
    s_.missionTimeSaving = 0.0f;
    s_.phasePointBonusDictionary.Clear();
    s_.stageSkipDictionary.Clear();
    s_.pointAfterReincarnationDictionary.Clear();
  }

  // These members are public because the free functions at the end hand out references to them.
  // They live as long as the registry, and a reset clears them in place, so such references stay
  // valid.
  UpdateParameterEvent onUpdatePlayerAttack;
  UpdateParameterEvent onUpdatePlayerUpgradeCost;
  UpdateParameterEvent onUpdateSkillPowerUpEffectiveTime;
  UpdateParameterEvent onUpdateSkillPointUp;
  UpdateParameterEvent onUpdateSkillMachineGun;
  UpdateParameterEvent onUpdateSkillLaser;
  UpdateParameterEvent onUpdateSkillCutter;
  UpdateParameterEvent onUpdateSkillCriticalUpEffectiveTime;
  UpdateParameterEvent onUpdateSkillPointUpEffectiveTime;
  UpdateParameterEvent onUpdateSkillCooldownTime;
  UpdateParameterEvent onUpdateCompanionsAttack;
  UpdateParameterEvent onUpdateCompanionsUpgradeCost;
  // Index 0 belongs to companion 1. Unlike the parameter events these carry a float, the product
  // of the shared and the companion's own attack speed entries.
  std::array<UpdateCompanionsAttackSpeedEvent, 5> onUpdateCompanionAttackSpeed;
  // This slot and the next start with an empty action, which lets Raise call them without asking
  // whether something was assigned.
  CallbackSlot<void()> onUpdateSleepingDuringCompanionsPowerUpMagnification{ActionExtensions::EmptyAction};
  CallbackSlot<void()> onUpdateSleepingPointUpMagnification{ActionExtensions::EmptyAction};

  Subscription SetCompanionPowerFunc(int id, CompanionPowerFunc func) {
    // An id outside 1 to 5 gives back an empty Subscription and drops the function. Without the
    // check, id 0 would turn into a huge index.
    if (id < 1 || id > 5) return {};
    return powerFuncs_[static_cast<std::size_t>(id - 1)]->Assign(std::move(func));
  }

  // The id is matched with the executorId of a CompanionPower change. Unlike
  // SetCompanionPowerFunc, there is no range check: a slot is created for whatever id is first
  // seen.
  Subscription SetUpdateCompanionPowerMagnificationAction(int id, std::function<void()> action) {
    auto& slot = updateCompanionPowerActionDictionary_[id];
    // The map access above inserts a null pointer for a new id, so it has to be filled before
    // Assign goes through it. A later call for the same id reuses the slot.
    if (!slot) slot = std::make_unique<CallbackSlot<void()>>(ActionExtensions::EmptyAction);
    return slot->Assign(std::move(action));
  }

  // Falls back to the default power for a number outside 1 to 5 and does not throw, in contrast to
  // OnUpdateCompanionAttackSpeedMagnification.
  InfiniteFloat GetCompanionPower(int companionNumber) const {
    if (companionNumber < 1 || companionNumber > 5) return GetDefaultCompanionPower();
    return (*powerFuncs_[static_cast<std::size_t>(companionNumber - 1)])();
  }

 private:
  // One row per category: how Add folds in, where Overwrite stores, what is raised.
  Rule RuleFor(PowerUpCategory category) {
    // Short names keep the rows readable. A row with With supports Add and Overwrite; a row with
    // Put or Single alone supports Overwrite and makes Add warn.
    constexpr AddOp kMul = AddOp::MultiplyHuge;
    constexpr AddOp kMulF = AddOp::MultiplyFloat;
    constexpr AddOp kAddF = AddOp::AddFloat;
    // There is no default label, so a compiler that checks enum switches can point out a category
    // without a row. Values outside the enum fall through to the last return.
    switch (category) {
      // Overwrite and PowerDown pass silently, but Add warns, because Only leaves the Add
      // operation at Invalid.
      case C::None:
        return Only(PutOp::Ignore);
      case C::AllPower:
        return With(Put(s_.allAttackMagnificationDictionary, kPlayerAttack | kCompanionsAttack), kMul,
                    s_.allAttackMagnification);
      case C::PlayerPower:
        return With(Put(s_.playerAttackMagnificationDictionary, kPlayerAttack), kMul, s_.playerAttackMagnification);
      case C::CompanionsPower:
        return With(Put(s_.allCompanionsAttackMagnificationDictionary, kCompanionsAttack), kMul,
                    s_.allCompanionsAttackMagnification);
      // No store is named here because it depends on the executor id, which this function does not
      // get. Add and Overwrite use two different maps for it: one running product per companion,
      // and one store of entries per companion.
      case C::CompanionPower: {
        Rule rule = Only(PutOp::CompanionOwn);
        rule.add = AddOp::MultiplyCompanion;
        rule.events = kCompanionAction;
        return rule;
      }
      // Add sums here: starting from 0, adding 0.1 and then 0.2 gives about 0.3. The row raises
      // nothing, so readers have to fetch the value when they need it.
      case C::Critical:
        return With(Put(s_.criticalMagnificationDictionary), kAddF, s_.criticalMagnification);
      case C::PlayerUpgradeCost:
        return With(Put(s_.playerUpgradeCostMagnificationDictionary, kPlayerUpgradeCost), kMul,
                    s_.playerUpgradeCostMagnification);
      case C::CompanionsUpgradeCost:
        return With(Put(s_.companionsUpgradeCostMagnificationDictionary, kCompanionsUpgradeCost), kMul,
                    s_.companionsUpgradeCostMagnification);
      case C::AllPoint:
        return With(Put(s_.pointAllMagnificationDictionary), kMul, s_.pointAllMagnification);
      case C::EnemyPoint:
        return With(Put(s_.pointEnemyMagnificationDictionary), kMul, s_.pointEnemyMagnification);
      case C::BossPoint:
        return With(Put(s_.pointBossMagnificationDictionary), kMul, s_.pointBossMagnification);
      // The general cooldown and the six cooldowns of single skills each have their own store but
      // raise the same event, so its listeners cannot tell from it which one changed.
      case C::SkillCooldownTime:
        return With(Put(s_.skillCooldownTimeMagnificationDictionary, kSkillCooldownTime), kMulF,
                    s_.skillCooldownTimeMagnification);
      case C::ReincarnationPoint:
        return With(Put(s_.reincarnationPointMagnificationDictionary), kMul, s_.reincarnationPointMagnification);
      // The shared speed enters every companion's total, so a change here has to reach all five
      // speed events and not just one.
      case C::CompanionsAttackSpeed:
        return Put(s_.companionsAttackSpeedMagnificationDictionary, kEveryCompanionSpeed);
      case C::MaxComebackBonusTime:
        return Put(s_.maxComebackBonusTimeMagnificationDictionary);
      case C::ComebackBonus:
        return Put(s_.comebackBonusMagnificationDictionary);
      case C::SkillPowerUpEffectiveTime:
        return With(Put(s_.skillPowerUpEffectiveTimeMagnificationDictionary, kSkillPowerUpEffectiveTime), kAddF,
                    s_.skillPowerUpEffectiveTimeMagnification);
      case C::SkillPowerUpCooldownTime:
        return Put(s_.skillPowerUpCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::SkillPointUp:
        return With(Put(s_.skillPointUpMagnificationDictionary, kSkillPointUp), kMul, s_.skillPointUpMagnification);
      case C::SkillPointUpCooldownTime:
        return Put(s_.skillPointUpCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::SkillMachineGun:
        return With(Put(s_.skillMachineGunMagnificationDictionary, kSkillMachineGun), kMul,
                    s_.skillMachineGunMagnification);
      case C::SkillMachineGunCooldownTime:
        return Put(s_.skillMachineGunCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::SkillLaser:
        return With(Put(s_.skillLaserMagnificationDictionary, kSkillLaser), kMul, s_.skillLaserMagnification);
      case C::SkillLaserCooldownTime:
        return Put(s_.skillLaserCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::SkillCutter:
        return With(Put(s_.skillCutterMagnificationDictionary, kSkillCutter), kMul, s_.skillCutterMagnification);
      case C::SkillCutterCooldownTime:
        return Put(s_.skillCutterCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::SkillCriticalUpEffectiveTime:
        return Put(s_.skillCriticalUpEffectiveTimeMagnificationDictionary, kSkillCriticalUpEffectiveTime);
      case C::SkillCriticalUpCooldownTime:
        return Put(s_.skillCriticalUpCooldownTimeMagnificationDictionary, kSkillCooldownTime);
      case C::BossBattleTime:
        return Put(s_.bossBattleTimeMagnificationDictionary);
      case C::BonusEnemy:
        return Put(s_.bonusEnemyMagnificationDictionary);
      case C::BonusEnemyPoint:
        return Put(s_.bonusEnemyPointMagnificationDictionary);
      // Stored as a whole number, so 2.5 becomes 2 and 3.5 becomes 4.
      case C::StageSkip:
        return PutInt(PutOp::IntNearest, s_.stageSkipDictionary);
      case C::BonusImmediatelyEarnPoints:
        return Put(s_.bonusImmediatelyEarnPointsMagnificationDictionary);
      case C::BonusEffectiveTime:
        return Put(s_.bonusEffectiveTimeMagnificationDictionary);
      case C::SleepingDuringCompanionsPowerUp:
        return Put(s_.sleepingDuringCompanionsPowerUpMagnificationDictionary, kSleepDuringCompanions);
      case C::RandomShotPowerUp:
        return Put(s_.randomShotPowerUpMagnificationDictionary);
      case C::CriticalDamage:
        return With(Put(s_.criticalDamageMagnificationDictionary), kMul, s_.criticalDamageMagnification);
      case C::EnemyDamagePoint:
        return Put(s_.enemyDamagePointMagnificationDictionary);
      case C::PointAfterReincarnation:
        return Put(s_.pointAfterReincarnationDictionary);
      case C::EnemyHP:
        return Put(s_.enemyHPMagnificationDictionary);
      case C::EnhancementSubEnemy:
        return With(Put(s_.enhancementSubEnemyMagnificationDictionary), kMulF, s_.enhancementSubEnemyMagnification);
      // The Single rows hold one value for all executors: the last Overwrite wins, and PowerDown
      // from any executor sets it to zero, whoever wrote it.
      case C::AddDailyBonusGameMoney:
        return Single(s_.addDailyBonusGameMoneyMagnification);
      case C::AddDailyBonusReincarnationPoint:
        return Single(s_.addDailyBonusReincarnationPointMagnification);
      case C::AddDailyBonusPoint:
        return Single(s_.addDailyBonusPointMagnification);
      case C::AddDailyBonusAutoTap:
        return Single(s_.addDailyBonusAutoTapMagnification);
      case C::AddVipBonus:
        return Single(s_.addVipBonusMagnification);
      // These categories warn in PowerUp and PowerDown alike and never touch a store.
      case C::ReleaseCompanion1:
      case C::ReleaseCompanion2:
      case C::ReleaseCompanion3:
      case C::ReleaseCompanion4:
      case C::ReleaseCompanion5:
        return Only(PutOp::Invalid);
      case C::SkillPointUpEffectiveTime:
        return Put(s_.skillPointUpEffectiveTimeMagnificationDictionary, kSkillPointUpEffectiveTime);
      case C::RandomShotAttackSpeed:
        return Put(s_.randomShotAttackSpeedMagnificationDictionary);
      case C::DoubleVipBonusChance:
        return Single(s_.doubleVipBonusChanceMagnification);
      case C::SellReincarnationAccessoryCostDown:
        return Only(PutOp::Ignore);
      case C::AddMaxMissionCount:
        return Single(s_.addMaxMissionCount);
      case C::MissionTimeSaving:
        return Single(s_.missionTimeSaving);
      // The five enumerators must stay consecutive and in this order, since the store index is
      // their distance from the first: CompanionAttackSpeed3 gives index 2.
      case C::CompanionAttackSpeed1:
      case C::CompanionAttackSpeed2:
      case C::CompanionAttackSpeed3:
      case C::CompanionAttackSpeed4:
      case C::CompanionAttackSpeed5:
        return Put(s_.companionAttackSpeedMagnificationDictionaries[CompanionIndex(category, C::CompanionAttackSpeed1)],
                   kOneCompanionSpeed);
      case C::RegularlyBonusIntervalTime:
        return Put(s_.regularlyBonusIntervalTimeMagnificationDictionary);
      case C::DoubleShot:
        return Put(s_.doubleShotPercentageDictionary);
      case C::DoubleRandomShot:
        return Put(s_.doubleRandomShotPercentageDictionary);
      // Kept as a whole percentage: a magnification of 0.25 is stored as 25.
      case C::PhasePointBonus:
        return PutInt(PutOp::IntPercent, s_.phasePointBonusDictionary);
      case C::EnemyDamagePointMibo:
        return Put(s_.enemyDamagePointMiboMagnificationDictionary);
      case C::LongTapConcentrate:
        return Put(s_.longTapConcentratePercentageDictionary);
      case C::LongTapBulletSpeed:
        return Put(s_.longTapBulletSpeedMagnificationDictionary);
      case C::SkillRecoveryBonus:
        return Put(s_.skillRecoveryBonusPercentageDictionary);
      case C::SleepingPointUp:
        return Put(s_.sleepingPointUpMagnificationDictionary, kSleepPoint);
      case C::BossSpeed:
        return Put(s_.bossSpeedMagnificationDictionary);
      case C::AllDamage:
        return Put(s_.allDamageMagnificationDictionary);
      // Also relies on five consecutive enumerators. The value is kept per companion, yet it is
      // the player's attack event that is raised.
      case C::Companion1ToPlayerPower:
      case C::Companion2ToPlayerPower:
      case C::Companion3ToPlayerPower:
      case C::Companion4ToPlayerPower:
      case C::Companion5ToPlayerPower:
        return Put(
            s_.companionToPlayerPowerMagnificationDictionaries[CompanionIndex(category, C::Companion1ToPlayerPower)],
            kPlayerAttack);
      case C::CompanionCritical:
        return With(Put(s_.companionCriticalMagnificationDictionary), kAddF, s_.companionCriticalMagnification);
      case C::PlanterRelease:
        return Only(PutOp::Ignore);
    }
    return Only(PutOp::Invalid);  // a value outside the enum
  }

  // Needs a category at or after first and within its group of five. A smaller one would give a
  // negative difference, which becomes a huge index.
  static std::size_t CompanionIndex(PowerUpCategory category, PowerUpCategory first) {
    return static_cast<std::size_t>(static_cast<int>(category) - static_cast<int>(first));
  }

  // Folds m into a running value without noting who sent it, so the contribution cannot be taken
  // out later. Two Adds of 2 and 3 on a product that starts at One leave 6. Float targets first
  // narrow m with ToFloat.
  void ApplyAdd(const Rule& rule, int executorId, const InfiniteFloat& m) {
    switch (rule.add) {
      case AddOp::MultiplyHuge:
        *rule.addHuge = *rule.addHuge * m;
        break;
      case AddOp::MultiplyFloat:
        *rule.addFloat *= m.ToFloat();
        break;
      case AddOp::AddFloat:
        *rule.addFloat += m.ToFloat();
        break;
      case AddOp::MultiplyCompanion: {
        // Inserts One only when the companion has no product yet and otherwise returns the
        // existing one. The first Add of 1.5 therefore gives 1.5, and a second Add of 2 gives 3.
        auto it = s_.companionAttackMagnificationDictionary.try_emplace(executorId, InfiniteFloat::One()).first;
        it->second = it->second * m;
        break;
      }
      case AddOp::Invalid:
        break;
    }
  }

  // The key holds both executor and id, so different executors keep separate entries in one store,
  // and a repeated call from the same executor addresses its own entry again.
  void ApplyOverwrite(const Rule& rule, PowerUpExecutor executor, int executorId, const InfiniteFloat& m) {
    switch (rule.put) {
      case PutOp::Huge:
        rule.hugeStore->Set(ExecutorToKey(executor, executorId), m);
        break;
      case PutOp::Float:
        rule.floatStore->Set(ExecutorToKey(executor, executorId), m.ToFloat());
        break;
      case PutOp::IntNearest:
        rule.intStore->Set(ExecutorToKey(executor, executorId), RoundHalfEven(m.ToFloat()));
        break;
      case PutOp::IntPercent:
        // The scaling has to come before the rounding, or fractions would be lost: 0.125 becomes
        // 12.5 and is stored as 12, while 0.375 becomes 37.5 and is stored as 38.
        rule.intStore->Set(ExecutorToKey(executor, executorId), RoundHalfEven(m.ToFloat() * 100.0f));
        break;
      case PutOp::CompanionOwn:
        // The subscript creates the companion's store on first use. As executorId picks the store
        // and is also part of the key, entries within one store differ only by executor.
        s_.allCompanionAttackMagnificationDictionary[executorId].Set(ExecutorToKey(executor, executorId), m);
        break;
      case PutOp::SingleIntHalfUp:
        *rule.singleInt = RoundHalfUp(m.ToFloat());
        break;
      case PutOp::SingleHuge:
        *rule.singleHuge = m;
        break;
      case PutOp::SingleFloat:
        *rule.singleFloat = m.ToFloat();
        break;
      case PutOp::Invalid:
      case PutOp::Ignore:
        break;
    }
  }

  // Withdraws the executor's entry; true when one was there.
  bool ApplyRemove(const Rule& rule, PowerUpExecutor executor, int executorId) {
    switch (rule.put) {
      case PutOp::Huge:
        return rule.hugeStore->Remove(ExecutorToKey(executor, executorId));
      case PutOp::Float:
        return rule.floatStore->Remove(ExecutorToKey(executor, executorId));
      case PutOp::IntNearest:
      case PutOp::IntPercent:
        return rule.intStore->Remove(ExecutorToKey(executor, executorId));
      case PutOp::CompanionOwn: {
        // Uses find and not the subscript, so withdrawing from a companion that never had an entry
        // does not leave an empty store behind.
        auto it = s_.allCompanionAttackMagnificationDictionary.find(executorId);
        return it != s_.allCompanionAttackMagnificationDictionary.end() &&
               it->second.Remove(ExecutorToKey(executor, executorId));
      }
      // A shared value has no entry to look for, so withdrawing it always counts as done, even if
      // it was already zero.
      case PutOp::SingleIntHalfUp:
        *rule.singleInt = 0;
        return true;
      case PutOp::SingleHuge:
        *rule.singleHuge = InfiniteFloat::Zero();
        return true;
      case PutOp::SingleFloat:
        *rule.singleFloat = 0.0f;
        return true;
      case PutOp::Invalid:
      case PutOp::Ignore:
        break;
    }
    // Reached for Invalid and Ignore, which PowerDown has already turned away before calling.
    return false;
  }

  // Runs the listeners synchronously, one event after another, before PowerUp or PowerDown
  // returns. The category is used only for the single companion's speed and the executor id only
  // for the companion action.
  void Raise(std::uint32_t events, PowerUpCategory category, int executorId) {
    if (events == kNoEvent) return;
    if (events & kPlayerAttack) onUpdatePlayerAttack.Raise();
    if (events & kCompanionsAttack) onUpdateCompanionsAttack.Raise();
    if (events & kPlayerUpgradeCost) onUpdatePlayerUpgradeCost.Raise();
    if (events & kCompanionsUpgradeCost) onUpdateCompanionsUpgradeCost.Raise();
    if (events & kSkillPowerUpEffectiveTime) onUpdateSkillPowerUpEffectiveTime.Raise();
    if (events & kSkillPointUp) onUpdateSkillPointUp.Raise();
    if (events & kSkillMachineGun) onUpdateSkillMachineGun.Raise();
    if (events & kSkillLaser) onUpdateSkillLaser.Raise();
    if (events & kSkillCutter) onUpdateSkillCutter.Raise();
    if (events & kSkillCriticalUpEffectiveTime) onUpdateSkillCriticalUpEffectiveTime.Raise();
    if (events & kSkillPointUpEffectiveTime) onUpdateSkillPointUpEffectiveTime.Raise();
    if (events & kSkillCooldownTime) onUpdateSkillCooldownTime.Raise();
    if (events & kEveryCompanionSpeed) {
      // The shared product once, then each companion's own product in turn.
      const float shared = CalcMagnification(s_.companionsAttackSpeedMagnificationDictionary);
      for (std::size_t i = 0; i < onUpdateCompanionAttackSpeed.size(); ++i) {
        // Skips multiplying a companion's entries when nobody listens. With a shared product of
        // 1.5 and an own product of 2, a listener receives 3.
        if (!onUpdateCompanionAttackSpeed[i].HasSubscribers()) continue;
        onUpdateCompanionAttackSpeed[i].Raise(shared *
                                              CalcMagnification(s_.companionAttackSpeedMagnificationDictionaries[i]));
      }
    }
    // Sends the same shared times own total as the block above, so a listener gets a complete
    // value whichever of the two categories changed.
    if (events & kOneCompanionSpeed) {
      const std::size_t i = CompanionIndex(category, C::CompanionAttackSpeed1);
      if (onUpdateCompanionAttackSpeed[i].HasSubscribers()) {
        onUpdateCompanionAttackSpeed[i].Raise(CalcMagnification(s_.companionsAttackSpeedMagnificationDictionary) *
                                              CalcMagnification(s_.companionAttackSpeedMagnificationDictionaries[i]));
      }
    }
    if (events & kCompanionAction) {
      // Looks up without inserting, because the subscript would add a null slot that the call
      // below would then follow. Ids without a registered action are passed over, as are slots
      // that still hold the default.
      auto it = updateCompanionPowerActionDictionary_.find(executorId);
      if (it != updateCompanionPowerActionDictionary_.end() && !it->second->IsDefault()) (*it->second)();
    }
    // After a PowerDown that removed nothing, this bit and the next have already been masked out
    // by the caller.
    if (events & kSleepDuringCompanions) onUpdateSleepingDuringCompanionsPowerUpMagnification();
    if (events & kSleepPoint) onUpdateSleepingPointUpMagnification();
  }

  static void WarnPowerUp(PowerUpExecutor executor, int executorId, PowerUpState state, PowerUpCategory category) {
    // The view points into a temporary string, which lives until the end of this full expression
    // and so outlasts the Warning call.
    platform::Log::Warning(std::string_view(
        platform::Format("Invalid PowerUp. executor:{0} executorId:{1} powerupState:{2} powerupCategory:{3}",
                         ToString(executor), executorId, ToString(state), ToString(category))));
  }

  // The reset steps.
  void AllResetAttackMagnifications() {
    // Each pair here covers the entries of Overwrite and the running value of Add. Products go
    // back to One, the neutral factor, since a start at zero would keep every later product at
    // zero.
    s_.allAttackMagnificationDictionary.Clear();
    s_.allAttackMagnification = InfiniteFloat::One();
    s_.playerAttackMagnificationDictionary.Clear();
    s_.playerAttackMagnification = InfiniteFloat::One();
    onUpdatePlayerAttack.Clear();
    s_.allCompanionsAttackMagnificationDictionary.Clear();
    s_.allCompanionsAttackMagnification = InfiniteFloat::One();
    // Both maps of CompanionPower are emptied as a whole, so the next Add for a companion starts
    // again from One.
    s_.companionAttackMagnificationDictionary.clear();
    s_.allCompanionAttackMagnificationDictionary.clear();
    onUpdateCompanionsAttack.Clear();
    // Removes the slots themselves and not just their actions. The next registration for an id
    // creates a new one.
    updateCompanionPowerActionDictionary_.clear();
    s_.randomShotPowerUpMagnificationDictionary.Clear();
    s_.criticalDamageMagnificationDictionary.Clear();
    s_.criticalDamageMagnification = InfiniteFloat::One();
    s_.randomShotAttackSpeedMagnificationDictionary.Clear();
    s_.longTapConcentratePercentageDictionary.Clear();
    s_.longTapBulletSpeedMagnificationDictionary.Clear();
    s_.allDamageMagnificationDictionary.Clear();
    for (auto& store : s_.companionToPlayerPowerMagnificationDictionaries) store.Clear();
  }

  void AllResetCompanion() {
    // Resets each slot in place and keeps the object, because GetCompanionPower expects all five
    // pointers to be set.
    for (auto& func : powerFuncs_) func->ResetToDefault();
    s_.companionsAttackSpeedMagnificationDictionary.Clear();
    for (auto& store : s_.companionAttackSpeedMagnificationDictionaries) store.Clear();
    for (auto& event : onUpdateCompanionAttackSpeed) event.Clear();
    s_.sleepingDuringCompanionsPowerUpMagnificationDictionary.Clear();
    onUpdateSleepingDuringCompanionsPowerUpMagnification.ResetToDefault();
    s_.companionCriticalMagnificationDictionary.Clear();
    // Add sums this value, so its start is 0 and not 1.
    s_.companionCriticalMagnification = 0.0f;
  }

  void ResetSkill() {
    s_.skillPowerUpEffectiveTimeMagnificationDictionary.Clear();
    // Starts at 1 although Add sums here: adding 0.5 and then 0.25 gives 1.75.
    s_.skillPowerUpEffectiveTimeMagnification = 1.0f;
    onUpdateSkillPowerUpEffectiveTime.Clear();
    s_.skillPointUpMagnificationDictionary.Clear();
    s_.skillPointUpMagnification = InfiniteFloat::One();
    onUpdateSkillPointUp.Clear();
    s_.skillMachineGunMagnificationDictionary.Clear();
    s_.skillMachineGunMagnification = InfiniteFloat::One();
    onUpdateSkillMachineGun.Clear();
    s_.skillLaserMagnificationDictionary.Clear();
    s_.skillLaserMagnification = InfiniteFloat::One();
    onUpdateSkillLaser.Clear();
    s_.skillCutterMagnificationDictionary.Clear();
    s_.skillCutterMagnification = InfiniteFloat::One();
    onUpdateSkillCutter.Clear();
    // Has no running value to reset, because the category's row does not support Add.
    s_.skillCriticalUpEffectiveTimeMagnificationDictionary.Clear();
    onUpdateSkillCriticalUpEffectiveTime.Clear();
    s_.skillPointUpEffectiveTimeMagnificationDictionary.Clear();
    onUpdateSkillPointUpEffectiveTime.Clear();
    s_.skillRecoveryBonusPercentageDictionary.Clear();
  }

  void ResetSkillCooldownTime() {
    s_.skillCooldownTimeMagnificationDictionary.Clear();
    // Add multiplies this factor, so 1 means an unchanged cooldown. The six stores of the single
    // skills below hold Overwrite entries only.
    s_.skillCooldownTimeMagnification = 1.0f;
    onUpdateSkillCooldownTime.Clear();
    s_.skillPowerUpCooldownTimeMagnificationDictionary.Clear();
    s_.skillPointUpCooldownTimeMagnificationDictionary.Clear();
    s_.skillMachineGunCooldownTimeMagnificationDictionary.Clear();
    s_.skillLaserCooldownTimeMagnificationDictionary.Clear();
    s_.skillCutterCooldownTimeMagnificationDictionary.Clear();
    s_.skillCriticalUpCooldownTimeMagnificationDictionary.Clear();
  }

  void ResetCritical() {
    s_.criticalMagnificationDictionary.Clear();
    // The sum behind Critical starts from 0, like the one for companions.
    s_.criticalMagnification = 0.0f;
  }

  void AllResetUpgradeCostMagnifications() {
    s_.playerUpgradeCostMagnificationDictionary.Clear();
    s_.playerUpgradeCostMagnification = InfiniteFloat::One();
    onUpdatePlayerUpgradeCost.Clear();
    s_.companionsUpgradeCostMagnificationDictionary.Clear();
    s_.companionsUpgradeCostMagnification = InfiniteFloat::One();
    onUpdateCompanionsUpgradeCost.Clear();
  }

  void ResetEnemyMagnifications() {
    s_.enemyHPMagnificationDictionary.Clear();
    s_.bonusEnemyMagnificationDictionary.Clear();
    s_.bonusEnemyPointMagnificationDictionary.Clear();
    // The one running value among the enemy stores; the others are filled by Overwrite alone.
    s_.enhancementSubEnemyMagnification = 1.0f;
    s_.enhancementSubEnemyMagnificationDictionary.Clear();
    s_.bossBattleTimeMagnificationDictionary.Clear();
    s_.enemyDamagePointMagnificationDictionary.Clear();
    s_.enemyDamagePointMiboMagnificationDictionary.Clear();
    s_.bossSpeedMagnificationDictionary.Clear();
  }

  void AllResetPointMagnifications() {
    s_.pointAllMagnificationDictionary.Clear();
    s_.pointAllMagnification = InfiniteFloat::One();
    s_.pointEnemyMagnificationDictionary.Clear();
    s_.pointEnemyMagnification = InfiniteFloat::One();
    s_.pointBossMagnificationDictionary.Clear();
    s_.pointBossMagnification = InfiniteFloat::One();
    s_.sleepingPointUpMagnificationDictionary.Clear();
    // Puts the empty action back, so Raise can go on calling the slot without a check.
    onUpdateSleepingPointUpMagnification.ResetToDefault();
    s_.reincarnationPointMagnificationDictionary.Clear();
    s_.reincarnationPointMagnification = InfiniteFloat::One();
  }

  void ResetBonusMagnifications() {
    s_.regularlyBonusIntervalTimeMagnificationDictionary.Clear();
    s_.maxComebackBonusTimeMagnificationDictionary.Clear();
    s_.comebackBonusMagnificationDictionary.Clear();
    s_.bonusImmediatelyEarnPointsMagnificationDictionary.Clear();
    s_.bonusEffectiveTimeMagnificationDictionary.Clear();
    // These shared values get the same zeros that PowerDown gives them, so a reset and a
    // withdrawal leave the same state.
    s_.addDailyBonusGameMoneyMagnification = 0;
    s_.addDailyBonusReincarnationPointMagnification = InfiniteFloat::Zero();
    s_.addDailyBonusPointMagnification = InfiniteFloat::Zero();
    s_.addDailyBonusAutoTapMagnification = 0;
    s_.addVipBonusMagnification = 0;
    s_.doubleVipBonusChanceMagnification = 0.0f;
  }

  // The rules carry pointers into this object for the length of one call, so it must not be
  // replaced or moved while a rule is in use.
  PowerUpStores s_;
  // Indexed by companion number minus one and never null once the constructor has run.
  std::array<std::unique_ptr<CallbackSlot<InfiniteFloat()>>, 5> powerFuncs_;
  // Keyed by companion id. Entries are created only when an action is registered, and always with
  // a slot, which is why Raise follows the pointer once it has found the entry.
  std::map<int, std::unique_ptr<CallbackSlot<void()>>> updateCompanionPowerActionDictionary_;
};

PowerUpRegistry& Registry() { return PowerUpRegistry::Instance(); }

}  // namespace

void PowerUp(PowerUpExecutor executor, int executorId, PowerUpState powerUpState, PowerUpCategory powerUpCategory,
             const InfiniteFloat& magnification) {
  Registry().PowerUp(executor, executorId, powerUpState, powerUpCategory, magnification);
}

// Converts to InfiniteFloat and takes the same path, so the treatment of negative values and the
// rounding are the same for both overloads.
void PowerUp(PowerUpExecutor executor, int executorId, PowerUpState powerUpState, PowerUpCategory powerUpCategory,
             float magnification) {
  Registry().PowerUp(executor, executorId, powerUpState, powerUpCategory,
                     InfiniteFloat::CreateInstance(magnification, 0));
}

// Must be given the same executor and id as the PowerUp it withdraws, since the key is rebuilt
// from them. What was applied with Add stays.
void PowerDown(PowerUpExecutor executor, int executorId, PowerUpCategory powerUpCategory) {
  Registry().PowerDown(executor, executorId, powerUpCategory);
}

void AllReset() { Registry().AllReset(); }

// For id 3 the key is the executor's name followed by _3. Storing and withdrawing both build their
// keys here, so entries can be found again only as long as the two calls get the same text.
std::string ExecutorToKey(PowerUpExecutor executor, int executorId) {
  return platform::Format("{0}_{1}", ToString(executor), executorId);
}

// A live, read-only view and not a snapshot: later changes show through the same reference.
const PowerUpStores& Stores() { return Registry().Stores(); }

// This accessor and those below return the registry's own event objects, so whatever is attached
// through them is what Raise calls.
UpdateParameterEvent& OnUpdatePlayerAttack() { return Registry().onUpdatePlayerAttack; }
UpdateParameterEvent& OnUpdatePlayerUpgradeCost() { return Registry().onUpdatePlayerUpgradeCost; }
UpdateParameterEvent& OnUpdateSkillPowerUpEffectiveTime() { return Registry().onUpdateSkillPowerUpEffectiveTime; }
UpdateParameterEvent& OnUpdateSkillPointUp() { return Registry().onUpdateSkillPointUp; }
UpdateParameterEvent& OnUpdateSkillMachineGun() { return Registry().onUpdateSkillMachineGun; }
UpdateParameterEvent& OnUpdateSkillLaser() { return Registry().onUpdateSkillLaser; }
UpdateParameterEvent& OnUpdateSkillCutter() { return Registry().onUpdateSkillCutter; }
UpdateParameterEvent& OnUpdateSkillCriticalUpEffectiveTime() { return Registry().onUpdateSkillCriticalUpEffectiveTime; }
UpdateParameterEvent& OnUpdateSkillPointUpEffectiveTime() { return Registry().onUpdateSkillPointUpEffectiveTime; }
UpdateParameterEvent& OnUpdateSkillCooldownTime() { return Registry().onUpdateSkillCooldownTime; }
UpdateParameterEvent& OnUpdateCompanionsAttack() { return Registry().onUpdateCompanionsAttack; }
UpdateParameterEvent& OnUpdateCompanionsUpgradeCost() { return Registry().onUpdateCompanionsUpgradeCost; }

// Companion numbers run from 1 to 5 and are shifted to an index from 0. A wrong number throws,
// because a reference has to be returned and there is no neutral event to give back.
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanionAttackSpeedMagnification(int companionNumber) {
  if (companionNumber < 1 || companionNumber > 5) {
    throw std::out_of_range(platform::Format("companion number {0} is not 1 to 5", companionNumber));
  }
  return Registry().onUpdateCompanionAttackSpeed[static_cast<std::size_t>(companionNumber - 1)];
}
// The five fixed variants pass a number that is always in range, so the exception above cannot
// come from them.
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion1AttackSpeedMagnification() {
  return OnUpdateCompanionAttackSpeedMagnification(1);
}
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion2AttackSpeedMagnification() {
  return OnUpdateCompanionAttackSpeedMagnification(2);
}
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion3AttackSpeedMagnification() {
  return OnUpdateCompanionAttackSpeedMagnification(3);
}
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion4AttackSpeedMagnification() {
  return OnUpdateCompanionAttackSpeedMagnification(4);
}
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion5AttackSpeedMagnification() {
  return OnUpdateCompanionAttackSpeedMagnification(5);
}

// Runs after a changed entry of its category, and after PowerDown only if an entry was really
// removed.
CallbackSlot<void()>& OnUpdateSleepingDuringCompanionsPowerUpMagnification() {
  return Registry().onUpdateSleepingDuringCompanionsPowerUpMagnification;
}
CallbackSlot<void()>& OnUpdateSleepingPointUpMagnification() { return Registry().onUpdateSleepingPointUpMagnification; }

// The result is empty for an id outside 1 to 5, and the companion then keeps the function it had.
Subscription SetCompanionPowerFunc(int id, CompanionPowerFunc func) {
  return Registry().SetCompanionPowerFunc(id, std::move(func));
}
Subscription SetUpdateCompanionPowerMagnificationAction(int id, std::function<void()> action) {
  return Registry().SetUpdateCompanionPowerMagnificationAction(id, std::move(action));
}
// Serves both as the starting function of the five slots and as the answer for companion numbers
// out of range, so changing it affects both cases.
InfiniteFloat GetDefaultCompanionPower() { return InfiniteFloat::Zero(); }
InfiniteFloat GetCompanionPower(int companionNumber) { return Registry().GetCompanionPower(companionNumber); }

}  // namespace qv::GameLogic
