#pragma once
// What the stage flow reaches in parts built elsewhere: enemies and bosses, point effects, statistics and missions,
// tickets, dialogs and story scenes. Each slot is filled by its owner when the scene is built; an empty slot does
// nothing (a missing enemy spawner simply spawns nothing).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "rules/EnemyType.h"

namespace qv {

class Boss;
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
  // The boss of the stage (the row's boss, or its companion enemy when `type` is Companion) with what it reports:
  // its appearance has ended, its attack begins, its HP is gone, its object is gone.
  struct BossCallbacks {
    std::function<void(Boss&)> endAppear;
    Action beginAttack;
    Action dead;
    std::function<void(Boss&)> destroyed;
  };
  std::function<void(int stage, int reincarnationCount, std::shared_ptr<const StageEnemyData> row, EnemyType type,
                     bool cleared, bool companionReleased, BossCallbacks callbacks)>
      instantiateBoss;
  // Removes the current main enemy or boss.
  Action destroyEnemy;
  // The scene's UI input (off while the boss retreats and while the ending fades in).
  std::function<void(bool enabled)> setInputEnabled;
  // Companions: release those of earlier stages at once, whether one is owned, release one won from its enemy
  // (true when a companion row came back), and the name of its first form.
  std::function<void(const std::vector<int>& companionIds)> releaseCompanions;
  std::function<bool(int companionId)> existsCompanion;
  std::function<bool(int companionId)> releaseCompanion;
  std::function<std::string(int companionId)> companionFirstFormName;
  // Rewards and unlocks.
  Action silentAddCostumeTicket;
  Action showCloset, releaseCloset, releaseQuest;
  std::function<void(int stage, int cleared)> reportNewStage;
  // Story scenes and dialogs: an unwatched story scene for the stage (played with its end callback), the new-area
  // dialog (closed: the callback), the review, present and stage-limit dialogs.
  std::function<bool(int stage)> hasUnwatchedCutIn;
  std::function<void(int stage, Action onEnd)> playCutIn;
  // The same for the story scene before a stage's boss, and the next-story marker.
  std::function<bool(int stage)> hasUnwatchedBossCutIn;
  std::function<void(int stage, Action onEnd)> playBossCutIn;
  Action updateNextStory;
  std::function<void(std::shared_ptr<const AreaData> area, std::shared_ptr<const StageData> stage, Action onClose)>
      openNewAreaDialog;
  Action openReviewDialog, openPresentDialog, openStageLimitDialog;
};

}  // namespace qv
