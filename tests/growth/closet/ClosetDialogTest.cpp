// The closet dialog over the shipped costume rows: buying hangers (the save before the spend, refusals, double
// taps), hanging and removing pieces with the registry kept equal to one recomputed from the record, the list
// per place, the explanation once per run, and closing safely.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/costume/CostumeFixture.h"
#include "platform/scene/SceneManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/BonusFormulas.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::testing {
namespace {

namespace SceneManager = platform::SceneManager;

// Runs the dialog in its own scene, loaded on top, with the real gem wallet behind it. Saving and
// spending go through replaced links that write to steps, so a test can compare their order as
// well as their outcome. SetUp and TearDown are also called inside tests to start a case afresh,
// and must stay paired.
class ClosetDialogTest : public CostumeFixture {
 protected:
  void SetUp() override {
    CostumeFixture::SetUp();
    // Cache, dialog queue and wallet are static and outlive a test, so they are cleared here as
    // well as in TearDown.
    LocalCacheManager::Clear();
    DialogManager::ResetAll();
    GameMoneyWalletManager::Reset();
    // Spending reports to nobody during a test. The reporter in place before is kept and given
    // back in TearDown; a second SetUp without a TearDown between would keep this empty one as the
    // previous.
    previousReporter = GameMoneyWalletManager::SetConsumeReporter([](int, ConsumeType) {});
    auto* persistent = platform::GameObject::Create("DialogServices");
    persistent->AddComponent<BackButtonManager>();
    platform::DontDestroyOnLoad(persistent);
    // Gives the scene name a builder, so that LoadSceneAsync in Open can create the dialog from
    // code.
    SceneManager::RegisterScene(SceneName(), BuildClosetDialog);
    auto& links = ClosetDialogManager::links();
    // Notes the hanger count at the moment of saving: "save 1" shows that the count had been
    // raised before the save, and "save 0" that it had been taken back.
    links.saveData = [this] { steps.push_back("save " + std::to_string(Data().purchasedClosetHangerCount)); };
    links.subGameMoney = [this](int count) {
      steps.push_back("spend " + std::to_string(count));
      // With spendAccepted false the wallet is not asked at all and keeps its gems; otherwise the
      // wallet itself decides.
      return spendAccepted && GameMoneyWalletManager::Consume(count, ConsumeType::ClosetHanger);
    };
    EmptyClosets();
  }
  void TearDown() override {
    GameMoneyWalletManager::SetConsumeReporter(previousReporter);
    CostumeFixture::TearDown();
    GameMoneyWalletManager::Reset();
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
  }

  static std::string SceneName() { return ToString(GameScenes::ClosetDialog); }
  // Brings the wallet to an exact amount by charging or consuming the difference: from 100 to 50
  // it consumes 50. It calls the wallet directly and not through the dialog's link, so nothing is
  // added to steps.
  static void SetGems(int gems) {
    const int own = GameMoneyWalletManager::OwnGameMoney();
    if (gems > own) GameMoneyWalletManager::Charge(gems - own);
    if (gems < own) GameMoneyWalletManager::Consume(own - gems, ConsumeType::ClosetHanger);
  }

  // The closet number is handed over before the scene is loaded. The result is null if no dialog
  // came up, which is why tests assert on it before using the member.
  ClosetDialogManager* Open(int closet) {
    ClosetDialogManager::ShowDialog(closet);
    SceneManager::LoadSceneAsync(SceneName(), platform::LoadSceneMode::Additive);
    Frames(2);
    dialog = SceneManager::FindObjectOfType<ClosetDialogManager>();
    return dialog;
  }
  void Close() {
    // Pressing back is imitated by running the top action of the back key; the frames after it let
    // the closing animation play. The dialog member is not reset and must not be used until the
    // next Open.
    if (auto* back = BackButtonManager::Instance()) back->PopAction();
    Frames(30);
    // The dialog queue would unload the scene through the transition service, which is not here.
    if (Loaded()) {
      SceneManager::UnloadSceneAsync(SceneName());
      Frames(2);
    }
  }
  bool Loaded() const { return SceneManager::GetSceneByName(SceneName()).isLoaded(); }

  // The shown layout's parts (portrait on this screen).
  static constexpr std::size_t kShown = 1;
  // Hangers are numbered from 1, the array from 0.
  platform::Button& BuyButton(int h) const { return *dialog->purchaseHangerButtonArray[kShown][h - 1]; }
  // Hanger h has its body place at slot 2h and its headgear place at 2h + 1: the headgear of
  // hanger 3 is slot 7. The places fill slots 2 to 7.
  platform::Animator& Slot(int slot) const { return *dialog->hangerAnimatorArray[kShown][slot]; }
  std::vector<int> ListIds() const {
    std::vector<int> ids;
    for (const auto& node : dialog->NodeLists()[kShown]) ids.push_back(node->CostumeID());
    return ids;
  }
  CostumeNode* ListNode(int id) const {
    for (const auto& node : dialog->NodeLists()[kShown])
      if (node->CostumeID() == id) return node.Get();
    return nullptr;
  }
  // Chooses a row as a tap would, but only if its button can be pressed. A failed ASSERT leaves
  // just this helper, so the calling test still runs on.
  void Pick(int id) {
    CostumeNode* node = ListNode(id);
    ASSERT_NE(node, nullptr) << id;
    ASSERT_TRUE(node->button->interactable()) << id;
    node->button->onClick().Invoke();
  }

  // The all-points store for the pieces 2, 7 (headgear) and 1003 (body) must hold exactly the shares of the
  // pieces hung in the selected closet, as the record says.
  static void ExpectRegistryFromRecord() {
    // Works out the expected shares from the closet lists and levels alone, without asking the
    // manager, so a share left behind or not updated shows up as a difference.
    const HugeStore& store = Stores().pointAllMagnificationDictionary;
    std::size_t expected = 0;
    for (int id : {2, 7, 1003}) {
      const auto row = Row(id);
      // 0 stands for a piece that hangs nowhere in the selected closet, also when no closet is
      // selected. Such a piece must have no entry at all.
      int hanger = 0;
      if (const int closet = Data().selectClosetNumber; closet > 0)
        for (int h = 1; h <= 3; ++h)
          if (Data().GetClosetHanger(closet, h, row->isHeadgear) == id) hanger = h;
      const InfiniteFloat* value = Registered(store, CostumeManager::ExecutorOf(*row), id);
      if (hanger == 0) {
        EXPECT_EQ(value, nullptr) << id;
        continue;
      }
      ++expected;
      ASSERT_NE(value, nullptr) << id;
      const int level = Data().costumeLevelDictionary.at(id);
      // The share depends on the hanger as well as the level, so a piece moved to another hanger
      // fails here if its old share was kept.
      EXPECT_FLOAT_EQ(value->ToFloat(), GameLogic::Costume(*row, level, hanger).ToFloat()) << id;
    }
    // Catches entries of pieces other than the three looked up above.
    EXPECT_EQ(store.Size(), expected);
  }

  std::vector<std::string> steps;
  bool spendAccepted = true;
  ClosetDialogManager* dialog = nullptr;

 private:
  GameMoneyWalletManager::ConsumeReporter previousReporter;
};

// Each case sets wallet and count, opens the dialog, taps within one frame and compares count,
// gems, the order of save and spend, and the buy buttons. The count is saved before the gems go,
// and a refused spend lowers it and saves once more.
TEST_F(ClosetDialogTest, AHangerIsSavedBeforeItsGemsAreTakenAndNeverGivenFreeOrTwice) {
  struct Case {
    const char* name;
    int bought, gems;
    std::vector<int> taps;  // in one frame
    // -1 leaves the wallet as it was at the opening.
    int gemsAtTap = -1;     // the wallet changed between opening and the tap
    bool accepted = true;
    int count, gemsAfter;
    std::vector<std::string> steps;
    // Tells whether that button can be pressed with the gems left: after hanger 1 is bought from
    // 3100, the remaining 3000 just pay for hanger 2; from 100 nothing remains and it stays off.
    bool nextInteractable;  // the buy button of the hanger after the last one bought
  };
  // In the last case the 3000 gems left after hanger 1 would pay for hanger 2, so the second tap
  // is refused for coming in the same frame and not for lack of gems.
  const std::vector<Case> cases{
      {"99 gems do not buy hanger 1", 0, 99, {1}, -1, true, 0, 99, {}, false},
      {"100 gems buy hanger 1", 0, 100, {1}, -1, true, 1, 0, {"save 1", "spend 100"}, false},
      {"hanger 2 before 1 is refused", 0, 5000, {2}, -1, true, 0, 5000, {}, true},
      {"3000 gems buy hanger 2 after 1", 1, 3000, {2}, -1, true, 2, 0, {"save 2", "spend 3000"}, false},
      {"gems taken away before the tap", 0, 100, {1}, 50, true, 0, 50, {}, false},
      {"a refused spend takes the hanger back",
       0,
       100,
       {1},
       -1,
       false,
       0,
       100,
       {"save 1", "spend 100", "save 0"},
       true},
      {"a double tap buys once", 0, 3100, {1, 1}, -1, true, 1, 3000, {"save 1", "spend 100"}, true},
      {"a tap on the next hanger in the same frame buys nothing",
       0,
       3100,
       {1, 2},
       -1,
       true,
       1,
       3000,
       {"save 1", "spend 100"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().purchasedClosetHangerCount = c.bought;
    SetGems(c.gems);
    spendAccepted = c.accepted;
    steps.clear();
    ASSERT_NE(Open(1), nullptr);
    if (c.gemsAtTap >= 0) SetGems(c.gemsAtTap);
    // Calls the purchase directly, past the button's interactable state, so the method's own
    // checks on gems and order are what refuses. No frame passes between the taps.
    for (int h : c.taps) dialog->PurchaseHanger(h);
    EXPECT_EQ(Data().purchasedClosetHangerCount, c.count);
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), c.gemsAfter);
    EXPECT_EQ(steps, c.steps);
    for (int h = 1; h <= c.count; ++h) EXPECT_FALSE(BuyButton(h).gameObject().activeSelf()) << h;
    // With all three bought there is no next button to look at.
    if (c.count < 3) {
      EXPECT_TRUE(BuyButton(c.count + 1).gameObject().activeSelf());
      EXPECT_EQ(BuyButton(c.count + 1).interactable(), c.nextInteractable);
    }
    Close();
    // Starts the next case with a new record, wallet and scene. The SetUp after the last case is
    // matched by the TearDown gtest runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(ClosetDialogTest, WithNoHangerEveryPlaceIsLockedWithoutAListAndOnlyTheFirstHangerIsOnSale) {
  // Far more than the 3000 that hanger 2 costs, so its button is off because hanger 1 is missing,
  // not because of the price.
  SetGems(100000);
  ASSERT_NE(Open(1), nullptr);
  Frames(2);
  // The six places of the three hangers, body and headgear each.
  for (int slot = 2; slot < 8; ++slot) EXPECT_TRUE(Slot(slot).GetCurrentAnimatorStateInfo(0).IsName("Lock")) << slot;
  EXPECT_TRUE(ListIds().empty());
  EXPECT_EQ(dialog->SelectHangerNumber(), -1);
  EXPECT_TRUE(BuyButton(1).interactable());
  EXPECT_FALSE(BuyButton(2).interactable());
  EXPECT_FALSE(BuyButton(3).interactable());
  EXPECT_FALSE(dialog->selectHangerButtonArray[kShown][0]->interactable());
  // Index 2 is the third hanger, while index 1 in the price check below is the second.
  EXPECT_EQ(dialog->hangerMagnificationTextArray[kShown][2]->text(), "+1/3");
  EXPECT_EQ(dialog->purchaseHangerPriceTextArray[kShown][1]->text(), "3000");
}

TEST_F(ClosetDialogTest, TheListComesThreeSecondsAfterTheFirstHangerWithItsBodyPlaceSelected) {
  Own(1003, 2);
  SetGems(100);
  ASSERT_NE(Open(1), nullptr);
  dialog->PurchaseHanger(1);
  EXPECT_EQ(dialog->SelectHangerNumber(), 1);
  EXPECT_TRUE(Slot(2).GetBool("Select"));
  // One second at 60 frames: the place is already selected but its list is still awaited. The next
  // 150 frames bring the total to 3.5 seconds, past the delay of three.
  Frames(60);
  EXPECT_TRUE(ListIds().empty());
  Frames(150);
  // The body list begins with the row -1 for "nothing". The headgear list has no such row; there
  // the default headgear plays that part.
  EXPECT_EQ(ListIds(), (std::vector<int>{-1, 1002, 1003}));  // the default body is owned from the start
  EXPECT_TRUE(dialog->selectHangerButtonArray[kShown][1]->interactable());
}

TEST_F(ClosetDialogTest, ClosingWithinTheThreeSecondsLeavesNoCallOnTheGoneDialog) {
  SetGems(100);
  ASSERT_NE(Open(1), nullptr);
  dialog->PurchaseHanger(1);
  Close();
  // If the dialog were still loaded, the wait below would prove nothing.
  ASSERT_FALSE(Loaded());
  Frames(240);  // the list's call would land here on a destroyed dialog
  EXPECT_EQ(Data().purchasedClosetHangerCount, 1);
}

TEST_F(ClosetDialogTest, HangingOnAnOccupiedPlaceSwapsThePiecesAndTheirShares) {
  Own(2, 3);
  Own(7, 2);
  Data().purchasedClosetHangerCount = 3;
  Data().selectClosetNumber = 1;
  // Both headgears hang in closet 1: 2 on hanger 1 and 7 on hanger 3. Picking 7 for hanger 1 must
  // therefore send 2 to hanger 3 and not lose it.
  Hang(1, 1, 2, true);
  Hang(1, 3, 7, true);
  CostumeManager& manager = Build();
  manager.ChangeCloset(1);
  // The registry matches the record before the dialog opens, so a difference after the pick comes
  // from the pick.
  ExpectRegistryFromRecord();
  ASSERT_NE(Open(1), nullptr);
  dialog->SelectPlace(1, true, kShown);
  EXPECT_EQ(ListIds(), (std::vector<int>{Const::DefaultCostumeHeadgearId, 2, 7}));  // headgear by sort
  EXPECT_NE(ListNode(2)->selectObject, nullptr);
  EXPECT_TRUE(ListNode(2)->selectObject->activeSelf());
  Pick(7);
  EXPECT_EQ(Data().GetClosetHanger(1, 1, true), 7);
  EXPECT_EQ(Data().GetClosetHanger(1, 3, true), 2);
  ExpectRegistryFromRecord();
  // The places on screen follow the swap: slot 3 is the headgear of hanger 1 and slot 7 that of
  // hanger 3.
  EXPECT_EQ(Slot(3).GetInteger("CostumeId"), 7);
  EXPECT_EQ(Slot(7).GetInteger("CostumeId"), 2);
  EXPECT_TRUE(dialog->IsChanged());
}

TEST_F(ClosetDialogTest, TheNoneRowAndTheDefaultHeadgearEmptyTheirPlace) {
  Own(1003, 1);
  Own(2, 1);
  Own(Const::DefaultCostumeHeadgearId, 1);
  Data().costumeHeadgearId = 7;
  Data().purchasedClosetHangerCount = 1;
  Data().selectClosetNumber = 1;
  Hang(1, 1, 1003, false);
  Hang(1, 1, 2, true);
  CostumeManager& manager = Build();
  manager.ChangeCloset(1);
  ASSERT_NE(Open(1), nullptr);
  // No place is chosen first: the dialog opens with the body place of hanger 1 selected, so the
  // none row empties that one.
  Pick(-1);
  EXPECT_EQ(Data().GetClosetHanger(1, 1, false), -1);
  ExpectRegistryFromRecord();
  dialog->SelectPlace(1, true, kShown);
  Pick(Const::DefaultCostumeHeadgearId);
  // The default headgear's own id is never stored here: picking it writes -1, the same value as an
  // empty place.
  EXPECT_EQ(Data().GetClosetHanger(1, 1, true), -1);
  ExpectRegistryFromRecord();
  EXPECT_EQ(Slot(3).GetInteger("CostumeId"), -1);
  // Empty now, the default headgear is the marked row and offers nothing.
  EXPECT_TRUE(ListNode(Const::DefaultCostumeHeadgearId)->selectObject->activeSelf());
  EXPECT_FALSE(ListNode(Const::DefaultCostumeHeadgearId)->button->interactable());
}

TEST_F(ClosetDialogTest, AChangeInAnUnselectedClosetRegistersNothingUntilItIsSelected) {
  Own(2, 1);
  Data().purchasedClosetHangerCount = 2;
  Data().selectClosetNumber = 1;
  CostumeManager& manager = Build();
  manager.ChangeCloset(1);
  // Opens closet 2 while closet 1 stays the selected one. The pick changes the record of closet 2,
  // but closet 1 is empty, so the registry must stay empty too.
  ASSERT_NE(Open(2), nullptr);
  dialog->SelectPlace(2, true, kShown);
  Pick(2);
  EXPECT_EQ(Data().GetClosetHanger(2, 2, true), 2);
  ExpectRegistryFromRecord();
  EXPECT_TRUE(Stores().pointAllMagnificationDictionary.Empty());
  Close();
  // Selecting the closet reads its list from the record and registers the share that the dialog
  // had left out.
  manager.ChangeCloset(2);
  ExpectRegistryFromRecord();
  EXPECT_EQ(Stores().pointAllMagnificationDictionary.Size(), 1u);
}

TEST_F(ClosetDialogTest, TheExplanationOpensOnceARunWhileNoClosetWasEverSelected) {
  struct Case {
    int selected;
    std::vector<bool> shownOnOpenings;
  };
  for (const Case& c : {Case{0, {true, false}}, Case{2, {false, false}}}) {
    SCOPED_TRACE(c.selected);
    Data().selectClosetNumber = c.selected;
    // The second opening finds selectClosetNumber still at 0 and yet shows no explanation, so the
    // fact that it was shown is remembered beyond the life of one dialog.
    for (bool shown : c.shownOnOpenings) {
      ASSERT_NE(Open(1), nullptr);
      EXPECT_EQ(dialog->descriptionDialogAnimatorArray[kShown]->gameObject().activeSelf(), shown);
      if (shown) {
        dialog->descriptionDialogCloseButtonArray[kShown]->onClick().Invoke();
        EXPECT_FALSE(dialog->descriptionDialogAnimatorArray[kShown]->gameObject().activeSelf());
      }
      Close();
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ClosetDialogTest, AClosetNumberOutsideOneToThreeClosesTheDialog) {
  // The numbers next to the valid range on either side. The dialog object does appear, but it is
  // closing at once and has built no list.
  for (int closet : {0, 4}) {
    SCOPED_TRACE(closet);
    ASSERT_NE(Open(closet), nullptr);
    EXPECT_TRUE(dialog->isClosing);
    EXPECT_TRUE(dialog->NodeLists()[kShown].empty());
    Close();
  }
}

TEST_F(ClosetDialogTest, TheBackKeyRefreshesTheClosetNodeOnlyWhenSomethingChanged) {
  Own(2, 1);
  Data().purchasedClosetHangerCount = 1;
  CostumeManager& manager = Build();
  // Opens the closet tab first, since the closet node fetched next is taken from its lists.
  manager.OnChangeCloset();
  ClosetNode* node = manager.ClosetNodeLists()[kShown][0].Get();
  ASSERT_NE(Open(1), nullptr);
  dialog->SelectPlace(1, true, kShown);
  Pick(2);
  // The pick is in the record by now, but the tab behind the dialog is not redrawn until the
  // dialog closes. Index 1 is the headgear place of hanger 1.
  EXPECT_FALSE(node->iconImageArray[1]->gameObject().activeSelf());
  Close();
  EXPECT_TRUE(node->iconImageArray[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv::testing
