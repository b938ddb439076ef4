/*
 * Works out reward amounts from three sources: the enemy formulas at a stage, fixed constants and
 * the modifiers held in Stores(). Modifiers that scale go through CalcMagnification, while those
 * that add go through CalcSum or are read as plain fields. The point rewards build on each other,
 * with the special item's amount as the base of both instant bonuses. No function here changes a
 * store, so a result follows whatever is registered at the moment of the call.
 */
#include "rules/BonusFormulas.h"

#include <stdexcept>
#include <string>

#include "core/types/Const.h"
#include "rules/EnemyFormulas.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {

namespace {

InfiniteFloat H(float x) { return InfiniteFloat::CreateInstance(x, 0); }

float CostumeLevelValue(const CostumeData& data, float base, int level) {
  return base + data.magnification * static_cast<float>(level - 1);
}

}  // namespace

// ---- Instant points ----

InfiniteFloat SpecialItemImmediatelyEarnPoints(int stage) {
  return (EnemyPointExcludingActiveSkill(stage) * SPECIAL_ITEM_POINT_RATE).Floor();
}

InfiniteFloat BonusImmediatelyEarnPoints(int stage, float magnification) {
  // The base is already floored, but its product with magnification is not floored before the
  // registered factor. With a base of 1001, magnification 1.5 and factor 2 this gives 3003,
  // whereas doubling the excluding variant's result would give 3002.
  return ((SpecialItemImmediatelyEarnPoints(stage) * magnification) *
          CalcMagnification(Stores().bonusImmediatelyEarnPointsMagnificationDictionary))
      .Floor();
}

InfiniteFloat BonusImmediatelyEarnPointsExcludingMagnification(int stage, float magnification) {
  return (SpecialItemImmediatelyEarnPoints(stage) * magnification).Floor();
}

// ---- Times ----

float BonusEffectiveTime(float effectiveTime) {
  return CalcSum(Stores().bonusEffectiveTimeMagnificationDictionary) + effectiveTime;
}

float RegularlyBonusIntervalTime() {
  return Const::RegularlyBonusIntervalTime *
         CalcMagnification(Stores().regularlyBonusIntervalTimeMagnificationDictionary);
}

float MaxComebackBonusTime() {
  return CalcSum(Stores().maxComebackBonusTimeMagnificationDictionary) + Const::MaxComebackBonusTime;
}

float MissionIntervalTime() { return Const::MissionIntervalTime + Stores().missionTimeSaving; }

// ---- Comeback bonus ----

InfiniteFloat ComebackBonus(InfiniteFloat totalCompanionsAttack, int stage, float timeDiff) {
  const InfiniteFloat hp = EnemyHPExcludingActiveSkill(stage);
  const InfiniteFloat point = EnemyPointExcludingActiveSkill(stage);
  const float factor = CalcMagnification(Stores().comebackBonusMagnificationDictionary);
  // Attack 50 over 600 seconds is 30000 damage, or 30 enemies of 1000 hp. Only the final amount is
  // floored, so a partly defeated enemy still counts.
  InfiniteFloat c = totalCompanionsAttack * timeDiff;
  c = c / hp;
  c = c * point;
  c = c * factor;
  c = c * COMEBACK_BONUS_RATE;
  return c.Floor();
}

// ---- Costumes ----

InfiniteFloat Costume(const CostumeData& data, int level) {
  return H(CostumeLevelValue(data, data.defaultMagnification, level));
}

InfiniteFloat Costume(const CostumeData& data, int level, int hangerNumber) {
  const float share = Const::GetClosetHangerMagnification(hangerNumber);
  // The test looks at the level 1 value, not the levelled one. Below 1 the whole effect is scaled:
  // 0.2 at a share of 0.5 gives 0.1.
  if (data.defaultMagnification < 1.0f) return H(CostumeLevelValue(data, data.defaultMagnification, level)) * share;
  // A factor of 1.5 at a share of 0.5 gives 0.5 * 0.5 + 1 = 1.25, so a small share never pulls the
  // result under 1.
  return H(CostumeLevelValue(data, data.defaultMagnification - 1.0f, level)) * share + 1.0f;
}

InfiniteFloat OwnCostumeBonus(std::span<const std::shared_ptr<const CostumeData>> ownList,
                              const OrderedMap<int, int>& countDictionary) {
  // The size counts null and default entries too, although the loop skips them.
  if (ownList.size() <= 2) return InfiniteFloat::Zero();
  InfiniteFloat bonus = InfiniteFloat::One();
  for (const auto& costume : ownList) {
    if (!costume) continue;
    if (costume->id == Const::DefaultCostumeId || costume->id == Const::DefaultCostumeHeadgearId) continue;
    const int* count = countDictionary.Find(costume->id);
    if (count == nullptr) continue;
    const float perStep =
        costume->isHeadgear ? OWN_COSTUME_HEAD_BONUS_MAGNIFICATION : OWN_COSTUME_BODY_BONUS_MAGNIFICATION;
    // Costumes add to one shared sum and do not multiply each other; rarity 3 with count 4 adds
    // twelve steps.
    bonus = bonus + (perStep * static_cast<float>(costume->rarity)) * static_cast<float>(*count);
  }
  return bonus;
}

// ---- VIP ----

int MaxVipLevel() { return static_cast<int>(vipReward.size()); }

Tuple<int, int, int> VipLevel(int count) {
  const int maxLevel = MaxVipLevel();
  int level = 1;
  int quota = VIP_LEVEL_TERMS;
  // Each level passed uses up its quota, and reaching it exactly is enough. If the first quota
  // were 5 and the growth factor 2, 16 ads would leave 11, then 1, giving level 3, quota 20, count
  // 1.
  while (level < maxLevel && count >= quota) {
    count -= quota;
    ++level;
    quota *= VIP_LEVEL_UPQUOTA;
  }
  if (level == maxLevel) return Tuple<>::Create(maxLevel, 1, 1);
  return Tuple<>::Create(level, quota, count);
}

int VipReward(int level) {
  // This must come before the cast below, where level 0 would turn into a huge unsigned index.
  if (level < 1 || level > MaxVipLevel()) {
    throw std::out_of_range("no VIP reward for level " + std::to_string(level) + " (levels are 1 to " +
                            std::to_string(MaxVipLevel()) + ")");
  }
  return vipReward[static_cast<std::size_t>(level - 1)];
}

// ---- Registered extras ----

int AddDailyBonusGameMoney() { return Stores().addDailyBonusGameMoneyMagnification; }

InfiniteFloat AddDailyBonusReincarnationPoint() {
  return Stores().addDailyBonusReincarnationPointMagnification.Floor();
}

InfiniteFloat AddDailyBonusPoint() { return Stores().addDailyBonusPointMagnification; }

int AddDailyBonusAutoTap() { return Stores().addDailyBonusAutoTapMagnification; }

int AddVipBonus() { return Stores().addVipBonusMagnification; }

int MaxMissionCount() { return Const::MaxMissionCount + Stores().addMaxMissionCount; }

int PhasePointBonus() { return CalcSum(Stores().phasePointBonusDictionary); }

}  // namespace qv::GameLogic
