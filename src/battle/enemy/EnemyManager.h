#pragma once
// The scene's enemies: the normal enemy of the stage in slot 0, up to four sub-enemies in slots 1 to 5 (some of
// them bonus or special ones), and the boss (which is not in the table). Picks the enemy automatic shots aim
// at, shares a part of the hero's damage out to the other enemies, and passes bomb hits, HP changes and the
// reincarnation on to every enemy.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/SubEnemy.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/StageRows.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class Boss;
class GaugeX;

class EnemyManager final : public SceneSingleton<EnemyManager> {
 public:
  static constexpr int NormalSlot = 0;
  static constexpr int FirstSubSlot = 1;
  static constexpr int LastSubSlot = 5;

  // ---- set by the scene ----
  // The small HP gauge templates and the parents of their copies, landscape and portrait.
  std::array<platform::Ref<GaugeX>, 2> hpGaugeTemplateArray;
  std::array<platform::Ref<platform::Transform>, 2> hpGaugeParentArray;
  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Camera> uiCamera;
  // The name (on its plate), HP gauge and HP texts of the main enemy or boss.
  std::array<platform::Ref<platform::GameObject>, 2> enemyNamePlateArray;
  std::array<platform::Ref<platform::Text>, 2> enemyNameTextArray;
  Enemy::GaugeArray hpGaugeArray;
  Enemy::HpTextArray hpTextArray;
  // The boss's time-limit gauge and texts.
  std::array<platform::Ref<GaugeX>, 2> bossTimerGaugeArray;
  std::array<platform::Ref<platform::Text>, 2> bossTimerTextArray;
  // Where the enemies stand, by slot (the appearance animation brings them in from there).
  std::array<platform::Vector3, 6> slotPositions{
      {{1.6f, 0.2f, 0}, {0.6f, 2.2f, 0}, {2.6f, 2.0f, 0}, {3.2f, 0.9f, 0}, {0.4f, -0.9f, 0}, {2.8f, -1.0f, 0}}};
  platform::Vector3 bossPosition{1.8f, 0.5f, 0};
  // The death effects every enemy gets when it comes (the templates are made with the scene's effects): the
  // ordinary one, and a boss's on a stage cleared before.
  platform::Ref<platform::GameObject> deadEffectTemplate;
  platform::Ref<platform::GameObject> deadFastEffectTemplate;

  // The name of an enemy by its text id (empty: the language in force).
  std::function<std::string(int nameId)> nameOf;

  // The scene's context (bound when the scene is built: the main scene's, or the quest's made from the same
  // pieces); every enemy it spawns is given it and reaches the rest of the battle through it.
  std::shared_ptr<MainBattle> battle;

  // The master rows; read from the game's sheets on first use when left empty.
  std::vector<std::shared_ptr<const EnemyData>> enemyRows;
  std::vector<std::shared_ptr<const SubEnemyData>> subEnemyRows;

  // The generator of every draw (the spawner's chances, the rows and slots, the enemy ids). Clock-seeded
  // unless the scene or a test gives one.
  void SetRandom(std::unique_ptr<platform::RandomSource> random) { random_ = std::move(random); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // ---- spawning ----
  void InstantiateEnemy(int stageCount, int reincarnationCount, const StageEnemyData& stageEnemyData, bool isCleared,
                        std::function<void(Enemy&)> callback);
  void InstantiateSubEnemy(int stageCount, std::function<void(SubEnemy&)> callback);
  // A boss from its row (template "Bosses/{0}") with its HP, time limit and flags: named on the HUD, given the
  // HP gauges and texts and the timer displays, and aimed at until it dies. Not entered in the table.
  // The stage's boss: the id drawn from the row's list with a generator seeded by the stage and the
  // reincarnation count (the same boss for a stage within one run), or the row's boss for a cleared stage or a
  // companion already won; its HP by the stage and the row's strength; the stage's time limit. `beginAttack`
  // runs when its attack begins.
  void InstantiateBoss(int stageCount, int reincarnationCount, const StageEnemyData& stageEnemyData,
                       EnemyType enemyType, bool isCleared, bool isReleasedCompanion,
                       std::function<void(Boss&)> endAppearAction, EnemyParent::Action beginAttackAction,
                       EnemyParent::Action deadCallback, std::function<void(Boss&)> callback);
  // A quest battle's boss with its HP and time limit (plus the registered additions).
  void InstantiateQuestBoss(int bossId, InfiniteFloat hp, float time, std::function<void(Boss&)> endAppearAction,
                            EnemyParent::Action beginAttackAction, EnemyParent::Action deadCallback,
                            std::function<void(Boss&)> callback);
  // The boss id a stage brings (the rule of InstantiateBoss); 0 when the row names none.
  static int ChooseBossId(const StageEnemyData& stageEnemyData, int stageCount, int reincarnationCount, bool isCleared,
                          bool isReleasedCompanion);
  // The boss rows; read from the game's sheet on first use when left empty.
  std::vector<std::shared_ptr<const BossData>> bossRows;

  Boss* InstantiateBossObject(std::shared_ptr<const BossData> bossData, InfiniteFloat hp, float battleTime,
                              bool isCleared, bool isQuest, EnemyParent::Action endAppearAction,
                              EnemyParent::Action deadCallback, std::function<void(Boss&)> destroyCallback);

  // ---- targeting and damage ----
  EnemyParent* GetAttackableEnemy(platform::Vector3 position) const;
  void AllDamage(EnemyParent* hitEnemy, InfiniteFloat damage);
  void AddBombDamage();
  void AddSubEnemyBombDamage();
  void ChangeHP(float magnification);
  void AllDestroy();
  void DestroyEnemy();
  void Reincarnation();

  Enemy* CurrentEnemy() const { return enemy_.Get(); }
  EnemyParent* At(int slot) const;
  // Live entries of type Sub or Bonus.
  int SubEnemyCount() const;
  // The slots in the table, in slot order.
  std::vector<int> Slots() const;
  bool IsSpawnPending() const { return spawnRoutine_.IsRunning(); }
  int PrevEnemyId() const { return prevEnemyId_; }
  const std::shared_ptr<const SubEnemyData>& BonusSubEnemyData() const { return bonusSubEnemyData_; }

  // One sub-enemy now (what the spawner does when its wait is over).
  void SpawnSubEnemy(int stageCount);

 private:
  platform::RandomSource& Random();
  void EnsureRows();
  std::shared_ptr<const BossData> FindBossRow(int id);
  // Wraps the stage's callbacks that take the boss.
  Boss* SpawnBoss(std::shared_ptr<const BossData> row, InfiniteFloat hp, float battleTime, bool isCleared, bool isQuest,
                  const std::function<void(Boss&)>& endAppearAction, EnemyParent::Action beginAttackAction,
                  EnemyParent::Action deadCallback, std::function<void(Boss&)> callback);
  // The table's entries that are alive, in slot order (a copy: a death inside a walk cannot break it).
  std::vector<EnemyParent*> Entries() const;
  void OnSubEnemyDestroyed(int slot, SubEnemy& subEnemy);
  void ShowName(int nameId);
  // The main enemy's name plate and HP gauge show while the main enemy or boss is on the field.
  void ShowPlates(bool shown);
  // Gives a new enemy the context and its death effects.
  void Equip(EnemyParent& enemy) const;
  std::optional<int> ChooseFreeSlot();
  std::shared_ptr<const SubEnemyData> ChooseSubEnemyRow(int stageCount, EnemyType& type);

  std::unique_ptr<platform::RandomSource> random_;
  std::map<int, platform::Ref<EnemyParent>> enemies_;
  platform::Ref<Enemy> enemy_;
  platform::Ref<EnemyParent> lastAttackedEnemy_;
  std::shared_ptr<const SubEnemyData> bonusSubEnemyData_;
  int prevEnemyId_ = -1;
  platform::RoutineHandle spawnRoutine_;
  std::function<void(SubEnemy&)> subEnemyCallback_;
  int subEnemyStage_ = 1;
  bool noCandidateLogged_ = false;
};

}  // namespace qv
