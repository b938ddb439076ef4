#pragma once
// What the special items need from the rest of the battle (the skills, the hero's automatic tapping and the
// bombs). Each slot is filled by the part that owns it; an empty slot keeps the items safe: no skill counts as
// cooling (so the skill recovery is never sold), the hero's tapping is left alone, and bombs go straight into the
// save record so that a paid bomb is never lost.

#include <functional>

#include "core/save/GameDataManager.h"

namespace qv {

struct SpecialItemLinks {
  using Action = std::function<void()>;

  // `Recovery` of every skill (their cooldowns end).
  Action recoverySkills;
  // Some skill is cooling down (its `CooldowningTime` > 0).
  std::function<bool()> isAnySkillCooldowning;
  // The hero begins and ends automatic tapping (Player.BeginAutoTap, Player.EndAutoTap).
  Action beginAutoTap;
  Action endAutoTap;
  // Adds bombs (BombManager.AddBomb); a negative count takes bombs back (a payment the wallet refused).
  std::function<void(int count)> addBomb;

  // The callers' side: each is safe with an empty slot.
  void RecoverySkills() const {
    if (recoverySkills) recoverySkills();
  }
  bool IsAnySkillCooldowning() const { return isAnySkillCooldowning && isAnySkillCooldowning(); }
  void BeginAutoTap() const {
    if (beginAutoTap) beginAutoTap();
  }
  void EndAutoTap() const {
    if (endAutoTap) endAutoTap();
  }
  void AddBomb(int count) const {
    if (addBomb)
      addBomb(count);
    else
      GameDataManager::GameData().bombItemCount += count;
  }
};

}  // namespace qv
