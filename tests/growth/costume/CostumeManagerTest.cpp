// The Outfits tab over the shipped costume rows: the collection bonus, adding and levelling pieces, the gacha's
// bonus counter, the lists of the tabs, wearing a hung piece, switching closets, the curtain and the tickets.
#include <gtest/gtest.h>

#include "core/types/Const.h"
#include "growth/costume/CostumeFixture.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/io/Log.h"
#include "rules/BonusFormulas.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Starts each test from a known wardrobe: only the two default pieces are owned and worn, and the
// closets are empty. The hero is a recorder, so a wear shows up in wornByHero, while the registry
// holds only what the manager itself registers.
class CostumeManagerTest : public qv::testing::CostumeFixture {
 protected:
  void SetUp() override {
    CostumeFixture::SetUp();
    // Drops whatever a new record brings along, because the collection bonus and the lists depend
    // on exactly which pieces are owned.
    Data().costumeLevelDictionary = {};
    Own(Const::DefaultCostumeId, 1);
    Own(Const::DefaultCostumeHeadgearId, 1);
    Data().costumeId = Const::DefaultCostumeId;
    Data().costumeHeadgearId = Const::DefaultCostumeHeadgearId;
    EmptyClosets();
  }
  // The ids in the order the list shows them, for one of the two layouts.
  static std::vector<int> ShownIds(const CostumeManager& manager, std::size_t layout) {
    std::vector<int> ids;
    for (const auto& node : manager.CostumeNodeLists()[layout]) ids.push_back(node->CostumeID());
    return ids;
  }
  // Null if the piece has no node in that layout, for example because the other kind's tab is
  // open.
  static CostumeNode* NodeOf(const CostumeManager& manager, std::size_t layout, int id) {
    for (const auto& node : manager.CostumeNodeLists()[layout])
      if (node->CostumeID() == id) return node.Get();
    return nullptr;
  }
};

TEST_F(CostumeManagerTest, TheCollectionBonusCountsOnlyBeyondTheTwoDefaultPieces) {
  struct Case {
    std::vector<std::pair<int, int>> extra;  // id, level
    // Without a bonus there must be no entry at all, rather than an entry that multiplies by 1.
    bool registered;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, false, ""},
      // One body costume of rarity 2 at level 1: 1 + 0.1 × 2 × 1.
      {{{1003, 1}}, true, "Collection bonus: Power +20%"},
  };
  for (const auto& c : cases) {
    SetUp();
    for (auto [id, level] : c.extra) Own(id, level);
    CostumeManager& manager = Build();
    // The bonus belongs to the collection and not to a piece, so it sits under its own executor
    // with the fixed id 1.
    const InfiniteFloat* bonus =
        Registered(Stores().allAttackMagnificationDictionary, PowerUpExecutor::CostumeBonus, 1);
    EXPECT_EQ(bonus != nullptr, c.registered) << c.text;
    if (bonus) {
      EXPECT_FLOAT_EQ(bonus->ToFloat(), 1.2f);
    }
    for (const auto& text : manager.bonusTextArray) EXPECT_EQ(text->text(), c.text);
    TearDown();
  }
  // The last round ended with TearDown; this gives the TearDown that gtest runs after the test a
  // fixture to take down.
  SetUp();
}

TEST_F(CostumeManagerTest, ALevelledWornHeadgearIsRegisteredAgainAndShowsTheLevelMaxMarkAtItsTop) {
  Own(7, 3);  // maxLevel 5, all points
  Data().costumeHeadgearId = 7;
  CostumeManager& manager = Build();
  // Only the open tab has nodes, so the headgear list must be shown before the node of piece 7 can
  // be looked up.
  manager.OnChangeHeadgear();
  const auto row = Row(7);
  // False means that the piece was owned already and only gained a level; true is kept for a new
  // piece.
  EXPECT_FALSE(manager.AddCostume(*row, false));
  EXPECT_EQ(Data().costumeLevelDictionary.at(7), 4);
  const InfiniteFloat* full = Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Headgear, 7);
  ASSERT_NE(full, nullptr);
  // Without a hanger argument this is the full effect of a worn piece. The entry must hold the
  // value for level 4, not the one for level 3.
  EXPECT_FLOAT_EQ(full->ToFloat(), GameLogic::Costume(*row, 4).ToFloat());
  CostumeNode* node = NodeOf(manager, 1, 7);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->levelText->text(), "Lv4");
  EXPECT_FALSE(node->levelMaxImage->activeSelf());
  // From 4 to the maximum of 5. The node found above is updated in place: the mark appears and the
  // level text is hidden.
  manager.AddCostume(*row, false);
  EXPECT_EQ(Data().costumeLevelDictionary.at(7), 5);
  EXPECT_TRUE(node->levelMaxImage->activeSelf());
  EXPECT_FALSE(node->levelText->gameObject().activeSelf());
  // At the top nothing changes any more.
  EXPECT_FALSE(manager.AddCostume(*row, false));
  EXPECT_EQ(Data().costumeLevelDictionary.at(7), 5);
}

// The counter goes by the rarity of the piece drawn, whether or not the draw changes its level: 15
// - 10 = 5 for rarity 3, and 3 + 1 = 4 for rarity 1 with the level staying at 10.
TEST_F(CostumeManagerTest, AGachaResultMovesTheBonusCounterByItsRarityEvenAtTheTopLevel) {
  struct Case {
    int counter, id, level;  // level 0: not owned
    int expectedCounter, expectedLevel;
  };
  const std::vector<Case> cases = {
      {7, 7, 0, 0, 1},    // rarity 3: down by 10, not below 0
      {15, 8, 2, 5, 3},   // rarity 3 again
      {9, 2, 0, 10, 1},   // rarity 1: up by 1, no upper bound
      {3, 2, 10, 4, 10},  // at the top level (10): still moved
  };
  // One manager and one record serve all the cases, so each case sets the counter and the level of
  // its piece itself.
  CostumeManager& manager = Build();
  for (const auto& c : cases) {
    Data().costumeGachaBonusCounter = c.counter;
    // Level 0 has to mean that the entry is absent, since an owned piece would be levelled instead
    // of added at level 1.
    Data().costumeLevelDictionary.Remove(c.id);
    if (c.level > 0) Own(c.id, c.level);
    EXPECT_EQ(manager.AddCostume(*Row(c.id), true), c.level == 0) << c.id;
    EXPECT_EQ(Data().costumeGachaBonusCounter, c.expectedCounter) << c.id;
    EXPECT_EQ(Data().costumeLevelDictionary.at(c.id), c.expectedLevel) << c.id;
  }
  // A reward of the roulette leaves the counter alone.
  manager.AddCostume(*Row(3), false);
  // Still the 4 that the last case left.
  EXPECT_EQ(Data().costumeGachaBonusCounter, 4);
}

TEST_F(CostumeManagerTest, ANewPieceOfTheOtherKindWaitsForItsTabAndTakesItsSortPlace) {
  Own(2, 1);
  Own(1003, 1);
  CostumeManager& manager = Build();
  EXPECT_EQ(manager.TabState(), CostumeTabState::Costume);
  EXPECT_EQ(ShownIds(manager, 0), (std::vector<int>{1002, 1003}));
  // Piece 4 is a headgear while the body tab is open: it is added to the record, which is why the
  // call returns true, but the list on screen does not change.
  EXPECT_TRUE(manager.AddCostume(*Row(4), false));
  EXPECT_EQ(ShownIds(manager, 0), (std::vector<int>{1002, 1003}));
  EXPECT_TRUE(manager.AddCostume(*Row(1001), false));  // its own kind: appended at once, in both layouts
  EXPECT_EQ(ShownIds(manager, 1), (std::vector<int>{1002, 1003, 1001}));
  // The headgear list is filled from the record on the switch, and so piece 4 turns up now, in
  // both layouts.
  manager.OnChangeHeadgear();
  EXPECT_EQ(ShownIds(manager, 0), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(ShownIds(manager, 1), (std::vector<int>{1, 2, 4}));
  // The worn piece reads "in use"; the others can be put on.
  EXPECT_FALSE(NodeOf(manager, 0, 1)->Interactable());
  EXPECT_EQ(NodeOf(manager, 0, 1)->buttonText->text(), "Wearing");
  EXPECT_TRUE(NodeOf(manager, 0, 2)->Interactable());
  EXPECT_EQ(NodeOf(manager, 0, 2)->buttonText->text(), "Wear");
  EXPECT_EQ(NodeOf(manager, 0, 2)->levelText->text(), "Lv1");
  EXPECT_EQ(NodeOf(manager, 0, 1)->levelText->text(), "");  // the default piece has no level
}

// Wearing a hung piece is an exchange: 1009 leaves hanger 2 for the hero, and 1001, worn until
// then, takes that place. Its share is worked out for its own level 3 and for hanger 2.
TEST_F(CostumeManagerTest, WearingAPieceFromHangerTwoHangsTheWornOneThereWithItsShare) {
  // Above the 200 cleared stages at which the closet button can be pressed, so closets are in use
  // here.
  Data().clearedStageCount = 250;
  Data().selectClosetNumber = 1;
  Own(1001, 3);
  Own(1009, 2);
  Data().costumeId = 1001;
  Hang(1, 2, 1009, false);
  CostumeManager& manager = Build();
  const HugeStore& store = Stores().playerAttackMagnificationDictionary;  // both strengthen the hero
  // Building the tab has registered the share of the selected closet from the record alone,
  // without any tap.
  ASSERT_NE(Registered(store, PowerUpExecutor::Costume, 1009), nullptr);
  EXPECT_FLOAT_EQ(Registered(store, PowerUpExecutor::Costume, 1009)->ToFloat(),
                  GameLogic::Costume(*Row(1009), 2, 2).ToFloat());

  manager.ChangeCostume(*Row(1009));
  EXPECT_EQ(Data().costumeId, 1009);
  EXPECT_EQ(Data().GetClosetHanger(1, 2, false), 1001);
  // No curtain was built, so the hero is asked at once, and only once.
  EXPECT_EQ(wornByHero, std::vector<int>{1009});
  const InfiniteFloat* share = Registered(store, PowerUpExecutor::Costume, 1001);
  ASSERT_NE(share, nullptr);
  EXPECT_FLOAT_EQ(share->ToFloat(), GameLogic::Costume(*Row(1001), 3, 2).ToFloat());
  // The list follows: the new piece reads "in use", the old one can be put on again.
  EXPECT_FALSE(NodeOf(manager, 0, 1009)->Interactable());
  EXPECT_TRUE(NodeOf(manager, 0, 1001)->Interactable());
}

// The default headgear counts as wearing none. It is not hung in exchange, so the place ends at -1
// instead of holding the default's id.
TEST_F(CostumeManagerTest, WearingAHungHeadgearWhileNoneIsWornEmptiesItsPlace) {
  Data().clearedStageCount = 250;
  Data().selectClosetNumber = 1;
  Own(2, 1);
  Hang(1, 1, 2, true);
  CostumeManager& manager = Build();
  // The share has to be there first, or finding none after the change would prove nothing.
  ASSERT_NE(Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Headgear, 2), nullptr);
  manager.ChangeCostume(*Row(2));
  EXPECT_EQ(Data().costumeHeadgearId, 2);
  EXPECT_EQ(Data().GetClosetHanger(1, 1, true), -1);
  // Its share is gone (the hero registers its full effect when he puts it on).
  EXPECT_EQ(Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Headgear, 2), nullptr);
  EXPECT_EQ(wornByHero, std::vector<int>{2});
}

TEST_F(CostumeManagerTest, SwitchingClosetsMovesTheSharesAndTheBadge) {
  Data().clearedStageCount = 250;
  Data().selectClosetNumber = 1;
  Own(1003, 1);
  Own(4, 2);
  Hang(1, 1, 1003, false);
  // The piece in closet 3 strengthens the companions and the one in closet 1 the points, so the
  // two shares lie in different stores and each can be followed by itself.
  Hang(3, 3, 4, true);
  CostumeManager& manager = Build();
  // At the start only the selected closet counts, and its badge stands beside the hero.
  EXPECT_NE(Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Costume, 1003), nullptr);
  EXPECT_EQ(Registered(Stores().allCompanionsAttackMagnificationDictionary, PowerUpExecutor::Headgear, 4), nullptr);
  // One badge only, with the number of the selected closet in its name.
  ASSERT_EQ(hero->transform().childCount(), 1);
  EXPECT_EQ(hero->transform().GetChild(0)->gameObject().name(), "ClosetBadge1(Clone)");

  manager.OnChangeCloset();
  ASSERT_EQ(manager.ClosetNodeLists()[1].size(), 3u);
  // Index 2 is closet 3. The press goes through the button, so its wiring to the switch is tested
  // too.
  manager.ClosetNodeLists()[1][2]->button->Press();  // closet 3's select button
  // After this frame the badge of closet 1 is gone, and the hero has a single child again.
  Frames(1);
  EXPECT_EQ(Data().selectClosetNumber, 3);
  EXPECT_EQ(Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Costume, 1003), nullptr);
  const InfiniteFloat* share =
      Registered(Stores().allCompanionsAttackMagnificationDictionary, PowerUpExecutor::Headgear, 4);
  ASSERT_NE(share, nullptr);
  EXPECT_FLOAT_EQ(share->ToFloat(), GameLogic::Costume(*Row(4), 2, 3).ToFloat());
  ASSERT_EQ(hero->transform().childCount(), 1);
  EXPECT_EQ(hero->transform().GetChild(0)->gameObject().name(), "ClosetBadge3(Clone)");
  // The selected closet cannot be selected again, while the one just left can.
  EXPECT_FALSE(manager.ClosetNodeLists()[0][2]->button->interactable());
  EXPECT_TRUE(manager.ClosetNodeLists()[0][0]->button->interactable());
  EXPECT_EQ(manager.ClosetNodeLists()[0][0]->buttonText->text(), "Select");
}

TEST_F(CostumeManagerTest, TheClosetTabFollowsTheClearedStages) {
  struct Case {
    int cleared;
    bool shown, interactable;
  };
  // The button is hidden at 99 cleared stages, shown with its lock at 100, and free to press at
  // 200.
  for (const Case& c : {Case{99, false, false}, Case{100, true, false}, Case{200, true, true}}) {
    SetUp();
    Data().clearedStageCount = c.cleared;
    CostumeManager& manager = Build();
    for (const auto& button : manager.closetButtonArray) {
      EXPECT_EQ(button->gameObject().activeSelf(), c.shown) << c.cleared;
      if (c.shown) {
        EXPECT_EQ(button->interactable(), c.interactable) << c.cleared;
      }
    }
    for (const auto& lock : manager.closetLockObjectArray)
      if (c.shown) {
        EXPECT_EQ(lock->activeSelf(), !c.interactable) << c.cleared;
      }
    TearDown();
  }
  SetUp();
}

TEST_F(CostumeManagerTest, AClosetNumberOutsideTheThreeCountsAsNoneSelected) {
  Data().clearedStageCount = 250;
  // The record can hold a number that names no closet. It is read as 0: no share, no badge, and
  // each closet can still be selected.
  Data().selectClosetNumber = 7;
  Own(1003, 1);
  Hang(1, 1, 1003, false);
  CostumeManager& manager = Build();
  EXPECT_EQ(CostumeManager::SelectedCloset(), 0);
  EXPECT_EQ(hero->transform().childCount(), 0);
  manager.OnChangeCloset();
  for (const auto& node : manager.ClosetNodeLists()[0]) EXPECT_TRUE(node->button->interactable());
  // Leaving the invalid number works like a first selection: there is nothing to take out, and the
  // share of closet 1 comes in.
  manager.ChangeCloset(1);
  EXPECT_EQ(Data().selectClosetNumber, 1);
  EXPECT_NE(Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Costume, 1003), nullptr);
  // A hung id with no row is skipped.
  Hang(2, 1, 4242, false);
  manager.ChangeCloset(2);
  // The switch is carried through even though the only piece hung in closet 2 has no row to work
  // out a share from.
  EXPECT_EQ(Data().selectClosetNumber, 2);
}

TEST_F(CostumeManagerTest, TheButtonsAreOffWhileABossAttacksAndComeBackAsTheyWere) {
  Own(1003, 1);
  CostumeManager& manager = Build();
  bool bossAttacking = true;
  // Reads the flag at each call, so the test can end the attack later by changing the variable.
  manager.links.isBossAttacking = [&] { return bossAttacking; };
  manager.Disable();
  for (const auto& node : manager.CostumeNodeLists()[0]) EXPECT_FALSE(node->button->interactable());
  // Calls the method directly, past the disabled buttons, so ChangeCostume must ask about the boss
  // itself.
  manager.ChangeCostume(*Row(1003));  // ignored while the boss attacks
  EXPECT_EQ(Data().costumeId, Const::DefaultCostumeId);
  bossAttacking = false;
  manager.Enable();
  // Enable does not simply switch all buttons on: the worn piece keeps its button off.
  EXPECT_FALSE(NodeOf(manager, 0, 1002)->button->interactable());  // still worn
  EXPECT_TRUE(NodeOf(manager, 0, 1003)->button->interactable());
  // A second condition, apart from the boss: with no attack going on, this link alone can still
  // refuse the change.
  manager.links.isChangableCostume = [] { return false; };
  manager.ChangeCostume(*Row(1003));
  EXPECT_EQ(Data().costumeId, Const::DefaultCostumeId);
}

// Two wears while the curtain closes both take place at the close, in order; the curtain closes once. A wear while
// it opens brings it back.
TEST_F(CostumeManagerTest, TheCurtainRunsEveryWearAskedForWhileItCloses) {
  Data().clearedStageCount = 250;
  Data().selectClosetNumber = 1;
  Own(1003, 1);
  Own(1009, 1);
  Own(2, 1);
  Hang(1, 1, 1003, false);
  Hang(1, 2, 1009, false);
  CostumeManager& manager = Build(true);
  Animator& curtain = *manager.costumeCurtain;
  int closes = 0;
  // Counts how often the curtain has fully closed, to show that two wears share one closing.
  curtain.AddEventHandler("OnClosedCurtain", [&](const AnimationEvent&) { ++closes; });
  manager.ChangeCostume(*Row(1003));  // the default goes nowhere: no hanger for it
  // Relies on the order of the wears: by the time this one runs 1003 is the worn piece, and it
  // takes hanger 2, which 1009 leaves.
  manager.ChangeCostume(*Row(1009));  // 1003 moves onto hanger 2
  EXPECT_TRUE(curtain.gameObject().activeSelf());
  // Nothing reaches the hero while the curtain is still closing and he can be seen.
  EXPECT_TRUE(wornByHero.empty());
  // The closing time in frames at 60 a second, with 4 to spare, so the curtain has closed and has
  // just begun to open.
  Frames(static_cast<int>(CostumeView::CurtainCloseSeconds * 60) + 4);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(wornByHero, (std::vector<int>{1003, 1009}));
  const InfiniteFloat* moved = Registered(Stores().pointAllMagnificationDictionary, PowerUpExecutor::Costume, 1003);
  ASSERT_NE(moved, nullptr);  // the piece moved onto a hanger keeps its share
  // The share for hanger 2, although 1003 started on hanger 1.
  EXPECT_FLOAT_EQ(moved->ToFloat(), GameLogic::Costume(*Row(1003), 1, 2).ToFloat());
  EXPECT_TRUE(manager.IsCurtainOpening());

  manager.ChangeCostume(*Row(2));  // while opening: the curtain closes once more afterwards
  Frames(static_cast<int>(CostumeView::CurtainOpenSeconds * 60) + 4);
  // The opening has run its time, yet the curtain is still active, because the wear asked for
  // meanwhile makes it close again.
  EXPECT_TRUE(curtain.gameObject().activeSelf());
  Frames(static_cast<int>(CostumeView::CurtainCloseSeconds * 60) + 4);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(wornByHero, (std::vector<int>{1003, 1009, 2}));
  Frames(static_cast<int>(CostumeView::CurtainOpenSeconds * 60) + 4);
  // With no wear waiting, the curtain switches itself off at the end of the opening.
  EXPECT_FALSE(curtain.gameObject().activeSelf());
  EXPECT_FALSE(manager.IsCurtainOpening());
}

TEST_F(CostumeManagerTest, TheGachaButtonOpensTheGacha) {
  CostumeManager& manager = Build();
  (void)manager;
  for (const auto* panel : panels)
    panel->transform().Find("CostumeBonus/CostumeGachaButton")->gameObject().GetComponent<Button>()->Press();
  // One press in each of the two layouts, each opening the gacha once.
  EXPECT_EQ(gachaOpened, 2);
}

TEST_F(CostumeManagerTest, TicketsCountWithoutALowerBoundAndASilentTicketIsCountedUpLater) {
  auto* tickets = GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
  std::array<Transform*, 2> canvases{&GameObject::Create("L")->transform(), &GameObject::Create("P")->transform()};
  // The two canvases are plain objects here; the counter built below is laid out on their rects.
  for (Transform* canvas : canvases) canvas->gameObject().AddComponent<RectTransform>();
  CostumeView::BuildTicketCounter(*tickets, canvases, {160, 184});
  ValueInformation& counter = *tickets->valueInformation;
  // Sets count and display together, so the counter stands at 2 at once without counting up.
  tickets->ChangeCount(2);
  EXPECT_EQ(counter.Value(), 2);
  tickets->SubCount(3);
  // 2 - 3 is kept as -1 and not raised to 0.
  EXPECT_EQ(tickets->OwnCount(), -1);
  EXPECT_EQ(Data().costumeTicketCount, -1);  // in the record before any save
  // NextValue is the number the counter is heading for, while Value is the one it has reached.
  EXPECT_EQ(counter.NextValue(), -1);
  tickets->ChangeCount(0);
  // The record and the owned count move at once, but the counter is not told, so both of its
  // values stay at 0 until LateAddCount.
  tickets->SilentAddCount(1);
  EXPECT_EQ(tickets->OwnCount(), 1);
  EXPECT_EQ(Data().costumeTicketCount, 1);
  EXPECT_EQ(counter.NextValue(), 0);  // nothing shown yet
  tickets->LateAddCount();
  EXPECT_EQ(counter.Value(), 0);
  // The target is 1 now while the shown value is still 0: the counting starts only after the
  // counter has opened.
  EXPECT_EQ(counter.NextValue(), 1);
  EXPECT_TRUE(counter.animatorArray[1]->gameObject().activeSelf());
  // Four seconds at 60 frames, enough for the counter to open, count and hide itself.
  Frames(240);  // opened, counted and closed again
  EXPECT_EQ(counter.Value(), 1);
  EXPECT_FALSE(counter.animatorArray[1]->gameObject().activeSelf());
}

}  // namespace
