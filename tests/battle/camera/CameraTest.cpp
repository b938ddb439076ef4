// The camera fitted to the screen's shape, and its eased sideways moves.
#include <gtest/gtest.h>

#include "battle/camera/CameraMover.h"
#include "battle/camera/CameraSizeFitter.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"

using namespace qv;
using namespace qv::platform;

namespace {

class CameraTest : public platform::testing::HeadlessScreen {};

TEST_F(CameraTest, TheFitterMakesTheWorldElevenUnitsThirtySixAcross) {
  struct Row {
    int width, height;
    DeviceOrientation orientation;
    float size, y;
  };
  const Row rows[] = {
      {1080, 1920, DeviceOrientation::Portrait, 10.0978f, -5.8328f},
      {1080, 1920, DeviceOrientation::PortraitUpsideDown, 10.0978f, -5.8328f},
      {1080, 2340, DeviceOrientation::Portrait, 12.3067f, 3.2f - 12.3067f + (0.75f - 0.5633803f) * 5.68f},
      {1920, 1080, DeviceOrientation::LandscapeLeft, 3.195f, 0},
      {2340, 1080, DeviceOrientation::LandscapeRight, 2.6215f, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    Open(row.width, row.height);
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    auto* fitter = object->AddComponent<CameraSizeFitter>();
    EXPECT_FLOAT_EQ(fitter->DefaultOrthographicSize(), 3.2f);
    fitter->OnChangeDeviceOrientation(row.orientation);
    EXPECT_NEAR(camera->orthographicSize(), row.size, 1e-3f);
    EXPECT_NEAR(object->transform().localPosition().y, row.y, 1e-3f);
    // Lying flat changes nothing.
    fitter->OnChangeDeviceOrientation(DeviceOrientation::FaceUp);
    EXPECT_NEAR(camera->orthographicSize(), row.size, 1e-3f);
  }
}

TEST_F(CameraTest, TheFitterFindsTheCameraAmongItsChildren) {
  Open(1080, 1920);
  auto* rig = GameObject::Create("Rig");
  auto* camera = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
  rig->AddComponent<CameraSizeFitter>()->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  EXPECT_NEAR(camera->orthographicSize(), 10.0978f, 1e-3f);
}

TEST_F(CameraTest, TheMoverEasesInAndOutAndCallsBackAtTheEnd) {
  auto* object = GameObject::Create("Rig");
  object->transform().SetLocalPosition({1, 2, -10});
  auto* mover = object->AddComponent<CameraMover>();
  EXPECT_FLOAT_EQ(mover->DefaultPositionX(), 1);
  int done = 0;
  mover->MoveTo(0, 4, 1, [&] { ++done; });
  Frames(15);  // a quarter: 3t² − 2t³ = 0.15625
  EXPECT_NEAR(object->transform().localPosition().x, 4 * 0.15625f, 0.1f);
  Frames(15);
  EXPECT_NEAR(object->transform().localPosition().x, 2, 0.1f);
  Frames(31);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 4);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 2);
  EXPECT_EQ(done, 1);
  mover->MoveToDefault([&] { ++done; });
  Frames(62);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 1);
  EXPECT_EQ(done, 2);
}

}  // namespace
