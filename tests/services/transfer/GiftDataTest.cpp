/*
 * A table of gift texts runs through ParseGift, and each result is compared with the expected
 * reward, where nullopt stands for a refused text.
 */
#include <gtest/gtest.h>

#include "services/transfer/GiftData.h"

using namespace qv;

// "7_100" splits at the underscore into category 7, GameMoney, and value 100. A sign, a space, a
// fraction or a second underscore refuses the whole text.
TEST(GiftData, OnlyTwoStrictIntegersOfAGrantableRewardAreAGift) {
  const struct {
    const char* text;
    std::optional<GiftReward> reward;
  } cases[] = {
      {"7_100", GiftReward{BonusPresentCategory::GameMoney, 100}},
      {"8_3", GiftReward{BonusPresentCategory::Bomb, 3}},
      {"x_5", std::nullopt},
      {"7_", std::nullopt},
      {"_5", std::nullopt},
      {"7", std::nullopt},
      {"99_1", std::nullopt},  // no such category
      {"12_1", std::nullopt},  // a roulette costume result is settled, never granted
      {"7_0", std::nullopt},
      {"7_-5", std::nullopt},
      {"7_+5", std::nullopt},
      {"7_20001", std::nullopt},  // above what a grant of gems takes
      {"7_99999999999999999999", std::nullopt},
      {"7_1.5", std::nullopt},
      {" 7_5", std::nullopt},
      {"7_5_1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseGift(c.text), c.reward) << c.text;
}
