// Event receivers: animator state events and the end of a particle effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "presentation/widgets/ParticleEventReceiver.h"
#include "presentation/widgets/SMBEventReceiver.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::GameObject;

class ReceiverTest : public testing::WidgetTest {};

// The behaviour sits on the Hide state alone, so the listeners hear nothing while Show plays and
// start only when the trigger takes the transition.
TEST_F(ReceiverTest, AStateReceiverRaisesEnterUpdateAndExit) {
  auto controller = std::make_shared<platform::AnimatorController>("Dialog");
  controller->AddTrigger("Hide");
  auto& layer = controller->AddLayer("Base");
  layer.AddState("Show", platform::AnimationClip("Show", 0.5f));
  layer.AddState("Hide", platform::AnimationClip("Hide", 0.5f)).AddBehaviour<SMBEventReceiver>();
  layer.AddTransition("Show", "Hide").If("Hide");
  auto* animator = GameObject::Create("Dialog")->AddComponent<platform::Animator>(controller);
  auto* receiver = animator->GetBehaviour<SMBEventReceiver>();
  ASSERT_NE(receiver, nullptr);
  std::vector<std::string> events;
  receiver->onStateEnter.AddListener([&] { events.push_back("enter"); });
  receiver->onStateUpdate.AddListener([&] { events.push_back("update"); });
  receiver->onStateExit.AddListener([&] { events.push_back("exit"); });
  Step(2, 0.05);
  EXPECT_TRUE(events.empty());
  animator->SetTrigger("Hide");
  Step(1, 0.05);
  // Asserted before front() and back(), which are undefined on an empty vector. The count is a
  // lower bound because the entering frame may raise an update as well.
  ASSERT_GE(events.size(), 1u);
  EXPECT_EQ(events.front(), "enter");
  // Play leaves Hide at once: the exit is expected without another frame being run.
  animator->Play("Show");
  EXPECT_EQ(events.back(), "exit");
}

TEST_F(ReceiverTest, AParticleEffectEndsAfterItsLongestLifetimeUnlessDisabled) {
  auto* effect = GameObject::Create("HitEffect");
  // Kept inactive until both particle systems and the listener are in place, since the wait begins
  // when the object is shown.
  effect->SetActive(false);
  effect->AddComponent<platform::ParticleSystem>()->main.startLifetime = 0.5f;
  GameObject::Create("Sparks", &effect->transform())->AddComponent<platform::ParticleSystem>()->main.startLifetime =
      platform::MinMaxCurve::TwoConstants(0.3f, 1.2f);
  auto* receiver = effect->AddComponent<ParticleEventReceiver>();
  int ended = 0;
  receiver->OnEnd().AddListener([&] { ++ended; });
  effect->SetActive(true);
  // The longest lifetime counts the child too, and the upper constant of its curve: max(0.5, 1.2)
  // = 1.2.
  EXPECT_FLOAT_EQ(receiver->Interval(), 1.2f);
  // Nine frames make 1.125 s, just short of 1.2 s. Steps of 0.125 are exact in binary, so no
  // rounding shifts the frame on which the end falls.
  Step(9, 0.125);
  EXPECT_EQ(ended, 0);
  Step(1, 0.125);  // 1.25 s ≥ 1.2 s
  EXPECT_EQ(ended, 1);

  // Back from the pool: a full wait again; disabled after 1 s, nothing.
  effect->SetActive(false);
  effect->SetActive(true);
  // 8 × 0.125 = 1 s, then ten inactive frames add 1.25 s. A wait that survived the deactivation
  // would end in them and raise the count to 2.
  Step(8, 0.125);
  effect->SetActive(false);
  Step(10, 0.125);
  EXPECT_EQ(ended, 1);
  receiver->SetEnabled(false);
  effect->SetActive(true);
  // 1.5 s is longer than the interval, so only the disabled receiver keeps the count at 1.
  Step(12, 0.125);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace qv
