// Count-up texts: re-targeting continues from the number shown, the ends are exact, inactive texts jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Format.h"
#include "presentation/widgets/TextWithCountUp.h"
#include "presentation/widgets/TextWithCountUpFloat.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloat.h"
#include "presentation/widgets/TextWithCountUpInt.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

class CountUpTest : public testing::WidgetTest {
 protected:
  template <class T>
  T* Counter() {
    return Element("Counter")->AddComponent<T>();
  }
};

TEST_F(CountUpTest, ARetargetContinuesFromTheNumberOnScreenAndNeverGoesBack) {
  auto* text = Counter<TextWithCountUpInfiniteFloat>();
  // Makes the text use the integer form, which the last check of this test compares with.
  text->isFloat = false;
  text->ChangeValue("{0}", InfiniteFloat(1000));
  text->CountUpAnimation("{0}", InfiniteFloat(2000), 0.5f);
  EXPECT_TRUE(text->Value().Equals(InfiniteFloat(1000)));  // the first step runs inside the call
  std::vector<float> shown;
  // Five steps are half of the 0.5 s, so the count stands half way from 1000 to 2000.
  for (int i = 0; i < 5; ++i) {
    Step(1, 0.05);
    shown.push_back(text->Value().ToFloat());
  }
  EXPECT_NEAR(shown.back(), 1500, 1);
  text->CountUpAnimation("{0}", InfiniteFloat(3000), 0.5f);
  EXPECT_NEAR(text->Value().ToFloat(), 1500, 1);
  // 0.6 s, longer than the count, so the end is certain to be reached.
  for (int i = 0; i < 12; ++i) {
    Step(1, 0.05);
    shown.push_back(text->Value().ToFloat());
  }
  // The values from before and after the new target are in one list, so a jump back at the change
  // would be caught as well.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
  EXPECT_TRUE(text->Value().Equals(InfiniteFloat(3000)));
  EXPECT_EQ(text->text(), InfiniteFloat(3000).ToStringInt(1, 3));
}

TEST_F(CountUpTest, ChangeValueStopsARunningCountAtOnce) {
  auto* text = Counter<TextWithCountUpInfiniteFloat>();
  text->CountUpAnimation("{0}", InfiniteFloat(5000), 1.0f);
  Step(3, 0.05);
  text->ChangeValue("Points {0}", InfiniteFloat(42));
  // Runs for 1.5 s, longer than the stopped count would have needed; a count still alive would
  // have replaced the 42.
  Step(30, 0.05);
  EXPECT_TRUE(text->Value().Equals(InfiniteFloat(42)));
  EXPECT_EQ(text->text(), "Points " + InfiniteFloat(42).ToString());
}

TEST_F(CountUpTest, AnInactiveTextShowsTheTargetButKeepsItsStoredValue) {
  auto* text = Counter<TextWithCountUpInfiniteFloat>();
  text->isFloat = false;
  text->ChangeValue("{0}", InfiniteFloat(100));
  text->gameObject().SetActive(false);
  text->CountUpAnimation("{0}", InfiniteFloat(500), 0.5f);
  EXPECT_EQ(text->text(), "500");
  // The text and the stored value part here: the text shows the target of 500, while the value
  // stays at 100 and is where the next count begins.
  EXPECT_TRUE(text->Value().Equals(InfiniteFloat(100)));
  text->gameObject().SetActive(true);
  text->CountUpAnimation("{0}", InfiniteFloat(600), 0.5f);
  EXPECT_EQ(text->text(), "100");  // counts from the stored 100, not from the 500 shown
  Step(12, 0.05);
  EXPECT_EQ(text->text(), "600");
}

TEST_F(CountUpTest, TheFlagsPickTheNumbersText) {
  auto* text = Counter<TextWithCountUpInfiniteFloat>();
  InfiniteFloat v(std::uint64_t{123456789});
  struct Case {
    bool isFloat, chinese;
    unsigned decimals;
    int minIndex;
    std::string expected;
  };
  // The first three cases differ in the flags alone. The last two differ only in the decimals and
  // the smallest unit, which their expected texts pass on to the plain integer form.
  for (const Case& c : {Case{true, false, 1, 3, v.ToString()}, Case{true, true, 1, 3, v.ToChineseNumerals()},
                        Case{false, true, 1, 3, v.ToChineseNumeralsInt()},
                        Case{false, false, 1, 3, v.ToStringInt(1, 3)}, Case{false, false, 2, 9, v.ToStringInt(2, 9)}}) {
    text->isFloat = c.isFloat;
    text->isChineseNumerals = c.chinese;
    text->decimalCount = c.decimals;
    text->minUnitIndex = c.minIndex;
    // The flags are set before this call because the text is formed in it.
    text->ChangeValue("[{0}]", v);
    EXPECT_EQ(text->text(), "[" + c.expected + "]");
  }
  // If both forms gave the same text, the last two cases couldn't show that the two settings are
  // used.
  EXPECT_NE(v.ToStringInt(2, 9), v.ToStringInt(1, 3));
}

TEST_F(CountUpTest, IntCountsTruncateAndOnlyTheLastStepShowsTheTarget) {
  auto* text = Counter<TextWithCountUpInt>();
  text->CountUpAnimation("{0}", 10, 1.0f);
  EXPECT_EQ(text->text(), "0");
  // The count is at 9.5 here and is cut to 9, not rounded to 10.
  Step(19, 0.05);  // t = 0.95
  EXPECT_EQ(text->text(), "9");
  Step(1, 0.05);
  EXPECT_EQ(text->text(), "10");
  EXPECT_EQ(text->Value(), 10);

  // Beyond 2^24 the single-precision count may end off the target; the told-both-ends text never does.
  auto* big = Counter<TextWithCountUp>();
  // 16777217 is 2^24 + 1, the first whole number that single precision can't hold.
  big->CountUpAnimation("{0:N0}", 0, 16777217, 0.5f);
  Step(10, 0.05);
  EXPECT_EQ(big->text(), "16,777,217");
  // Here the target passes through single precision, where the nearest value is 16777216, and that
  // is where the count ends.
  text->CountUpAnimation("{0}", 16777217, 0.5f);
  Step(10, 0.05);
  EXPECT_EQ(text->Value(), 16777216);
}

TEST_F(CountUpTest, FloatCountsAndTheToldBothEndsText) {
  auto* fraction = Counter<TextWithCountUpFloat>();
  fraction->ChangeValue("{0:F2}", 0.5f);
  fraction->CountUpAnimation("{0:F2}", 1.5f, 0.5f);
  // Half of the time has passed: 0.5 plus half of the way to 1.5 is 1.00.
  Step(5, 0.05);
  EXPECT_EQ(fraction->text(), "1.00");
  Step(5, 0.05);
  EXPECT_EQ(fraction->text(), "1.50");

  auto* both = Counter<TextWithCountUp>();
  both->CountUpAnimation("x{0}", 0.0f, 0.3f, 0.5f);
  Step(10, 0.05);
  // The expected text is made from the target itself, so the last step has to show exactly 0.3f
  // and not a sum that only comes close to it.
  EXPECT_EQ(both->text(), "x" + platform::ToText(0.3f));
  // Inactive: the end at once; a count under way is left alone.
  both->CountUpAnimation("{0}", 0, 100, 1.0f);
  Step(2, 0.05);
  both->gameObject().SetActive(false);
  both->CountUpAnimation("{0}", 5, 7, 1.0f);
  // Checked without a further step, since an inactive text has none to wait for.
  EXPECT_EQ(both->text(), "7");
}

}  // namespace
}  // namespace qv
