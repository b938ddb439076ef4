/*
 * Puts the enemies on the battle field and passes battle-wide events on to them. A spawn draws a
 * master row, copies its template, initializes the enemy with HP from the game rules and a destroy
 * callback, and then enters it in a slot table; a boss is held by reference and stays out of that
 * table. Sub-enemies keep themselves coming: one spawn schedules the next until the cap is
 * reached, and a loss at the cap starts the chain again. Damage and HP changes walk a copy of the
 * table through weak references, because one death can remove other enemies. Targeting and the HUD
 * plates follow the references to the current main enemy and boss.
 */
#include "battle/enemy/EnemyManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/GameManager.h"
#include "battle/boss/Boss.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/EnemyTemplates.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "growth/enhancement/EnhancementGaugeManager.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/GaugeX.h"
#include "rules/GameLogic.h"

namespace qv {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {
// A copy of a gauge points at the original's bar; this points it at its own (same place under the copy).
// The boosts' gauges hang under the stage enemy and each sub-enemy.
constexpr platform::Vector3 kEnemyGaugePivot{0, -1.4f, 0};
// Half the drop of the main enemy's gauge, in units below the enemy's origin.
constexpr platform::Vector3 kSubEnemyGaugePivot{0, -0.7f, 0};

// Notes the child index at each level from the bar up to the original gauge, then walks the same
// indices down from the copy. A bar that is child 2 of the gauge's child 0 gives the path {2, 0},
// replayed as 0, then 2. This needs the copy to have the same hierarchy as the original, so it
// must run before children are added or reordered.
void RebindBar(const GaugeX& original, GaugeX& copy) {
  const platform::RectTransform* bar = original.gauge.Get();
  if (!bar) return;
  std::vector<int> path;
  for (const platform::Transform* t = &bar->gameObject().transform(); t && t != &original.transform(); t = t->parent())
    path.push_back(t->GetSiblingIndex());
  platform::Transform* mine = &copy.transform();
  for (auto it = path.rbegin(); it != path.rend() && mine; ++it) mine = mine->GetChild(*it);
  // A walk that ended early leaves the copy's bar reference as it was.
  if (mine) copy.gauge = mine->gameObject().GetComponent<platform::RectTransform>();
}
}  // namespace

void EnemyManager::Awake() {
  if (CheckInstance()) return;
  for (auto& gauge : bossTimerGaugeArray)
    if (auto* g = gauge.Get()) g->Initialize(1);
}

// Looks up the bonus row once, and the last match wins. With no match the pointer stays null and
// the bonus draw is skipped; rows assigned after this point are not searched for it.
void EnemyManager::Start() {
  EnsureRows();
  for (const auto& row : subEnemyRows)
    if (row->id == Const::BonusSubEnemyID) bonusSubEnemyData_ = row;
}

// The plates are derived anew each frame, so the spawning and removing code needs no show or hide
// calls. An enemy already being destroyed counts as gone, though its reference still resolves.
void EnemyManager::LateUpdate() {
  const Enemy* current = enemy_.Get();
  ShowPlates(current && !current->gameObject().IsDestroying());
}

void EnemyManager::ShowPlates(bool shown) {
  // This runs each frame, so SetActive is called only where the state really changes.
  auto show = [shown](GameObject& object) {
    if (object.activeSelf() != shown) object.SetActive(shown);
  };
  for (auto& plate : enemyNamePlateArray)
    if (auto* p = plate.Get()) show(*p);
  for (auto& text : enemyNameTextArray)
    if (auto* t = text.Get()) show(t->gameObject());
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) show(g->gameObject());
}

// The spawn paths call this after Initialize, so work done inside Initialize cannot count on the
// context or the effects set here.
void EnemyManager::Equip(EnemyParent& enemy) const {
  enemy.battle = battle;
  enemy.deadEffectTemplate = deadEffectTemplate;
  if (auto* boss = dynamic_cast<Boss*>(&enemy)) boss->deadFastEffectTemplate = deadFastEffectTemplate;
}

void EnemyManager::OnDestroy() {
  // The waiting spawn captures this manager and must not run once it is gone.
  spawnRoutine_.Stop();
  SceneSingleton::OnDestroy();
}

// Created at the first draw, so a generator handed to SetRandom before that is used from the very
// first number.
platform::RandomSource& EnemyManager::Random() {
  if (!random_) random_ = platform::MakeClockSeededRandom();
  return *random_;
}

// A list is read only while it is empty, so rows supplied beforehand are kept. A failed read
// leaves its list empty and is tried again at the next call; if the enemy sheet throws, the
// sub-enemy sheet is not reached in that call.
void EnemyManager::EnsureRows() {
  try {
    if (enemyRows.empty()) enemyRows = GameDataManager::Sheets().GetBaseDataList<EnemyData>(Const::EnemyDataSheet);
    if (subEnemyRows.empty())
      subEnemyRows = GameDataManager::Sheets().GetBaseDataList<SubEnemyData>(Const::SubEnemyDataSheet);
  } catch (const std::exception& error) {
    platform::Log::Error("EnemyManager: the enemy sheets cannot be read: {}", error.what());
  }
}

// An entry counts while its object exists, so an enemy that IsDead() may still be listed and
// callers filter it where that matters. The raw pointers hold only until something is destroyed;
// code that deals damage wraps them in Ref first.
std::vector<EnemyParent*> EnemyManager::Entries() const {
  std::vector<EnemyParent*> entries;
  for (const auto& [slot, ref] : enemies_)
    if (auto* e = ref.Get()) entries.push_back(e);
  return entries;
}

// Null both for a slot never filled and for one whose enemy no longer exists, so a stale entry
// does not block a new spawn.
EnemyParent* EnemyManager::At(int slot) const {
  const auto it = enemies_.find(slot);
  return it == enemies_.end() ? nullptr : it->second.Get();
}

std::vector<int> EnemyManager::Slots() const {
  std::vector<int> slots;
  for (const auto& [slot, ref] : enemies_)
    if (ref.Get()) slots.push_back(slot);
  return slots;
}

int EnemyManager::SubEnemyCount() const {
  int count = 0;
  for (EnemyParent* e : Entries())
    if (e->GetEnemyType() == EnemyType::Sub || e->GetEnemyType() == EnemyType::Bonus) ++count;
  return count;
}

// The nameOf hook takes precedence over the language manager. With neither present the text is set
// to empty, so the previous enemy's name does not linger.
void EnemyManager::ShowName(int nameId) {
  std::string word;
  if (nameOf)
    word = nameOf(nameId);
  else if (LanguageManager::ExistsInstance())
    word = LanguageManager::Instance()->getWord(nameId);
  for (auto& text : enemyNameTextArray)
    if (auto* t = text.Get()) t->SetText(word);
}

// ---- the normal enemy ----

void EnemyManager::InstantiateEnemy(int stageCount, int /*reincarnationCount*/, const StageEnemyData& stageEnemyData,
                                    bool isCleared, std::function<void(Enemy&)> callback) {
  if (At(NormalSlot)) return;  // one normal enemy at a time
  EnsureRows();
  const int id = stageEnemyData.ChooseEnemyId(prevEnemyId_, Random());
  // Remembered before the row and template are checked, so a spawn that fails below still counts
  // as the previous id for the next draw.
  prevEnemyId_ = id;
  std::shared_ptr<const EnemyData> row;
  for (const auto& each : enemyRows)
    if (each->id == id) row = each;  // the last one wins
  if (!row) {
    platform::Log::Error("EnemyManager: no enemy row with id {}", id);
    return;
  }
  GameObject* object = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Enemy, row->templateName);
  Enemy* spawned = object ? object->GetComponent<Enemy>() : nullptr;
  if (!spawned) {
    platform::Log::Error("EnemyManager: the enemy \"{}\" has no template", row->templateName);
    if (object) platform::Destroy(object);
    return;
  }
  enemy_ = spawned;
  const InfiniteFloat hp = GameLogic::EnemyHP(stageCount);
  object->SetActive(false);
  object->SetActive(true);
  if (auto* animator = object->GetComponent<platform::Animator>()) {
    animator->SetInteger("Random", NormalSlot);
    animator->SetBool("IsCleared", isCleared);
  }
  ShowName(row->nameId);
  Ref<Enemy> self(spawned);
  // The callback holds the enemy through a Ref because it may run when the object no longer
  // resolves; the stage's callback is then skipped.
  spawned->Initialize(row, EnemyType::Normal, hp, hpGaugeArray, hpTextArray, {}, {}, [this, self, callback] {
    // The comparison keeps a late callback from removing a newer enemy that has taken the slot in
    // the meantime.
    if (At(NormalSlot) == self.Get()) enemies_.erase(NormalSlot);
    if (callback && self.Get()) callback(*self.Get());
  });
  spawned->standPosition = slotPositions[NormalSlot];
  Equip(*spawned);
  EnhancementGaugeManager::Attach(*object, EnhancementTarget::Enemy, mainCamera.Get(), uiCamera.Get(),
                                  kEnemyGaugePivot);
  // Entered last, so targeting and shared damage do not meet a half-prepared enemy.
  enemies_[NormalSlot] = Ref<EnemyParent>(spawned);
}

// ---- sub-enemies ----

void EnemyManager::InstantiateSubEnemy(int stageCount, std::function<void(SubEnemy&)> callback) {
  // The callback and stage are kept for the spawns that follow without the stage asking again. The
  // parameter is taken by value, which lets other methods pass subEnemyCallback_ itself here.
  subEnemyCallback_ = std::move(callback);
  subEnemyStage_ = stageCount;
  // One spawn is pending at a time: a new request drops the old wait and starts a full one.
  spawnRoutine_.Stop();
  // The wait is fixed from the count at this moment; later deaths do not shorten or lengthen it.
  const float interval = GameLogic::SubEnemyInterval(SubEnemyCount());
  // The routine's function is called twice: the first call sets the flag and yields the wait, the
  // second spawns. The flag lives on the heap so that copies of the function share it.
  auto waited = std::make_shared<bool>(false);
  spawnRoutine_ = StartRoutine(platform::Routine::FromFunction([this, interval, waited, stageCount] {
    if (!*waited) {
      *waited = true;
      return platform::Yield::Seconds(interval);
    }
    // This may schedule the next spawn and so replace spawnRoutine_ while the present routine is
    // still finishing.
    SpawnSubEnemy(stageCount);
    return platform::Yield::Done();
  }));
}

// With slots 1 and 3 taken the list is {2, 4, 5}, and a draw of 1 gives slot 4. Empty when no sub
// slot is free.
std::optional<int> EnemyManager::ChooseFreeSlot() {
  std::vector<int> free;
  for (int slot = FirstSubSlot; slot <= LastSubSlot; ++slot)
    if (!At(slot)) free.push_back(slot);
  if (free.empty()) return std::nullopt;
  return free[static_cast<std::size_t>(Random().Next(static_cast<int>(free.size())))];
}

// Tries the bonus row first, then picks between special and normal rows, then a row within that
// group. The numbers are drawn in this order, and the second is skipped when the bonus comes, so
// reordering the draws changes what a seeded generator produces. Returns null when the chosen
// group has no row; type is set either way.
std::shared_ptr<const SubEnemyData> EnemyManager::ChooseSubEnemyRow(int stageCount, EnemyType& type) {
  const float r = Random().NextFloatInclusive();
  if (bonusSubEnemyData_ && r <= GameLogic::BonusEnemyPercentage() && stageCount >= bonusSubEnemyData_->stageCount) {
    const int position = bonusSubEnemyData_->position;
    // A position of 0 or less means no fixed slot. A bonus whose fixed slot is taken falls through
    // to the ordinary draw.
    if (position <= 0 || !At(position)) {
      type = EnemyType::Bonus;
      return bonusSubEnemyData_;
    }
  }
  type = EnemyType::Sub;
  auto slotFree = [this](const SubEnemyData& row) { return row.position <= 0 || !At(row.position); };
  std::vector<std::shared_ptr<const SubEnemyData>> special;
  std::vector<std::shared_ptr<const SubEnemyData>> normal;
  for (const auto& row : subEnemyRows) {
    // The bonus row is left out here because it has its own chance above; without this it could
    // also come as an ordinary sub-enemy.
    if (row->id == Const::BonusSubEnemyID || row->stageCount > stageCount || !slotFree(*row)) continue;
    (row->isNormal ? normal : special).push_back(row);
  }
  const float r2 = Random().NextFloatInclusive();
  // With a share of 0.2, a draw of 0.15 picks the special rows and 0.6 the normal ones. An empty
  // special group falls back to normal, but an empty normal group does not fall back to special.
  const auto& candidates = (r2 > GameLogic::EnhancementSubEnemyPercentage() || special.empty()) ? normal : special;
  auto chosen = RandomChooseRatio(candidates, Random());
  return chosen ? *chosen : nullptr;
}

void EnemyManager::SpawnSubEnemy(int stageCount) {
  EnsureRows();
  // Returning without a new schedule is enough at the cap: OnSubEnemyDestroyed starts the spawner
  // again when a place opens.
  if (SubEnemyCount() >= Const::MaxSubEnemyCount) return;
  EnemyType type = EnemyType::Sub;
  std::shared_ptr<const SubEnemyData> row = ChooseSubEnemyRow(stageCount, type);
  std::optional<int> slot;
  // A fixed position was already found free while choosing the row, so it needs no check and uses
  // up no random number.
  if (row) slot = row->position > 0 ? std::optional<int>(row->position) : ChooseFreeSlot();
  GameObject* object = nullptr;
  SubEnemy* spawned = nullptr;
  if (row && slot) {
    object = EnemyTemplates::Instantiate(EnemyTemplates::Kind::SubEnemy, row->templateName);
    spawned = object ? object->GetComponent<SubEnemy>() : nullptr;
  }
  // Covers a missing row, no free slot, an unknown template and a template without a SubEnemy
  // component alike.
  if (!spawned) {
    // Nothing fits this time; the spawner tries again after its interval.
    if (!noCandidateLogged_) {
      // Stays set for the manager's life, so a stage with no fitting rows does not log at every
      // retry.
      noCandidateLogged_ = true;
      platform::Log::Warning("EnemyManager: no sub-enemy can come at stage {}", stageCount);
    }
    if (object) platform::Destroy(object);
    InstantiateSubEnemy(stageCount, subEnemyCallback_);
    return;
  }
  const InfiniteFloat hp = GameLogic::SubEnemyHP(stageCount);
  object->SetActive(false);
  object->SetActive(true);
  if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetInteger("Random", *slot);
  const int at = *slot;
  Ref<SubEnemy> self(spawned);
  spawned->Initialize(type, hp, {}, {}, [this, self, at] {
    if (auto* s = self.Get()) OnSubEnemyDestroyed(at, *s);
  });
  spawned->standPosition = slotPositions[static_cast<std::size_t>(at)];
  Equip(*spawned);

  SubEnemy::GaugeArray gauges;
  // One gauge for each screen layout. A layout without a template leaves its entry empty.
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    if (auto* gaugeTemplate = hpGaugeTemplateArray[i].Get()) {
      GaugeX* copy = platform::Instantiate(gaugeTemplate, hpGaugeParentArray[i].Get());
      // Without this the copy would drive the template's bar instead of its own.
      RebindBar(*gaugeTemplate, *copy);
      // The template is kept inactive, so its copy has to be switched on.
      copy->gameObject().SetActive(true);
      gauges[i] = copy;
    }
  }
  spawned->SetHPGauge(mainCamera.Get(), uiCamera.Get(), gauges);
  EnhancementGaugeManager::Attach(*object, EnhancementTarget::SubEnemy, mainCamera.Get(), uiCamera.Get(),
                                  kSubEnemyGaugePivot);
  // Must precede the count below, which decides whether another spawn is due and how long it
  // waits.
  enemies_[at] = Ref<EnemyParent>(spawned);

  if (SubEnemyCount() < Const::MaxSubEnemyCount) InstantiateSubEnemy(stageCount, subEnemyCallback_);
  // Reincarnation() hides the HP of the sub-enemies present when it is called; one arriving while
  // it runs has to be hidden here.
  if (const GameManager* driver = Neighbour(battle, &MainBattle::driver);
      driver && driver->reincarnation() != ReincarnationState::None)
    spawned->HideHP();
}

// The slot is freed first, so the callback and the count no longer see this enemy.
void EnemyManager::OnSubEnemyDestroyed(int slot, SubEnemy& subEnemy) {
  if (At(slot) == &subEnemy) enemies_.erase(slot);
  if (subEnemyCallback_) subEnemyCallback_(subEnemy);
  // Counted before the bomb damage, so deaths that the bomb causes do not distort the check below.
  const int remaining = SubEnemyCount();
  if (subEnemy.subEnemyType == SubEnemyType::Bomb) AddSubEnemyBombDamage();
  // True only when the field was full before this loss, the one state in which the spawner had
  // stopped. With a cap of 4, going from 4 to 3 restarts it; going from 3 to 2 leaves the wait
  // already running untouched.
  if (remaining + 1 == Const::MaxSubEnemyCount) InstantiateSubEnemy(subEnemyStage_, subEnemyCallback_);
}

// ---- the boss ----

Boss* EnemyManager::InstantiateBossObject(std::shared_ptr<const BossData> bossData, InfiniteFloat hp, float battleTime,
                                          bool isCleared, bool isQuest, EnemyParent::Action endAppearAction,
                                          EnemyParent::Action deadCallback,
                                          std::function<void(Boss&)> destroyCallback) {
  if (!bossData) return nullptr;
  GameObject* object = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Boss, bossData->templateName);
  Boss* boss = object ? object->GetComponent<Boss>() : nullptr;
  if (!boss) {
    platform::Log::Error("EnemyManager: the boss \"{}\" has no template", bossData->templateName);
    if (object) platform::Destroy(object);
    return nullptr;
  }
  object->SetActive(false);
  object->SetActive(true);
  if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetInteger("Random", NormalSlot);
  // Here the flag also goes to animators in the children, while the normal enemy sets it on its
  // own animator alone.
  for (auto* animator : object->GetComponentsInChildren<platform::Animator>(true))
    animator->SetBool("IsCleared", isCleared);
  ShowName(bossData->nameId);
  EnhancementGaugeManager::Attach(*object, EnhancementTarget::Enemy, mainCamera.Get(), uiCamera.Get(),
                                  kEnemyGaugePivot);
  const EnemyType type = boss->IsCompanionEnemy() ? EnemyType::Companion : EnemyType::Boss;
  Ref<Boss> self(boss);
  boss->Initialize(bossData, type, hp, hpGaugeArray, hpTextArray, std::move(endAppearAction), std::move(deadCallback),
                   [self, destroyCallback] {
                     if (destroyCallback && self.Get()) destroyCallback(*self.Get());
                   });
  boss->standPosition = bossPosition;
  Equip(*boss);
  boss->SetIsCleared(isCleared);
  boss->SetIsQuest(isQuest);
  boss->SetBossTimer(battleTime, bossTimerGaugeArray, bossTimerTextArray);
  // Makes the boss the current enemy, which brings up the plates and directs AddBombDamage and
  // DestroyEnemy at it.
  enemy_ = boss;
  // The boss has no table entry, so this reference is the sole way GetAttackableEnemy can find it.
  lastAttackedEnemy_ = Ref<EnemyParent>(boss);
  return boss;
}

// A cleared stage's boss comes before the companion replacement, and both before the draw; an id
// of 0 or less in either field means none is set.
int EnemyManager::ChooseBossId(const StageEnemyData& stageEnemyData, int stageCount, int reincarnationCount,
                               bool isCleared, bool isReleasedCompanion) {
  if (isCleared && stageEnemyData.clearedBossId > 0) return stageEnemyData.clearedBossId;
  if (isReleasedCompanion && stageEnemyData.releasedCompanionBossId > 0) return stageEnemyData.releasedCompanionBossId;
  if (stageEnemyData.bossesId.empty()) return 0;
  // Stage 25 after 3 reincarnations gives 30025. The factor keeps the numbers of different runs
  // apart while stages stay below 10000.
  return stageEnemyData.ChooseBossId(stageCount + 10000 * reincarnationCount);
}

// A failed read leaves the list empty, so the next call tries the sheet again. Null tells the
// callers to spawn nothing.
std::shared_ptr<const BossData> EnemyManager::FindBossRow(int id) {
  if (bossRows.empty()) {
    try {
      bossRows = GameDataManager::Sheets().GetBaseDataList<BossData>(Const::BossDataSheet);
    } catch (const std::exception& error) {
      platform::Log::Error("EnemyManager: the boss sheet cannot be read: {}", error.what());
    }
  }
  std::shared_ptr<const BossData> row;
  for (const auto& each : bossRows)
    if (each->id == id) row = each;  // the last one wins
  if (!row) platform::Log::Error("EnemyManager: no boss row with id {}", id);
  return row;
}

Boss* EnemyManager::SpawnBoss(std::shared_ptr<const BossData> row, InfiniteFloat hp, float battleTime, bool isCleared,
                              bool isQuest, const std::function<void(Boss&)>& endAppearAction,
                              EnemyParent::Action beginAttackAction, EnemyParent::Action deadCallback,
                              std::function<void(Boss&)> callback) {
  // The appear action is built before the boss exists, so it shares a holder that is filled once
  // creation succeeds. Should it run before then, the holder is empty and the stage's action is
  // skipped.
  auto boss = std::make_shared<Ref<Boss>>();
  Boss* spawned = InstantiateBossObject(
      std::move(row), hp, battleTime, isCleared, isQuest,
      [boss, endAppearAction] {
        if (Boss* b = boss->Get(); b && endAppearAction) endAppearAction(*b);
      },
      std::move(deadCallback), std::move(callback));
  if (spawned) {
    *boss = spawned;
    spawned->SetBeginAttackAction(std::move(beginAttackAction));
  }
  return spawned;
}

void EnemyManager::InstantiateBoss(int stageCount, int reincarnationCount, const StageEnemyData& stageEnemyData,
                                   EnemyType /*enemyType*/, bool isCleared, bool isReleasedCompanion,
                                   std::function<void(Boss&)> endAppearAction, EnemyParent::Action beginAttackAction,
                                   EnemyParent::Action deadCallback, std::function<void(Boss&)> callback) {
  const int id = ChooseBossId(stageEnemyData, stageCount, reincarnationCount, isCleared, isReleasedCompanion);
  auto row = FindBossRow(id);
  // Without a row no boss comes, and none of the callbacks passed in will run.
  if (!row) return;
  SpawnBoss(row, GameLogic::BossHP(stageCount, row->magnification), GameLogic::BossBattleTime(), isCleared, false,
            endAppearAction, std::move(beginAttackAction), std::move(deadCallback), std::move(callback));
}

void EnemyManager::InstantiateQuestBoss(int bossId, InfiniteFloat hp, float time,
                                        std::function<void(Boss&)> endAppearAction,
                                        EnemyParent::Action beginAttackAction, EnemyParent::Action deadCallback,
                                        std::function<void(Boss&)> callback) {
  auto row = FindBossRow(bossId);
  if (!row) return;
  // A quest boss takes its HP as given, without the row's magnification, and is never flagged as
  // cleared.
  SpawnBoss(row, hp, GameLogic::BossBattleTime(time), false, true, endAppearAction, std::move(beginAttackAction),
            std::move(deadCallback), std::move(callback));
}

// ---- targeting and damage ----

EnemyParent* EnemyManager::GetAttackableEnemy(Vector3 position) const {
  // A living boss is the target whatever the position; the distance search applies when there is
  // none.
  if (auto* last = lastAttackedEnemy_.Get(); last && !last->IsDead()) return last;
  EnemyParent* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (EnemyParent* e : Entries()) {
    if (e->IsDead()) continue;
    const Vector3 d = e->transform().position() - position;
    // The squared distance is enough for comparing: an offset of (3, 4, 0) counts as 25, with no
    // root taken.
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    // The strict comparison keeps the lower slot on a tie.
    if (!best || distance < bestDistance) {
      best = e;
      bestDistance = distance;
    }
  }
  return best;
}

// Reaches the table's enemies other than the one hit; a null hitEnemy excludes nobody, and a boss
// is not reached because it is not in the table.
void EnemyManager::AllDamage(EnemyParent* hitEnemy, InfiniteFloat damage) {
  std::vector<Ref<EnemyParent>> targets;
  for (EnemyParent* e : Entries())
    if (e != hitEnemy && !e->IsDead()) targets.emplace_back(e);
  for (auto& ref : targets) {
    EnemyParent* e = ref.Get();
    // Checked again because damage to an earlier target may have killed or removed this one.
    if (!e || e->IsDead()) continue;
    Ref<EnemyParent> target(e);
    e->AddDamage(
        BulletOwner::AllDamage, damage,
        [this, target, damage](bool isDead, bool) {
          EnemyParent* hit = target.Get();
          if (!hit) return;
          hit->ShowDamage(damage);
          // The number is shown for a killing blow too, but the hit animation is left to
          // survivors.
          if (!isDead)
            for (auto* zone : hit->gameObject().GetComponentsInChildren<DamageTrigger>()) zone->PlayHitAnimation(false);
        },
        false);
  }
}

// Strikes the current main enemy or boss alone, unlike the sub-enemy bomb below, which goes
// through the table.
void EnemyManager::AddBombDamage() {
  if (auto* e = enemy_.Get()) e->AddBombDamage();
}

// Called while a bomb sub-enemy is being removed; its slot is already freed, so it does not hit
// itself. Further bombs set off by this damage may re-enter here, each call walking its own list.
void EnemyManager::AddSubEnemyBombDamage() {
  std::vector<Ref<EnemyParent>> targets;
  for (EnemyParent* e : Entries()) targets.emplace_back(e);
  for (auto& ref : targets)
    if (auto* e = ref.Get()) e->AddSubEnemyBombDamage();
}

// Applies to living table entries, so a boss's HP is left unchanged.
void EnemyManager::ChangeHP(float magnification) {
  std::vector<Ref<EnemyParent>> targets;
  for (EnemyParent* e : Entries()) targets.emplace_back(e);
  for (auto& ref : targets)
    if (auto* e = ref.Get(); e && !e->IsDead()) e->ChangeHP(magnification);
}

// The main enemy or boss gets the full notice, while sub-enemies merely hide their HP.
void EnemyManager::Reincarnation() {
  if (auto* e = enemy_.Get()) e->Reincarnation();
  for (EnemyParent* e : Entries())
    if (e->GetEnemyType() == EnemyType::Sub || e->GetEnemyType() == EnemyType::Bonus)
      if (auto* sub = dynamic_cast<SubEnemy*>(e)) sub->HideHP();
}

void EnemyManager::AllDestroy() {
  // Cancels the waiting spawn, which would otherwise still arrive on the emptied field.
  spawnRoutine_.Stop();
  std::vector<Ref<EnemyParent>> targets;
  for (EnemyParent* e : Entries()) targets.emplace_back(e);
  for (auto& ref : targets) {
    if (auto* e = ref.Get()) {
      // A death effect that throws must not keep its enemy, or those after it, on the field.
      try {
        e->InstantiateDeadEffect();
      } catch (const std::exception& error) {
        platform::Log::Warning("EnemyManager: {}", error.what());
      }
    }
    // Resolved afresh because making the effect may already have removed the enemy; one already
    // being destroyed is not destroyed twice.
    if (auto* e = ref.Get(); e && !e->gameObject().IsDestroying()) platform::Destroy(&e->gameObject());
  }
  // A boss is not touched by this method, since it is not in the table; DestroyEnemy removes it.
  enemies_.clear();
}

void EnemyManager::DestroyEnemy() {
  auto* e = enemy_.Get();
  if (!e) return;
  // Freed at once, so InstantiateEnemy can bring the next enemy without waiting for this object to
  // go. For a boss the comparison fails and the table stays as it is.
  if (At(NormalSlot) == e) enemies_.erase(NormalSlot);
  if (!e->gameObject().IsDestroying()) platform::Destroy(&e->gameObject());
}

}  // namespace qv
