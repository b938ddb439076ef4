// Typewriter captions (by real time, per code point), the marquee and the button text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Time.h"
#include "presentation/widgets/AutoScrollText.h"
#include "presentation/widgets/ButtonWithText.h"
#include "presentation/widgets/RichTextWithCaptionSpeed.h"
#include "presentation/widgets/TextWithCaptionSpeed.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::Time::SetTimeScale;
// Eight steps are a quarter of a second and thirty-two a whole one.
constexpr double kDt = 1.0 / 32;  // exact in binary, so the reveal counts are exact

class CaptionTest : public testing::WidgetTest {
 protected:
  template <class T>
  T* Caption() {
    return Element("Caption")->AddComponent<T>();
  }
};

TEST_F(CaptionTest, RevealsByRealTimeAlsoWhileTheGameIsPaused) {
  auto* caption = Caption<TextWithCaptionSpeed>();
  int ended = 0;
  caption->onEndChangingCaption.AddListener([&] { ++ended; });
  // Game time now stands still, so any progress below can only come from real time.
  SetTimeScale(0);
  caption->BeginChangingCaption("abcdefghijklmnopqrst");  // 20 characters at 0.05 s
  EXPECT_FLOAT_EQ(caption->TimeUnitlDisplay(), 1.0f);
  EXPECT_EQ(caption->text(), "");  // the call itself doesn't touch the text
  Step(16, kDt);                   // 0.5 s
  // Half of the total time has passed, so half of the 20 characters are shown.
  EXPECT_EQ(caption->text(), "abcdefghij");
  EXPECT_TRUE(caption->IsChangingCaption());
  Step(16, kDt);  // 1 s
  EXPECT_EQ(caption->text(), "abcdefghijklmnopqrst");
  EXPECT_FALSE(caption->IsChangingCaption());
  EXPECT_EQ(ended, 1);
}

TEST_F(CaptionTest, JapaneseRevealsWholeCharacters) {
  auto* caption = Caption<TextWithCaptionSpeed>();
  caption->BeginChangingCaption("ありがとう世界", 0.125f);  // 7 characters, 21 bytes
  std::vector<std::string> shown;
  // Each character takes 0.125 s, or four steps, so all seven need 28; the limit of 32 leaves a
  // little room without letting the loop run forever.
  for (int i = 0; i < 32 && caption->IsChangingCaption(); ++i) {
    Step(1, kDt);
    // Notes a text only when it differs from the last, so the list is the exact series of stages.
    // A character cut between its bytes would show up as an extra entry.
    if (shown.empty() || shown.back() != caption->text()) shown.push_back(caption->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "あ", "あり", "ありが", "ありがと", "ありがとう", "ありがとう世",
                                             "ありがとう世界"}));
  // The interval given with a caption replaces the component's field.
  EXPECT_FLOAT_EQ(caption->intervalForCharacterDisplay, 0.125f);  // kept for later captions
}

TEST_F(CaptionTest, RichTextHidesTheRestInPlaceAndEndsWithoutTags) {
  auto* caption = Caption<RichTextWithCaptionSpeed>();
  caption->BeginChangingCaption("犬と猫", 0.25f);
  Step(8, kDt);  // 0.25 s: one character
  // The rest is present but fully transparent, so it already takes up its room and the shown
  // characters don't shift as more appear.
  EXPECT_EQ(caption->text(), "犬<color=#ffffff00>と猫</color>");
  // 24 steps make 0.75 s, the full time of three characters, and the finished text has no tag left
  // in it.
  Step(16, kDt);
  EXPECT_EQ(caption->text(), "犬と猫");
  EXPECT_FALSE(caption->IsChangingCaption());
}

TEST_F(CaptionTest, EachCallbackRunsOnceAtTheEndOfTheCaptionThatEndsNext) {
  auto* caption = Caption<TextWithCaptionSpeed>();
  std::vector<std::string> calls;
  caption->onEndChangingCaption.AddListener([&] { calls.push_back("event"); });
  caption->BeginChangingCaption("first", 0.1f, [&] { calls.push_back("first"); });
  // Two steps are 0.0625 s, less than the time of a single character, so the first caption is far
  // from its end.
  Step(2, kDt);
  // Replaced before it ended: its callback waits for the replacement's end.
  caption->BeginChangingCaption("second", 0.1f, [&] { calls.push_back("second"); });
  Step(1, kDt);
  EXPECT_EQ(caption->text(), "");  // the replacement starts again from its first character
  Step(40, kDt);
  // The event comes first, then the waiting callbacks in the order they were given.
  EXPECT_EQ(calls, (std::vector<std::string>{"event", "first", "second"}));
  caption->BeginChangingCaption("third", 0.1f);
  Step(40, kDt);
  // The third caption brings no callback, so only the event is added: the earlier two were dropped
  // once they had run.
  EXPECT_EQ(calls, (std::vector<std::string>{"event", "first", "second", "event"}));
}

TEST_F(CaptionTest, ImmidiateEndShowsTheWholeTextAndStopsTheSteps) {
  auto* caption = Caption<RichTextWithCaptionSpeed>();
  int ended = 0;
  caption->BeginChangingCaption("a long line", [&] { ++ended; });
  Step(3, kDt);
  caption->ImmidiateEnd();
  EXPECT_EQ(caption->text(), "a long line");
  EXPECT_EQ(ended, 1);
  // If the reveal were still running, its next step would write over this text.
  caption->SetText("changed later");
  Step(10, kDt);
  EXPECT_EQ(caption->text(), "changed later");
  EXPECT_EQ(ended, 1);
}

TEST_F(CaptionTest, AnEmptyCaptionOrAZeroIntervalShowsEverythingOnTheFirstStep) {
  struct Case {
    std::string text;
    float interval;
  };
  // The total time is 0 in each of these cases, so there is no share of it to work out. The whole
  // text has to appear in one step, and the end still has to be reported once.
  for (const Case& c : {Case{"", 0.05f}, Case{"instant", 0.0f}, Case{"", 0.0f}}) {
    auto* caption = Caption<TextWithCaptionSpeed>();
    int ended = 0;
    caption->BeginChangingCaption(c.text, c.interval, [&] { ++ended; });
    Step(1, kDt);
    EXPECT_EQ(caption->text(), c.text) << "'" << c.text << "' at " << c.interval;
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(caption->IsChangingCaption());
  }
}

TEST_F(CaptionTest, AHiddenCaptionCatchesUpWithRealTimeWhenShownAgain) {
  auto* caption = Caption<TextWithCaptionSpeed>();
  caption->BeginChangingCaption("0123456789", 0.1f);
  Step(8, kDt);
  caption->gameObject().SetActive(false);
  // Two seconds pass while hidden, longer than the one second the caption takes. It still counts
  // as changing, because no step runs on an inactive object.
  Step(64, kDt);
  EXPECT_TRUE(caption->IsChangingCaption());
  caption->gameObject().SetActive(true);
  // A single step is enough, as the reveal goes by the time since the start and not by the number
  // of steps taken.
  Step(1, kDt);
  EXPECT_EQ(caption->text(), "0123456789");
  EXPECT_FALSE(caption->IsChangingCaption());
}

TEST_F(CaptionTest, FormsWithoutATextRevealTheTextShownNow) {
  auto* caption = Caption<TextWithCaptionSpeed>();
  caption->SetText("shown");
  // A number as the only argument is the interval, and the text is taken from the component. At
  // zero, one step shows it all.
  caption->BeginChangingCaption(0.0f);
  Step(1, kDt);
  EXPECT_EQ(caption->text(), "shown");
}

class MarqueeTest : public testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    frame = Element("Frame", nullptr, {}, {300, 40});
    auto* go = platform::GameObject::Create("Text", &frame->transform());
    // Held back until the rectangle is placed, because the scroll takes its starting position when
    // the object comes up.
    go->SetActive(false);
    textRect = go->AddComponent<platform::RectTransform>();
    // Anchor and pivot lie on the left edge, so x is the distance of the text's left edge from the
    // frame's. At 300 the text begins at the frame's right edge; at -200, its own width, it has
    // just left on the other side.
    textRect->Place({0, 0.5f}, {0, 0.5f}, {}, {200, 40}, {0, 0.5f});
    scroll = go->AddComponent<AutoScrollText>();
    go->SetActive(true);
  }
  float X() const { return textRect->anchoredPosition().x; }
  platform::GameObject* frame = nullptr;
  platform::RectTransform* textRect = nullptr;
  AutoScrollText* scroll = nullptr;
};

TEST_F(MarqueeTest, SlidesInRestsScrollsOutAndStartsAgain) {
  EXPECT_FLOAT_EQ(X(), 300);  // just outside the frame's right edge
  Step(1, 0.125);
  // 300 units a second for 0.125 s is 37.5, and 300 - 37.5 = 262.5.
  EXPECT_FLOAT_EQ(X(), 262.5f);  // three times the reading speed
  Step(7, 0.125);
  EXPECT_FLOAT_EQ(X(), 0);  // 300 / 300 per second: in after 1 s
  Step(15, 0.125);
  EXPECT_FLOAT_EQ(X(), 0);  // resting 2 s at the left edge
  Step(2, 0.125);
  // The text came in at 1 s and rests until 3 s. This is 3.125 s, so it has moved for 0.125 s at
  // 100 units a second.
  EXPECT_FLOAT_EQ(X(), -12.5f);  // reading speed
  Step(15, 0.125);
  EXPECT_FLOAT_EQ(X(), -200);  // fully out, then a pause of 0.5 s
  Step(3, 0.125);
  EXPECT_FLOAT_EQ(X(), -200);
  // The fourth step completes the pause of 0.5 s, and the round begins again at the right edge.
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(X(), 300);
}

TEST_F(MarqueeTest, ReEnablingMidScrollStartsFromTheRightEdge) {
  Step(4, 0.125);
  EXPECT_LT(X(), 300);
  scroll->SetEnabled(false);
  float stopped = X();
  Step(4, 0.125);
  EXPECT_FLOAT_EQ(X(), stopped);
  scroll->SetEnabled(true);
  // Checked without a step in between: enabling alone puts the text back at the start.
  EXPECT_FLOAT_EQ(X(), 300);
}

TEST_F(CaptionTest, ButtonTextReadsAndWritesItsLabel) {
  auto* go = Element("Button");
  go->SetActive(false);
  auto* button = go->AddComponent<ButtonWithText>();
  auto* label = Element("Label", &go->transform())->AddComponent<platform::Text>();
  button->textObject = label;
  go->SetActive(true);
  button->SetText("OK");
  EXPECT_EQ(label->text(), "OK");
  // Changed behind the button's back: the button has to read the label itself and not a copy of
  // what was last set.
  label->SetText("Cancel");
  EXPECT_EQ(button->text(), "Cancel");
}

}  // namespace
}  // namespace qv
