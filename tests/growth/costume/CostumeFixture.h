#pragma once
// A headless screen with English texts and the Outfits tab built on two plain panels (no curtain unless a test
// adds one), over the shipped costume rows. The hero is a recorder: the ids it was asked to put on.

#include <array>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeView.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/PowerUpRegistry.h"

namespace qv::testing {

class CostumeFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    GameDataManager::Reset();
    GameLogic::AllReset();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<LanguageManager>();
    platform::DontDestroyOnLoad(persistent);
    hero = platform::GameObject::Create("Hero");
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
    GameLogic::AllReset();
    GameDataManager::Reset();
    storage.TearDown();
  }

  // Builds the tab on the record as the test left it, and lets it start.
  CostumeManager& Build(bool withCurtain = false) {
    for (auto& panel : panels) {
      panel = platform::GameObject::Create("Panel")->AddComponent<platform::RectTransform>();
      panel->SetSizeDelta({600, 900});
    }
    // Awoken once its parts are in place, as the scene builds it.
    auto* object = platform::GameObject::Create("CostumeManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<CostumeManager>();
    CostumeView::BuildTab(*manager, panels, [this] { ++gachaOpened; });
    if (withCurtain) CostumeView::BuildCurtain(*manager, hero->transform());
    manager->links.changePlayerCostume = [this](int id) { wornByHero.push_back(id); };
    manager->links.playerClosetIconPivot = [this] { return &hero->transform(); };
    object->SetActive(true);
    Frames(1);
    return *manager;
  }

  static GameData& Data() { return GameDataManager::GameData(); }
  static void Own(int id, int level) { Data().costumeLevelDictionary.Set(id, level); }
  static std::shared_ptr<const CostumeData> Row(int id) { return CostumeManager::FindRow(id); }

  // The registered value of a piece's key in the store of its category, or none.
  static const InfiniteFloat* Registered(const HugeStore& store, PowerUpExecutor executor, int id) {
    return store.Find(GameLogic::ExecutorToKey(executor, id));
  }
  static const PowerUpStores& Stores() { return GameLogic::Stores(); }

  // The closet lists with every place empty, and one piece placed.
  static void EmptyClosets() {
    for (int n = 1; n <= 3; ++n) Data().GetClosetList(n)->assign(6, -1);
  }
  static void Hang(int closet, int hanger, int id, bool isHeadgear) {
    Data().GetClosetList(closet)->at(static_cast<std::size_t>(2 * (hanger - 1) + (isHeadgear ? 1 : 0))) = id;
  }

  std::array<platform::RectTransform*, 2> panels{};
  platform::GameObject* hero = nullptr;
  std::vector<int> wornByHero;
  int gachaOpened = 0;

 private:
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

}  // namespace qv::testing
