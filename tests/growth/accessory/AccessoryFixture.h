/*
 * Gives each test its own world: SetUp points the engine at a private folder, writes the sheet
 * there, resets the shared static state and puts in a recording analytics service, and TearDown
 * undoes this. A test then usually fills the record with Own, calls Build for a live manager and
 * reads the result from the widgets, the record and the counters. The save and release links lead
 * back into the fixture, which notes what the world looked like at the moment of a save. Restart
 * replaces the manager on the same record, as a new scene would.
 */
#pragma once
// A headless engine, a fresh data folder with a small accessory sheet, an empty wallet, recording analytics and
// the reincarnation-point manager; the accessory manager is built as the main scene builds it (its parts set
// before its creation), with plain objects for its buttons and texts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "currency/ReincarnationPointManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "rules/PowerUpRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::testing {

// The accessories of the fixture sheet.
inline constexpr int kSword = 1;     // all power, sellable, weight 10
inline constexpr int kAbacus = 2;    // the selling cost-down, cannot be sold
inline constexpr int kFoxCharm = 3;  // releases companion 1, cannot be sold
inline constexpr int kLate = 4;      // drawn only once two accessories are owned

class AccessoryFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    // Process id plus counter gives each test a folder of its own, both within one process and
    // between test processes running side by side.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("qv-accessory-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Data");
    // The path has to point at this test's folder before ResetCaches runs, so that the reload
    // there does not happen with the previous test's path in place.
    platform::Application::SetPersistentDataPath(folder);
    ResetCaches();
    // The selling test in the manager tests repeats the sword's lvUpRate 1.2 and lvMagnification 1
    // as literals, and others list all four ids to mean "everything owned", so a change to these
    // rows has to be carried over there.
    WriteSheet(R"([
      {"ratio":10,"id":1,"iconName":"sword","powerUpCategory":1,"defaultMagnification":1.5,"magnification":0.5,
       "levelLimit":-1,"lvUpRate":1.2,"lvMagnification":1,"nameId":17001,"releaseCount":0,"isCanNotSell":false},
      {"ratio":10,"id":2,"iconName":"abacus","powerUpCategory":54,"defaultMagnification":1,"magnification":0,
       "levelLimit":1,"lvUpRate":1,"lvMagnification":1,"nameId":17021,"releaseCount":0,"isCanNotSell":true},
      {"ratio":10,"id":3,"iconName":"fox_charm","powerUpCategory":46,"defaultMagnification":1,"magnification":0,
       "levelLimit":1,"lvUpRate":1,"lvMagnification":1,"nameId":17016,"releaseCount":0,"isCanNotSell":true},
      {"ratio":10,"id":4,"iconName":"bell","powerUpCategory":3,"defaultMagnification":1.5,"magnification":0.5,
       "levelLimit":-1,"lvUpRate":1.2,"lvMagnification":1,"nameId":17003,"releaseCount":2,"isCanNotSell":false}])");
    // The fixture owns the sheets and GameDataManager gets only a raw pointer, which is why
    // TearDown sets it back to null before this object dies.
    sheets = std::make_unique<SpreadsheetDataManager>(folder / "Data", bundles);
    GameDataManager::SetSheets(sheets.get());
    GameDataManager::Reset();
    GameMoneyWalletManager::Reset();
    // The service is a member of the fixture, so the one it replaces is kept and put back in
    // TearDown; otherwise the manager would go on pointing at a destroyed object.
    previousService = AnalyticsManager::SetService(&analytics);
    GameLogic::AllReset();
    LocalCacheManager::Clear();
    points = platform::GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  }
  void TearDown() override {
    // The base class is torn down first, while the sheets, the analytics and the folder still
    // exist for anything that runs during it.
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
    LocalCacheManager::Clear();
    AnalyticsManager::SetService(previousService);
    GameMoneyWalletManager::Reset();
    GameDataManager::SetSheets(nullptr);
    GameDataManager::Reset();
    ResetCaches();
    std::filesystem::remove_all(folder);
  }
  static void ResetCaches() {
    VorelStorageManager::Reset();
    DataManager::Reset();
    platform::PlayerPrefs::Reload();
  }
  void WriteSheet(const std::string& json) {
    platform::WriteFileAtomically(folder / "Data" / "ReincarnationAccessoryData.txt", TextCipher::Encipher(json));
  }

  static GameData& Record() { return GameDataManager::GameData(); }
  // Writes the level straight into the record: nothing is charged or saved and no manager is told.
  // Call it before Build, or run the manager's own check afterwards.
  static void Own(int id, int level = 1) { Record().reincarnationAccessoryLevelDictionary[id] = level; }
  static platform::Text* MakeText(const std::string& name) {
    auto* object = platform::GameObject::Create(name);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<platform::Text>();
  }
  static platform::Button* MakeButton(const std::string& name, platform::Transform* parent = nullptr) {
    auto* object = platform::GameObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>();
    object->AddComponent<platform::Image>();
    return object->AddComponent<platform::Button>();
  }

  // The manager with one of each part, created and past its first frame.
  ReincarnationAccessoryManager* Build() {
    auto* object = platform::GameObject::Create("ReincarnationAccessoryManager");
    // The object stays inactive while the component is added and its arrays are filled; activating
    // it at the end lets the manager start with its parts in place.
    object->SetActive(false);
    auto* m = object->AddComponent<ReincarnationAccessoryManager>();
    m->reincarnationAccessoryUpgradesObject = platform::GameObject::Create("Rows", &object->transform());
    // The tab, buttons and texts are not children of the manager's object. Each Build makes new
    // ones and points the members at them, so a pointer copied before a second Build refers to the
    // old set.
    tab = MakeButton("Tab");
    auto* lockObject = platform::GameObject::Create("Lock", &tab->transform());
    lockObject->AddComponent<platform::RectTransform>();
    lock = lockObject->AddComponent<platform::Image>();
    m->tabArray.emplace_back(lock);
    gachaButton = MakeButton("GachaButton");
    m->gachaButtonArray.emplace_back(gachaButton);
    costText = MakeText("Cost");
    m->gachaCostTextArray.emplace_back(costText);
    bonusText = MakeText("Bonus");
    m->bonusTextArray.emplace_back(bonusText);
    ownCountText = MakeText("OwnCount");
    m->ownCountTextArray.emplace_back(ownCountText);
    planterNode = platform::GameObject::Create("PlanterNode");
    m->planterNodeArray.emplace_back(planterNode);
    // Stands in for the real save: it counts the call and copies the record, the event count and
    // the gems, so a test can tell what happened before the save and what after. A later save
    // overwrites the copies.
    m->links.saveData = [this] {
      ++saves;
      savedRecord = Record();
      eventsAtSave = analytics.Events().size();
      gemsAtSave = GameMoneyWalletManager::OwnGameMoney();
    };
    m->links.releaseCompanion = [this](int id) { released.push_back(id); };
    object->SetActive(true);
    Frames(1);
    return m;
  }
  // The main scene of a new run: the old manager goes, a new one is built on the same record.
  ReincarnationAccessoryManager* Restart(ReincarnationAccessoryManager* old) {
    // Destruction gets a frame to take effect before the new manager is built, and AllReset drops
    // the static power-ups so that the old manager's effects are not counted twice. The saves and
    // released members carry on across the restart.
    platform::Destroy(&old->gameObject());
    Frames(1);
    GameLogic::AllReset();
    return Build();
  }
  std::size_t GachaEvents() const {
    std::size_t count = 0;
    for (const auto& event : analytics.Events()) count += event.name == "ReincarnationGacha";
    return count;
  }

  std::filesystem::path folder;
  // Declared before the sheets that are constructed with it: members are destroyed in reverse
  // order, so the sheets go first.
  platform::AssetBundles bundles{""};
  std::unique_ptr<SpreadsheetDataManager> sheets;
  platform::LocalAnalytics analytics;
  platform::Analytics* previousService = nullptr;
  ReincarnationPointManager* points = nullptr;

  platform::Button* tab = nullptr;
  platform::Image* lock = nullptr;
  platform::Button* gachaButton = nullptr;
  platform::Text* costText = nullptr;
  platform::Text* bonusText = nullptr;
  platform::Text* ownCountText = nullptr;
  platform::GameObject* planterNode = nullptr;
  // Build does not set this back, so a test that builds several managers and counts saves for each
  // has to zero it itself.
  int saves = 0;
  GameData savedRecord;
  std::size_t eventsAtSave = 0;
  int gemsAtSave = 0;
  std::vector<int> released;
};

}  // namespace qv::testing
