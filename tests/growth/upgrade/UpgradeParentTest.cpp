// The upgrade row: buying against the points, the up-count against the level limit, the texts, and what the
// owner hears.
#include <gtest/gtest.h>

#include "growth/upgrade/UpgradeFixture.h"

using namespace qv;
using namespace qv::platform;
using qv::testing::UpgradeCall;

namespace {

class UpgradeParentTest : public qv::testing::UpgradeFixture {};

// One tap with its starting state and its result. upCountAfter is what the next tap would buy once
// the limit has capped the choice, so it is 0 at the limit.
struct BuyCase {
  const char* name;
  int level, limit, chosenUpCount;
  float owned;
  int levelAfter, upCountAfter;
  float ownedAfter;
  bool levelMax;
};

// A level costs 10. From 70 with limit 100, the chosen 100 is capped to 30, which costs 300 of
// 1000 and leaves 700 and a count of 0. From 50 with limit 200, all 100 are bought for 1000 of
// 5000, and the next tap is capped to 200 - 150 = 50.
TEST_F(UpgradeParentTest, OneTapBuysWhatTheUpCountAndTheLimitAllowAndWhatThePointsPay) {
  const BuyCase cases[] = {
      {"exact money buys", 1, -1, 1, 10, 2, 1, 0, false},
      {"one point short buys nothing", 1, -1, 1, 9, 1, 1, 9, false},
      {"x100 with 30 left buys 30", 70, 100, 100, 1000, 100, 0, 700, true},
      {"x100 with 150 left buys 100", 50, 200, 100, 5000, 150, 50, 4000, false},
      {"limit 0 never caps", 5, 0, 100, 2000, 105, 100, 1000, false},
      {"limit -1 never caps", 5, -1, 100, 2000, 105, 100, 1000, false},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before MakeRow because Initialize reports to the owner at once. After an unpaid tap
    // that single report is all there is, hence the size of 1 below.
    calls.clear();
    Upgrade* row = MakeRow(c.level, c.limit);
    WatchPoints(row);
    row->SetUpCount(c.chosenUpCount);
    // ChangePoint sets the balance and does not add to it: the 9 points left over from the second
    // case do not show in the 700 of the third.
    points->ChangePoint(InfiniteFloat(c.owned, 0));
    row->Buy();
    EXPECT_EQ(row->Level(), c.levelAfter);
    EXPECT_EQ(row->UpCount(), c.upCountAfter);
    EXPECT_FLOAT_EQ(points->OwnPoint().ToFloat(), c.ownedAfter);
    EXPECT_EQ(nodes[0]->IsLevelMax(), c.levelMax);
    EXPECT_EQ(nodes[1]->IsLevelMax(), c.levelMax);
    // The owner heard the tap only when it was paid.
    if (c.levelAfter != c.level)
      EXPECT_EQ(calls.back(), (UpgradeCall{false, c.level, c.levelAfter, static_cast<float>(c.levelAfter)}));
    else
      EXPECT_EQ(calls.size(), 1u);
    // At the limit the check the payment set off hides the buy buttons.
    EXPECT_EQ(nodes[0]->upgradeButton->gameObject().activeSelf(), !c.levelMax);
    EXPECT_EQ(nodes[1]->upgradeButton->gameObject().activeSelf(), !c.levelMax);
  }
}

TEST_F(UpgradeParentTest, ThePaymentsCheckJudgesThePriceOfTheCappedNextTap) {
  Upgrade* row = MakeRow(50, 200);
  WatchPoints(row);
  row->SetUpCount(100);
  points->ChangePoint(InfiniteFloat(1500, 0));
  // Emptied so that the first entry is the price Buy asks for itself and the second is the one
  // asked by the check that its payment sets off.
  costAsked.clear();
  row->Buy();  // 100 levels for 1000; 500 left, 50 levels left to the limit
  // The next tap buys 50 levels for 500, which the 500 left pay: the row is upgradable.
  EXPECT_EQ(costAsked.front(), std::make_pair(50, 100));
  // Level and count must both be up to date by the time this check asks. With the count still at
  // 100 it would price the next tap at 1000, and the row would look too dear for the 500 left.
  EXPECT_EQ(costAsked[1], std::make_pair(150, 50));
  EXPECT_TRUE(row->IsUpgradable());
  EXPECT_TRUE(nodes[0]->upgradeButton->interactable());
  row->Buy();
  EXPECT_EQ(row->Level(), 200);
  // A fixed margin is used because EXPECT_FLOAT_EQ allows only a few float steps, which is next to
  // nothing around 0.
  EXPECT_NEAR(points->OwnPoint().ToFloat(), 0, 0.01);
  // A stray tap at the limit neither pays nor tells the owner.
  auto heard = calls.size();
  // The points would pay for a tap, so only the limit can be what stops it.
  points->ChangePoint(InfiniteFloat(1000, 0));
  row->Buy();
  EXPECT_EQ(calls.size(), heard);
  EXPECT_FLOAT_EQ(points->OwnPoint().ToFloat(), 1000);
}

TEST_F(UpgradeParentTest, TheButtonPictureShowsTheChoiceWhileTheLimitCapsTheCount) {
  auto one = Sprite::Placeholder("x1"), ten = Sprite::Placeholder("x10"), hundred = Sprite::Placeholder("x100");
  // Level and limit are equal, so whatever is chosen is capped to 0 levels while the picture still
  // has to follow the choice.
  Upgrade* row = MakeRow(20, 20);
  for (UpgradeNode* node : nodes) node->upCountSpriteArray = {one, ten, hundred};
  row->SetUpCount(10);
  EXPECT_EQ(row->UpCount(), 0);
  EXPECT_EQ(nodes[0]->buttonImage->sprite(), ten);
  EXPECT_EQ(nodes[1]->buttonImage->sprite(), ten);
  row->SetUpCount(7);  // no picture for 7: the last one stays
  EXPECT_EQ(nodes[0]->buttonImage->sprite(), ten);

  // A limit set after the choice caps it too, and a raised limit gives back what was chosen.
  Upgrade* other = MakeRow(95);
  other->SetUpCount(100);
  other->SetLevelLimit(100);
  // Level 95 with limit 100 leaves 5 of the chosen 100.
  EXPECT_EQ(other->UpCount(), 5);
  other->SetLevelLimit(300);
  EXPECT_EQ(other->UpCount(), 100);
  // A missing picture is logged with the node's name, and nothing else happens.
  nodes[0]->upCountSpriteArray = {};
  // The count changes although there is no picture for it. `nodes` was refilled by the second
  // MakeRow, so these are the nodes of `other`.
  other->SetUpCount(1);
  EXPECT_EQ(other->UpCount(), 1);
}

TEST_F(UpgradeParentTest, InitializeTellsTheOwnerTheSavedLevelOnceAndChecksNoPrice) {
  // The points are there before the row exists, so IsUpgradable being false after Initialize shows
  // that no price was checked; it turns true only with the explicit CheckUpgrade.
  points->ChangePoint(InfiniteFloat(1, 6));
  Upgrade* row = MakeRow(5);
  ASSERT_EQ(calls.size(), 1u);
  // The flag and the start from level 0 let the owner tell a restored level from a bought one.
  EXPECT_EQ(calls[0], (UpgradeCall{true, 0, 5, 5}));
  EXPECT_EQ(row->ID(), 7);
  EXPECT_EQ(row->gameObject().name(), "HeroRow");
  EXPECT_FALSE(row->IsUpgradable());
  row->CheckUpgrade(points->OwnPoint());
  EXPECT_TRUE(row->IsUpgradable());
  // A click on either node's buy button buys.
  nodes[1]->upgradeButton->Press();
  EXPECT_EQ(row->Level(), 6);
  nodes[0]->upgradeButton->Press();
  EXPECT_EQ(row->Level(), 7);
  // ImmediateUpdate re-applies the level without changing it.
  row->ImmediateUpdate();
  EXPECT_EQ(calls.back(), (UpgradeCall{false, 7, 7, 7}));
  // One call from Initialize, two from the purchases and one from ImmediateUpdate.
  ASSERT_EQ(calls.size(), 4u);
}

TEST_F(UpgradeParentTest, TheBuyTextAlwaysCarriesAPlusAndTheStatusOnlyWhileShowPlusIsSet) {
  Upgrade* row = MakeRow(5);
  row->explanationTextFormatLandscape = "Power {0}";
  row->explanationTextFormatPortrait = "P {0}";
  row->SetUpCount(10);
  row->UpdateUI();
  EXPECT_EQ(nodes[0]->explanationText->text(), "Power +5");
  EXPECT_EQ(nodes[1]->explanationText->text(), "P +5");
  // The status equals the level, so ten levels from 5 gain 15 - 5 = 10. The first number is that
  // gain and the second is the up-count.
  EXPECT_EQ(nodes[0]->upgradeText->text(), "+10 x10");
  EXPECT_EQ(nodes[0]->levelText->text(), "Lv5");
  EXPECT_EQ(nodes[1]->costText->text(), "100");
  row->HidePlus();
  row->UpdateUI();
  EXPECT_EQ(nodes[0]->explanationText->text(), "Power 5");
  EXPECT_EQ(nodes[0]->upgradeText->text(), "+10 x10");

  // Percentages: the part above one, unless the row's status is a plain multiplier.
  row->statusType = StatusType::Percent;
  row->isNonSubStatus = true;
  row->UpdateUI();
  // isNonSubStatus leaves the status whole, so 5 reads as 500%. The buy text still shows the part
  // above one: the gain of 10 less 1 is 9, which reads as 900%.
  EXPECT_EQ(nodes[0]->explanationText->text(), "Power 500%");
  EXPECT_EQ(nodes[0]->upgradeText->text(), "+900% x10");
}

TEST_F(UpgradeParentTest, AutoUpdateRefreshesTheTextsEverySecond) {
  float bonus = 0;
  auto* row = GameObject::Create("Row")->AddComponent<Upgrade>();
  nodes = {MakeNode("L"), MakeNode("P")};
  row->SetUpgradeNode(nodes);
  row->statusType = StatusType::Int;
  // The status function reads `bonus` by reference, so the status can change while the level stays
  // the same, and only a refresh can bring it to the screen. The owner's callback is left empty,
  // which the row has to accept.
  row->Initialize(
      1, 3, [&](int l) { return InfiniteFloat(static_cast<float>(l) + bonus, 0); },
      [](int, int) { return InfiniteFloat(1, 0); }, {});
  row->AutoUpdate();
  EXPECT_EQ(nodes[0]->explanationText->text(), "+3");
  bonus = 10;
  Frames(30);
  EXPECT_EQ(nodes[0]->explanationText->text(), "+3");
  // At 60 frames a second the first 30 frames are half a second, too early for a refresh; these
  // bring the total to 62, just past the full second.
  Frames(32);
  EXPECT_EQ(nodes[0]->explanationText->text(), "+13");
}

TEST_F(UpgradeParentTest, EvolutionLevelDetailTapAndNodeVisibility) {
  Upgrade* row = MakeRow(1);
  row->evolutionLevelTextFormat = "Evo {0}";
  row->evolutionLevelAndConditionTextFormat = "Evo {0}!";
  row->SetEvolutionLevel(2, false);
  EXPECT_EQ(nodes[0]->evolutionLevelText->text(), "Evo 2");
  row->SetEvolutionLevel(3, true);
  EXPECT_EQ(nodes[1]->evolutionLevelText->text(), "Evo 3!");
  // Evolution level 0 hides the text altogether, whatever the condition flag says.
  row->SetEvolutionLevel(0, true);
  EXPECT_FALSE(nodes[0]->evolutionLevelText->gameObject().activeSelf());

  int first = 0, second = 0;
  nodes[0]->button->onClick().AddListener([&] { ++first; });
  // SetOnTapDetail replaces what was on the buttons: the listener added to the first node never
  // fires, and one press on each node brings the new one to 2.
  row->SetOnTapDetail([&] { ++second; });
  nodes[0]->button->Press();
  nodes[1]->button->Press();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);

  row->SetActiveNode(false);
  EXPECT_FALSE(nodes[0]->gameObject().activeSelf());
  EXPECT_FALSE(nodes[1]->gameObject().activeSelf());
  // Texts skip a node that is gone.
  DestroyImmediate(&nodes[0]->gameObject());
  // nodes[0] is a raw pointer and must not be used from here on; only the portrait node is still
  // there to be checked.
  row->UpdateUI();
  EXPECT_EQ(nodes[1]->levelText->text(), "Lv1");
}

TEST_F(UpgradeParentTest, SkillRowsStayLockedUntilUnlockedOnce) {
  UpgradeSkill* row = MakeRow<UpgradeSkill>(1);
  row->SetLevelLock(50);
  for (UpgradeNode* node : nodes) {
    // The lock text goes through the row's own level format, so 50 becomes "Lv50".
    EXPECT_EQ(node->lockText->text(), "Lv50");
    EXPECT_FALSE(node->levelText->gameObject().activeSelf());
    EXPECT_FALSE(node->explanationText->gameObject().activeSelf());
  }
  row->Unlock();
  // The second call shows that unlocking an unlocked row changes nothing.
  row->Unlock();
  EXPECT_TRUE(row->IsUnlocked());
  for (UpgradeNode* node : nodes) {
    EXPECT_FALSE(node->lockObject->activeSelf());
    EXPECT_TRUE(node->levelText->gameObject().activeSelf());
    EXPECT_TRUE(node->IsUnLock());
  }
  // Skill rows pay with points.
  points->ChangePoint(InfiniteFloat(10, 0));
  row->Buy();
  EXPECT_EQ(row->Level(), 2);
}

TEST_F(UpgradeParentTest, AccessoryRowsPayWithReincarnationPointsAndTakeTheirNodesAlong) {
  auto* row = MakeRow<UpgradeUsingReincarnationPoint>(1);
  points->ChangePoint(InfiniteFloat(1000, 0));
  row->Buy();
  // A thousand ordinary points buy nothing here, so this row does not look at them. Of the 25
  // reincarnation points below, one level takes 10 and leaves 15.
  EXPECT_EQ(row->Level(), 1);
  reincarnationPoints->ChangePoint(InfiniteFloat(25, 0));
  row->Buy();
  EXPECT_EQ(row->Level(), 2);
  EXPECT_FLOAT_EQ(reincarnationPoints->OwnPoint().ToFloat(), 15);
  // A Ref turns false once its object is destroyed, whereas the raw pointers in `nodes` would
  // dangle and could not be tested.
  Ref<UpgradeNode> landscape = nodes[0], portrait = nodes[1];
  Destroy(&row->gameObject());
  // Destroy takes effect only as a frame runs, so the nodes are checked after one.
  Frames(1);
  EXPECT_FALSE(landscape);
  EXPECT_FALSE(portrait);
}

TEST_F(UpgradeParentTest, TheHeroRowHandsOverItsGuidesAndBeginsTheTutorialWhileItIsDue) {
  struct Case {
    TutorialType last;
    float owned;
    bool begins;
  };
  for (Case c : {Case{TutorialType::UpgradeMiboMenuButton, 100, true},
                 Case{TutorialType::UpgradeMiboUpgradeButton, 100, true},
                 Case{TutorialType::UpgradeMiboMenuCloseButton, 100, false},
                 Case{TutorialType::UpgradeMiboUpgradeButton, 5, false}}) {
    // The save's last tutorial step is set before the row is built, so the row meets it from the
    // start.
    GameDataManager::GameData().lastTutorialType = c.last;
    auto* row = GameObject::Create("Hero")->AddComponent<UpgradeMibo>();
    std::vector<TutorialType> guided;
    std::array<RectTransform*, 2> guids{};
    int begun = 0;
    // Both hooks are set before Initialize and capture this pass's locals by reference, so they
    // are good only until the pass ends.
    row->tutorial.setGuid = [&](TutorialType type, std::array<RectTransform*, 2> g) {
      guided.push_back(type);
      guids = g;
    };
    row->tutorial.beginUpgradeMibo = [&] { ++begun; };
    nodes = {MakeNode("L"), MakeNode("P")};
    row->SetUpgradeNode(nodes);
    row->Initialize(1, 1, [](int l) { return InfiniteFloat(static_cast<float>(l), 0); },
                    [](int, int) { return InfiniteFloat(10, 0); }, {});
    // The amount handed in is what is judged against the price of 10. In the last case the
    // tutorial step is right but 5 points are too few, so it does not begin.
    row->CheckUpgrade(InfiniteFloat(c.owned, 0));
    // Comparing the whole list also proves that the guides are handed over just once, although a
    // check has run since.
    EXPECT_EQ(guided, std::vector<TutorialType>{TutorialType::UpgradeMiboUpgradeButton});
    EXPECT_EQ(guids[1], nodes[1]->TutorialGuid());
    EXPECT_EQ(begun, c.begins ? 1 : 0) << static_cast<int>(c.last) << " " << c.owned;
  }
}

TEST_F(UpgradeParentTest, SetInteractableNeedsTheRowToBeAffordableToo) {
  Upgrade* row = MakeRow(1);
  row->CheckUpgrade(InfiniteFloat(5, 0));
  row->SetInteractable(true);
  // The last check saw 5 points against a price of 10, and asking for an interactable button does
  // not override that.
  EXPECT_FALSE(nodes[0]->upgradeButton->interactable());
  row->CheckUpgrade(InfiniteFloat(50, 0));
  row->SetInteractable(false);
  EXPECT_FALSE(nodes[1]->upgradeButton->interactable());
  // No new check is needed to open the button again: the row still holds the result for 50 points.
  row->SetInteractable(true);
  EXPECT_TRUE(nodes[1]->upgradeButton->interactable());
}

}  // namespace
