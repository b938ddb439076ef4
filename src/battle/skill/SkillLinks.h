#pragma once
// What the skill buttons need from the rest of the battle: the hero's word on whether it can act, and whoever
// re-checks the skills when one starts or ends a cooldown (the skill-recovery item). One instance is shared by
// the six buttons; each slot is filled by its owner when the scene is built, and an empty slot keeps the skills
// working on their own (the hero can act, nobody re-checks).

#include <functional>

namespace qv {

struct SkillLinks {
  // The main-stage hero can act (Player.IsActionable).
  std::function<bool()> isActionable;
  // A skill was used, finished cooling or ended its short lock (SpecialItemManager.OnCheckSkill).
  std::function<void()> checkSkills;

  bool IsActionable() const { return !isActionable || isActionable(); }
  void CheckSkills() const {
    if (checkSkills) checkSkills();
  }
};

}  // namespace qv
