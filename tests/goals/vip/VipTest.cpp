// The VIP reward: the hour's wait, the claim's order (saved before the gems, paid once), the offer's texts and
// the result's steps, on the real scene stack with the ad networks' stand-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "currency/GameMoneyManager.h"
#include "goals/GoalDialogFixture.h"
#include "goals/statistics/StatisticsManager.h"
#include "goals/vip/VipDialogManager.h"
#include "goals/vip/VipManager.h"
#include "goals/vip/VipNode.h"
#include "goals/vip/VipResultDialogManager.h"
#include "goals/vip/VipRules.h"
#include "platform/io/Format.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Ads.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/services/ServicesUpdater.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// One tick is 100 nanoseconds, so a second has ten million.
constexpr std::int64_t kSecond = 10'000'000;  // packed ticks

// The packed time that many seconds after the Unix epoch. Whole seconds can be added to a packed
// time as multiples of kSecond, and the tests below move their moments that way.
std::int64_t At(std::int64_t seconds) {
  return PackedDateTime::FromUtcTicks(PackedDateTime::kUnixEpochTicks) + seconds * kSecond;
}

TEST(VipRules, TheWaitIsTheHourAfterTheLastReward) {
  struct Case {
    std::int64_t last;
    std::int64_t now;
    double remaining;
  };
  const std::int64_t start = At(1'000'000);
  // The result is 3600 minus the seconds since the reward and is not cut off at zero: 3599 seconds
  // later leaves 1, and 7200 seconds later gives −3600. A caller therefore has to read zero or
  // less as ready.
  for (const Case& c : {Case{start, start, 3600}, Case{start, start + 3599 * kSecond, 1},
                        Case{start, start + 3600 * kSecond, 0}, Case{start, start + 7200 * kSecond, -3600},
                        // a clock set back an hour waits that hour as well
                        Case{start, start - 3600 * kSecond, 7200}}) {
    EXPECT_DOUBLE_EQ(VipRules::CooldownRemaining(c.last, c.now), c.remaining) << (c.now - c.last) / kSecond;
  }
  // A record that never had a reward has none to wait for.
  EXPECT_LT(VipRules::CooldownRemaining(PackedDateTime::kNever, start), 0);
}

TEST(VipRules, ARewardIsTheLevelsGemsAndTheExtraDoubledWhenTheChanceBeatsTheRoll) {
  struct Case {
    int level;
    int extra;
    float chance;
    double roll;
    int gems;
    bool doubled;
  };
  // The gems are the level plus 3 plus the extra: level 2 with extra 3 gives 8. The chance must be
  // strictly greater than the roll, so 0.5 doubles on 0.49 but not on 0.5, and a chance of 0 does
  // not double even on a roll of 0. gems stays the single amount when doubled is true; the caller
  // pays the second half.
  for (const Case& c :
       {Case{1, 0, 0, 0, 4, false}, Case{4, 0, 0, 0, 7, false}, Case{2, 3, 0, 0, 8, false},
        Case{1, 0, 0.5f, 0.49, 4, true}, Case{1, 0, 0.5f, 0.5, 4, false}, Case{3, 1, 1, 0.999, 7, true}}) {
    const VipRules::Grant grant = VipRules::GrantOf(c.level, c.extra, c.chance, c.roll);
    EXPECT_EQ(grant.gems, c.gems) << c.level << " " << c.extra;
    EXPECT_EQ(grant.doubled, c.doubled) << c.chance << " " << c.roll;
  }
}

// Records what a claim does and in which order. The manager's links and the wallet's listener
// append to events, the value display's count-ups go to displays, and the save link takes a
// snapshot, so a test can tell what was already true at the moment of saving.
class VipTest : public qv::testing::GoalDialogFixture {
 public:
  void SetUp() override {
    GoalDialogFixture::SetUp();
    LocalFallbackAdNetwork::SharedLocal().Script().Clear();
    LocalFallbackAdNetwork::SharedLocal().SetReady(true);
    LocalAdNetwork::SharedLocal().SetRewardedAvailable(true);
    auto* object = GameObject::Create("VipTestScene");
    object->AddComponent<ServicesUpdater>();  // the ad stand-ins answer on later frames
    statistics = object->AddComponent<StatisticsManager>();
    money = object->AddComponent<GameMoneyManager>();
    // Replaces the display's count-up with a record of its two ends, so the tests see which
    // numbers would have been animated.
    money->valueInformation.changeValue = [this](int from, int to) { displays.emplace_back(from, to); };
    money->OnUpdateOwnCount().AddListener([this](int count) { events.push_back("credit " + std::to_string(count)); });
    GameDataManager::GameData().lastShowedVipReward = PackedDateTime::kNever;
    Frames(2);
    events.clear();  // the counter's first showing
  }
  void TearDown() override {
    // An answer that was pushed but not used must not reach the next test.
    LocalFallbackAdNetwork::SharedLocal().Script().Clear();
    GoalDialogFixture::TearDown();
  }

  // Stores the count with the 0.4 that saved counts carry, so flooring it gives the count back: 9
  // is saved as 9.4.
  static void SetAds(int count) {
    GameDataManager::GameData().statisticsDictionary[static_cast<int>(StatisticsCategory::Ad)] =
        InfiniteFloat(static_cast<float>(count) + 0.4f);
  }
  // Reads the saved record and leaves out the pending sums. A record with no entry for the
  // category counts as 0.
  static int SavedAds() {
    const InfiniteFloat* saved =
        GameDataManager::GameData().statisticsDictionary.Find(static_cast<int>(StatisticsCategory::Ad));
    return saved ? saved->FloorToInt() : 0;
  }
  static std::string Word(int id) { return LanguageManager::Instance()->GetWordUI(id); }

  // The VIP button's owner with one button and its text, on the fixture's clock.
  VipManager* MakeManager() {
    auto* object = GameObject::Create("VipManager");
    auto* manager = object->AddComponent<VipManager>();
    auto* buttonObject = GameObject::Create("VipButton", &object->transform());
    manager->vipButtonArray.emplace_back(buttonObject->AddComponent<Button>());
    manager->vipButtonTextArray.emplace_back(GameObject::Create("Text", &object->transform())->AddComponent<Text>());
    node = buttonObject->AddComponent<VipNode>();
    node->levelText = GameObject::Create("LevelText", &buttonObject->transform())->AddComponent<Text>();
    node->Refresh();
    // Reads the fixture's now on every call, so a test moves the manager's clock by changing that
    // field. The clock, the random source and the links are all set before the frame at the end
    // runs the manager.
    manager->utcNow = [this] { return now; };
    // The fixed seed makes the rolls repeatable. The claim test uses chances of 0 and 1 only, so
    // its outcome does not depend on them.
    manager->random = std::make_unique<Xoshiro256>(3);
    manager->links.addStatistics = [this](StatisticsCategory category) {
      events.push_back("count");
      statistics->AddStatistics(category, InfiniteFloat::One());
    };
    manager->links.saveData = [this] {
      // Must come before the snapshot below: the ad has just been counted in the pending sums, and
      // without the merge savedAds would still be 9.
      statistics->UpdateStatistics();  // a save that is not periodic merges the pending sums
      events.push_back("save");
      savedStamp = GameDataManager::GameData().lastShowedVipReward;
      savedAds = SavedAds();
      walletAtSave = GameMoneyWalletManager::OwnGameMoney();
    };
    manager->links.closeMenu = [this] { events.push_back("close menu"); };
    Frames(1);
    return manager;
  }
  // The offer opened from the button and answered yes; the video plays on the fallback stand-in.
  void ClaimThroughTheOffer(VipManager& manager) {
    manager.OnOpenVip();
    Frames(30);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run.
    ASSERT_TRUE(Open("VipDialog"));
    auto yes = Visible<Button>("VipDialog", "YesButton");
    // Only the window of the current screen shape is visible, so exactly one yes button is
    // expected.
    ASSERT_EQ(yes.size(), 1u);
    yes.front()->Press();
    // The video's answer arrives on a later frame, and the claim follows it.
    Frames(20);
  }
  // Frames until the result has closed (at most five seconds).
  void UntilResultCloses() {
    // The bound of 300 frames turns a result that does not close into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && (Open("VipResultDialog") || DialogManager::isShowing()); ++i) Frames(1);
  }

  // These components belong to the scene's objects; the fixture does not delete them.
  StatisticsManager* statistics = nullptr;
  GameMoneyManager* money = nullptr;
  VipNode* node = nullptr;
  std::int64_t now = At(2'000'000'000);
  std::vector<std::string> events;
  std::vector<std::pair<int, int>> displays;
  // The −1 in these three fields means that no save has happened yet.
  std::int64_t savedStamp = -1;
  int savedAds = -1;
  int walletAtSave = -1;
};

}  // namespace

// Saved first (the time, the wait, the ad's count), then the gems, then the result; the second claim of the hour
// pays nothing.
TEST_F(VipTest, TheClaimIsSavedBeforeTheGemsArriveAndPaysOnce) {
  struct Case {
    const char* name;
    float doubleChance;
    int paid;                                   // gems in the wallet after the claim
    std::vector<std::pair<int, int>> displays;  // the value display's count-ups, from the wallet before (0)
  };
  // Nine ads are level 1, which pays 1 + 3 = 4 gems. The tenth ad raises the level to 2 during the
  // claim, but the reward is still the 4 of the level it was offered at, not 5. A chance of 1
  // beats every roll below 1, so the second case surely doubles to 8.
  for (const Case& c : {Case{"once", 0, 4, {{0, 4}}}, Case{"doubled", 1, 8, {{0, 4}, {4, 8}}}}) {
    SCOPED_TRACE(c.name);
    // Clears power-ups left from the case before, so the plain case has no chance of doubling.
    GameLogic::AllReset();
    if (c.doubleChance > 0)
      GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                         PowerUpCategory::DoubleVipBonusChance, c.doubleChance);
    SetAds(9);
    GameDataManager::GameData().lastShowedVipReward = PackedDateTime::kNever;
    // The wallet is not emptied between the cases, so amounts are compared with what it held
    // before.
    const int before = GameMoneyWalletManager::OwnGameMoney();
    events.clear();
    displays.clear();
    VipManager* manager = MakeManager();
    const std::string levelBefore = node->levelText->text();
    ClaimThroughTheOffer(*manager);

    // The order is the point here: if the game stops between two steps, the saved time and ad
    // count already stand, and the reward cannot be claimed a second time.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "count");
    EXPECT_EQ(events[1], "save");
    // A doubled reward arrives as one credit of 8, even though the display counts it up in two
    // parts.
    EXPECT_EQ(events[2], "credit " + std::to_string(before + c.paid));
    EXPECT_EQ(events[3], "close menu");
    EXPECT_EQ(savedStamp, now) << "the reward's time is in the save";
    EXPECT_EQ(savedAds, 10) << "the ad is counted in the save";
    EXPECT_EQ(walletAtSave, before) << "no gem before the save";
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), before + c.paid);
    EXPECT_TRUE(manager->isCooldowning);
    EXPECT_FALSE(manager->vipButtonArray[0]->interactable());
    // The tenth ad raised the level on the button's badge.
    EXPECT_EQ(levelBefore, Format(Word(VipNode::LevelTextFormatId), 1));
    EXPECT_EQ(node->levelText->text(), Format(Word(VipNode::LevelTextFormatId), 2));

    UntilResultCloses();
    std::vector<std::pair<int, int>> expected;
    // The cases give their count-ups from an empty wallet; they are shifted to the real starting
    // amount, so {4, 8} becomes before + 4 to before + 8.
    for (auto [from, to] : c.displays) expected.emplace_back(before + from, before + to);
    EXPECT_EQ(displays, expected);
    EXPECT_FALSE(LocalCacheManager::Exists(VipResultDialogManager::DoubleVipBonusFromTag));

    // Within the hour: the button does nothing, and a late second reward is refused.
    manager->OnOpenVip();
    Frames(30);
    EXPECT_FALSE(Open("VipDialog"));
    // Called directly, past the disabled button, so the refusal has to come from the claim itself.
    // This covers a video whose answer arrives after the hour's reward has been paid.
    manager->OnRewarded();
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), before + c.paid);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(SavedAds(), 10);
    // The manager is removed before the next case builds its own, so two of them do not answer in
    // one scene.
    Destroy(&manager->gameObject());
    Frames(1);
  }
}

TEST_F(VipTest, AVideoThatDoesNotPayChangesNothing) {
  SetAds(9);
  const int before = GameMoneyWalletManager::OwnGameMoney();
  VipManager* manager = MakeManager();
  LocalFallbackAdNetwork::SharedLocal().Script().Push("Show", ScriptedAnswer::Refusal("skipped"));
  ClaimThroughTheOffer(*manager);
  // More frames than the claim needs, so that a late payment would still be noticed.
  Frames(60);
  // Empty events mean that the ad was not counted, nothing was saved or credited and the menu was
  // not closed. The player can try again at once, as the checks on the button show.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(GameDataManager::GameData().lastShowedVipReward, PackedDateTime::kNever);
  EXPECT_FALSE(manager->isCooldowning);
  EXPECT_TRUE(manager->vipButtonArray[0]->interactable());
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), before);
  EXPECT_EQ(SavedAds(), 9);
  EXPECT_FALSE(Open("VipResultDialog"));
}

TEST_F(VipTest, TheButtonCountsDownTheHourAndReadsFreeAtItsEnd) {
  struct Case {
    std::int64_t secondsAgo;  // of the last reward; negative: none
    bool waiting;
  };
  for (const Case& c : {Case{0, true}, Case{600, true}, Case{3599, true}, Case{3600, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.secondsAgo);
    // The stamp is set relative to now, so the cases stay independent although some of them move
    // the clock on.
    GameDataManager::GameData().lastShowedVipReward =
        c.secondsAgo < 0 ? PackedDateTime::kNever : now - c.secondsAgo * kSecond;
    VipManager* manager = MakeManager();
    Frames(1);
    // Held by reference, because the same text is read again after the wait has run out.
    const Text& text = *manager->vipButtonTextArray[0];
    EXPECT_EQ(manager->isCooldowning, c.waiting);
    EXPECT_EQ(manager->vipButtonArray[0]->interactable(), !c.waiting);
    if (c.waiting) {
      const float left = static_cast<float>(3600 - c.secondsAgo);
      EXPECT_EQ(text.text(), LanguageManager::Instance()->ToLocalizedTimerString(left, true));
      // Moves the clock to exactly 3600 seconds after the reward, where no wait remains: the
      // boundary already counts as free.
      now += static_cast<std::int64_t>(left) * kSecond;  // the wait runs out
      Frames(1);
      EXPECT_FALSE(manager->isCooldowning);
      EXPECT_TRUE(manager->vipButtonArray[0]->interactable());
    }
    EXPECT_EQ(text.text(), Word(VipManager::ButtonTextId));
    Destroy(&manager->gameObject());
    Frames(1);
  }
}

TEST_F(VipTest, TheOfferShowsTheLevelTheGaugeAndTheReward) {
  struct Case {
    int ads;
    std::string level;  // the argument of the level text
    std::string count;  // "" when the gauge is hidden
    float gauge;
    int gems;
  };
  // The three quotas are 10, 40 and 160 ads, counted anew at each level. 49 ads are 10 for the
  // first level and 39 of 40 for the second; 209 are 10 + 40 and 159 of 160. At 210 the last quota
  // is filled, so the level reads MAX and there is nothing left to count. The gems are again the
  // level plus 3, from 4 up to 7 at the highest.
  for (const Case& c :
       {Case{0, "1", "0/10", 0, 4}, Case{9, "1", "9/10", 0.9f, 4}, Case{49, "2", "39/40", 39 / 40.0f, 5},
        Case{209, "3", "159/160", 159 / 160.0f, 6}, Case{210, "MAX", "", 0, 7}}) {
    SCOPED_TRACE(c.ads);
    SetAds(c.ads);
    VipDialogManager::ShowDialog([] {});
    Frames(30);
    ASSERT_TRUE(Open("VipDialog"));
    auto* dialog = FindObjectOfType<VipDialogManager>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Visible<Text>("VipDialog", "LevelText").front()->text(),
              Format(Word(VipDialogManager::LevelTextFormatId), c.level));
    EXPECT_EQ(Visible<Text>("VipDialog", "RewardText").front()->text(),
              Format(Word(VipDialogManager::RewardTextFormatId), c.gems));
    const auto gauges = Visible<Text>("VipDialog", "CountText");
    if (c.count.empty()) {
      EXPECT_TRUE(gauges.empty()) << "no gauge at the highest level";
      EXPECT_TRUE(Visible<Text>("VipDialog", "RemainingText").empty());
    } else {
      ASSERT_EQ(gauges.size(), 1u);
      EXPECT_EQ(gauges.front()->text(), c.count);
      for (auto& gauge : dialog->gaugeArray) {
        // There is a gauge for each layout; the hidden one is not checked.
        if (!gauge->gameObject().activeInHierarchy()) continue;
        EXPECT_FLOAT_EQ(gauge->Percentage(), c.gauge);
      }
    }
    // Closes the offer the way the back key does, which also leaves the stack clean for the next
    // case.
    back->PopAction(true);
    Frames(30);
    EXPECT_FALSE(Open("VipDialog"));
  }
}

TEST_F(VipTest, TheOffersYesNeedsAVideoAndTheExtraShowsOnlyWhenThereIsOne) {
  struct Case {
    bool videoLoaded;
    int extra;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 0}, Case{true, 2}}) {
    SCOPED_TRACE(std::to_string(c.videoLoaded) + " " + std::to_string(c.extra));
    // Without this the extra of an earlier case would still be in force.
    GameLogic::AllReset();
    if (c.extra > 0)
      GameLogic::PowerUp(PowerUpExecutor::Costume, 1, PowerUpState::Overwrite, PowerUpCategory::AddVipBonus,
                         static_cast<float>(c.extra));
    // Both networks are switched together, because a video on either one could be enough to enable
    // the button.
    LocalAdNetwork::SharedLocal().SetRewardedAvailable(c.videoLoaded);
    LocalFallbackAdNetwork::SharedLocal().SetReady(c.videoLoaded);
    int answered = 0;
    VipDialogManager::ShowDialog([&answered] { ++answered; });
    Frames(30);
    ASSERT_TRUE(Open("VipDialog"));
    for (Button* yes : Visible<Button>("VipDialog", "YesButton")) EXPECT_EQ(yes->IsInteractable(), c.videoLoaded);
    const auto extras = Visible<Text>("VipDialog", "AddVipBonusText");
    if (c.extra > 0) {
      ASSERT_EQ(extras.size(), 1u);
      EXPECT_EQ(extras.front()->text(), Format(Word(VipDialogManager::AddVipBonusTextFormatId), c.extra));
    } else {
      EXPECT_TRUE(extras.empty());
    }
    // Yes twice (where it can be pressed) answers once; the close button never.
    for (Button* yes : Visible<Button>("VipDialog", "YesButton")) {
      yes->Press();
      yes->Press();
    }
    // After a yes the offer may still be on its way out, so the close button is pressed in that
    // state too; it must not add an answer.
    if (Open("VipDialog"))
      for (Button* close : Visible<Button>("VipDialog", "CloseButton")) close->Press();
    Frames(30);
    EXPECT_EQ(answered, c.videoLoaded ? 1 : 0);
    EXPECT_FALSE(Open("VipDialog"));
    EXPECT_FALSE(DialogManager::isShowing());
  }
}

// The result shows the ads before this one: the tenth fills the gauge and levels up; at the highest level it goes
// straight to the bonus; a doubling counts the gems up once and is used up.
TEST_F(VipTest, TheResultFillsTheGaugeLevelsUpAtTheQuotaAndCountsADoublingOnce) {
  struct Case {
    int adsAfter;
    bool doubled;
    std::string shownAfter;  // the level text at the end
    std::string count;       // the gauge's count at the end ("" hidden)
  };
  // The result starts from one ad fewer than the count saved. With 10 it goes from 9/10 to 10/10
  // and level 2, with 50 from 39/40 to 40/40 and level 3. The full gauge of the finished quota
  // stays up and does not change to 0/40. With 211 the level was already the highest before this
  // ad, so no gauge appears.
  for (const Case& c : {Case{5, false, "Lv1", "5/10"}, Case{10, false, "Lv2", "10/10"}, Case{10, true, "Lv2", "10/10"},
                        Case{211, true, "LvMAX", ""}, Case{50, false, "Lv3", "40/40"}}) {
    SCOPED_TRACE(std::to_string(c.adsAfter) + (c.doubled ? " doubled" : ""));
    SetAds(c.adsAfter);
    displays.clear();
    if (c.doubled)
      VipResultDialogManager::ShowDialog(104, 108);
    else
      VipResultDialogManager::ShowDialog();
    Frames(10);
    ASSERT_TRUE(Open("VipResultDialog"));
    auto* dialog = FindObjectOfType<VipResultDialogManager>();
    ASSERT_NE(dialog, nullptr);
    std::string level, count;
    // The texts vanish with the dialog, so the last values seen while it was open are kept, and
    // the loop leaves before reading from a closed one.
    for (int i = 0; i < 300 && Open("VipResultDialog"); ++i) {
      Frames(1);
      if (!Open("VipResultDialog")) break;
      if (auto texts = Visible<Text>("VipResultDialog", "LevelText"); !texts.empty()) level = texts.front()->text();
      auto counts = Visible<Text>("VipResultDialog", "CountText");
      count = counts.empty() ? "" : counts.front()->text();
    }
    EXPECT_FALSE(Open("VipResultDialog")) << "it closes by itself";
    EXPECT_EQ(level, c.shownAfter);
    EXPECT_EQ(count, c.count);
    // The dialog animates just the doubled half, 104 to 108. A plain result must not touch the
    // value display, since the first count-up belongs to the credit.
    const std::vector<std::pair<int, int>> counted =
        c.doubled ? std::vector<std::pair<int, int>>{{104, 108}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(displays, counted);
    EXPECT_FALSE(LocalCacheManager::Exists(VipResultDialogManager::DoubleVipBonusFromTag));
    EXPECT_FALSE(LocalCacheManager::Exists(VipResultDialogManager::DoubleVipBonusToTag));
  }
}

// A doubling left in the cache (its result never came to the bonus step) does not animate a later plain result.
TEST_F(VipTest, APlainResultClearsAStaleDoubling) {
  // The two tags carry a doubling from the claim to the result. If a plain result did not clear
  // them, it would count 10 to 20 for gems that this reward did not pay.
  SetAds(5);
  LocalCacheManager::Save(VipResultDialogManager::DoubleVipBonusFromTag, 10);
  LocalCacheManager::Save(VipResultDialogManager::DoubleVipBonusToTag, 20);
  VipResultDialogManager::ShowDialog();
  UntilResultCloses();
  // A few frames more, so that a count-up starting late would still be recorded.
  Frames(10);
  EXPECT_TRUE(displays.empty());
  EXPECT_FALSE(LocalCacheManager::Exists(VipResultDialogManager::DoubleVipBonusFromTag));
}

// The back key is not the result's: it leaves the result to run its steps.
TEST_F(VipTest, TheResultKeepsNoBackKeyAction) {
  SetAds(5);
  const std::size_t entries = back->stackCount();
  VipResultDialogManager::ShowDialog();
  Frames(10);
  ASSERT_TRUE(Open("VipResultDialog"));
  // An entry of its own would let the back key close the result before its steps are done.
  EXPECT_EQ(back->stackCount(), entries);
  UntilResultCloses();
  EXPECT_FALSE(Open("VipResultDialog"));
}

// Both dialogs in both shapes of the screen, kept in the build folder to look at: the offer with an extra and a
// loaded video, the result at its level-up and at its doubling. Each shape shows its own window.
TEST_F(VipTest, BothDialogsShowTheirWindowOfTheScreensShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  // The extra of 2 is there so that its text appears in the offer's picture.
  GameLogic::PowerUp(PowerUpExecutor::Costume, 1, PowerUpState::Overwrite, PowerUpCategory::AddVipBonus, 2.0f);
  for (const Shape& shape : {Shape{"portrait", 640, 1136}, Shape{"landscape", 1136, 640}}) {
    SCOPED_TRACE(shape.name);
    display->Resize(shape.width, shape.height);
    Frames(10);
    const std::string layout = shape.width > shape.height ? "Landscape" : "Portrait";
    // Climbs from the visible level text to the root of its window and compares the root's name
    // with the layout. The count of 1 fails both when the two windows show together and when
    // neither does.
    auto shownIn = [&](const std::string& scene) {
      int shown = 0;
      for (Text* text : Visible<Text>(scene, "LevelText")) {
        ++shown;
        const Transform* root = &text->transform();
        while (root->parent()) root = root->parent();
        EXPECT_NE(root->gameObject().name().find(layout), std::string::npos) << root->gameObject().name();
      }
      EXPECT_EQ(shown, 1);
    };
    SetAds(9);
    VipDialogManager::ShowDialog([] {});
    Frames(30);
    shownIn("VipDialog");
    display->SaveScreenshot(std::string("vip-offer-") + shape.name + ".png");
    back->PopAction(true);
    Frames(30);

    // The count goes from 9 to 10 because the result needs a quota that has just been filled; with
    // fewer ads there would be no level-up to wait for.
    SetAds(10);
    VipResultDialogManager::ShowDialog(104, 108);
    // Kept short, so that the result is found before it has gone past the steps photographed
    // below.
    Frames(5);
    auto* result = FindObjectOfType<VipResultDialogManager>();
    ASSERT_NE(result, nullptr);
    // In the order in which the dialog runs them. The wait goes forward only, so asking for Bonus
    // first would miss Evolution.
    for (auto step : {VipResultDialogManager::Step::Evolution, VipResultDialogManager::Step::Bonus}) {
      for (int i = 0; i < 300 && result->CurrentStep() != step; ++i) Frames(1);
      ASSERT_EQ(result->CurrentStep(), step);
      // Lets the step's animation get under way before the picture is taken.
      Frames(12);
      shownIn("VipResultDialog");
      display->SaveScreenshot(std::string("vip-result-") +
                              (step == VipResultDialogManager::Step::Bonus ? "doubled-" : "level-up-") + shape.name +
                              ".png");
    }
    // The result has to be gone before the next shape resizes the screen and opens its own
    // dialogs.
    UntilResultCloses();
  }
}
