/*
 * Builds the scene in which companion tests run: empty slots, in-memory sheet rows and a manager
 * whose hooks report back to the test. MakeManager does the wiring, and waking the manager is its
 * last step, so the hooks are in place by then. Rows the manager asks for are recorded by ID so
 * that Buy can find them, and an evolution leaves its id pair and its end callback in the fixture.
 * MakeManager must therefore run before Buy or any use of those records.
 */
#pragma once
// A fresh engine and save record with a companion manager on hand-made rows: companion 1 (forms at 1, 100, 150 and
// a conditional one at 1000 that needs accessory 16), companion 3 (one form); rows are plain level keepers that
// the tests buy through, and the evolution scene is held until the test ends it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/companion/CompanionManager.h"
#include "battle/companion/QuestCompanionManager.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv::testing {

class CompanionTest : public platform::testing::HeadlessScreen {
 public:
  // Public, unlike the row builders, so that plain tests outside this fixture can read the same
  // rows.
  static CompanionSheets Sheets();
  static platform::GameObject* MakeSlots() {
    auto* root = platform::GameObject::Create("CompanionPositions");
    for (int i = 0; i < 5; ++i) platform::GameObject::Create("Slot" + std::to_string(i + 1), &root->transform());
    return root;
  }

 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    // Power-ups go through static calls, so resetting before and after each test keeps one test's
    // bonuses out of the next.
    GameLogic::AllReset();
  }
  void TearDown() override {
    GameLogic::AllReset();
    HeadlessScreen::TearDown();
    storage.TearDown();
  }

  static CompanionSheets HandMadeSheets() {
    CompanionSheets sheets;
    sheets.companionRows = {Row(1, 1.0f), Row(3, 2.0f)};
    // The first number is the form's own id, the second its companion: carrying out companion 1's
    // last form records 4, not 1.
    sheets.evolutionRows = {Form(1, 1, 1, "", "FoxKit"), Form(2, 1, 100, "", "FoxScout"),
                            Form(3, 1, 150, "", "FoxSage"), Form(4, 1, 1000, "16", "FoxCelestial"),
                            Form(9, 3, 1, "", "TurtleHatchling")};
    sheets.skillRows = {Skill(1, 25, PowerUpCategory::CompanionPower, 2.0f),
                        Skill(1, 120, PowerUpCategory::AllPower, 1.5f),
                        Skill(3, 10, PowerUpCategory::PlayerPower, 1.1f)};
    return sheets;
  }
  static std::shared_ptr<const CompanionData> Row(int id, float shotInterval) {
    auto row = std::make_shared<CompanionData>();
    row->id = id;
    row->shotInterval = shotInterval;
    return row;
  }
  static std::shared_ptr<const CompanionEvolutionData> Form(int id, int companionId, int level, const char* conditions,
                                                            const char* templateName) {
    auto row = std::make_shared<CompanionEvolutionData>();
    row->id = id;
    row->companionId = companionId;
    row->level = level;
    row->conditionsString = conditions;
    row->costUpRate = 1;
    row->nameId = 14100 + id;
    row->templateName = templateName;
    return row;
  }
  static std::shared_ptr<const CompanionSkillData> Skill(int companionId, int level, PowerUpCategory category,
                                                         float magnification) {
    auto row = std::make_shared<CompanionSkillData>();
    row->companionId = companionId;
    row->level = level;
    row->powerUpCategory = static_cast<int>(category);
    row->magnification = magnification;
    return row;
  }

  // Five slots, the manager on the rows above (created inactive so the fields are set before it wakes).
  CompanionManager* MakeManager() {
    slots = MakeSlots();
    auto* object = platform::GameObject::Create("CompanionManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<CompanionManager>();
    manager->companionPositionsTransform = &slots->transform();
    manager->sheets = Sheets();
    for (auto& toggles : manager->upCountArray) {
      toggles = platform::GameObject::Create("UpCount");
      toggles->SetActive(false);
    }
    reinforce = platform::GameObject::Create("Reinforce");
    manager->reinforceEffectTemplate = reinforce;
    // The manager owns the row through the returned pointer, while the fixture keeps a plain one
    // taken before the return. A later row with the same ID replaces the entry.
    manager->createRow = [this](CompanionRowSetup setup) {
      auto row = std::make_unique<CompanionLevelRow>(std::move(setup));
      rows[row->ID()] = row.get();
      return row;
    };
    manager->battle = std::make_shared<MainBattle>();
    // The end callback is stored, not called, so the evolution stays open until the test invokes
    // endEvolution. Going from form 1 to form 2 appends {1, 2}; a further evolution overwrites the
    // stored callback.
    manager->battle->pending.showCompanionEvolution.Fill(
        [this](const CompanionEvolutionData& from, const CompanionEvolutionData& to, std::function<void()> ended) {
          evolutions.emplace_back(from.id, to.id);
          endEvolution = std::move(ended);
        });
    object->SetActive(true);
    return manager;
  }
  // Buys the row's up-count with points to spare.
  void Buy(int id) { ASSERT_TRUE(rows.at(id)->Buy(InfiniteFloat(1, 300))); }

  // A gtest fixture is abstract until TestBody is defined, and its SetUp and TearDown are
  // protected. Defining the one and re-exposing the others lets it serve as a member here.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  platform::GameObject* slots = nullptr;
  platform::GameObject* reinforce = nullptr;
  // Not owned: an entry is valid only as long as its row lives. Buy looks up with at, which throws
  // for an unknown ID.
  std::map<int, CompanionLevelRow*> rows;
  std::vector<std::pair<int, int>> evolutions;
  // Empty until an evolution has started; calling it before then throws.
  std::function<void()> endEvolution;
};

inline CompanionSheets CompanionTest::Sheets() { return HandMadeSheets(); }

inline bool Same(const InfiniteFloat& a, const InfiniteFloat& b) { return (a <=> b) == 0; }

}  // namespace qv::testing
