/*
 * Checks when the attribution component connects to its service: not when it is created but on its
 * first frame, and again at each resume, while going into a pause adds no connection.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Attribution.h"
#include "services/analytics/AttributionManager.h"

using namespace qv;
using namespace qv::platform;

TEST(AttributionManager, ConnectsOnItsFirstFrameAndOnEveryResume) {
  Engine engine;
  LocalAttribution attribution;
  auto* manager = GameObject::Create("Services")->AddComponent<AttributionManager>();
  manager->SetService(attribution);
  EXPECT_EQ(attribution.ConnectCount(), 0);
  PlayerLoop::StepFrame(1.0 / 60);
  attribution.Pump();
  EXPECT_EQ(attribution.ConnectCount(), 1);
  EXPECT_TRUE(attribution.IsConnected());  // the built-in key is one the service knows

  PlayerLoop::SendApplicationPause(true);
  EXPECT_EQ(attribution.ConnectCount(), 1);
  // The count is already 2 before another frame runs, so the connection is made inside the resume
  // call.
  PlayerLoop::SendApplicationPause(false);
  EXPECT_EQ(attribution.ConnectCount(), 2);
  PlayerLoop::StepFrames(3, 1.0 / 60);
  EXPECT_EQ(attribution.ConnectCount(), 2);  // the frame step does nothing
}
