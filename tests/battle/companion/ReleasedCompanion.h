#pragma once
// A companion manager on the hand-made rows of CompanionTest with the fox (companion 1) released at a chosen level,
// as a save record holding that level releases it, for tests of the parts that ask the companions' power. Level 0
// releases nobody: the companions have no power.

#include "battle/companion/CompanionFixture.h"

namespace qv::testing {

inline CompanionManager* MakeCompanionsWithFox(int level) {
  auto* object = platform::GameObject::Create("CompanionManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<CompanionManager>();
  manager->companionPositionsTransform = &CompanionTest::MakeSlots()->transform();
  manager->sheets = CompanionTest::Sheets();
  object->SetActive(true);
  if (level > 0) {
    GameDataManager::GameData().companionLevelDictionary.Set(1, level);
    manager->ReleaseCompanion(1, false);
  }
  return manager;
}

}  // namespace qv::testing
