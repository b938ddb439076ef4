// The one-shot action: runs once on the next frame, also when posted from a worker thread.
#include <gtest/gtest.h>

#include <thread>

#include "platform/scene/Ref.h"
#include "presentation/widgets/OneActionComponent.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::GameObject;

class OneActionComponentTest : public testing::WidgetTest {};

TEST_F(OneActionComponentTest, OneActionRunsItsActionOnceOnTheNextFrameAndGoes) {
  auto* go = GameObject::Create("Purchase");
  auto* one = go->AddComponent<OneActionComponent>();
  platform::Ref<GameObject> ref = go;
  int ran = 0;
  one->SetAction([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  Step(1, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ref.IsAlive());
  Step(2, 0.05);
  EXPECT_EQ(ran, 1);

  // An object without an action waits.
  auto* idle = GameObject::Create("Idle")->AddComponent<OneActionComponent>();
  Step(2, 0.05);
  EXPECT_TRUE(idle->IsAlive());
}

TEST_F(OneActionComponentTest, AnAnswerOnAWorkerThreadContinuesOnTheMainLoop) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  int ran = 0;
  std::thread worker([&] {
    OneActionComponent::Post([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  Step(1, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ranOn, mainThread);
  Step(2, 0.05);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace qv
