/*
 * Checks the state machine behind Animator: triggers, exit times, clip events, track values,
 * layers and behaviours. The tests on a bare Animator push time through Update by hand, so the
 * expected events follow from the summed frame lengths. Within an update a due transition is taken
 * first and the frame's time then runs in the new state; a state whose end was just reached is
 * left on the next update. The later tests put the animator on a GameObject and let
 * PlayerLoop::StepFrame drive it, which brings in update modes, enabling, destruction and update
 * order.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv::platform;

namespace {

// A dialog window: "Show" (loop), "Hide" (0.5 s, calls OnClosed at its end), "Hidden"; "Hit" from any state.
std::shared_ptr<AnimatorController> DialogController() {
  auto c = std::make_shared<AnimatorController>("Dialog");
  c->AddTrigger("Hide").AddTrigger("Hit").AddBool("IsOpen").AddInt("Random").AddFloat("Speed");
  auto& base = c->AddLayer("Base Layer");
  AnimationClip show("Show", 1.0f, true);
  show.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
  // Event times are fractions of the clip, while curve and sprite keys are in seconds: Hide's
  // event at 1.0 falls at 0.5 s, but Hit's second sprite comes 0.1 s into its 0.25 s clip.
  show.Event(0.5f, "OnPulse");
  base.AddState("Show", show);
  AnimationClip hide("Hide", 0.5f);
  hide.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, 0.5f, 0))
      .Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 1, 0.5f, 0.5f))
      .Event(1.0f, "OnClosed", "bye", 7, 2.5f);
  base.AddState("Hide", hide);
  base.AddState("Hidden", AnimationClip("Hidden", 1.0f));
  AnimationClip hit("Hit", 0.25f);
  hit.Track(AnimatedProperty::ColorG, AnimationCurve::Constant(0, 0.25f, 0)).Sprite(0, "hit_a").Sprite(0.1f, "hit_b");
  base.AddState("Hit", hit);
  base.AddTransition("Show", "Hide").If("Hide");
  // Exit time is a fraction of the clip as well, so Hide is left only after its full 0.5 s, when
  // OnClosed has already fired.
  base.AddTransition("Hide", "Hidden").ExitTime(1.0f);
  base.AddTransition("Hit", "Show").ExitTime(1.0f);
  base.AddAnyStateTransition("Hit").If("Hit");
  return c;
}

// Names and event data are pushed together, so calls[i] and events[i] belong to the same event.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<AnimationEvent> events;
  // The handler holds a pointer to this recorder, which must stay alive and unmoved for as long as
  // the animator can still fire.
  void Attach(Animator& a, const std::string& name) {
    a.AddEventHandler(name, [this, name](const AnimationEvent& e) {
      calls.push_back(name);
      events.push_back(e);
    });
  }
};

}  // namespace

TEST(Animator, TriggerLeadsToStateAndEventFiresOnceAtItsTime) {
  Animator a(DialogController());
  Recorder r;
  r.Attach(a, "OnClosed");
  r.Attach(a, "OnPulse");
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Show"));
  a.SetTrigger("Hide");
  // A trigger reads like a bool: true from being set until a transition uses it up.
  EXPECT_TRUE(a.GetBool(Animator::StringToHash("Hide")));
  // 0.1 s frames: Hide is entered on the first, its end (0.5 s) is reached on the fifth.
  for (int frame = 1; frame <= 4; ++frame) {
    a.Update(0.1f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hide")) << frame;
    EXPECT_TRUE(r.calls.empty()) << frame;
  }
  EXPECT_FALSE(a.GetBool(Animator::StringToHash("Hide"))) << "the transition consumed the trigger";
  // Four frames gave 0.4 s; the extra 0.0001 carries the sum past 0.5 s in spite of float
  // rounding.
  a.Update(0.1001f);
  ASSERT_EQ(r.calls, std::vector<std::string>{"OnClosed"});
  EXPECT_EQ(r.events[0].stringParameter, "bye");
  EXPECT_EQ(r.events[0].intParameter, 7);
  EXPECT_FLOAT_EQ(r.events[0].floatParameter, 2.5f);
  a.Update(0.1f);  // exit time reached: on to Hidden
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Hidden"));
  for (int i = 0; i < 20; ++i) a.Update(0.1f);
  EXPECT_EQ(r.calls.size(), 1u) << "a finished clip never fires again";
}

TEST(Animator, SpeedZeroHoldsTheStateAndItsEvents) {
  Animator a(DialogController());
  Recorder r;
  r.Attach(a, "OnClosed");
  a.SetTrigger("Hide");
  a.speed = 0;  // what a time group at scale 0 does
  // Five seconds of updates, ten times Hide's length, must add nothing to the clip's time.
  for (int i = 0; i < 50; ++i) a.Update(0.1f);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  a.speed = 2;
  // At speed 2, 0.26 s is 0.52 s of clip, just past Hide's end at 0.5 s.
  a.Update(0.26f);
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST(Animator, LoopingClipFiresItsEventOncePerLoop) {
  Animator a(DialogController());
  Recorder r;
  r.Attach(a, "OnPulse");
  a.Update(0.4f);
  EXPECT_EQ(r.calls.size(), 0u);
  a.Update(0.2f);  // 0.6: first pulse
  EXPECT_EQ(r.calls.size(), 1u);
  // One update that spans several loops must fire the event for each loop it crosses, not once per
  // call.
  a.Update(2.0f);  // 2.6: pulses at 1.5 and 2.5
  EXPECT_EQ(r.calls.size(), 3u);
}

TEST(Animator, AnyStateTriggerAndTrackValues) {
  Animator a(DialogController());
  // The values are filled in before the first update, from the starting state Show.
  EXPECT_EQ(a.values().alpha, 1.0f);
  a.SetTrigger("Hit");
  a.Update(0.05f);
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Hit"));
  ASSERT_TRUE(a.values().color.has_value());
  // Only the green channel has a track; the other channels stay at 1.
  EXPECT_EQ(*a.values().color, Color(1, 0, 1, 1));
  EXPECT_EQ(a.values().sprite, "hit_a");
  EXPECT_FALSE(a.values().alpha.has_value()) << "Hit drives no alpha";
  a.Update(0.1f);
  EXPECT_EQ(a.values().sprite, "hit_b");
  a.Update(0.2f);  // past the end: exit time back to Show
  // An update of no length still evaluates transitions. The previous one brought Hit to 0.35 s,
  // past its 0.25 s, but the exit is taken here.
  a.Update(0.0f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Show"));

  a.SetTrigger("Hide");
  a.Update(0.25f);
  // 0.25 s is halfway through Hide: alpha going from 1 to 0 gives 0.5, scale going from 1 to 0.5
  // gives 0.75.
  EXPECT_NEAR(*a.values().alpha, 0.5f, 1e-5f);
  EXPECT_NEAR(a.values().scale->x, 0.75f, 1e-5f);
}

TEST(Animator, ParametersByNameAndHashAndUnknownWarnsOnce) {
  Animator a(DialogController());
  // A name and its hash address the same parameter, so a value set through one is read back
  // through the other.
  a.SetBool("IsOpen", true);
  EXPECT_TRUE(a.GetBool(Animator::StringToHash("IsOpen")));
  a.SetInteger(Animator::StringToHash("Random"), 3);
  EXPECT_EQ(a.GetInteger("Random"), 3);
  a.SetFloat("Speed", 1.5f);
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
  LogCapture log;
  a.SetTrigger("Nope");
  a.SetTrigger("Nope");
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_FALSE(a.GetBool("Nope"));
  // Rebind puts the parameters back to their defaults, here IsOpen to false.
  a.Rebind();
  EXPECT_FALSE(a.GetBool("IsOpen"));
}

TEST(Animator, PlayAtANormalisedTimeAndHashZeroMovesTime) {
  Animator a(DialogController());
  Recorder r;
  r.Attach(a, "OnClosed");
  a.Play("Hide", 0, 0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  EXPECT_NEAR(*a.values().alpha, 0.5f, 1e-5f) << "values follow Play at once";
  // State hash 0 stands for the state already playing, so Hide stays and only its time moves.
  a.Play(0, 0, 0.9f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f);
  // 0.9 of Hide is 0.45 s; 0.1 s more crosses the end, so OnClosed fires even though Play jumped
  // over part of the clip.
  a.Update(0.1f);
  EXPECT_EQ(r.calls.size(), 1u);
  LogCapture log;
  // An unknown state is reported and the current one kept.
  a.Play("Missing");
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
}

TEST(Animator, EventWithoutReceiverWarnsOnceAndHandlersCanBeRemoved) {
  Animator a(DialogController());
  LogCapture log;
  a.Update(0.6f);
  // Show has now run 1.6 s and passed its pulses at 0.5 and 1.5, two unreceived events for a
  // single warning.
  a.Update(1.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animation event OnPulse of Dialog has no receiver"), 1u);
  int calls = 0;
  int id = a.AddEventHandler("OnPulse", [&](const AnimationEvent&) { ++calls; });
  // Runs to 2.6 s and delivers the pulse at 2.5; the one at 3.5, after the removal, must not reach
  // the handler.
  a.Update(1.0f);
  a.RemoveEventHandler(id);
  a.Update(1.0f);
  EXPECT_EQ(calls, 1);
}

namespace {
// Writes its calls into a vector that the test owns and that must outlive the animators using it.
// Instances made for different animators share that vector.
struct Counting : StateMachineBehaviour {
  std::vector<std::string>* log;
  explicit Counting(std::vector<std::string>* l) : log(l) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
    log->push_back("enter " + std::string(info.name));
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
    log->push_back("update " + std::string(info.name));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    log->push_back("exit " + std::string(info.name));
  }
};
// Attached to no state, so looking it up by type has to give null.
struct Other : StateMachineBehaviour {};
}  // namespace

TEST(Animator, BehavioursAreCalledAndFoundByType) {
  std::vector<std::string> log;
  auto c = DialogController();
  c->Layer(0).State("Hide").AddBehaviour<Counting>(&log);
  Animator a(c);
  EXPECT_NE(a.GetBehaviour<Counting>(), nullptr);
  EXPECT_EQ(a.GetBehaviour<Other>(), nullptr);
  a.SetTrigger("Hide");
  a.Update(0.1f);
  a.Update(0.5f);  // ends Hide
  a.Update(0.1f);  // to Hidden
  // The first update enters Hide and updates it in the same frame, the second updates it past its
  // end, and the third leaves without another update. Show and Hidden carry no behaviour and so
  // add no lines.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Hide", "update Hide", "update Hide", "exit Hide"}));
  Animator b(c);
  EXPECT_NE(b.GetBehaviour<Counting>(), a.GetBehaviour<Counting>()) << "each animator owns its behaviours";
}

TEST(Animator, LayersKeepTheirOwnStateAndLaterLayersOverride) {
  auto c = DialogController();
  auto& fx = c->AddLayer("Effects");
  AnimationClip glow("Glow", 1.0f, true);
  glow.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 0.25f));
  fx.AddState("Idle");
  fx.AddState("Glow", glow);
  Animator a(c);
  EXPECT_EQ(a.layerCount(), 2);
  EXPECT_EQ(a.GetLayerIndex("Effects"), 1);
  a.Play("Glow");  // found in layer 1
  a.Update(0.3f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Show"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Glow"));
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.3f, 1e-6f);
  // Both layers drive alpha, Show with 1 and Glow with 0.25; the later layer's value is the one
  // left standing.
  EXPECT_EQ(a.values().alpha, 0.25f);
}

TEST(Animator, HandlerThatLeavesTheStateStopsTheRestOfItsEvents) {
  auto c = std::make_shared<AnimatorController>("Chain");
  auto& l = c->AddLayer("Base Layer");
  AnimationClip clip("A", 1.0f);
  clip.Event(0.2f, "First").Event(0.4f, "Second");
  l.AddState("A", clip);
  l.AddState("B");
  Animator a(c);
  std::vector<std::string> calls;
  // This handler changes state while Update is still working through the events. The single update
  // of 1 s crosses both 0.2 and 0.4, so Second would follow if the pending events of the state
  // just left were still delivered.
  a.AddEventHandler("First", [&](const AnimationEvent&) {
    calls.push_back("First");
    a.Play("B");
  });
  a.AddEventHandler("Second", [&](const AnimationEvent&) { calls.push_back("Second"); });
  a.Update(1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"First"});
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// ---- as a component on the frame loop ----------------------------------------------------------------------------

namespace {
// Its Awake uses the Animator without a null check, so the Animator has to be on the object first.
// Passing this as the handler's owner ties the handler to the component's life. closedFrame stays
// 0 if the event never comes, which matches an expectedFrame of 0.
struct Dialog : Component {
  int closed = 0;
  int closedFrame = 0;
  void Awake() override {
    GetComponent<Animator>()->AddEventHandler(this, "OnClosed", [this](const AnimationEvent&) {
      ++closed;
      closedFrame = Time::frameCount();
    });
  }
};
}  // namespace

TEST(AnimatorComponent, HideEventFiresOnceAtItsTimeScaledAndUnscaled) {
  struct Case {
    AnimatorUpdateMode mode;
    float timeScale;
    int expectedFrame;  // frame at which "OnClosed" runs, 0 for never
  };
  const Case cases[] = {
      {AnimatorUpdateMode::Normal, 1, 6},        // trigger on frame 1, 0.5 s of 0.1 s frames from frame 2 on
      {AnimatorUpdateMode::Normal, 0.5f, 11},    // half speed
      {AnimatorUpdateMode::Normal, 0, 0},        // paused game
      {AnimatorUpdateMode::UnscaledTime, 0, 6},  // a paused flow runs on
  };
  for (const auto& c : cases) {
    // The expected frames are absolute numbers, so each case needs an engine of its own.
    Engine engine;
    auto* go = GameObject::Create("Window");
    auto* animator = go->AddComponent<Animator>(DialogController());
    animator->updateMode = c.mode;
    auto* dialog = go->AddComponent<Dialog>();
    Time::SetTimeScale(c.timeScale);
    PlayerLoop::StepFrame(0.1);  // frame 1: shows
    animator->SetTrigger("Hide");
    // The Show state loops on, so scene authoring needs a receiver for its pulse too.
    animator->AddEventHandler("OnPulse", [](const AnimationEvent&) {});
    // Frames a hair over 0.1 s make five of them exceed 0.5 s, so Hide entered on frame 2 ends on
    // frame 6. At half speed it takes ten frames, 2 to 11. The remaining frames would expose a
    // second firing.
    for (int i = 0; i < 30; ++i) PlayerLoop::StepFrame(0.1000001);
    EXPECT_EQ(dialog->closed, c.expectedFrame ? 1 : 0) << static_cast<int>(c.mode) << " " << c.timeScale;
    EXPECT_EQ(dialog->closedFrame, c.expectedFrame) << static_cast<int>(c.mode) << " " << c.timeScale;
  }
}

TEST(AnimatorComponent, DestroyedOwnersHandlersAreSkippedAndReenablingStartsOver) {
  Engine engine;
  auto* go = GameObject::Create("Window");
  auto* animator = go->AddComponent<Animator>(DialogController());
  auto* dialog = go->AddComponent<Dialog>();
  // The animator still lists the handler, but its owner is gone, so the event below counts as
  // having no receiver.
  DestroyImmediate(dialog);
  animator->Play("Hide", 0, 0.9f);
  LogCapture log;
  PlayerLoop::StepFrame(0.1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animation event OnClosed of Dialog has no receiver"), 1u);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  // Disabling and enabling again starts the controller from its first state instead of resuming
  // Hide.
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  // The copy shares the controller itself rather than getting a duplicate of it.
  auto* copy = Instantiate(animator);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->runtimeAnimatorController(), animator->runtimeAnimatorController());
}

TEST(AnimatorComponent, UpdatesInTheOrderTheAnimatorsWereEnabledThroughDisablesAndDestroys) {
  Engine engine;
  // A clip of one frame's length: its event fires once in every update.
  auto c = std::make_shared<AnimatorController>("Tick");
  AnimationClip tick("Tick", 0.1f, true);
  tick.Event(0.5f, "OnTick");
  c->AddLayer("Base Layer").AddState("Tick", tick);
  constexpr int kCount = 200;  // enough that the holes left by disabling are closed up between updates too
  std::vector<int> order;
  std::vector<GameObject*> objects;
  for (int i = 0; i < kCount; ++i) {
    objects.push_back(GameObject::Create("Ticker"));
    auto* a = objects.back()->AddComponent<Animator>(c);
    // i is captured by value, so each handler reports its own animator's place in the order of
    // creation.
    a->AddEventHandler("OnTick", [&order, i](const AnimationEvent&) { order.push_back(i); });
  }
  PlayerLoop::StepFrame(0.1);
  std::vector<int> expected;
  for (int i = 0; i < kCount; ++i) expected.push_back(i);
  EXPECT_EQ(order, expected);

  for (int i = 0; i < kCount; ++i)
    if (i % 3 != 0) objects[static_cast<std::size_t>(i)]->GetComponent<Animator>()->SetEnabled(false);
  // Enabling again puts an animator at the end of the update order, and going backwards makes that
  // order differ from the order of creation. Those with i % 3 == 2 stay disabled and must stay
  // silent.
  for (int i = kCount - 1; i >= 0; --i)
    if (i % 3 == 1) objects[static_cast<std::size_t>(i)]->GetComponent<Animator>()->SetEnabled(true);
  for (int i = 0; i < kCount; i += 5) DestroyImmediate(objects[static_cast<std::size_t>(i)]);
  // First come the survivors that were never disabled, ascending: 3, 6, 9, 12, 18 and so on to
  // 198. The re-enabled ones follow, descending: 199, 196, 193, 187 and on, without 190, which was
  // destroyed.
  expected.clear();
  for (int i = 0; i < kCount; ++i)
    if (i % 3 == 0 && i % 5 != 0) expected.push_back(i);
  for (int i = kCount - 1; i >= 0; --i)
    if (i % 3 == 1 && i % 5 != 0) expected.push_back(i);
  order.clear();
  PlayerLoop::StepFrame(0.1);
  EXPECT_EQ(order, expected);
}
