#pragma once
// A fresh engine with an enemy manager on a seeded generator, hand-made rows and a context holding the manager
// and the damage numbers (other parts join the context in the tests that need them).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/bomb/BombManager.h"
#include "battle/bullet/BulletTemplates.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/hero/Player.h"
#include "core/save/GameDataManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "rules/PowerUpRegistry.h"

namespace qv::testing {

class EnemyTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    GameLogic::AllReset();
    manager = platform::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    manager->SetRandom(std::make_unique<platform::Xoshiro256>(7));
    manager->enemyRows = {EnemyRow(1, "Puffball", 12001), EnemyRow(2, "Hopper", 12002)};
    manager->subEnemyRows = {SubRow(1, "Coinbug", 1, -1, true, 50), SubRow(2, "Leafbug", 1, -1, true, 30),
                             SubRow(101, "DoubleMiboFairy", 20, 5, false, 20),
                             SubRow(110, "BombBug", 120, -1, false, 12), SubRow(666, "GoldenBonusBug", 5, 0, false, 0)};
    manager->battle = battle;
    battle->enemies = manager;
    auto* numbers = platform::GameObject::Create("DamageEffectManager");
    numbers->SetActive(false);
    damageNumbers = numbers->AddComponent<DamageEffectManager>();
    const BulletTemplates templates = BuildBulletTemplates();
    damageNumbers->damageEffectTemplate = templates.damageEffect;
    damageNumbers->criticalDamageEffectTemplate = templates.criticalDamageEffect;
    numbers->SetActive(true);
    battle->damageEffects = damageNumbers;
    Frames(1);  // Start: the bonus row is looked up
  }
  void TearDown() override {
    GameLogic::AllReset();
    HeadlessScreen::TearDown();
  }

  static std::shared_ptr<const EnemyData> EnemyRow(int id, const char* name, int nameId) {
    auto row = std::make_shared<EnemyData>();
    row->id = id;
    row->templateName = name;
    row->nameId = nameId;
    return row;
  }
  static std::shared_ptr<const SubEnemyData> SubRow(int id, const char* name, int stage, int position, bool isNormal,
                                                    float ratio) {
    auto row = std::make_shared<SubEnemyData>();
    row->id = id;
    row->templateName = name;
    row->stageCount = stage;
    row->position = position;
    row->isNormal = isNormal;
    row->ratio = ratio;
    return row;
  }
  static StageEnemyData Stage(const char* ids) {
    StageEnemyData data;
    data.enemiesId = ids;
    return data;
  }

  // A stage enemy in slot 0 with the stage's HP.
  Enemy* SpawnEnemy(int stage = 1, const char* ids = "1") {
    manager->InstantiateEnemy(stage, 0, Stage(ids), false, [this](Enemy&) { ++destroyedEnemies; });
    return manager->CurrentEnemy();
  }
  SubEnemy* SpawnSub(int stage = 1) {
    const auto before = manager->Slots();
    manager->SpawnSubEnemy(stage);
    for (int slot : manager->Slots())
      if (std::find(before.begin(), before.end(), slot) == before.end())
        return dynamic_cast<SubEnemy*>(manager->At(slot));
    return nullptr;
  }

  // The damage numbers on the field.
  std::size_t ShownDamage() const { return damageNumbers->EffectList().size(); }
  // A bare main-stage hero in the context.
  Player* Hero() {
    if (!battle->hero) battle->hero = platform::GameObject::Create("Hero")->AddComponent<Player>();
    return battle->hero.Get();
  }
  // The scene's bomb keeper in the context, with a stock of bombs.
  BombManager* Bomb(int stock) {
    GameDataManager::GameData().bombItemCount = stock;
    if (!battle->bomb) {
      auto* holder = platform::GameObject::Create("BombManager");
      holder->SetActive(false);
      BombManager* bomb = holder->AddComponent<BombManager>();
      bomb->bomb = platform::GameObject::Create("Bomb");  // no blast animation: the tests call its events
      bomb->bomb->SetActive(false);
      holder->SetActive(true);
      battle->bomb = bomb;
    }
    return battle->bomb.Get();
  }

  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
  EnemyManager* manager = nullptr;
  DamageEffectManager* damageNumbers = nullptr;
  int destroyedEnemies = 0;
};

inline InfiniteFloat F(float v) { return InfiniteFloat(v, 0); }
inline bool Same(const InfiniteFloat& a, const InfiniteFloat& b) { return (a <=> b) == 0; }

}  // namespace qv::testing
