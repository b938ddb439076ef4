// The main scene's Outfits tab with the real hero: what is worn and hung is registered from the save at the start,
// a seeded run of wears (two in one curtain), closet switches and new pieces leaves the registry equal to one
// recomputed from the save, the hero throws the costume's bullet while body and headgear agree, the present's
// ticket goes to the counter. Pictures of the tab in both layouts are kept in the build folder
// ("costume_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/hero/Player.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "presentation/menu/MenuManager.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The pieces of this test strengthen one of four kinds of power, each kept in a store of huge numbers.
const std::vector<int> kBodies{1001, 1003, 1005, 1007, 1009};
const std::vector<int> kHeadgear{2, 3, 4, 5, 7, 8};

class MainSceneCostumesTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override {
    GameLogic::AllReset();
    GameDataManager::Reset();
    GameMoneyWalletManager::Reset();
  }
  void SetUp() override {
    MainSceneScreen::SetUp();
    GameData& data = GameDataManager::GameData();
    data.stageCount = 260;
    data.clearedStageCount = 259;  // the closets are usable
    data.selectClosetNumber = 1;
    data.purchasedClosetHangerCount = 3;
    for (int id : kBodies) data.costumeLevelDictionary.Set(id, 1 + id % 3);
    for (int id : kHeadgear) data.costumeLevelDictionary.Set(id, 1 + id % 2);
    data.costumeId = 1001;
    data.costumeHeadgearId = 3;
    for (int n = 1; n <= 3; ++n) data.GetClosetList(n)->assign(6, -1);
    data.GetClosetList(1)->at(0) = 1003;  // hanger 1: a body
    data.GetClosetList(1)->at(3) = 4;     // hanger 2: a headgear
    data.GetClosetList(2)->at(4) = 1005;  // closet 2, hanger 3: a body
    data.GetClosetList(3)->at(1) = 7;     // closet 3, hanger 1: a headgear
    data.costumeTicketCount = 4;
  }

  // Every costume, headgear and collection entry of the four stores, by key.
  static std::map<std::string, float> RegisteredCostumes() {
    const PowerUpStores& s = GameLogic::Stores();
    std::map<std::string, float> found;
    for (const HugeStore* store : {&s.allAttackMagnificationDictionary, &s.playerAttackMagnificationDictionary,
                                   &s.allCompanionsAttackMagnificationDictionary, &s.pointAllMagnificationDictionary})
      for (const auto& [key, value] : *store)
        if (key.starts_with("Costume") || key.starts_with("Headgear")) found[key] = value.ToFloat();
    return found;
  }
  // The same as the save record says it should be.
  static std::map<std::string, float> ExpectedCostumes() {
    const GameData& data = GameDataManager::GameData();
    std::map<std::string, float> expected;
    auto put = [&](int id, int hanger) {
      auto row = CostumeManager::FindRow(id);
      if (!row || row->powerUpCategory <= 0) return;
      const int level = data.costumeLevelDictionary.at(id);
      const InfiniteFloat value =
          hanger > 0 ? GameLogic::Costume(*row, level, hanger) : GameLogic::Costume(*row, level);
      expected[GameLogic::ExecutorToKey(CostumeManager::ExecutorOf(*row), id)] = value.ToFloat();
    };
    put(data.costumeId, 0);
    put(data.costumeHeadgearId, 0);
    if (const int closet = data.selectClosetNumber; closet >= 1 && closet <= 3)
      for (int h = 1; h <= 3; ++h)
        for (bool headgear : {false, true})
          if (const int id = data.GetClosetHanger(closet, h, headgear); id > 0) put(id, h);
    std::vector<std::shared_ptr<const CostumeData>> owned;
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
      if (data.costumeLevelDictionary.Contains(row->id)) owned.push_back(row);
    const InfiniteFloat bonus = GameLogic::OwnCostumeBonus(owned, data.costumeLevelDictionary);
    if (bonus > InfiniteFloat::Zero())
      expected[GameLogic::ExecutorToKey(PowerUpExecutor::CostumeBonus, 1)] = bonus.ToFloat();
    return expected;
  }
  static void ExpectSameRegistry() {
    const auto actual = RegisteredCostumes();
    const auto expected = ExpectedCostumes();
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, value] : expected) {
      ASSERT_TRUE(actual.contains(key)) << key;
      EXPECT_FLOAT_EQ(actual.at(key), value) << key;
    }
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "costume_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }
};

TEST_F(MainSceneCostumesTest, ASeededRunOfWearsAndClosetsLeavesTheRegistryAsTheSaveSays) {
  LoadMain(5);
  ASSERT_TRUE(CostumeManager::ExistsInstance());
  CostumeManager& costumes = *CostumeManager::Instance();
  ExpectSameRegistry();
  std::mt19937 random(7);
  auto pick = [&](const std::vector<int>& ids) { return ids[random() % ids.size()]; };
  for (int step = 0; step < 60; ++step) {
    switch (random() % 4) {
      case 0:  // a wear, and sometimes a second one in the same curtain
        costumes.ChangeCostume(*CostumeManager::FindRow(pick(random() % 2 ? kBodies : kHeadgear)));
        if (random() % 2) costumes.ChangeCostume(*CostumeManager::FindRow(pick(random() % 2 ? kBodies : kHeadgear)));
        break;
      case 1:
        costumes.ChangeCloset(1 + static_cast<int>(random() % 3));
        break;
      case 2:
        costumes.AddCostume(*CostumeManager::FindRow(pick(random() % 2 ? kBodies : kHeadgear)), random() % 2 == 0);
        break;
      default:
        costumes.OnChangeHeadgear();
        break;
    }
    Frames(static_cast<int>(random() % 40));
  }
  Frames(90);  // the last curtain has opened, the last body is on
  EXPECT_FALSE(costumes.IsCurtainOpening());
  ExpectSameRegistry();
}

TEST_F(MainSceneCostumesTest, TheHeroThrowsTheCostumesBulletWhileBodyAndHeadgearAgree) {
  GameData& data = GameDataManager::GameData();
  data.costumeLevelDictionary.Set(1008, 1);
  data.costumeLevelDictionary.Set(8, 1);
  LoadMain(5);
  Player& hero = *Player::Instance();
  EXPECT_EQ(hero.CostumeBulletTemplate(), nullptr);
  CostumeManager& costumes = *CostumeManager::Instance();
  costumes.ChangeCostume(*CostumeManager::FindRow(1008));
  costumes.ChangeCostume(*CostumeManager::FindRow(8));
  Frames(60);
  ASSERT_NE(hero.CostumeBulletTemplate(), nullptr);
  EXPECT_EQ(hero.CostumeBulletTemplate()->gameObject().name(), "CostumeBulletStarBullet");
  costumes.ChangeCostume(*CostumeManager::FindRow(3));
  Frames(60);
  EXPECT_EQ(hero.CostumeBulletTemplate(), nullptr);
}

TEST_F(MainSceneCostumesTest, TheTabShowsInBothLayoutsAndTheTicketsReachTheCounterAndTheSave) {
  LoadMain(5);
  CostumeTicketManager& tickets = *CostumeTicketManager::Instance();
  EXPECT_EQ(tickets.OwnCount(), 4);
  // A reward of two tickets reaches the scene's counter.
  BonusData reward;
  reward.category = static_cast<int>(BonusPresentCategory::CostumeTicket);
  reward.value = 2;
  BonusPresentManager::Instance()->BonusPresent(reward);
  EXPECT_EQ(tickets.OwnCount(), 6);
  MenuManager& menu = *MenuManager::Instance();
  menu.portraitTabButtonArray[static_cast<std::size_t>(MainMenuTab::Costumes)]->Press();
  Frames(40);
  Redraw();
  display->SaveScreenshot(ShotPath("outfits-portrait.png"));
  CostumeManager& costumes = *CostumeManager::Instance();
  ASSERT_EQ(costumes.CostumeNodeLists()[1].size(), kBodies.size() + 1);  // and the default
  EXPECT_TRUE(costumes.CostumeNodeLists()[1][0]->gameObject().activeInHierarchy());
  costumes.OnChangeHeadgear();
  Frames(5);
  Redraw();
  display->SaveScreenshot(ShotPath("outfits-headgear-portrait.png"));
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  menu.landscapeTabButtonArray[static_cast<std::size_t>(MainMenuTab::Costumes)]->Press();
  Frames(40);
  costumes.OnChangeCloset();
  Frames(5);
  Redraw();
  display->SaveScreenshot(ShotPath("outfits-closets-landscape.png"));
  costumes.OnChangeCostume();
  Frames(5);
  Redraw();
  display->SaveScreenshot(ShotPath("outfits-landscape.png"));
  EXPECT_TRUE(costumes.CostumeNodeLists()[0][0]->gameObject().activeInHierarchy());
  GameManager::Instance()->SaveData(false);
  EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 6);
}

}  // namespace
