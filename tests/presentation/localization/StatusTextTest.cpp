/*
 * Pins the text that ToStatusString makes of a power-up's value, for InfiniteFloat and for float,
 * by StatusType and by PowerUpCategory. Use sets the language and returns its manager, whose
 * number style and time suffixes show in the results. The last test leaves the manager out to
 * check what remains readable without one.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocalizationFixture.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "presentation/localization/StatusText.h"

using namespace qv;
using namespace qv::GameLogic;
using qv::testing::LocalizationFixture;
using C = PowerUpCategory;

namespace {

class StatusText : public LocalizationFixture {
 protected:
  // May be called again within a test to switch languages. emplace() destroys the old engine
  // before it builds the new one, so a manager from an earlier call must not be used afterwards;
  // copy the strings needed from it first.
  LanguageManager* Use(LanguageDataType language) {
    StoreLanguage(static_cast<int>(language));
    engine.emplace();
    return CreateManager();
  }
};

TEST_F(StatusText, HugePercentShowsThePartAboveOne) {
  auto* english = Use(LanguageDataType::English);
  EXPECT_EQ(ToStatusString(InfiniteFloat(1.5f, 0), StatusType::Percent, true, false), "+50%");
  EXPECT_EQ(ToStatusString(InfiniteFloat(1.5f, 0), StatusType::Percent, false, false), "50%");
  EXPECT_EQ(ToStatusString(InfiniteFloat(1.0f, 0), StatusType::Percent, true, false), "+100%");  // not reduced
  EXPECT_EQ(ToStatusString(InfiniteFloat(5.0f, -2), StatusType::Percent, true, false), "+5%");   // below one
  EXPECT_EQ(ToStatusString(InfiniteFloat(1.25f, 0), StatusType::Percent, true, true), "+125%");  // isNonSub
  EXPECT_EQ(ToStatusString(InfiniteFloat(-2.0f, -1), StatusType::Percent, true, false), "-20%");
  // Large shares read in the language's number style.
  InfiniteFloat big(1001);
  // 1001 less one is 1000, which as a percentage is 100000; the number is then written in the
  // manager's style.
  const std::string englishShare = english->ToLocalizeInt(InfiniteFloat(100000));
  EXPECT_EQ(ToStatusString(big, StatusType::Percent, true, false), "+" + englishShare + "%");
  auto* japanese = Use(LanguageDataType::Japan);
  const std::string japaneseShare = japanese->ToLocalizeInt(InfiniteFloat(100000));
  EXPECT_EQ(ToStatusString(big, C::AllPower, true), "+" + japaneseShare + "%");
  // Without a difference between the two styles, the checks above could not tell whether the
  // language was followed.
  EXPECT_NE(japaneseShare, englishShare);
}

TEST_F(StatusText, HugeIntTimeAndRelease) {
  Use(LanguageDataType::English);
  EXPECT_EQ(ToStatusString(InfiniteFloat(3), StatusType::Int, true, false), "+3");
  EXPECT_EQ(ToStatusString(InfiniteFloat(3), StatusType::Int, false, false), "3");
  EXPECT_EQ(ToStatusString(InfiniteFloat(-3.0f, 0), StatusType::Int, true, false), "-3");
  // The category form finds the type itself: StageSkip is written as an Int, with 12345 shortened
  // to 12.3K.
  EXPECT_EQ(ToStatusString(InfiniteFloat(12345), C::StageSkip, true), "+12.3K");
  // A time ignores isShowPlus: the float form always signs it.
  EXPECT_EQ(ToStatusString(InfiniteFloat(90), StatusType::Time, false, false), "+1m30s");
  EXPECT_EQ(ToStatusString(InfiniteFloat(90), C::BossBattleTime, false), "+1m30s");
  EXPECT_EQ(ToStatusString(InfiniteFloat(7), StatusType::Release, true, false), "");
  EXPECT_EQ(ToStatusString(InfiniteFloat(7), C::PlanterRelease, true), "");
}

TEST_F(StatusText, FloatForms) {
  auto* english = Use(LanguageDataType::English);
  struct Case {
    float value;
    StatusType type;
    std::string expected;
  };
  // The float form takes no sign flag: a result of zero or more gets a plus, and Release gives no
  // text. 1.125 less one is 12.5%, exact in binary and so a true midpoint, which becomes 13%. 3725
  // seconds are 1 hour, 2 minutes and 5 seconds, with the minutes and seconds padded to two digits
  // after an hour.
  const Case cases[] = {
      {1.2f, StatusType::Percent, "+20%"},
      {-0.5f, StatusType::Percent, "-50%"},
      {0.3f, StatusType::Percent, "+30%"},
      {1.125f, StatusType::Percent, "+13%"},  // a midpoint rounds away from zero
      {-3, StatusType::Int, "-3"},
      {3, StatusType::Int, "+3"},
      {2.5f, StatusType::Int, "+2.5"},
      {-30, StatusType::Time, "-30s"},
      {0, StatusType::Time, "+" + english->ToLocalizedTimeString(0)},
      {3725, StatusType::Time, "+1h02m05s"},
      {5, StatusType::Release, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToStatusString(c.value, c.type), c.expected) << c.value << " " << static_cast<int>(c.type);
  EXPECT_EQ(ToStatusString(-30.0f, C::SkillCooldownTime), "-30s");
  EXPECT_EQ(ToStatusString(1.2f, C::CompanionCritical), "+20%");
  Use(LanguageDataType::ChinaTw);
  // The suffixes are UI words 3, 2 and 1 of the Chinese sheet; the padding is the same as in
  // English.
  EXPECT_EQ(ToStatusString(3725.0f, StatusType::Time), "+1小時02分05秒");
}

// Use is not called, so no manager exists. Numbers still come out as they do in English, while for
// a time only some text is required, whatever its form.
TEST_F(StatusText, WithoutALanguageManagerNumbersStillRead) {
  platform::LogCapture log;
  EXPECT_EQ(ToStatusString(InfiniteFloat(12345), StatusType::Int, true, false), "+12.3K");
  EXPECT_EQ(ToStatusString(1.2f, StatusType::Percent), "+20%");
  EXPECT_FALSE(ToStatusString(90.0f, StatusType::Time).empty());
}

}  // namespace
