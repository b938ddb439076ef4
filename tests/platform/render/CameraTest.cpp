/*
 * Checks the mapping between screen pixels and world units on a bare CameraView, with no scene or
 * drawing. FittedView sizes a view to the fixed world width, and the tests push points through
 * ScreenToWorldPoint and WorldToScreenPoint. They cover both orientations, a shifted camera, a
 * viewport over half the screen and a turned view.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"

namespace qv::platform {
namespace {

CameraView FittedView(int width, int height, Vector3 position) {
  CameraView view;
  view.screenWidth = width;
  view.screenHeight = height;
  view.position = position;
  // Half the world's height: 11.36 * 0.5 / (640 / 1136) is about 10.08 on the portrait screen, and
  // 3.2 on 1136 x 640.
  view.orthographicSize = Camera::kWorldWidth * 0.5f / view.Aspect();
  return view;
}

TEST(CameraView, ScreenToWorldAndBackRoundTripsInBothOrientations) {
  struct Case {
    int width, height;
  } screens[] = {{640, 1136}, {1136, 640}, {1080, 2340}};
  // The last point lies outside the 640 px wide screen, so the mapping must not clamp to the
  // screen's edges.
  Vector3 points[] = {{0, 0, 10}, {320, 568, 10}, {639, 1, 10}, {12.5f, 1000.25f, 10}, {1135, 639, 10}};
  for (auto s : screens) {
    for (Vector3 position : {Vector3(0, 0, -10), Vector3(1.5f, -2, -10)}) {
      CameraView view = FittedView(s.width, s.height, position);
      for (Vector3 p : points) {
        Vector3 back = view.WorldToScreenPoint(view.ScreenToWorldPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f) << s.width << "x" << s.height;
        EXPECT_NEAR(back.y, p.y, 1e-3f) << s.width << "x" << s.height;
        EXPECT_NEAR(back.z, p.z, 1e-4f);
      }
    }
  }
}

TEST(CameraView, TheWorldIsAlways1136HundredthsAcross) {
  for (auto [w, h] : {std::pair{640, 1136}, {1136, 640}}) {
    CameraView view = FittedView(w, h, {0, 0, -10});
    Vector3 left = view.ScreenToWorldPoint({0, static_cast<float>(h) / 2, 0});
    Vector3 right = view.ScreenToWorldPoint({static_cast<float>(w), static_cast<float>(h) / 2, 0});
    EXPECT_NEAR(right.x - left.x, 11.36f, 1e-4f);
    EXPECT_NEAR(left.x, -5.68f, 1e-4f);
  }
  // Landscape reference: 100 px per unit.
  CameraView landscape = FittedView(1136, 640, {0, 0, -10});
  EXPECT_NEAR(landscape.WorldToScreenPoint({1, 0, 0}).x - landscape.WorldToScreenPoint({0, 0, 0}).x, 100.0f, 1e-3f);
}

TEST(CameraView, ViewportAndRotationAreHonoured) {
  CameraView view = FittedView(640, 1136, {0, 0, -10});
  view.viewport = Rect{0.5f, 0, 0.5f, 1};
  // The viewport covers x from 320 to 640, so its middle is 480.
  Vector3 centre = view.ScreenToWorldPoint({480, 568, 0});
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.y, 0, 1e-4f);
  view.viewport = Rect{0, 0, 1, 1};
  view.rotationZ = 90;
  // Turned a quarter: the screen's right is the world's up.
  Vector3 right = view.ScreenToWorldPoint({420, 568, 0});
  EXPECT_NEAR(right.x, 0, 1e-4f);
  // 420 is 100 px right of the middle, which at 640 / 11.36 px per unit is about 1.78 units.
  EXPECT_GT(right.y, 0);
  Vector3 back = view.WorldToScreenPoint(right);
  EXPECT_NEAR(back.x, 420, 1e-3f);
  EXPECT_NEAR(back.y, 568, 1e-3f);
}

}  // namespace
}  // namespace qv::platform
