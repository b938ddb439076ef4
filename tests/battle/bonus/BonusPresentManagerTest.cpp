// The bonus presenter on a headless screen: every category's grant, the timed power-ups and their end, a timed
// bonus granted twice, rows out of bounds, and the roulette's round trip.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "battle/bomb/BombManager.h"
#include "battle/bonus/BonusPresentManager.h"
#include "core/masterdata/CostumeRows.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/roulette/RouletteTexts.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/io/Log.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

namespace qv {
namespace {

using C = BonusPresentCategory;
using platform::LogCapture;
using platform::LogLevel;

BonusData Row(C category, float value, int id = 500) {
  BonusData row;
  row.id = id;
  row.category = static_cast<int>(category);
  row.value = value;
  return row;
}

class BonusPresentManagerTest : public testing::BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    presenter = platform::GameObject::Create("BonusPresentManager")->AddComponent<BonusPresentManager>();
    presenter->battle = battle;
    // No stage in the context: the rewards read the stage of the save record.
    GameDataManager::GameData().stageCount = stage;
    auto* bombHolder = platform::GameObject::Create("BombManager");
    bombHolder->SetActive(false);
    battle->bomb = bombHolder->AddComponent<BombManager>();
    bombHolder->SetActive(true);
    Frames(1);
  }
  // Grants the row and tells whether its completion ran (once).
  bool Grant(const BonusData& row) {
    int completions = 0;
    presenter->BonusPresent(row, [&completions] { ++completions; });
    EXPECT_LE(completions, 1);
    return completions == 1;
  }
  // A piece's level in the save record, 0 when not owned.
  static int Level(int costumeId) {
    const auto& levels = GameDataManager::GameData().costumeLevelDictionary;
    return levels.Contains(costumeId) ? levels.at(costumeId) : 0;
  }
  static bool Registered(const FloatStore& store) { return store.Find("BonusPresent_1") != nullptr; }
  static bool Registered(const HugeStore& store) { return store.Find("BonusPresent_1") != nullptr; }

  BonusPresentManager* presenter = nullptr;
  int stage = 3;
};

TEST_F(BonusPresentManagerTest, PointsGemsBombsAndTicketsAreGrantedWithTheirRoundedCountsAndComplete) {
  EXPECT_TRUE(Grant(Row(C::ImmediatelyEarnPoints, 2)));
  InfiniteFloat expected = GameLogic::BonusImmediatelyEarnPoints(3, 2);
  EXPECT_EQ(points->OwnPoint(), expected);
  EXPECT_TRUE(Grant(Row(C::ImmediatelyEarnPointsExcludingMagnification, 10)));
  expected = expected + GameLogic::BonusImmediatelyEarnPointsExcludingMagnification(3, 10);
  EXPECT_EQ(points->OwnPoint(), expected);

  // Gems: 2.5 charges 2, the roulette's miss charges as gems do.
  EXPECT_TRUE(Grant(Row(C::GameMoney, 2.5f)));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 2);
  EXPECT_TRUE(Grant(Row(C::RouletteMiss, 20000)));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 20002);

  EXPECT_TRUE(Grant(Row(C::Bomb, 3.5f)));
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 4);

  // Tickets: the save record until the ticket counter takes them, then the counter.
  EXPECT_TRUE(Grant(Row(C::CostumeTicket, 1.5f)));
  EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 2);
  auto* tickets = platform::GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
  tickets->ChangeCount(2);
  battle->costumeTickets = tickets;
  EXPECT_TRUE(Grant(Row(C::CostumeTicket, 100)));
  EXPECT_EQ(tickets->OwnCount(), 102);

  // Without a bomb stock the bombs are only logged.
  battle->bomb = nullptr;
  LogCapture log;
  EXPECT_TRUE(Grant(Row(C::Bomb, 1)));
  EXPECT_EQ(Logged(log, LogLevel::Info, "bombs of the bonus 500 are not added"), 1);
}

TEST_F(BonusPresentManagerTest, ATimedBonusRegistersAtOnceAndEndsAfterItsTime) {
  const auto& s = GameLogic::Stores();
  struct Case {
    C category;
    std::function<bool()> registered;
  };
  const std::vector<Case> cases{
      {C::PointUp, [&s] { return Registered(s.pointAllMagnificationDictionary); }},
      {C::PlayerPower, [&s] { return Registered(s.playerAttackMagnificationDictionary); }},
      {C::Critical, [&s] { return Registered(s.criticalMagnificationDictionary); }},
      {C::CompanionAttackSpeed, [&s] { return Registered(s.companionsAttackSpeedMagnificationDictionary); }},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.registered()) << static_cast<int>(c.category);
    EXPECT_TRUE(Grant(Row(c.category, 2)));  // completes at once, not at the end
    EXPECT_TRUE(c.registered());
  }
  EXPECT_FLOAT_EQ(GameLogic::CriticalMagnification(), 0.1f);
  EXPECT_FLOAT_EQ(*s.companionsAttackSpeedMagnificationDictionary.Find("BonusPresent_1"), 0.5f);
  Seconds(1.5f);
  for (const auto& c : cases) EXPECT_TRUE(c.registered());
  Seconds(1);
  for (const auto& c : cases) EXPECT_FALSE(c.registered());
  EXPECT_FALSE(presenter->TimedBonusEnd(C::PointUp));
}

TEST_F(BonusPresentManagerTest, ATimedBonusGrantedAgainLastsUntilTheLaterEnd) {
  const auto& store = GameLogic::Stores().playerAttackMagnificationDictionary;
  // A second grant halfway through: the effect runs to the second's end, the first's timer cuts nothing.
  Grant(Row(C::PlayerPower, 4));
  Seconds(2);
  Grant(Row(C::PlayerPower, 4));
  Seconds(2.5f);
  EXPECT_TRUE(Registered(store));
  Seconds(1);
  EXPECT_TRUE(Registered(store));
  Seconds(1);
  EXPECT_FALSE(Registered(store));

  // A shorter second grant keeps the first's later end.
  Grant(Row(C::PlayerPower, 6));
  const float end = *presenter->TimedBonusEnd(C::PlayerPower);
  Seconds(1);
  Grant(Row(C::PlayerPower, 1));
  EXPECT_FLOAT_EQ(*presenter->TimedBonusEnd(C::PlayerPower), end);
  Seconds(4.5f);
  EXPECT_TRUE(Registered(store));
  Seconds(1);
  EXPECT_FALSE(Registered(store));
}

TEST_F(BonusPresentManagerTest, ARowOutOfBoundsGrantsNothingIsLoggedAndStillCompletes) {
  LogCapture log;
  for (const BonusData& row : {Row(C::PointUp, 100.5f), Row(C::GameMoney, 20001), Row(static_cast<C>(0), 1),
                               Row(C::RouletteCostumeSet, 0), Row(static_cast<C>(15), 1)})
    EXPECT_TRUE(Grant(row)) << row.category;
  EXPECT_EQ(Logged(log, LogLevel::Error, "is out of bounds; nothing is granted"), 5);
  EXPECT_TRUE(GameLogic::Stores().pointAllMagnificationDictionary.Empty());
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 0);
  EXPECT_TRUE(Grant(Row(C::PointUp, 100)));

  // By id: a row of the sheet is granted, a missing one completes all the same.
  int completions = 0;
  presenter->BonusPresent(61, [&completions] { ++completions; });
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 5);
  presenter->BonusPresent(4242, [&completions] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Logged(log, LogLevel::Error, "The bonus 4242 is not in the bonus sheet"), 1);
}

TEST_F(BonusPresentManagerTest, TheRouletteOpensForTheRoundedGroupAndSettlesItsResultBeforeCompleting) {
  int completions = 0;
  presenter->BonusPresent(Row(C::RouletteChance, 2.5f), [&] {
    ++completions;
    // The result is settled first (without the Outfits tab the new headgear is in the record).
    EXPECT_EQ(Level(7), 1);
    EXPECT_EQ(Level(8), 0);
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 30);
  });
  EXPECT_EQ(Handed<int>(RouletteDialogManager::GroupIdTag), 2);
  const auto answer = Handed<RouletteDialogManager::Callback>(RouletteDialogManager::CallbackTag);
  ASSERT_TRUE(answer);
  EXPECT_EQ(completions, 0);
  auto headgear = std::make_shared<CostumeData>();
  headgear->id = 7;
  auto costume = std::make_shared<CostumeData>();
  costume->id = 8;
  // A set whose costume is owned and whose headgear is new: the headgear and 30 gems.
  answer(Row(C::RouletteCostumeSet, 0), RouletteCostumes(true, headgear, false, costume));
  EXPECT_EQ(completions, 1);

  // Gem results are granted as gems; other categories give nothing.
  presenter->RouletteResult(Row(C::GameMoney, 50), RouletteCostumes(false, nullptr, false, nullptr));
  presenter->RouletteResult(Row(C::ImmediatelyEarnPoints, 5), RouletteCostumes(false, nullptr, false, nullptr));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 80);
  EXPECT_EQ(points->OwnPoint(), InfiniteFloat::Zero());
}

TEST_F(BonusPresentManagerTest, EveryRouletteOutcomeGrantsItsPiecesAndGems) {
  auto headgear = std::make_shared<CostumeData>();
  headgear->id = 7;
  headgear->maxLevel = 5;
  auto costume = std::make_shared<CostumeData>();
  costume->id = 1007;
  costume->maxLevel = 5;
  struct Case {
    std::string name;
    BonusData row;
    bool newHeadgear, newCostume;
    std::vector<int> added;
    int gems;
  };
  const std::vector<Case> cases{
      {"gems", Row(C::GameMoney, 30), false, false, {}, 30},
      {"miss", Row(C::RouletteMiss, 2), false, false, {}, 2},
      {"new headgear", Row(C::RouletteCostumeHeadgear, 0), true, true, {7}, 0},
      {"owned headgear", Row(C::RouletteCostumeHeadgear, 0), false, true, {}, 30},
      {"new costume", Row(C::RouletteCostume, 0), true, true, {1007}, 0},
      {"owned costume", Row(C::RouletteCostume, 0), true, false, {}, 50},
      {"set, both new", Row(C::RouletteCostumeSet, 0), true, true, {7, 1007}, 0},
      {"set, headgear new", Row(C::RouletteCostumeSet, 0), true, false, {7}, 30},
      {"set, costume new", Row(C::RouletteCostumeSet, 0), false, true, {1007}, 50},
      {"set, none new", Row(C::RouletteCostumeSet, 0), false, false, {}, 80},
  };
  for (const Case& c : cases) {
    const int before = GameMoneyWalletManager::OwnGameMoney();
    const std::array<int, 2> levels{Level(7), Level(1007)};
    presenter->RouletteResult(c.row, RouletteCostumes(c.newHeadgear, headgear, c.newCostume, costume));
    // Without the Outfits tab a piece added goes into the record one level up.
    std::vector<int> added;
    if (Level(7) == levels[0] + 1) added.push_back(7);
    if (Level(1007) == levels[1] + 1) added.push_back(1007);
    EXPECT_EQ(added, c.added) << c.name;
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney() - before, c.gems) << c.name;
  }
}

TEST_F(BonusPresentManagerTest, AWonPieceIsInTheSavedRecordBeforeTheRouletteCompletesAndNotTwice) {
  auto headgear = std::make_shared<CostumeData>();
  headgear->id = 7;
  headgear->maxLevel = 5;
  int completions = 0;
  presenter->BonusPresent(Row(C::RouletteChance, 1), [&] {
    ++completions;
    // Without the Outfits tab the piece goes into the record at level 1, and the record is on disk already.
    EXPECT_EQ(GameDataManager::LoadGameData().costumeLevelDictionary.at(7), 1);
  });
  const auto answer = Handed<RouletteDialogManager::Callback>(RouletteDialogManager::CallbackTag);
  ASSERT_TRUE(answer);
  answer(Row(C::RouletteCostumeHeadgear, 0), RouletteCostumes(true, headgear, false, nullptr));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(GameDataManager::GameData().costumeLevelDictionary.at(7), 1);
}

TEST_F(BonusPresentManagerTest, TheRoulettesPointsShownAreThePointsGrantedWithAFactorRegistered) {
  auto* language = platform::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  Frames(1);
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                     PowerUpCategory::BonusImmediatelyEarnPoints, 2.0f);
  for (C category : {C::ImmediatelyEarnPointsExcludingMagnification, C::ImmediatelyEarnPoints}) {
    const InfiniteFloat before = points->OwnPoint();
    const BonusData row = Row(category, 2);
    const std::string shown = RouletteTexts::Points(row, stage);
    if (category == C::ImmediatelyEarnPointsExcludingMagnification)
      presenter->RouletteResult(row, RouletteCostumes(false, nullptr, false, nullptr));
    else
      presenter->BonusPresent(row);
    EXPECT_EQ(language->ToLocalizeInt(points->OwnPoint() - before), shown) << static_cast<int>(category);
  }
}

}  // namespace
}  // namespace qv
