#pragma once
// What the main-stage hero asks of the parts around it that are built elsewhere: the missions, the enhancements,
// the hit effects, the stage's defeat and restart, the companions' power, the reincarnation scenery, the
// evolution scene, the special items, the costumes' bullets and manager, and the guided tutorial. Each slot is filled
// by the part that owns it; an empty slot does nothing and answers "absent" (no enhancement, no companions' power, no
// statistic), so the hero works alone in tests.

#include <array>
#include <functional>
#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"
#include "core/types/TutorialType.h"
#include "platform/math/Math.h"

namespace qv::platform {
class GameObject;
}  // namespace qv::platform

namespace qv {

class Bullet;

struct HeroLinks {
  using Action = std::function<void()>;

  // ---- goals ----
  // Counts one of the mission's kind ("TapAttack", "SkillPowerUp", ...).
  std::function<void(const std::string& missionCategory)> addMissionCount;
  // The guided tutorial's step, and a move to another step.
  std::function<TutorialType()> tutorialType;
  std::function<void(TutorialType type, bool immediate)> showGuid;

  // ---- the battle around the hero ----
  // The enhancement that adds a third bullet to every shot is in force.
  std::function<bool()> isDoubleMibo;
  // An effect from its template at a world position (HitEffectManager; empty: a plain copy is placed there).
  std::function<void(const platform::GameObject& effectTemplate, platform::Vector3 position)> createHitEffect;
  // The stage is in its boss battle (a boss's attack can kill only then).
  std::function<bool()> isBoss;
  // The stage's defeat, the end of the defeat animation, and the hero back on his feet.
  Action stageDefeat;
  Action stageEndDefeat;
  Action stageBeginRestart;

  // ---- growth ----
  // The evolution scene from one look to the next; `closed` when it has gone (empty: at once).
  std::function<void(const std::string& prevPath, const std::string& newPath, Action closed)> showEvolution;
  // The bullet template of a costume's bullet name (empty or unknown: none).
  std::function<Bullet*(const std::string& bulletName)> costumeBullet;
  Action costumeManagerEnable;
};

}  // namespace qv
