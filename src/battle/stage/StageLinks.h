#pragma once
// What the stage flow reaches in parts built elsewhere: enemies and bosses, point effects, statistics and missions,
// tickets, dialogs and story scenes. Each slot is filled by its owner when the scene is built; an empty slot does
// nothing (a missing enemy spawner simply spawns nothing).

#include <functional>
#include <memory>

#include "core/numbers/InfiniteFloat.h"

namespace qv {

struct StageData;
struct StageEnemyData;
struct AreaData;

struct StageLinks {
  using Action = std::function<void()>;
  // Enemies: spawn one normal enemy (stage, reincarnation count, the stage's row, whether the stage is cleared,
  // called back once its object is gone), start the sub-enemy spawner, destroy every enemy, bring the boss.
  std::function<void(int stage, int reincarnationCount, std::shared_ptr<const StageEnemyData> row, bool cleared,
                     Action onDestroyed)>
      instantiateEnemy;
  std::function<void(int stage, std::function<void(bool isBonus)> onDestroyed)> instantiateSubEnemy;
  Action allDestroyEnemies;
  Action instantiateBoss;
  // Points of a destroyed enemy flown to the counter as at most `maxEffects` point effects.
  std::function<void(const InfiniteFloat& points, int maxEffects)> flyPoints;
  // Statistics and missions by name ("DestroyEnemy", "DestroyPointEnemy", "ClearedStage").
  std::function<void(const char* name, int amount)> addStatistic;
  std::function<void(const char* name, int amount)> addMission;
  std::function<void(const char* name, int atLeast)> raiseStatistic;
  // The hero's run.
  std::function<void(bool isDash)> speedUpPlayer;
  Action speedDownPlayer;
  // Rewards and unlocks.
  Action silentAddCostumeTicket;
  Action showCloset, releaseCloset, releaseQuest;
  std::function<void(int stage, int cleared)> reportNewStage;
  // Story scenes and dialogs: an unwatched story scene for the stage (played with its end callback), the new-area
  // dialog (closed: the callback), the review, present and stage-limit dialogs.
  std::function<bool(int stage)> hasUnwatchedCutIn;
  std::function<void(int stage, Action onEnd)> playCutIn;
  std::function<void(std::shared_ptr<const AreaData> area, std::shared_ptr<const StageData> stage, Action onClose)>
      openNewAreaDialog;
  Action openReviewDialog, openPresentDialog, openStageLimitDialog;
};

}  // namespace qv
