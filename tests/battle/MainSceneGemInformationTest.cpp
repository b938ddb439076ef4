// The gems' counter pop-up on the main screen: every change of the gems opens it in the screen's shape, counting
// from the count before to the new one.

#include <gtest/gtest.h>

#include "battle/MainSceneScreen.h"
#include "currency/GameMoneyManager.h"
#include "growth/upgrade/ValueInformation.h"
#include "platform/scene/GameObject.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace {

using namespace qv;

class MainSceneGemInformationTest : public qv::testing::MainSceneScreen {
 protected:
  static constexpr std::size_t kPortrait = 1;
  ValueInformation& Information() {
    ValueInformation* information = GameMoneyManager::Instance()->gameObject().GetComponent<ValueInformation>();
    EXPECT_NE(information, nullptr);
    return *information;
  }
  bool Shown(ValueInformation& information) {
    return information.animatorArray[kPortrait]->gameObject().activeInHierarchy();
  }
  std::string Text(ValueInformation& information) { return information.textArray[kPortrait]->text(); }
};

TEST_F(MainSceneGemInformationTest, ACreditAndASpendingCountInThePopUpThenItCloses) {
  LoadMain(10);
  GameMoneyManager& gems = *GameMoneyManager::Instance();
  ValueInformation& information = Information();
  ASSERT_EQ(information.animatorArray.size(), 2u);
  EXPECT_FALSE(Shown(information));
  const int before = GameMoneyWalletManager::OwnGameMoney();
  EXPECT_EQ(Text(information), std::to_string(before));

  gems.Charge(700);
  Frames(2);
  EXPECT_TRUE(Shown(information));
  Frames(90);  // faded in, waited, counted
  EXPECT_EQ(Text(information), std::to_string(before + 700));
  frame.reset();
  display->SaveScreenshot("gem-information-portrait.png");
  Frames(120);  // shown a while, faded out
  EXPECT_FALSE(Shown(information));

  ASSERT_TRUE(gems.SubCount(500, ConsumeType::CostumeGacha));
  Frames(2);
  EXPECT_TRUE(Shown(information));
  Frames(90);
  EXPECT_EQ(Text(information), std::to_string(before + 200));
}

// The VIP's doubled reward: the wallet takes both halves at once, the pop-up counts up to the first, then on to
// the second.
TEST_F(MainSceneGemInformationTest, ADoubledRewardCountsUpTwice) {
  LoadMain(10);
  GameMoneyManager& gems = *GameMoneyManager::Instance();
  ValueInformation& information = Information();
  const int before = GameMoneyWalletManager::OwnGameMoney();
  gems.SilentCharge(8);
  EXPECT_FALSE(Shown(information));  // silent: no count yet
  gems.InformationOnlyCharge(before, before + 4);
  Frames(90);
  EXPECT_EQ(Text(information), std::to_string(before + 4));
  gems.InformationOnlyCharge(before + 4, before + 8);
  Frames(400);
  EXPECT_EQ(Text(information), std::to_string(before + 8));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), before + 8);
}

}  // namespace
