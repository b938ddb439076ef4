// The count-up text in the language's number style.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LocalizationFixture.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"

namespace qv {
namespace {

using platform::GameObject;

class LocalizedCountUpTest : public testing::LocalizationFixture {
 protected:
  TextWithCountUpInfiniteFloatLocalize* Counter() {
    return GameObject::Create("Points")->AddComponent<TextWithCountUpInfiniteFloatLocalize>();
  }
};

TEST_F(LocalizedCountUpTest, WholeNumbersFollowTheLanguageAndTheOthersItsOwnFlags) {
  const InfiniteFloat v(std::uint64_t{123456789});
  struct Case {
    int language;  // stored choice: Japan 0, English 1, ChinaTw 2
    bool isFloat, chinese;
    std::string expected;
  };
  for (const Case& c : {Case{0, false, true, v.ToChineseNumeralsInt()}, Case{2, false, true, v.ToChineseNumeralsInt()},
                        Case{1, false, true, v.ToStringInt(1, 3)}, Case{0, false, false, v.ToStringInt(1, 3)},
                        Case{0, true, false, v.ToString()}, Case{1, true, true, v.ToChineseNumerals()}}) {
    engine.emplace();
    StoreLanguage(c.language);
    CreateManager();
    auto* text = Counter();
    text->isFloat = c.isFloat;
    text->isChineseNumerals = c.chinese;
    text->ChangeValue("{0} pt", v);
    EXPECT_EQ(text->text(), c.expected + " pt") << "language " << c.language << " float " << c.isFloat;
  }
  EXPECT_NE(v.ToChineseNumeralsInt(), v.ToStringInt(1, 3));
}

TEST_F(LocalizedCountUpTest, CountsInTheLanguagesUnitsAndEndsOnTheTarget) {
  StoreLanguage(0);
  CreateManager();
  auto* text = Counter();
  text->isFloat = false;
  text->isChineseNumerals = true;
  text->ChangeValue("{0}", InfiniteFloat(std::uint64_t{10000}));
  text->CountUpAnimation("{0}", InfiniteFloat(std::uint64_t{30000}), 0.5f);
  platform::PlayerLoop::StepFrames(5, 0.05);
  EXPECT_NEAR(text->Value().ToFloat(), 20000, 1);
  text->CountUpAnimation("{0}", InfiniteFloat(std::uint64_t{50000}), 0.5f);
  EXPECT_NEAR(text->Value().ToFloat(), 20000, 1);  // continues from the number shown
  platform::PlayerLoop::StepFrames(10, 0.05);
  EXPECT_EQ(text->text(), InfiniteFloat(std::uint64_t{50000}).ToChineseNumeralsInt());
  // Inactive: the target at once, the stored value unchanged.
  text->gameObject().SetActive(false);
  text->CountUpAnimation("{0}", InfiniteFloat(std::uint64_t{90000}), 0.5f);
  EXPECT_EQ(text->text(), InfiniteFloat(std::uint64_t{90000}).ToChineseNumeralsInt());
  EXPECT_TRUE(text->Value().Equals(InfiniteFloat(std::uint64_t{50000})));
}

}  // namespace
}  // namespace qv
