// Where the autoplay puts a finger on a world object: on a part of it that no control covers.
#include <gtest/gtest.h>

#include "app/autoplay/ScreenTargets.h"
#include "platform/HeadlessScreen.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace qv::autoplay {
namespace {

using namespace qv::platform;

// Each test starts with a camera, an empty canvas and one target with a collider; CoverWith then
// adds buttons on the canvas, and these stay for the rest of the test.
class ScreenTargetsTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->FitWorldWidth();
    auto* canvasObject = GameObject::Create("Canvas");
    area = canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    target = GameObject::Create("Target");
    // Off the world's centre, so a point at the middle of the screen would not pass for the
    // target's; the box spans x 0 to 2 and y -0.5 to 1.5.
    target->transform().SetPosition({1, 0.5f, 0});
    target->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Frames(1);
  }
  // A button over the screen point of a world point, `size` canvas units wide and high.
  void CoverWith(Vector2 size, Vector3 world) {
    const Vector3 at = camera->WorldToScreenPoint(world);
    auto* rect = GameObject::Create("Button", &area->transform())->AddComponent<RectTransform>();
    // Screen pixels to units of a canvas 640 wide: on a screen 1280 pixels wide the scale is 0.5,
    // so pixel 800 becomes 400.
    const float scale = 640.0f / static_cast<float>(Screen::Width());
    rect->Place({0, 0}, {0, 0}, {at.x * scale, at.y * scale}, size);
    rect->gameObject().AddComponent<Image>();
    rect->gameObject().AddComponent<Button>();
    Frames(1);
  }
  Camera* camera = nullptr;
  RectTransform* area = nullptr;
  GameObject* target = nullptr;
};

TEST_F(ScreenTargetsTest, AFingerGoesOnTheObjectWhereNoControlCoversIt) {
  const auto free = ReachablePoint(*camera, *target);
  ASSERT_TRUE(free);
  const Vector3 middle = camera->WorldToScreenPoint(target->transform().position());
  EXPECT_NEAR(free->x, middle.x, 0.5f);
  EXPECT_NEAR(free->y, middle.y, 0.5f);

  CoverWith({60, 60}, target->transform().position());  // a button over its middle
  // Proves the button really blocks the middle; otherwise the checks on the new point could pass
  // with nothing covered.
  ASSERT_TRUE(IsScreenPointOverUi({middle.x, middle.y}));
  const auto beside = ReachablePoint(*camera, *target);
  ASSERT_TRUE(beside);
  EXPECT_FALSE(IsScreenPointOverUi(*beside));
  // The camera stands at z -10, so a depth of 10 lands on the target's plane at z 0.
  const Vector3 world = camera->ScreenToWorldPoint({beside->x, beside->y, 10});
  EXPECT_TRUE(target->GetComponent<Collider2D>()->OverlapPoint({world.x, world.y}));

  // Reaches 1000 units to each side of the target, so no part of it is left to touch and the
  // result is empty.
  CoverWith({2000, 2000}, target->transform().position());  // the whole screen
  EXPECT_FALSE(ReachablePoint(*camera, *target));
}

}  // namespace
}  // namespace qv::autoplay
