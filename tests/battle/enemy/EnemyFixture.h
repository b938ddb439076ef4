#pragma once
// A fresh engine with an enemy manager on a seeded generator, hand-made rows and recording links.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyTemplates.h"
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
    manager->links.showDamage = [this](const InfiniteFloat& d, platform::Vector3, bool) { shownDamage.push_back(d); };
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

  EnemyManager* manager = nullptr;
  std::vector<InfiniteFloat> shownDamage;
  int destroyedEnemies = 0;
};

inline InfiniteFloat F(float v) { return InfiniteFloat(v, 0); }
inline bool Same(const InfiniteFloat& a, const InfiniteFloat& b) { return (a <=> b) == 0; }

}  // namespace qv::testing
