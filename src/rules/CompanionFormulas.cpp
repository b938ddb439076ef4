#include "rules/CompanionFormulas.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerUpMagnifications.h"

namespace qv::GameLogic {

namespace {

// A float as a huge number at power index 0.
InfiniteFloat H(float x) { return InfiniteFloat::CreateInstance(x, 0); }

// The owned-accessory map of a save record in which nothing is owned yet.
struct NoAccessoriesOwned {
  bool contains(int) const { return false; }
};

EvolutionConditionCheck& ConditionCheck() {
  static EvolutionConditionCheck check;
  return check;
}

bool ConditionsMet(const CompanionEvolutionData& row) {
  if (row.conditionsString.empty()) return true;
  const EvolutionConditionCheck& check = ConditionCheck();
  return check ? check(row) : row.CheckConditions(NoAccessoriesOwned{});
}

void CheckSupporterId(int supporterId, const char* operation) {
  if (supporterId < 1 || supporterId > static_cast<int>(supporterAttackCostInit.size())) {
    throw std::out_of_range(fmt::format("{}: companion id {} is not one of 1 to 5", operation, supporterId));
  }
}

// Walks the evolutions in order up to the first row above levelLimit or with unmet conditions, and hands every
// row passed to `apply`.
template <class Apply>
void WalkEvolutions(const CompanionEvolutionList& list, int levelLimit, Apply&& apply) {
  for (const auto& row : list) {
    if (row->level > levelLimit) return;
    if (!ConditionsMet(*row)) return;
    apply(*row);
  }
}

// A cache key written in place: keys this short need no allocation.
using KeyText = fmt::memory_buffer;
std::string_view View(const KeyText& text) { return {text.data(), text.size()}; }

// What the cached values of a companion depend on besides level and up-count: the evolutions that can apply,
// that is every row before the first one whose conditions are unmet (a walk never gets past that row). Nothing
// when there are no evolutions, so those keys keep their plain form.
void AppendEvolutionKey(KeyText& key, const CompanionEvolutionList& list) {
  for (const auto& row : list) {
    if (!ConditionsMet(*row)) break;
    fmt::format_to(std::back_inserter(key), "|{}:{}", row->level, row->costUpRate);
  }
}

// The category key "15_3" and the cache key "120" or "120_10", each followed by the evolutions' part.
struct CompanionKeys {
  KeyText category, cache;
  CompanionKeys(CacheCategory what, int supporterId, const CompanionEvolutionList& list, int level) {
    fmt::format_to(std::back_inserter(category), "{}_{}", static_cast<int>(what), supporterId);
    fmt::format_to(std::back_inserter(cache), "{}", level);
    Evolutions(list);
  }
  CompanionKeys(CacheCategory what, int supporterId, const CompanionEvolutionList& list, int level, int upCount) {
    fmt::format_to(std::back_inserter(category), "{}_{}", static_cast<int>(what), supporterId);
    fmt::format_to(std::back_inserter(cache), "{}_{}", level, upCount);
    Evolutions(list);
  }
  void Evolutions(const CompanionEvolutionList& list) { AppendEvolutionKey(cache, list); }
};

// The attack factor of the evolutions reached at the level: the last one passed decides, never below 1.
float EvolutionAttackFactor(int level, const CompanionEvolutionList& list) {
  float factor = 1.0f;
  WalkEvolutions(list, level, [&factor](const CompanionEvolutionData& row) {
    factor = std::max(1.0f, row.costUpRate * SUPPORTER_ATTACK_EVO_RATE);
  });
  return factor;
}

}  // namespace

void SetEvolutionConditionCheck(EvolutionConditionCheck check) { ConditionCheck() = std::move(check); }

InfiniteFloat DefaultSupporterAttack(int supporterId, int level, const CompanionEvolutionList& list) {
  CheckSupporterId(supporterId, "DefaultSupporterAttack");
  if (level == 0) return InfiniteFloat::Zero();
  const CompanionKeys keys(CacheCategory::CompanionAttack, supporterId, list, level);
  return GetCache(View(keys.category), View(keys.cache), [&] {
    const float evolution = EvolutionAttackFactor(level, list);
    const InfiniteFloat a = H(1.0f - SUPPORTER_ATTACK_ID_RATE * static_cast<float>(supporterId)).Pow(supporterId);
    const InfiniteFloat b = H(SUPPORTER_ATTACK_MAGNIFICATION).Pow(level) - 1.0f;
    InfiniteFloat c = a * b;
    c = c * DefaultSupporterAttackCost(supporterId, level - 1, 1, list);
    c = c * H(SUPPORTER_ATTACK_LEVELDOWN_RATE_1).Pow(std::min(SUPPORTER_ATTACK_LEVELDOWN_LEVEL_2, level - 1));
    c = c * H(SUPPORTER_ATTACK_LEVELDOWN_RATE_2).Pow(std::max(0, level - SUPPORTER_ATTACK_LEVELDOWN_LEVEL_2 - 1));
    c = c * evolution;
    return c / SUPPORTER_ATTACK_DEFAULT_DIVISION;
  });
}

InfiniteFloat SupporterAttack(int supporterId, int level, const CompanionEvolutionList& list) {
  return (DefaultSupporterAttack(supporterId, level, list) * CompanionAttackMagnification(supporterId)).Floor();
}

InfiniteFloat SupporterAttack(const CompanionData& companionData, int level, const CompanionEvolutionList& list) {
  return (DefaultSupporterAttack(companionData.id, level, list) * CompanionAttackMagnification(companionData.id) *
          companionData.shotInterval)
      .Floor();
}

InfiniteFloat SupporterAttackExcludingActiveSkill(int supporterId, int level, const CompanionEvolutionList& list) {
  return (DefaultSupporterAttack(supporterId, level, list) *
          CompanionAttackMagnificationExcludingActiveSkill(supporterId))
      .Floor();
}

InfiniteFloat DefaultSupporterAttackCost(int supporterId, int level, int upCount, const CompanionEvolutionList& list) {
  CheckSupporterId(supporterId, "DefaultSupporterAttackCost");
  const CompanionKeys keys(CacheCategory::CompanionAttackCost, supporterId, list, level, upCount);
  return GetCache(View(keys.category), View(keys.cache), [&] {
    const InfiniteFloat m = H(SUPPORTER_ATTACK_COST_MAGNIFICATION);
    InfiniteFloat b = H(supporterAttackCostInit[static_cast<std::size_t>(supporterId - 1)]) * m.Pow(level);
    b = b * (1.0f - SUPPORTER_ATTACK_COST_ID_RATE * static_cast<float>(supporterId));
    float rate = 1.0f;  // kept from step to step when no evolution applies
    InfiniteFloat sum = InfiniteFloat::Zero();
    int i = 0;
    do {
      WalkEvolutions(list, level + i + 1, [&rate](const CompanionEvolutionData& row) { rate = row.costUpRate; });
      sum = sum + (b * rate).Floor();
      b = b * m;
      ++i;
    } while (i < upCount);
    return sum;
  });
}

InfiniteFloat SupporterAttackCost(int supporterId, int level, int upCount, const CompanionEvolutionList& list) {
  return (DefaultSupporterAttackCost(supporterId, level, upCount, list) * CompanionsUpgradeCostMagnification()).Floor();
}

InfiniteFloat CompanionCriticalMagnification(InfiniteFloat power) { return power * 5.0f; }

}  // namespace qv::GameLogic
