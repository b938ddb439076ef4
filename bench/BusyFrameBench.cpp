// One busy frame of the battle, as the headless game runs it (everything but the drawing): the scene "Main" on a
// save at a full gauge of stage 760, so its boss fights; four sub-enemies called in beside it, the five
// companions released by the stages passed standing and shooting, 200 of the hero's machine-gun bullets in flight
// (each one gone is launched again) and points won flying to the counter. The boss's timer is started again
// before it runs out, so the fight never ends.
//
// Reports the CPU time of a frame (median and 99th percentile over the timed frames; the goal is a median under
// 0.5 ms in the release build), the heap allocations a frame makes in that steady state (goal: none), those of
// the launches and points between the frames, and what the field held (so the figures are known to be of the
// busy state). With QV_BENCH_ALLOC_TRACE=n set, a further run of frames records the call stack of every n-th
// allocation a frame makes and prints the shares by the game's call that led to them and the most frequent
// stacks (QV_BENCH_ALLOC_STACKS of them, 25 unless set).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessRun.h"
#include "app/GameSceneRegistry.h"
#include "app/StartUp.h"
#include "battle/boss/Boss.h"
#include "battle/bullet/BulletManager.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/companion/CompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"
#include "rules/InstallGameRules.h"

using namespace qv;
using namespace qv::platform;

namespace {

constexpr int kStage = 760;  // past the stage of the fifth companion, short of the ending
constexpr int kCompanions = 5;
constexpr int kSubEnemies = 4;
constexpr int kBullets = 200;
constexpr int kWarmUpFrames = 600;
constexpr int kTimedFrames = 1800;
constexpr int kTraceFrames = 600;
constexpr int kPointEveryFrames = 12;  // five awards a second, four sprites each
constexpr float kRestartTimerBelow = 2;

// The save the scene opens on: the boss of stage 760 is next, the companions of the stages passed are released,
// and today's bonus is taken (no dialog in the way).
void PrepareSave() {
  GameData& data = GameDataManager::GameData();
  data.stageCount = kStage;
  data.clearedStageCount = kStage - 1;
  data.phaseCount = StageManager::PhaseCount;
  for (int id = 1; id <= kCompanions; ++id) data.companionLevelDictionary.Set(id, 1);
  data.lastDailyBonusTime = PackedDateTime::Now();
}

// What the main scene needs around it, as the game has it after its launch.
void PersistentServices() {
  Random::InitState(7);  // as a run with --seed: the same draws each time
  InstallGameRules();
  app::InstallLowPowerHook();
  Audio::UseRecordingDevice();
  LanguageManager::SetRunLanguage(LanguageDataType::English);
  auto* persistent = GameObject::Create("DontDestroyObject");
  persistent->AddComponent<SoundManager>();
  persistent->AddComponent<LanguageManager>();
  persistent->AddComponent<EventSystem>();
  DontDestroyOnLoad(persistent);
  GameSceneRegistry::RegisterAll();
}

Boss* FightingBoss() {
  if (!StageManager::ExistsInstance() || !StageManager::Instance()->IsBossBattle()) return nullptr;
  return StageManager::Instance()->CurrentBoss();
}

struct FieldCounts {
  int bullets = 0, companions = 0, companionBullets = 0, subEnemies = 0, pointEffects = 0;
  bool bossFighting = false;
};

// Every companion's shots so far, by id.
std::map<int, int> CompanionShots() {
  std::map<int, int> shots;
  if (CompanionManager::ExistsInstance())
    for (const auto& [id, companion] : CompanionManager::Instance()->CompanionDictionary())
      if (companion) shots[id] = companion->ShotCount();
  return shots;
}

// Keeps the battle busy between frames through the game's own calls.
class BusyBattle {
 public:
  // Loads the scene and waits for the boss's fight; then calls in the sub-enemies. False when the state is not
  // reached (the reason on stderr).
  bool Enter() {
    PrepareSave();
    SceneManager::LoadSceneAsync(ToString(GameScenes::Main));
    for (int i = 0; i < 60 * 60 && !FightingBoss(); ++i) bench::HeadlessRun::Frame();
    if (!FightingBoss()) return Fail("the boss's fight did not begin");
    if (!Player::ExistsInstance() || !BulletManager::ExistsInstance() || !EnemyManager::ExistsInstance())
      return Fail("the scene has no hero, bullets or enemies");
    player_ = Player::Instance();
    EnemyManager* enemies = EnemyManager::Instance();
    for (int i = 0; i < 4 * kSubEnemies && enemies->SubEnemyCount() < kSubEnemies; ++i) enemies->SpawnSubEnemy(kStage);
    // They walk in; then the field is full.
    bench::HeadlessRun::Frames(120);
    if (enemies->SubEnemyCount() != kSubEnemies) return Fail("the sub-enemies did not come");
    return true;
  }

  // Between two frames: bullets gone are launched again at the enemies, points are won every few frames, the
  // boss's timer starts again before it runs out and the hero is kept awake. Returns the launches made.
  int Keep(int frame) {
    std::erase_if(flying_, [](const Ref<Bullet>& b) { return !b || !b->gameObject().activeInHierarchy(); });
    const int thrown = kBullets - static_cast<int>(flying_.size());
    Targets();
    for (int i = 0; i < thrown; ++i) Launch();
    if (Boss* boss = FightingBoss()) {
      if (boss->IsTimerRunning() && boss->RemainingTime() < kRestartTimerBelow)
        boss->BeginTimer(GameLogic::BossSpeed());
      if (frame % kPointEveryFrames == 0 && PointEffectManager::ExistsInstance())
        PointEffectManager::Instance()->AddPoint(boss->transform().position(), InfiniteFloat(3, 5),
                                                 StageManager::MaxNormalPointEffectCount, false);
    }
    if (frame % 60 == 0) player_->ResetSleep();
    return thrown;
  }

  int Flying() const {
    return static_cast<int>(std::count_if(
        flying_.begin(), flying_.end(), [](const Ref<Bullet>& b) { return b && b->gameObject().activeInHierarchy(); }));
  }

  FieldCounts Count() const {
    FieldCounts c;
    c.bullets = Flying();
    c.bossFighting = FightingBoss() != nullptr;
    if (EnemyManager::ExistsInstance()) c.subEnemies = EnemyManager::Instance()->SubEnemyCount();
    if (CompanionManager::ExistsInstance())
      for (const auto& [id, companion] : CompanionManager::Instance()->CompanionDictionary())
        if (companion && companion->gameObject().activeInHierarchy()) ++c.companions;
    for (CompanionBullet* b : FindObjectsOfType<CompanionBullet>())
      if (b->gameObject().activeInHierarchy()) ++c.companionBullets;
    if (PointEffectManager::ExistsInstance())
      if (Transform* parent = PointEffectManager::Instance()->effectParentTransform.Get())
        for (Transform* child : parent->children())
          if (child->gameObject().activeSelf()) ++c.pointEffects;
    return c;
  }

 private:
  static bool Fail(const char* why) {
    std::fprintf(stderr, "BusyFrame: %s\n", why);
    return false;
  }
  // Where the bullets go: the boss and the sub-enemies on the field.
  void Targets() {
    targets_.clear();
    if (Boss* boss = FightingBoss()) targets_.push_back(boss->transform().position());
    EnemyManager* enemies = EnemyManager::Instance();
    for (int slot = EnemyManager::FirstSubSlot; slot <= EnemyManager::LastSubSlot; ++slot)
      if (EnemyParent* e = enemies->At(slot)) targets_.push_back(e->transform().position());
  }
  // One machine-gun bullet from the hero at the next target, a little faster or slower each time.
  void Launch() {
    const Vector3 from = player_->transform().position();
    Bullet* bullet = BulletManager::Instance()->CreateBullet(player_->machineGunBulletTemplate.Get(), from);
    if (!bullet) return;
    Vector3 to = targets_.empty() ? from + Vector3(5, 0, 0) : targets_[next_ % targets_.size()];
    to.y += 0.15f * static_cast<float>(next_ % 5) - 0.3f;
    Vector3 way = to - bullet->transform().position() - player_->bulletInitializeInfoMachineGun.InstantiatePivot();
    way.z = 0;
    const float speed = 6.0f + static_cast<float>(next_ % 4);
    const float length = std::max(0.01f, way.Magnitude());
    bullet->Initialize(InfiniteFloat(5, 0), player_->bulletInitializeInfoMachineGun, way * (speed / length),
                       next_ % 11 == 0);
    flying_.emplace_back(bullet);
    ++next_;
  }

  Player* player_ = nullptr;
  std::vector<Ref<Bullet>> flying_;
  std::vector<Vector3> targets_;
  std::size_t next_ = 0;
};

std::optional<int> TracePeriod() {
  const char* value = std::getenv("QV_BENCH_ALLOC_TRACE");
  if (!value || !*value) return std::nullopt;
  return std::max(1, std::atoi(value));
}

void BusyBattleFrame(benchmark::State& state) {
  std::vector<double> frameMs;
  double frameAllocations = 0, keepAllocations = 0, launches = 0;
  int fewestBullets = kBullets;
  FieldCounts counts;
  int shooting = 0, companionShots = 0;
  bool reached = false;
  for (auto _ : state) {
    bench::HeadlessRun run("busy");
    PersistentServices();
    BusyBattle battle;
    reached = battle.Enter();
    if (!reached) {
      state.SkipWithError("the busy battle was not reached");
      break;
    }
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame) {
      battle.Keep(frame);
      bench::HeadlessRun::Frame();
    }
    const std::map<int, int> shotsBefore = CompanionShots();
    for (int i = 0; i < kTimedFrames; ++i, ++frame) {
      const std::uint64_t beforeKeep = bench::AllocationCount();
      launches += battle.Keep(frame);
      const std::uint64_t before = bench::AllocationCount();
      keepAllocations += static_cast<double>(before - beforeKeep);
      const double start = bench::CpuSeconds();
      bench::HeadlessRun::Frame();
      const double ms = (bench::CpuSeconds() - start) * 1000;
      // Counted before the time is kept: the list's growth is the benchmark's, not the frame's.
      frameAllocations += static_cast<double>(bench::AllocationCount() - before);
      frameMs.push_back(ms);
      fewestBullets = std::min(fewestBullets, battle.Flying());
    }
    counts = battle.Count();
    for (const auto& [id, shots] : CompanionShots()) {
      const auto before = shotsBefore.find(id);
      const int made = shots - (before == shotsBefore.end() ? 0 : before->second);
      shooting += made > 0 ? 1 : 0;
      companionShots += made;
    }
    if (auto period = TracePeriod()) {
      // Only the frames' own allocations: the trace pauses while the battle is kept busy.
      bench::StartAllocationTrace(*period);
      bench::StopAllocationTrace();
      for (int i = 0; i < kTraceFrames; ++i, ++frame) {
        battle.Keep(frame);
        bench::ResumeAllocationTrace();
        bench::HeadlessRun::Frame();
        bench::StopAllocationTrace();
      }
      std::fprintf(stderr, "BusyFrame: allocations of %d frames\n", kTraceFrames);
      const char* stacks = std::getenv("QV_BENCH_ALLOC_STACKS");
      bench::PrintAllocationTrace(stderr, stacks ? std::atoi(stacks) : 25, 14);
    }
  }
  if (!reached) return;
  const double frames = static_cast<double>(frameMs.size());
  state.counters["median_ms"] = bench::Percentile(frameMs, 50);
  state.counters["p99_ms"] = bench::Percentile(frameMs, 99);
  state.counters["allocs_per_frame"] = frameAllocations / frames;
  state.counters["launches_per_frame"] = launches / frames;
  state.counters["keep_allocs_per_frame"] = keepAllocations / frames;
  state.counters["bullets_min"] = fewestBullets;
  state.counters["companions"] = counts.companions;
  state.counters["companions_shooting"] = shooting;
  state.counters["companion_shots_per_s"] = companionShots / (frames * bench::HeadlessRun::FrameSeconds);
  state.counters["companion_bullets"] = counts.companionBullets;
  state.counters["sub_enemies"] = counts.subEnemies;
  state.counters["boss_fighting"] = counts.bossFighting ? 1 : 0;
  state.counters["point_effects"] = counts.pointEffects;
}
BENCHMARK(BusyBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
