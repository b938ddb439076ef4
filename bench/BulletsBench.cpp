// 200 bullets in flight against 6 enemies (two hit zones each), stepped one fixed step per frame with the whole
// frame (physics and its trigger stays, the hit zones, the time groups, the animators that end hit looks):
// microseconds per fixed step; heap allocations made by the frame per step, in all, in the steps after which no
// bullet had to be thrown again (quiet: flight and hits) and in those without a hit either (flight; what is left
// there comes from the ends of earlier hits: numbers and effects put away); and allocations per launch (the pool's
// rent, the body taken up again on activation and the lifetime's wait in its group). After the warm-up all of them
// are 0: pools, bodies, shapes, waits and timers reuse what earlier flights left.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "battle/bullet/BulletManager.h"
#include "battle/bullet/BulletTemplates.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "core/time/TimeManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/sound/SoundManager.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

long hitCount = 0;  // damage taken through a hit zone

class StillEnemy final : public EnemyParent {
 public:
  void AddSubEnemyBombDamage() override {}
  bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) override {
    ++hitCount;
    return EnemyParent::AddDamage(bulletOwner, damage, std::move(hitCallback), isBomb);
  }
};

constexpr int kBullets = 200;
constexpr int kEnemies = 6;
constexpr double kStep = 0.02;

// The managers a hit reaches, as the main scene has them (a missing one would be searched for on every hit); the
// damage numbers in the enemies' context.
void Managers(const BulletTemplates& templates, MainBattle& battle) {
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  auto* enemies = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
  auto row = std::make_shared<EnemyData>();
  row->templateName = "Puffball";
  enemies->enemyRows = {row};
  enemies->subEnemyRows = {std::make_shared<SubEnemyData>()};
  auto* hits = GameObject::Create("HitEffectManager")->AddComponent<HitEffectManager>();
  hits->effectParentTransform = &hits->transform();
  hits->SetLowPower(false);
  auto* object = GameObject::Create("DamageEffectManager");
  object->SetActive(false);
  auto* numbers = object->AddComponent<DamageEffectManager>();
  numbers->damageEffectTemplate = templates.damageEffect;
  numbers->criticalDamageEffectTemplate = templates.criticalDamageEffect;
  object->SetActive(true);
  battle.damageEffects = numbers;
}

void Enemies(const std::shared_ptr<MainBattle>& battle) {
  for (int i = 0; i < kEnemies; ++i) {
    auto* root = GameObject::Create("Enemy");
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* enemy = root->AddComponent<StillEnemy>();
    enemy->battle = battle;
    enemy->Initialize(EnemyType::Normal, InfiniteFloat(1, 60), {}, {}, {});  // never dies
    root->transform().SetPosition(
        {1.5f + static_cast<float>(i % 3) * 1.2f, -1.5f + static_cast<float>(i / 3) * 2.2f, 0});
    for (int z = 0; z < 2; ++z) {
      auto* zone = GameObject::Create("Zone", &root->transform());
      zone->transform().SetLocalPosition({0, z == 0 ? 0.3f : -0.2f, 0});
      auto* box = zone->AddComponent<BoxCollider2D>();
      box->SetSize(z == 0 ? Vector2(0.4f, 0.4f) : Vector2(0.9f, 0.6f));
      box->SetTrigger(true);
      zone->AddComponent<DamageTrigger>()->magnification = z == 0 ? 2.0f : 1.0f;
    }
  }
}

void BM_BulletsAgainstEnemies(benchmark::State& state) {
  const int steps = 1500;
  double micros = 0;
  double frameAllocations = 0, launchAllocations = 0, quietAllocations = 0;
  double quietSteps = 0, launches = 0, flightSteps = 0, flightAllocations = 0, hits = 0;
  std::optional<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.emplace();
    GameLogic::AllReset();
    Physics2D::SetGravity({0, -9.81f});
    GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    BulletTemplates templates = BuildBulletTemplates();
    auto* manager = GameObject::Create("BulletManager")->AddComponent<BulletManager>();
    manager->bulletParentTransform = &GameObject::Create("Bullets")->transform();
    auto battle = std::make_shared<MainBattle>();
    Managers(templates, *battle);
    Enemies(battle);
    BulletInitializeInfo info;
    info.lifeTime = 1.2f;
    std::vector<Bullet*> flying;
    int next = 0;
    // Keeps 200 in the air: each one gone is thrown again from the left, fanned over the enemies' rows.
    auto refill = [&] {
      int thrown = 0;
      for (std::size_t i = 0; i < flying.size(); ++i) {
        if (flying[i]->gameObject().activeSelf()) continue;
        flying[i] = nullptr;
      }
      std::erase(flying, nullptr);
      while (static_cast<int>(flying.size()) < kBullets) {
        Bullet* bullet =
            manager->CreateBullet(templates.machineGunBullet, {-4, -2.2f + static_cast<float>(next % 23) * 0.22f, 0});
        bullet->Initialize(InfiniteFloat(5, 0), info, Vector3(7.0f + static_cast<float>(next % 5), 0, 0),
                           next % 11 == 0);
        flying.push_back(bullet);
        ++next;
        ++thrown;
      }
      return thrown;
    };
    refill();
    // Warm up: pools, contacts and every state the steady state passes through.
    for (int s = 0; s < 200; ++s) {
      PlayerLoop::StepFrame(kStep);
      refill();
    }
    state.ResumeTiming();
    for (int s = 0; s < steps; ++s) {
      const long hitsBefore = hitCount;
      const std::uint64_t before = bench::AllocationCount();
      auto start = std::chrono::steady_clock::now();
      PlayerLoop::StepFrame(kStep);
      micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      const std::uint64_t stepped = bench::AllocationCount();
      const int thrown = refill();
      const std::uint64_t made = stepped - before;
      frameAllocations += static_cast<double>(made);
      launchAllocations += static_cast<double>(bench::AllocationCount() - stepped);
      launches += thrown;
      // A step in which nothing went back (so nothing is thrown again) is pure flight and hits.
      hits += static_cast<double>(hitCount - hitsBefore);
      if (thrown == 0) {
        quietSteps += 1;
        quietAllocations += static_cast<double>(made);
        // Nor did any bullet hit: the flight itself.
        if (hitCount == hitsBefore) {
          flightSteps += 1;
          flightAllocations += static_cast<double>(made);
        }
      }
    }
    state.PauseTiming();
    engine.reset();
    GameLogic::AllReset();
    state.ResumeTiming();
  }
  const double total = static_cast<double>(state.iterations()) * steps;
  state.counters["us_per_step"] = micros / total;
  state.counters["frame_allocs_per_step"] = frameAllocations / total;
  state.counters["launches_per_step"] = launches / total;
  state.counters["allocs_per_launch"] = launches > 0 ? launchAllocations / launches : 0;
  state.counters["quiet_steps"] = quietSteps;
  state.counters["allocs_per_quiet_step"] = quietSteps > 0 ? quietAllocations / quietSteps : 0;
  state.counters["hits_per_step"] = hits / total;
  state.counters["flight_steps"] = flightSteps;
  state.counters["allocs_per_flight_step"] = flightSteps > 0 ? flightAllocations / flightSteps : 0;
}

}  // namespace

BENCHMARK(BM_BulletsAgainstEnemies)->Unit(benchmark::kMillisecond)->Iterations(2);
