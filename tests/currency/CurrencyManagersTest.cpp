// The three balances of the main scene: points and reincarnation points with their texts and events, and the gems
// through the wallet.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {
// Huge numbers compare field by field here.
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

using namespace qv;
using namespace qv::platform;

namespace {

// Joins a headless screen for frames and texts with a storage fixture for the save data, since the
// managers need both.
class CurrencyManagersTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    GameMoneyWalletManager::SetConsumeReporter([](int, ConsumeType) {});
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    GameMoneyWalletManager::SetConsumeReporter({});
    storage.TearDown();
  }
  // Each text gets a canvas of its own, so deactivating one leaves the others active.
  template <class T>
  static T* Text(const char* name) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* object = GameObject::Create(name, &canvas->transform());
    object->AddComponent<RectTransform>();
    return object->AddComponent<T>();
  }

  // The fixture already has HeadlessScreen as its base, so the storage fixture is held as a
  // member. A gtest fixture is abstract until TestBody exists, hence the empty override, and the
  // using lines make its protected set-up and tear-down callable from outside.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

TEST_F(CurrencyManagersTest, PointsAreSetAtOnceOnChangeAndCountUpOnAddWithTheEventEachTime) {
  auto* manager = GameObject::Create("PointManager")->AddComponent<PointManager>();
  auto* active = Text<TextWithCountUpInfiniteFloatLocalize>("Active");
  auto* inactive = Text<TextWithCountUpInfiniteFloatLocalize>("Inactive");
  // An inactive text cannot animate, so the manager has to give it the final value directly.
  inactive->gameObject().SetActive(false);
  manager->pointTextArray = {active, inactive};
  std::vector<InfiniteFloat> events;
  manager->OnUpdatePoint().AddListener([&](InfiniteFloat v) { events.push_back(v); });

  // ChangePoint skips the count-up: both texts hold the value before any frame has run.
  manager->ChangePoint(InfiniteFloat(1000, 0));
  EXPECT_EQ(active->Value(), InfiniteFloat(1000, 0));
  EXPECT_EQ(inactive->Value(), InfiniteFloat(1000, 0));

  manager->AddPoint(InfiniteFloat(1000, 0));
  // The balance itself is already final; only the shown number lags behind.
  EXPECT_EQ(manager->OwnPoint(), InfiniteFloat(2000, 0));
  Frames(6);
  // After 6 frames the text must lie strictly between 1000 and 2000, and 40 frames later it must
  // have arrived.
  EXPECT_LT(active->Value(), InfiniteFloat(2000, 0));  // still counting
  EXPECT_GT(active->Value(), InfiniteFloat(1000, 0));
  Frames(40);
  EXPECT_EQ(active->Value(), InfiniteFloat(2000, 0));

  // SubPoint: the inactive text at once, the active one counts; no floor.
  manager->SubPoint(InfiniteFloat(2500, 0));
  EXPECT_EQ(inactive->gameObject().activeInHierarchy(), false);
  // 2000 - 2500 leaves -500: this balance may go negative.
  EXPECT_LT(manager->OwnPoint(), InfiniteFloat::Zero());
  Frames(1);
  EXPECT_NE(active->Value(), manager->OwnPoint());
  Frames(40);
  EXPECT_EQ(active->Value(), manager->OwnPoint());
  // One event for each of ChangePoint, AddPoint and SubPoint; the frames of counting up raise
  // none.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back(), manager->OwnPoint());
}

TEST_F(CurrencyManagersTest, AddedPointsAreCountedInTheStatisticsThroughTheirSlots) {
  std::vector<std::pair<StatisticsCategory, InfiniteFloat>> counted;
  // Stands in for the statistics and records each call in order.
  auto count = [&](StatisticsCategory c, const InfiniteFloat& v) { counted.emplace_back(c, v); };
  auto* points = GameObject::Create("PointManager")->AddComponent<PointManager>();
  auto* rp = GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  // Run before the slots are filled, so an empty slot must be tolerated.
  points->SubPoint(InfiniteFloat(1, 0));
  rp->AddPoint(InfiniteFloat(3, 0), true);  // no slot yet: counted nowhere, and nothing breaks
  points->addStatistics = count;
  rp->addStatistics = count;
  points->AddPoint(InfiniteFloat(5, 0));
  rp->AddPoint(InfiniteFloat(7, 0), true);
  // With false as its second argument the gain is added to the balance but not to the statistics.
  rp->AddPoint(InfiniteFloat(9, 0), false);
  // Of five changes only the 5 points and the 7 reincarnation points are counted.
  ASSERT_EQ(counted.size(), 2u);
  EXPECT_EQ(counted[0].first, StatisticsCategory::Point);
  EXPECT_EQ(counted[1].first, StatisticsCategory::ReincarnationPoint);
  EXPECT_EQ(counted[1].second, InfiniteFloat(7, 0));
}

TEST_F(CurrencyManagersTest, ReincarnationPointsFloorAtExactlyZeroAndShowInBothTexts) {
  auto* manager = GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  manager->pointTextLandscape = Text<platform::Text>("Landscape");
  manager->pointTextPortrait = Text<platform::Text>("Portrait");
  int events = 0;
  manager->OnUpdatePoint().AddListener([&](InfiniteFloat) { ++events; });
  // The arguments are value and index. The amount taken off next has the higher index, 9 against
  // 6, so it exceeds the balance and must trigger the floor.
  manager->ChangePoint(InfiniteFloat(3, 6));
  EXPECT_FALSE(manager->pointTextLandscape->text().empty());
  manager->SubPoint(InfiniteFloat(5, 9));
  // Value and index are checked separately, so a zero that keeps an old index does not pass.
  EXPECT_EQ(manager->OwnPoint().Value(), 0.0f);
  EXPECT_EQ(manager->OwnPoint().Index(), 0);
  // A minus sign would mean the text was written from the balance before the floor was applied.
  EXPECT_EQ(manager->pointTextPortrait->text().find('-'), std::string::npos);
  EXPECT_EQ(events, 2);
}

TEST_F(CurrencyManagersTest, GemsGoThroughTheWalletAndARefusedSpendingChangesNothing) {
  auto* manager = GameObject::Create("GameMoneyManager")->AddComponent<GameMoneyManager>();
  manager->ownCountTextLandscape = Text<TextWithCountUpInt>("Landscape");
  manager->ownCountTextPortrait = Text<TextWithCountUpInt>("Portrait");
  std::vector<std::pair<int, int>> shown;
  // Records what the value display is asked to show, apart from the balance events collected
  // below.
  manager->valueInformation.changeValue = [&](int from, int to) { shown.emplace_back(from, to); };
  std::vector<int> events;
  manager->OnUpdateOwnCount().AddListener([&](int v) { events.push_back(v); });
  // The listener is added before this frame, so it catches the opening event with the empty
  // wallet's 0.
  Frames(1);  // the first frame shows the wallet's total
  EXPECT_EQ(events, std::vector<int>{0});

  // A purchase with price 0 is booked as free gems.
  manager->Charge(30, 0.0, "order-1");
  EXPECT_EQ(GameMoneyWalletManager::UserWallet().free, 30);
  EXPECT_EQ(GameMoneyWalletManager::UserWallet().payd, 0);
  // A real price books the gems as paid: 30 free and 10 paid make the 40 shown.
  manager->Charge(10, 1.99, "order-2");
  EXPECT_EQ(GameMoneyWalletManager::UserWallet().payd, 10);
  EXPECT_EQ(manager->ownCountTextPortrait->Value(), 40);

  // 100 is more than the 40 owned, so nothing is taken, not even in part.
  EXPECT_FALSE(manager->SubCount(100, ConsumeType::SpecialItem));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 40);
  EXPECT_EQ(events.back(), 40);
  // The 15 use up all 10 paid gems and then 5 free ones, leaving 25 free.
  EXPECT_TRUE(manager->SubCount(15, ConsumeType::SpecialItem));
  EXPECT_EQ(GameMoneyWalletManager::UserWallet().payd, 0);  // the paid part first
  EXPECT_EQ(GameMoneyWalletManager::UserWallet().free, 25);
  EXPECT_EQ(events.back(), 25);

  // Only the value display.
  auto eventCount = events.size();
  // Shows a rise from 25 to 125 without touching the wallet, the balance texts or the event.
  manager->InformationOnlyCharge(25, 125);
  EXPECT_EQ(shown.back(), std::make_pair(25, 125));
  EXPECT_EQ(events.size(), eventCount);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 25);
  EXPECT_EQ(manager->ownCountTextLandscape->Value(), 25);

  // The reverse case: the balance grows to 30 and the event fires, but the value display still
  // holds its last pair.
  manager->SilentCharge(5);
  EXPECT_EQ(shown.back(), std::make_pair(25, 125));
  EXPECT_EQ(events.back(), 30);
}

}  // namespace
