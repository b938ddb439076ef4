#include <gtest/gtest.h>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

namespace qv::platform {
namespace {

using testing::Near;

class UiWidgets : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  GameObject* Element(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, parent ? parent : &canvas->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return go;
  }
  // Canvas units from the centre to screen pixels from the bottom-left (scale 1 at 640 x 1136).
  static Vector2 At(float x, float y) { return {320 + x, 568 + y}; }
  void Tap(Vector2 p) {
    Input::InjectTap(p);
    Frames(2);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Input::InjectTouch(0, TouchPhase::Began, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::InjectTouch(0, TouchPhase::Moved, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
      Frames(1);
    }
    Input::InjectTouch(0, TouchPhase::Ended, to);
    Frames(1);
  }
  // A 300 x 300 list in the middle of the screen whose content, 1000 high, scrolls up and down.
  ScrollRect* VerticalList() {
    auto* view = Element("Scroll View", nullptr, {0, 0}, {300, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* content = GameObject::Create("Content", &view->transform())->AddComponent<RectTransform>();
    content->Place({0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return scroll;
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiWidgets, AnchorsKeepElementsInPlaceWhenTheCanvasResizes) {
  auto* corner = GameObject::Create("Corner", &canvas->transform());
  auto* rt = corner->AddComponent<RectTransform>();
  rt->Place({1, 1}, {1, 1}, {-20, -30}, {100, 50}, {1, 1});
  auto* fill = GameObject::Create("Fill", &canvas->transform())->AddComponent<RectTransform>();
  fill->Stretch();
  Canvas::ForceUpdateCanvases();
  Vector2 c[4];
  ASSERT_TRUE(rt->GetScreenCorners(c));
  EXPECT_NEAR(c[2].x, 620, 0.01f);  // top-right corner 20 px from the right
  EXPECT_NEAR(c[2].y, 1106, 0.01f);
  EXPECT_EQ(fill->rect().width, 640);

  canvas->SetMatchWidthOrHeight(1);  // fit the height
  Screen::SetResolution(800, 1136, false);
  Canvas::ForceUpdateCanvases();
  ASSERT_TRUE(rt->GetScreenCorners(c));
  EXPECT_NEAR(c[2].x, 780, 0.01f);
  EXPECT_NEAR(fill->rect().width, 800, 0.01f);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-20, -30));

  // Moving the transform moves the anchored position with it.
  rt->transform().SetLocalPosition(rt->transform().localPosition() + Vector3(-5, 0, 0));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-25, -30));
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 40);
  EXPECT_EQ(rt->rect().width, 40);
}

// A stretched element's rectangle is kept between reads: every change above it must still reach it.
TEST_F(UiWidgets, AStretchedRectangleFollowsEveryChangeAboveIt) {
  auto* outer = Element("Outer", nullptr, {0, 0}, {300, 200});
  auto* inner = GameObject::Create("Inner", &outer->transform())->AddComponent<RectTransform>();
  inner->Place({0, 0}, {1, 1}, {0, 0}, {-20, -20});  // 10 units in from each side
  auto* leaf = GameObject::Create("Leaf", &inner->transform())->AddComponent<RectTransform>();
  leaf->Stretch();
  EXPECT_EQ(leaf->rect().width, 280);
  outer->GetComponent<RectTransform>()->SetSizeDelta({400, 200});
  EXPECT_EQ(leaf->rect().width, 380);
  outer->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0.5f});  // now stretched across the canvas too
  EXPECT_EQ(leaf->rect().width, 640 + 400 - 20);
  // Under another parent, and through a copy placed elsewhere.
  auto* other = Element("Other", nullptr, {0, 0}, {100, 100});
  inner->transform().SetParent(&other->transform(), false);
  EXPECT_EQ(leaf->rect().width, 80);
  auto* copy = Instantiate(leaf, &outer->transform());
  EXPECT_EQ(copy->rect().width, 640 + 400);
  inner->gameObject().AddComponent<RectMask2D>();  // an unrelated component changes nothing
  EXPECT_EQ(leaf->rect().width, 80);
  // A size set again unchanged (a gauge every frame), then changed: the change still reaches below.
  auto* otherRect = other->GetComponent<RectTransform>();
  otherRect->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_EQ(leaf->rect().width, 80);
  otherRect->SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
  EXPECT_EQ(leaf->rect().width, 130);
  otherRect->SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
  otherRect->SetSizeWithCurrentAnchors(Axis::Vertical, 60);
  EXPECT_EQ(leaf->rect().height, 40);
}

// The pointer's ray cast and an element's corners read the layout as the frame's layout pass places it and
// move nothing, so how often they are asked never changes what the game does afterwards.
TEST_F(UiWidgets, RaycastsAndCornersReadTheLayoutWithoutMovingIt) {
  auto* panel = Element("Panel", nullptr, {0, 0}, {300, 200});
  panel->AddComponent<RectMask2D>();
  auto* row = GameObject::Create("Row", &panel->transform())->AddComponent<RectTransform>();
  row->Place({0, 1}, {1, 1}, {0, 0}, {0, 40}, {0.5f, 1});  // a 40-high row along the panel's top
  auto* badge = GameObject::Create("Badge", &row->transform());
  badge->AddComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-10, 0}, {20, 20});  // at the row's right end
  badge->AddComponent<Image>();
  Canvas::ForceUpdateCanvases();

  // The panel grows: the row and the badge stand where the old size put them until the layout pass.
  panel->GetComponent<RectTransform>()->SetSizeDelta({500, 400});
  const Vector3 rowStood = row->transform().localPosition();
  const Vector3 badgeStood = badge->transform().localPosition();
  Vector2 corners[4];
  ASSERT_TRUE(badge->GetComponent<RectTransform>()->GetScreenCorners(corners));
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  EXPECT_NEAR(centre.x, At(240, 180).x, 1e-3f);
  EXPECT_NEAR(centre.y, At(240, 180).y, 1e-3f);
  for (int ask = 0; ask < 3; ++ask) {
    auto hits = RaycastUi(At(240, 180));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().name(), "Badge");
    EXPECT_TRUE(RaycastUi(At(140, 80)).empty());  // where the old size put it
  }
  EXPECT_EQ(row->transform().localPosition(), rowStood);
  EXPECT_EQ(badge->transform().localPosition(), badgeStood);

  Frames(1);  // the frame's layout pass places them, and the answers stay
  EXPECT_NE(row->transform().localPosition(), rowStood);
  ASSERT_FALSE(RaycastUi(At(240, 180)).empty());
  EXPECT_EQ(RaycastUi(At(240, 180)).front().name(), "Badge");
  EXPECT_NEAR(badge->transform().position().x, 240, 1e-3f);  // the canvas stands at the origin, one unit a pixel
  EXPECT_NEAR(badge->transform().position().y, 180, 1e-3f);
}

TEST_F(UiWidgets, CanvasScalesTheReferenceLayoutToTheScreen) {
  Screen::SetResolution(1280, 2272, false);
  EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5f);
  EXPECT_NEAR(canvas->size().x, 640, 1e-3f);
  canvas->SetScaleMode(ScaleMode::ConstantPixelSize);
  canvas->SetScaleFactor(1.5f);
  EXPECT_NEAR(canvas->size().x, 1280 / 1.5f, 1e-3f);
  Vector2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen({12, -34}));
  EXPECT_NEAR(back.x, 12, 1e-4f);
  EXPECT_NEAR(back.y, -34, 1e-4f);
}

TEST_F(UiWidgets, ToggleGroupKeepsExactlyOneOn) {
  auto* groupObject = Element("Group", nullptr, {0, 0}, {600, 100});
  auto* group = groupObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto* go =
        Element(("Toggle" + std::to_string(i)).c_str(), &groupObject->transform(), {-200.0f + 200 * i, 0}, {150, 80});
    go->AddComponent<Image>();
    auto* t = go->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged().AddListener(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frames(1);
  Tap(At(200, 0));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  Tap(At(200, 0));  // the toggle that is on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  group->SetAllowSwitchOff(true);
  Tap(At(200, 0));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiWidgets, SliderFollowsPressAndDrag) {
  auto* go = Element("Volume", nullptr, {0, 0}, {400, 40});
  auto* fillArea = GameObject::Create("Fill Area", &go->transform());
  fillArea->AddComponent<RectTransform>()->Stretch();
  auto* fillObject = GameObject::Create("Fill", &fillArea->transform());
  auto* fill = fillObject->AddComponent<RectTransform>();
  fill->Stretch();
  fillObject->AddComponent<Image>()->SetColor(Color::Green());
  go->AddComponent<Image>()->SetColor(Color::Gray());
  auto* slider = go->AddComponent<Slider>();
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
  Frames(1);
  Tap(At(100, 0));  // three quarters along
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-3f);
  Drag(At(100, 0), At(-100, 0));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  EXPECT_GT(values.size(), 2u);
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(10);
  slider->SetValue(7.6f);
  EXPECT_EQ(slider->value(), 8);
  slider->SetValue(50);
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiWidgets, ScrollViewMovesByNormalisedPositionAndDrag) {
  auto* scroll = VerticalList();
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  RectTransform* content = scroll->content();
  auto* trigger = scroll->gameObject().AddComponent<EventTrigger>();
  int potentialDrags = 0;
  trigger->AddListener(EventTriggerType::InitializePotentialDrag, [&](PointerEventData&) { ++potentialDrags; });
  Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

  scroll->SetVerticalNormalizedPosition(1);
  scroll->SetInertia(false);
  Drag(At(0, -100), At(0, 100));  // finger up: the list shows lower entries
  EXPECT_EQ(potentialDrags, 1);
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1.0f);
  Drag(At(0, 100), At(0, -140));  // past the top: clamped
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  // A press outside the mask does not reach the list.
  Frames(1);
  EXPECT_FALSE(IsScreenPointOverUi(At(0, 200)));
}

// The wheel moves the list under the mouse as a drag would, a notch at a time, and never past its ends; rows
// (buttons) in the list pass the turn on to it.
TEST_F(UiWidgets, TheMouseWheelScrollsTheListUnderTheMouse) {
  auto* scroll = VerticalList();
  RectTransform* content = scroll->content();
  auto* row = GameObject::Create("Row", &content->transform());
  row->AddComponent<RectTransform>()->Place({0, 1}, {1, 1}, {0, -150}, {0, 100});
  row->AddComponent<Image>();
  row->AddComponent<Button>();
  const float notch = scroll->scrollSensitivity();
  Frames(1);

  struct Turn {
    Vector2 mouse;
    Vector2 wheel;
    float contentY;  // where the content stands after the turn
  };
  const Turn turns[] = {
      {At(0, 0), {0, -2}, 2 * notch},    // towards the player: lower entries come into view
      {At(0, 100), {0, 1}, notch},       // over a row of the list
      {At(0, 0), {0, 5}, 0},             // past the top: held there
      {At(0, 0), {0, -100}, 700},        // past the bottom: held there
      {At(0, 400), {0, 3}, 700},         // outside the list: nothing moves
      {At(0, 0), {-1, 0}, 700 - notch},  // a sideways wheel moves a list that scrolls one way only
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(::testing::Message() << "wheel " << turn.wheel.x << "," << turn.wheel.y);
    Input::SetMousePosition(turn.mouse);
    Input::InjectScroll(turn.wheel);
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, turn.contentY, 1e-3f);
    EXPECT_EQ(Input::MouseScrollDelta(), turn.wheel);
    Frames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2{}) << "a turn lasts one frame";
  }
}

TEST_F(UiWidgets, RadialGaugeFillsFromItsOrigin) {
  auto* go = Element("Timer", nullptr, {0, 0}, {200, 200});
  auto* image = go->AddComponent<Image>();
  image->SetColor(Color::Red());
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(2);  // top
  image->SetFillAmount(0.25f);
  Redraw();
  // Screen centre (320, 568) from the top-left; the top-right quarter is filled.
  EXPECT_TRUE(Near(PixelAt(370, 518), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(270, 518), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(370, 618), Color::Black()));
  image->SetFillClockwise(false);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(270, 518), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(370, 518), Color::Black()));
  image->SetFillAmount(0);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(270, 518), Color::Black()));
}

TEST_F(UiWidgets, TextWrapsInItsRectangleAndReportsItsPreferredWidth) {
  auto* go = Element("Message", nullptr, {0, 0}, {120, 300});
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(24);
  text->SetText("タップしてスタートしてください");
  Redraw();
  EXPECT_GT(text->lineCount(), 2);
  EXPECT_GT(text->preferredWidth(), 120);
  EXPECT_GT(text->preferredHeight(), 24 * 2);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  Redraw();
  EXPECT_EQ(text->lineCount(), 1);
}

TEST_F(UiWidgets, ATextSetFromItsOwnTextOrAPartOfItKeepsIt) {
  auto* text = Element("Label", nullptr, {0, 0}, {120, 40})->AddComponent<Text>();
  text->SetText("damage per second 1.2K");
  text->SetText(text->text());
  EXPECT_EQ(text->text(), "damage per second 1.2K");
  text->SetText(std::string_view(text->text()).substr(18));
  EXPECT_EQ(text->text(), "1.2K");
  text->SetText("");
  EXPECT_EQ(text->text(), "");
}

TEST_F(UiWidgets, EnterAndExitFollowTheFinger) {
  auto* go = Element("Pad", nullptr, {0, 0}, {100, 100});
  go->AddComponent<Image>();
  auto* trigger = go->AddComponent<EventTrigger>();
  std::vector<std::string> events;
  for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                            {EventTriggerType::PointerExit, "exit"},
                            {EventTriggerType::PointerDown, "down"},
                            {EventTriggerType::PointerUp, "up"}})
    trigger->AddListener(type, [&events, name = std::string(name)](PointerEventData&) { events.push_back(name); });
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Began, At(0, 0));
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Moved, At(0, 300));
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Moved, At(10, 0));
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Ended, At(10, 0));
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "exit"}));
}

}  // namespace
}  // namespace qv::platform

namespace qv::platform {
namespace {

class CameraCanvas : public testing::HeadlessScreen {};

TEST_F(CameraCanvas, AnElementsWorldPositionIsWhereTheUiCameraShowsIt) {
  auto* cameraObject = GameObject::Create("UI Camera");
  cameraObject->transform().SetLocalPosition({3, -2, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::Depth);
  camera->FitWorldWidth();
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  auto* go = GameObject::Create("Point", &canvasObject->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->Place({0, 0}, {0, 0}, {100, 250}, {10, 10});
  Canvas::ForceUpdateCanvases();
  Vector3 screen = camera->WorldToScreenPoint(go->transform().position());
  EXPECT_NEAR(screen.x, 100, 1e-2f);
  EXPECT_NEAR(screen.y, 250, 1e-2f);
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvas->rectTransform().GetComponent<RectTransform>(), {100, 250}, camera, local));
  EXPECT_NEAR(local.x, 100 - 320, 1e-2f);
  EXPECT_NEAR(local.y, 250 - 568, 1e-2f);
}

}  // namespace
}  // namespace qv::platform

namespace qv::platform {
namespace {

class UiDrawing : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    root = &canvasObject->transform();
  }
  int Bright(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += PixelAt(x, y).r > 0.6f ? 1 : 0;
    return n;
  }
  Transform* root = nullptr;
};

TEST_F(UiDrawing, ARotatedElementTurnsWithItsTransform) {
  auto* go = GameObject::Create("Bar", root);
  go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
  go->AddComponent<Image>()->SetColor(Color::Red());
  Redraw();
  EXPECT_TRUE(Near(PixelAt(400, 568), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(320, 648), Color::Black()));
  go->transform().SetLocalEulerAngles({0, 0, 90});
  Redraw();
  EXPECT_TRUE(Near(PixelAt(400, 568), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(320, 648), Color::Red()));
}

TEST_F(UiDrawing, HiddenRichTextKeepsItsPlaceButDrawsNothing) {
  auto* go = GameObject::Create("Caption", root);
  go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 80});
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("ああああ");
  Redraw();
  // Upper-left alignment in a rectangle from x 20: 40 px per character.
  EXPECT_GT(Bright(20, 520, 100, 616), 100);
  EXPECT_GT(Bright(102, 520, 640, 616), 100);
  int visible = Bright(20, 520, 100, 616);
  text->SetText("ああ<color=#ffffff00>ああ</color>");
  Redraw();
  // The first two stay where they were; the hidden two draw nothing.
  EXPECT_EQ(Bright(20, 520, 100, 616), visible);
  EXPECT_EQ(Bright(102, 520, 640, 616), 0);
}

}  // namespace
}  // namespace qv::platform
