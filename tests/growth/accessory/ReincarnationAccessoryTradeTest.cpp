/*
 * Checks the trade offer of reincarnation accessories from both ends: the draw as a plain function
 * of rows, record and random source, and the dialog that shows its result in two slots. The dialog
 * tests first set ownership, then call Build and Open, and then let frames pass, tap or close.
 * What ties one opening to the next is the result id list in the record: a stored pool is shown
 * again as it is, while the -1 left by a taken slot makes the next opening draw anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/device/BackButtonManager.h"
#include "growth/accessory/AccessoryFixture.h"
#include "growth/accessory/ReincarnationAccessoryDraw.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "platform/math/Random.h"
#include "rules/ReincarnationFormulas.h"

namespace qv::testing {
namespace {

using M = ReincarnationAccessoryManager;
using D = ReincarnationAccessoryTradeDialogManager;
namespace Draw = ReincarnationAccessoryDraw;

bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

class TradeFixture : public AccessoryFixture {
 protected:
  // The dialog with a slot node per pool slot (one layout), created and past its first frame.
  D* Open() {
    // Created once per test. Close destroys only the dialog's object, so a second Open finds this
    // manager still there.
    if (!backKey) {
      backKey = platform::GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    }
    auto* object = platform::GameObject::Create("ReincarnationAccessoryTradeDialogManager");
    // Stays inactive while the parts are wired, so the dialog wakes at SetActive(true) with its
    // sprite, random source and both slot lists in place.
    object->SetActive(false);
    auto* dialog = object->AddComponent<D>();
    dialog->clearDotSprite = platform::Sprite::FindOrPlaceholder("UI/Dialog/ClearDot");
    // The generator belongs to the fixture, not the dialog, so a second opening goes on from its
    // current state instead of replaying seed 7.
    dialog->random = &random;
    // The pointers of an earlier opening belong to a destroyed dialog.
    nodes.clear();
    for (int slot = 0; slot < 2; ++slot) {
      auto* list = platform::GameObject::Create("NodeList", &object->transform())
                       ->AddComponent<ReincarnationAccessoryTradeNodeList>();
      auto* node =
          MakeButton("Slot", &object->transform())->gameObject().AddComponent<ReincarnationAccessoryTradeNode>();
      node->button = node->gameObject().GetComponent<platform::Button>();
      node->iconImage = node->gameObject().GetComponent<platform::Image>();
      node->explanationText = MakeText("Explanation");
      list->nodeList[1] = node;
      dialog->nodeListArray.emplace_back(list);
      nodes.push_back(node);
    }
    object->SetActive(true);
    // The dialog settles its offer in this frame: tests read the stored pool and the roulette
    // state right after Open.
    Frames(1);
    return dialog;
  }
  void Close(D* dialog) {
    platform::Destroy(&dialog->gameObject());
    // Destruction is completed by running a frame, so the old dialog is gone before another one
    // opens.
    Frames(1);
  }
  // Turns the roulette's seconds into frames at 60 a second, cut to a whole number; the 5 extra
  // frames cover that cut and the steps at the end.
  void WaitOutRoulette() { Frames(static_cast<int>(D::RouletteSeconds * 60) + 5); }
  platform::SpritePtr IconOf(int id) { return M::LoadIcon(*M::Find(id)); }

  platform::Xoshiro256 random{7};
  BackButtonManager* backKey = nullptr;
  std::vector<ReincarnationAccessoryTradeNode*> nodes;
};

// The release rule is tested through kLate: it stays out with nothing owned and comes in once one
// piece is owned, so its releaseCount of 2 is compared with the owned count plus 1. The pool holds
// two ids, or fewer when fewer candidates are left.
TEST_F(TradeFixture, TheDrawOffersWhatIsNotOwnedAndReleasedByTheOwnedCount) {
  struct Case {
    const char* name;
    std::vector<int> owned;
    std::vector<int> drawn;  // some seed offers each of these
    std::vector<int> neverDrawn;
    std::size_t poolSize;
  };
  const Case cases[] = {
      {"nothing owned: a releaseCount of owned + 2 is never drawn", {}, {kSword, kAbacus, kFoxCharm}, {kLate}, 2},
      {"one owned: a releaseCount of owned + 1 is drawn", {kSword}, {kAbacus, kFoxCharm, kLate}, {kSword}, 2},
      {"one candidate", {kSword, kAbacus, kFoxCharm}, {kLate}, {}, 1},
      {"no candidate", {kSword, kAbacus, kFoxCharm, kLate}, {}, {}, 0},
  };
  const auto rows = M::Rows();
  // The pool sizes in the cases hold only for these four rows; a fifth would add a candidate.
  ASSERT_EQ(rows.size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy for each case, so the pieces owned in one case do not count in the next.
    GameData record = Record();  // a new game's record, with the map's placeholder entry
    for (int id : c.owned) record.reincarnationAccessoryLevelDictionary[id] = 1;
    std::set<int> seen;
    // What must never be offered is checked for each seed, but what can be offered only over all
    // 40 together, because one pool of two cannot show three candidates.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      platform::Xoshiro256 source(seed);
      const auto result = Draw::Draw(rows, record, source);
      ASSERT_EQ(result.pool.size(), c.poolSize);
      for (int id : c.neverDrawn) EXPECT_FALSE(Has(result.pool, id)) << id;
      EXPECT_EQ(std::set<int>(result.pool.begin(), result.pool.end()).size(), result.pool.size()) << "no repeats";
      seen.insert(result.pool.begin(), result.pool.end());
    }
    for (int id : c.drawn) EXPECT_TRUE(seen.contains(id)) << id;
  }
}

TEST_F(TradeFixture, ANewDrawLeavesOutThePreviousOfferWhileEnoughOthersRemain) {
  // Three candidates (the late one waits), a previous offer of two: one of them goes, so the fox is always offered.
  GameData record = Record();
  // None of these pieces is owned, so both stay candidates; only the previous offer makes them
  // less welcome.
  record.reincarnationAccessoryGachaResultIdList = {kSword, kAbacus};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Xoshiro256 source(seed);
    const auto result = Draw::Draw(M::Rows(), record, source);
    ASSERT_EQ(result.pool.size(), 2u);
    EXPECT_TRUE(Has(result.pool, kFoxCharm));
    EXPECT_EQ(result.roulette.size(), 2u);
  }
  // Both the -1 left after a slot is taken and an empty list ask for a draw. A list of real ids is
  // an offer still open.
  EXPECT_TRUE(Draw::NeedsDraw({-1}));
  EXPECT_TRUE(Draw::NeedsDraw({}));
  EXPECT_FALSE(Draw::NeedsDraw({kSword, kAbacus}));
}

TEST_F(TradeFixture, WithOneCandidateTheSecondSlotIsEmptyAfterTheRouletteAndThePoolIsSavedAtOnce) {
  // With three of the four pieces owned, kLate is the only candidate left.
  for (int id : {kSword, kAbacus, kFoxCharm}) Own(id);
  Build();
  D* dialog = Open();
  EXPECT_TRUE(dialog->IsRouletting());
  // The pool is already in the saved record while the roulette turns, so quitting during the
  // animation cannot bring a different offer.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(savedRecord.reincarnationAccessoryGachaResultIdList, std::vector<int>{kLate});
  WaitOutRoulette();
  EXPECT_FALSE(dialog->IsRouletting());
  EXPECT_EQ(nodes[0]->IconImage()->sprite(), IconOf(kLate));
  EXPECT_FALSE(nodes[0]->ExplanationText()->text().empty());
  // The pool has one id for two slots. The slot without an id gets the clear dot and an empty text
  // rather than keeping what the roulette last showed.
  EXPECT_EQ(nodes[1]->IconImage()->sprite(), dialog->clearDotSprite);
  EXPECT_TRUE(nodes[1]->ExplanationText()->text().empty());
}

TEST_F(TradeFixture, ReopeningShowsTheSamePoolAtOnceEvenAfterAClosingMidRoulette) {
  Build();
  D* dialog = Open();
  ASSERT_TRUE(dialog->IsRouletting());
  // A copy, not a reference: the record is compared with it after hiding and again after
  // reopening.
  const std::vector<int> pool = Record().reincarnationAccessoryGachaResultIdList;
  ASSERT_EQ(pool.size(), 2u);
  Frames(10);
  // Hiding ends the roulette but leaves the stored pool alone, which is what the reopened dialog
  // relies on.
  dialog->Hide();  // the back key mid-roulette
  EXPECT_FALSE(dialog->IsRouletting());
  Close(dialog);
  EXPECT_EQ(Record().reincarnationAccessoryGachaResultIdList, pool);

  dialog = Open();
  EXPECT_FALSE(dialog->IsRouletting());
  EXPECT_EQ(saves, 1) << "no new draw";
  EXPECT_EQ(Record().reincarnationAccessoryGachaResultIdList, pool);
  EXPECT_EQ(nodes[0]->IconImage()->sprite(), IconOf(pool[0]));
  EXPECT_EQ(nodes[1]->IconImage()->sprite(), IconOf(pool[1]));
}

TEST_F(TradeFixture, WithNothingLeftToOfferBothSlotsAreEmptyWithoutRouletteOrCharge) {
  for (int id : {kSword, kAbacus, kFoxCharm, kLate}) Own(id);
  Build();
  points->ChangePoint(InfiniteFloat(1000.0f));
  D* dialog = Open();
  EXPECT_FALSE(dialog->IsRouletting());
  for (auto* node : nodes) {
    EXPECT_EQ(node->IconImage()->sprite(), dialog->clearDotSprite);
    EXPECT_TRUE(node->ExplanationText()->text().empty());
    // A tap on an empty slot must end before payment: the points stay at 1000 and no gacha event
    // is logged.
    node->Button()->onClick().Invoke();
  }
  EXPECT_FALSE(points->OwnPoint() < InfiniteFloat(1000.0f));
  EXPECT_EQ(GachaEvents(), 0u);
}

TEST_F(TradeFixture, TakingASlotPaysTheDrawOnceClosesTheDialogAndTheNextOpeningDrawsAgain) {
  M* m = Build();
  const InfiniteFloat price = GameLogic::ReincarnationAccessoryGachaCost(0);
  // Enough for three draws, so a second charge would go through and show: one draw leaves 2 ×
  // price, two would leave only 1 × price.
  points->ChangePoint(price * 3.0f);
  D* dialog = Open();
  nodes[1]->Button()->onClick().Invoke();  // during the roulette a tap does nothing
  EXPECT_EQ(m->UpgradeList().size(), 0u);
  WaitOutRoulette();
  // Must be read before the tap, because taking a slot replaces the list with a single -1.
  const int taken = Record().reincarnationAccessoryGachaResultIdList[1];
  nodes[1]->Button()->onClick().Invoke();
  // The second tap comes in the same frame, while the dialog is closing but still exists. It must
  // neither pay nor log again.
  nodes[1]->Button()->onClick().Invoke();
  EXPECT_TRUE(dialog->isClosing);
  EXPECT_TRUE(Record().reincarnationAccessoryLevelDictionary.Contains(taken));
  EXPECT_EQ(Record().reincarnationAccessoryGachaResultIdList, std::vector<int>{-1});
  EXPECT_FLOAT_EQ(points->OwnPoint().ToFloat(), (price * 2.0f).ToFloat());
  EXPECT_EQ(GachaEvents(), 1u);
  Close(dialog);
  dialog = Open();
  EXPECT_TRUE(dialog->IsRouletting());
  // The piece taken is owned now and so no longer a candidate, whichever ids the new draw picks.
  EXPECT_FALSE(Has(Record().reincarnationAccessoryGachaResultIdList, taken));
}

}  // namespace
}  // namespace qv::testing
