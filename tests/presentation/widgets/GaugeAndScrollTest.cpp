// Gauges (sizes, clamps, animation) and the scroll helpers (jump buttons, opening position, drag flag).
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollRect.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/GaugeY.h"
#include "presentation/widgets/ScrollJumper.h"
#include "presentation/widgets/ScrollNormalizedPositionInitializer.h"
#include "presentation/widgets/ScrollRectWrap.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

class GaugeTest : public testing::WidgetTest {
 protected:
  template <class G = GaugeX>
  G* Gauge(Vector2 size = {200, 20}) {
    auto* frame = Element("Gauge", nullptr, {}, {220, 40});
    bar = Element("Bar", &frame->transform(), {-100, 0}, size, {0, 0.5f})->GetComponent<RectTransform>();
    auto* gauge = frame->AddComponent<G>();
    gauge->gauge = bar;
    return gauge;
  }
  RectTransform* bar = nullptr;
};

TEST_F(GaugeTest, FractionsSetTheBarWidthClampedToItsLength) {
  auto* gauge = Gauge();
  struct Case {
    float fraction, width;
  };
  for (const Case& c : {Case{0.5f, 100}, Case{1.3f, 200}, Case{1, 200}, Case{0, 0}, Case{-0.2f, 0}}) {
    gauge->Initialize(c.fraction);
    EXPECT_FLOAT_EQ(bar->rect().width, c.width) << c.fraction;
    EXPECT_FLOAT_EQ(bar->rect().height, 20);
    EXPECT_FLOAT_EQ(gauge->Percentage(), c.fraction);  // kept as given
  }
  EXPECT_FLOAT_EQ(gauge->GaugeSize(), 200);  // measured once
  // The bar stays on its start side: its pivot (left end) keeps its place.
  EXPECT_EQ(bar->transform().localPosition(), Vector3(-100, 0, 0));
}

TEST_F(GaugeTest, AVerticalGaugeChangesOnlyTheHeight) {
  auto* gauge = Gauge<GaugeY>({20, 200});
  gauge->Initialize(0.25f);
  EXPECT_FLOAT_EQ(bar->rect().height, 50);
  EXPECT_FLOAT_EQ(bar->rect().width, 20);
}

TEST_F(GaugeTest, AnimationRunsFromTheShownFractionAndEndsExactlyOnTheTarget) {
  auto* gauge = Gauge();
  gauge->Initialize(1.3f);
  gauge->GaugeAnimation(0.25f, 1.0f);
  std::vector<float> widths;
  for (int i = 0; i < 10; ++i) {
    Step(1, 0.125);
    widths.push_back(bar->rect().width);
  }
  EXPECT_FLOAT_EQ(widths[0], 200);  // 1.17: still full
  EXPECT_FLOAT_EQ(widths[1], 200);  // 1.04
  EXPECT_NEAR(widths[3], 200 * (1.3f - 1.05f * 0.5f), 0.01f);
  EXPECT_FLOAT_EQ(widths.back(), 50);
  EXPECT_FLOAT_EQ(gauge->Percentage(), 0.25f);
  for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_LE(widths[i], widths[i - 1]);
}

TEST_F(GaugeTest, InitializeStopsARunningAnimationAndAnInactiveGaugeJumps) {
  auto* gauge = Gauge();
  gauge->Initialize(0);
  gauge->GaugeAnimation(0, 1, 1.0f);
  Step(2, 0.125);
  gauge->Initialize(0.5f);
  Step(10, 0.125);
  EXPECT_FLOAT_EQ(bar->rect().width, 100);

  gauge->gameObject().SetActive(false);
  gauge->GaugeAnimation(0.75f, 1.0f);
  EXPECT_FLOAT_EQ(bar->rect().width, 150);
  EXPECT_FLOAT_EQ(gauge->Percentage(), 0.75f);
}

class ScrollTest : public testing::WidgetTest {
 protected:
  // A vertical list of `entries` rows of 100 in a view of 300.
  GameObject* List(int entries, bool horizontal = false) {
    view = Element("Scroll View", nullptr, {}, {300, 300});
    view->SetActive(false);
    view->AddComponent<platform::Image>();
    auto* contentObject = GameObject::Create("Content", &view->transform());
    content = contentObject->AddComponent<RectTransform>();
    if (horizontal)
      content->Place({0, 0}, {0, 1}, {0, 0}, {100.0f * entries, 0}, {0, 0.5f});
    else
      content->Place({0, 1}, {1, 1}, {0, 0}, {0, 100.0f * entries}, {0.5f, 1});
    for (int i = 0; i < entries; ++i) GameObject::Create("Row", &contentObject->transform());
    scroll = view->AddComponent<ScrollRectWrap>();
    scroll->SetContent(content);
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    return view;
  }
  ScrollJumper* Jumper() {
    trigger = view->AddComponent<platform::EventTrigger>();
    auto* jumper = view->AddComponent<ScrollJumper>();
    jumper->scrollRect = scroll;
    jumper->eventTrigger = trigger;
    auto* head = Element("Head", &view->transform());
    auto* last = Element("Last", &view->transform());
    jumper->jumoButtonHead = head->AddComponent<platform::Button>();
    jumper->jumpButtonLast = last->AddComponent<platform::Button>();
    jumper->buttonObjectArray = {head, last};
    return jumper;
  }
  GameObject* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRectWrap* scroll = nullptr;
  platform::EventTrigger* trigger = nullptr;
};

TEST_F(ScrollTest, JumpButtonsShowOnlyForLongLists) {
  for (int entries : {19, 20}) {
    List(entries);
    auto* jumper = Jumper();
    view->SetActive(true);
    for (auto& button : jumper->buttonObjectArray)
      EXPECT_EQ(button->activeSelf(), entries >= 20) << entries << " entries";
    platform::DestroyImmediate(view);
  }
}

TEST_F(ScrollTest, AJumpTakesAQuarterSecondAndATouchStopsIt) {
  List(30);
  auto* jumper = Jumper();
  view->SetActive(true);
  Step(1, 0.05);
  ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  jumper->jumpButtonLast->Press();
  Step(3, 0.0625);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f);
  Step(2, 0.0625);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

  jumper->jumoButtonHead->Press();
  Step(2, 0.0625);
  float reached = scroll->verticalNormalizedPosition();
  EXPECT_NEAR(reached, 0.5f, 1e-3f);
  platform::PointerEventData touch;
  trigger->OnInitializePotentialDrag(touch);
  Step(6, 0.0625);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), reached, 1e-4f);
}

TEST_F(ScrollTest, OpeningPositionsByEntryWithinTheListsEnds) {
  struct Case {
    int active, firstIndex;
    float horizontal;
  };
  for (const Case& c : {Case{6, 1, 0.4f}, Case{6, 0, 0.2f}, Case{6, 4, 1}, Case{6, 9, 1}, Case{6, -3, 0}, Case{1, 1, 0},
                        Case{0, 1, 0}}) {
    EXPECT_FLOAT_EQ(ScrollNormalizedPositionInitializer::HorizontalPosition(c.firstIndex, c.active), c.horizontal)
        << c.active << " entries, index " << c.firstIndex;
  }
  // On a list: only entries whose own flag is set count, and vertical lists open at 1 − that.
  List(8);
  content->transform().GetChild(6)->gameObject().SetActive(false);
  content->transform().GetChild(7)->gameObject().SetActive(false);
  auto* initializer = view->AddComponent<ScrollNormalizedPositionInitializer>();
  initializer->initializeVertical = true;
  view->SetActive(true);
  Step(1, 0.05);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 1e-4f);
}

TEST_F(ScrollTest, TheWrapTellsWhetherADragIsUnderWay) {
  List(30);
  view->SetActive(true);
  Step(1, 0.05);
  platform::PointerEventData drag;
  EXPECT_FALSE(scroll->IsScroll());
  scroll->OnBeginDrag(drag);
  EXPECT_TRUE(scroll->IsScroll());
  scroll->OnEndDrag(drag);
  EXPECT_FALSE(scroll->IsScroll());
}

}  // namespace
}  // namespace qv
