#pragma once
// What the enemies need from the rest of the battle (the stage, the hero, the points, the effects, the bomb and
// the dialogs). Each slot is filled by the part that owns it; an empty slot does nothing and answers "absent",
// so enemies work on their own in tests and before those parts exist.

#include <functional>
#include <optional>

#include "core/numbers/InfiniteFloat.h"
#include "platform/math/Math.h"
#include "rules/SubEnemyType.h"

namespace qv::platform {
class GameObject;
}

namespace qv {

class EnemyCompanion;

struct EnemyLinks {
  // ---- the hero ----
  // The main-stage hero exists and is dead (damage is refused then).
  std::function<bool()> isHeroDead;
  // The hero is about to die under a boss attack: skills end, taps are forgotten.
  std::function<void()> heroDeadPrev;
  // The player said no to the last-chance bomb: the attack may reach the hero again.
  std::function<void()> heroResetBeforeDead;
  // The hero's skills run again (after a bomb saved him).
  std::function<void()> heroRestartSkill;
  // The hero plays "Glad" (a companion was won).
  std::function<void()> heroGlad;

  // ---- the stage and the points ----
  // The stage count while the stage manager exists; empty otherwise (then damage earns no points).
  std::function<std::optional<int>()> stageCount;
  // Shows and credits points at a world position; maxEffectCount 0 for no limit.
  std::function<void(const InfiniteFloat& points, platform::Vector3 position, int maxEffectCount)> addPoint;
  // A reincarnation was confirmed and is running.
  std::function<bool()> isReincarnationing;
  // A sub-enemy of this kind was defeated (its enhancement applies).
  std::function<void(SubEnemyType)> deadSubEnemy;

  // ---- effects ----
  // A damage number at a world position.
  std::function<void(const InfiniteFloat& damage, platform::Vector3 position, bool isCritical)> showDamage;
  // An effect from its template at a world position (empty: a plain copy of the template is placed there).
  std::function<void(const platform::GameObject& effectTemplate, platform::Vector3 position)> createEffect;

  // ---- companion enemies ----
  std::function<void(EnemyCompanion&)> destroyCompanion;
  std::function<void(EnemyCompanion&)> beginGetCompanion;
  std::function<void()> endGetCompanion;

  // ---- the boss's bomb offer ----
  std::function<bool()> hasBomb;
  // Puts an action at the front of the dialog queue.
  std::function<void(std::function<void()> action)> showDialogFastest;
  // Turns off the scene's UI input.
  std::function<void()> disableUiEventSystem;
  // Asks whether to use the bomb: onUse when the player takes it, afterUse once it went off, onRefuse otherwise.
  std::function<void(std::function<void()> onUse, std::function<void()> afterUse, std::function<void()> onRefuse)>
      confirmUseBomb;
  // Costumes cannot be changed while a boss attacks.
  std::function<void()> disableCostumes;

  // The callers' side: each is safe with an empty slot.
  bool IsHeroDead() const { return isHeroDead && isHeroDead(); }
  std::optional<int> StageCount() const { return stageCount ? stageCount() : std::nullopt; }
  bool IsReincarnationing() const { return isReincarnationing && isReincarnationing(); }
  bool HasBomb() const { return hasBomb && hasBomb(); }
};

}  // namespace qv
