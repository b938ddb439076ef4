// The graphics below a button follow its interactable state and the finger.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/SyncButtonColor.h"
#include "presentation/widgets/SyncButtonPressedColor.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::Button;
using platform::Color;
using platform::ColorBlock;
using platform::GameObject;
using platform::Text;

// Serves as a factor on each graphic's own colour: white turns into this grey, and the icon's 1,
// 0.5, 0 turns into 0.5, 0.25, 0.
constexpr Color kHalfGrey{0.5f, 0.5f, 0.5f, 1};

// The tolerance takes up the rounding of a fade; the optional text names the moment that failed.
void ExpectColor(Color actual, Color expected, const char* what = "") {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

class ButtonColorSyncTest : public testing::WidgetTest {
 protected:
  // A button with a white label and a tinted icon below it; the sync component is added before the
  // button's object comes up, as the screens do.
  template <class Sync>
  Sync* MakeButton(bool interactable = true, Button::Transition transition = Button::Transition::ColorTint) {
    object = Element("Button");
    // Kept inactive until the colours, the graphics and the sync are all in place, because the
    // sync takes its first reading when the object comes up.
    object->SetActive(false);
    button = object->AddComponent<Button>();
    button->SetTransition(transition);
    ColorBlock colors;
    colors.disabledColor = kHalfGrey;
    colors.pressedColor = Color{0.8f, 0.8f, 0.8f, 1};
    // Five of the 0.05 s steps used in these tests.
    colors.fadeDuration = 0.25f;
    button->SetColors(colors);
    button->SetInteractable(interactable);
    label = Element("Label", &object->transform())->AddComponent<Text>();
    // The icon hangs below the label, not directly below the button, so the tests also show that
    // graphics further down are reached.
    icon = Element("Icon", &label->transform())->AddComponent<platform::Image>();
    // A tint other than white tells multiplying apart from replacing: a sync that simply wrote the
    // button's colour would lose the orange.
    icon->SetColor(Color{1, 0.5f, 0, 1});
    auto* sync = object->AddComponent<Sync>();
    object->SetActive(true);
    return sync;
  }
  GameObject* object = nullptr;
  Button* button = nullptr;
  Text* label = nullptr;
  platform::Image* icon = nullptr;
};

TEST_F(ButtonColorSyncTest, LabelsFadeToTheDisabledLookAndBack) {
  MakeButton<SyncButtonColor>();
  Step(2, 0.05);
  ExpectColor(label->color(), Color::White(), "the first reading starts nothing");
  button->SetInteractable(false);
  Step(1, 0.05);  // the change is seen after the updates; the fade starts there
  // Only 0.1 s of the 0.25 s fade has passed, so the label must be somewhere between white and
  // grey.
  Step(2, 0.05);
  EXPECT_GT(label->color().r, 0.5f);
  EXPECT_LT(label->color().r, 1.0f);
  Step(5, 0.05);
  ExpectColor(label->color(), kHalfGrey);
  ExpectColor(icon->color(), Color{0.5f, 0.25f, 0, 1}, "every graphic below, each with its own colour");
  button->SetInteractable(true);
  // 0.4 s in all, enough for the step that notices the change and the whole fade after it.
  Step(8, 0.05);
  ExpectColor(label->color(), Color::White());
  ExpectColor(icon->color(), Color{1, 0.5f, 0, 1});
}

TEST_F(ButtonColorSyncTest, AControlComingUpDisabledShowsTheDisabledLookAtOnce) {
  MakeButton<SyncButtonColor>(false);
  // Checked before any step is run: the look is set as the object comes up, not by a fade.
  ExpectColor(label->color(), kHalfGrey);
  Step(10, 0.05);
  ExpectColor(label->color(), kHalfGrey, "no fade from the first reading");
  // Disabled and enabled again while non-interactable: the look is set again, not compounded.
  object->SetActive(false);
  object->SetActive(true);
  // Halving the grey a second time would give 0.25; it has to stay at 0.5.
  ExpectColor(label->color(), kHalfGrey);
}

TEST_F(ButtonColorSyncTest, OnlyColourTintControlsAreFollowed) {
  // The button still holds a disabled colour, yet with this transition the sync must not use it.
  MakeButton<SyncButtonColor>(true, Button::Transition::None);
  Step(1, 0.05);
  button->SetInteractable(false);
  Step(10, 0.05);
  ExpectColor(label->color(), Color::White());
}

TEST_F(ButtonColorSyncTest, PressedColourFollowsTheFingerOffAndBackOn) {
  auto* sync = MakeButton<SyncButtonPressedColor>();
  platform::PointerEventData pointer;
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  // The handlers are called directly here; the way through the event system has a test of its own.
  sync->OnPointerDown(pointer);
  // Four steps are 0.2 s, less than the button's fade of 0.25 s, so the pressed look has to arrive
  // sooner than that fade would.
  Step(4, 0.05);
  ExpectColor(label->color(), pressed, "down");
  sync->OnPointerExit(pointer);
  Step(4, 0.05);
  ExpectColor(label->color(), Color::White(), "slid off");
  // Sliding off doesn't end the press. Only lifting does, so coming back darkens the label again.
  sync->OnPointerEnter(pointer);
  Step(4, 0.05);
  ExpectColor(label->color(), pressed, "back on");
  ExpectColor(icon->color(), Color{0.8f, 0.4f, 0, 1});
  sync->OnPointerUp(pointer);
  Step(4, 0.05);
  ExpectColor(label->color(), Color::White(), "lifted");
  ExpectColor(icon->color(), Color{1, 0.5f, 0, 1});
  // Enter and exit without a press change nothing.
  sync->OnPointerEnter(pointer);
  // The lift above has ended the press, so entering alone must leave the label white.
  Step(4, 0.05);
  ExpectColor(label->color(), Color::White(), "hover");
}

TEST_F(ButtonColorSyncTest, TheEventSystemDeliversTheFingerToTheSyncBesideTheButton) {
  MakeButton<SyncButtonPressedColor>();
  object->AddComponent<platform::Image>();  // the button's own graphic takes the pointer
  namespace Input = platform::Input;
  using platform::TouchPhase;
  Step(1, 0.05);
  // The same finger, number 0, goes through the whole test, so leaving and coming back belong to a
  // single press.
  Input::InjectTouch(0, TouchPhase::Began, {320, 568});
  Step(5, 0.05);
  ExpectColor(label->color(), Color{0.8f, 0.8f, 0.8f, 1}, "held down");
  Input::InjectTouch(0, TouchPhase::Moved, {600, 100});
  Step(5, 0.05);
  ExpectColor(label->color(), Color::White(), "slid off");
  Input::InjectTouch(0, TouchPhase::Moved, {322, 570});
  Step(5, 0.05);
  ExpectColor(label->color(), Color{0.8f, 0.8f, 0.8f, 1}, "back on");
  Input::InjectTouch(0, TouchPhase::Ended, {322, 570});
  Step(5, 0.05);
  ExpectColor(label->color(), Color::White(), "lifted");
}

TEST_F(ButtonColorSyncTest, APressOnANonInteractableButtonStillDarkens) {
  // Only the pressed sync is added here, so the label starts from white and not from the disabled
  // grey, and the press gives 0.8 of white.
  auto* sync = MakeButton<SyncButtonPressedColor>(false);
  platform::PointerEventData pointer;
  sync->OnPointerDown(pointer);
  Step(4, 0.05);
  ExpectColor(label->color(), Color{0.8f, 0.8f, 0.8f, 1});
  // The press is kept as state too, whether or not the button can be used.
  EXPECT_TRUE(sync->isPressed());
}

}  // namespace
}  // namespace qv
