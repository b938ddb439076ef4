// An animator skips the transitions and values whose inputs did not move; these runs compare it, frame by frame,
// with one that works everything out every frame, under the inputs that must make it look again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv::platform;

namespace {

void AddParameters(AnimatorController& c) { c.AddTrigger("Go").AddBool("Open").AddInt("Mode").AddFloat("Speed"); }

void AddMarksLayer(AnimatorController& c) {
  auto& marks = c.AddLayer("Marks");
  AnimationClip tick("Tick", 0.5f, true);
  tick.Sprite(0, "tick_a").Sprite(0.25f, "tick_b");
  marks.AddState("Tick", tick);
  marks.AddState("Bare", AnimationClip("Bare", 0.5f, true));
  marks.AddTransition("Tick", "Bare").Equals("Mode", 1);
  marks.AddTransition("Bare", "Tick").Equals("Mode", 0);
}

// Base: Idle (loop, pulse at half) -> Attack on "Go" -> Recover at 0.8 when Mode is 1, else back to Idle at its
// end; Open while the bool is set, held at its end; Hit from anywhere when Speed passes 2.5, left at 1.5 of it.
// Overlay: Blink (loop) -> Still after two loops once Speed is under 1, Still -> Blink when it is over 1 and no
// "Go" waits for the base layer to take it. Marks: a loop of sprites only while Mode is 0, a bare loop while 1.
std::shared_ptr<AnimatorController> BusyController() {
  auto c = std::make_shared<AnimatorController>("Busy");
  AddParameters(*c);
  auto& base = c->AddLayer("Base");
  AnimationClip idle("Idle", 1.0f, true);
  idle.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0.2f, 1, 1))
      .Sprite(0, "idle_a")
      .Sprite(0.5f, "idle_b")
      .Event(0.5f, "OnPulse");
  base.AddState("Idle", idle);
  AnimationClip attack("Attack", 0.4f);
  attack.Track(AnimatedProperty::Scale, AnimationCurve{{0, 1}, {0.1f, 1.4f, 2, -1}, {0.4f, 1}})
      .Track(AnimatedProperty::OffsetX, AnimationCurve::Linear(0, 0, 0.4f, 12))
      .Event(0, "OnSwing")
      .Event(1.0f, "OnEnd");
  base.AddState("Attack", attack);
  AnimationClip recover("Recover", 0.3f);
  recover.Track(AnimatedProperty::Rotation, AnimationCurve::Linear(0, 30, 0.3f, 0)).Event(1.0f, "OnEnd");
  base.AddState("Recover", recover);
  AnimationClip open("Open", 0.5f);
  open.Track(AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 0, 0.5f, 1)).Event(1.0f, "OnOpened");
  base.AddState("Open", open, 1.5f);
  AnimationClip hit("Hit", 0.25f);
  hit.Track(AnimatedProperty::ColorG, AnimationCurve::Linear(0, 0, 0.25f, 1)).Event(0.5f, "OnHit");
  base.AddState("Hit", hit);
  base.AddTransition("Idle", "Attack").If("Go");
  base.AddTransition("Idle", "Open").If("Open");
  base.AddTransition("Attack", "Recover").ExitTime(0.8f).Equals("Mode", 1);
  base.AddTransition("Attack", "Idle").ExitTime(1.0f);
  base.AddTransition("Recover", "Idle").ExitTime(1.0f).IfNot("Open");
  base.AddTransition("Open", "Idle").IfNot("Open");
  base.AddTransition("Hit", "Idle").ExitTime(1.5f).Offset(0.25f);
  base.AddAnyStateTransition("Hit").Greater("Speed", 2.5f);
  auto& overlay = c->AddLayer("Overlay");
  AnimationClip blink("Blink", 0.7f, true);
  blink.Track(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 0.7f, 0.5f)).Event(1.0f, "OnBlink");
  overlay.AddState("Blink", blink);
  overlay.AddState("Still");
  overlay.AddTransition("Blink", "Still").ExitTime(2.0f).Less("Speed", 1);
  overlay.AddTransition("Still", "Blink").Greater("Speed", 1).IfNot("Go");
  AddMarksLayer(*c);
  return c;
}

// The marks on their own: with no other layer moving, nothing else makes the values be worked out again.
std::shared_ptr<AnimatorController> MarksController() {
  auto c = std::make_shared<AnimatorController>("Marks");
  AddParameters(*c);
  AddMarksLayer(*c);
  return c;
}

// One animator on its own object, with what it showed and fired written down per frame.
struct AnimatorRun {
  GameObject* go = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> frames;
  std::string events;  // of the frame being stepped

  AnimatorRun(std::shared_ptr<AnimatorController> controller, bool everyFrame, AnimatorUpdateMode mode,
              bool keepState) {
    go = GameObject::Create(everyFrame ? "Plain" : "Skipping");
    animator = go->AddComponent<Animator>(std::move(controller));
    animator->evaluateEveryFrame = everyFrame;
    animator->updateMode = mode;
    animator->keepAnimatorStateOnDisable = keepState;
    for (const char* name : {"OnPulse", "OnSwing", "OnEnd", "OnOpened", "OnHit", "OnBlink"})
      animator->AddEventHandler(name, [this, name](const AnimationEvent&) {
        // Read in the middle of an update: still the values of the last one.
        events += std::string(name) + " (" + Values() + ") ";
      });
  }

  // The states and their times, then the values when `withValues`.
  void Record(bool withValues) {
    std::ostringstream out;
    out << events << "|";
    events.clear();
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
      auto info = animator->GetCurrentAnimatorStateInfo(layer);
      out << info.name << "@" << info.normalizedTime << " ";
    }
    if (withValues) out << "| " << Values();
    frames.push_back(out.str());
  }

  std::string Values() const {
    std::ostringstream out;
    const AnimatedValues& v = animator->values();
    out << "a " << v.alpha.value_or(-1) << " s " << v.scale.value_or(Vector2{-1, -1}).x << ","
        << v.scale.value_or(Vector2{-1, -1}).y << " o " << v.offset.value_or(Vector2{-1, -1}).x << " r "
        << v.rotation.value_or(-1) << " c " << v.color.value_or(Color{-1, -1, -1, -1}).g << ","
        << v.color.value_or(Color{-1, -1, -1, -1}).a << " " << v.sprite.value_or("-");
    return out.str();
  }
};

// What the game does to an animator at a frame; the same to both runs.
void Drive(AnimatorRun& run, int frame) {
  Animator& a = *run.animator;
  GameObject& go = *run.go;
  if (frame % 37 == 5) a.SetTrigger("Go");
  if (frame % 90 == 40) a.SetBool("Open", true);
  if (frame % 90 == 88) a.SetBool("Open", false);
  if (frame % 120 == 10) a.SetInteger("Mode", (frame / 120) % 2);
  if (frame % 50 == 25) a.SetFloat("Speed", static_cast<float>((frame / 50) % 4));  // 0, 1, 2, 3: Hit at 3
  if (frame == 140) a.ResetTrigger("Go");
  if (frame % 70 == 60) a.speed = (frame / 70) % 3 == 0 ? 0.0f : ((frame / 70) % 3 == 1 ? 2.0f : 1.0f);
  if (frame == 160) a.SetEnabled(false);  // mid-clip, on the component
  if (frame == 166) a.SetEnabled(true);
  if (frame == 230) go.SetActive(false);  // mid-clip, on the object
  if (frame == 238) go.SetActive(true);
  if (frame == 300) a.Play("Attack", 0, 0.5f);
  if (frame == 320) a.Play("Open");
  if (frame == 321) a.Play(0, 1, 0.9f);  // moves the overlay's time only
  if (frame == 300 || frame == 320 || frame == 321) run.events += "played (" + run.Values() + ") ";
}

}  // namespace

TEST(AnimatorSkippedWork, MatchesEveryFrameEvaluationValueForValueAndEventForEvent) {
  struct Case {
    const char* name;
    AnimatorUpdateMode mode;
    bool keepState;
    float timeScale;
  };
  const Case cases[] = {
      {"scaled, restarting on enable", AnimatorUpdateMode::Normal, false, 1},
      {"scaled at half, keeping its state", AnimatorUpdateMode::Normal, true, 0.5f},
      {"unscaled in a paused game", AnimatorUpdateMode::UnscaledTime, false, 0},
  };
  struct Kind {
    std::shared_ptr<AnimatorController> controller;
    std::vector<const char*> seen;  // what its runs must go through, so the comparison covered it
  };
  const Kind kinds[] = {
      {BusyController(),
       {"Recover@", "Open@", "Hit@", "Still@", "Bare@", "OnOpened", "OnHit", "OnBlink", "OnEnd", "OnSwing"}},
      {MarksController(), {"Bare@", "tick_a", "tick_b"}},
  };
  for (const auto& c : cases) {
    for (const auto& kind : kinds) {
      Engine engine;
      Time::SetTimeScale(c.timeScale);
      AnimatorRun plain(kind.controller, true, c.mode, c.keepState);
      AnimatorRun skipping(kind.controller, false, c.mode, c.keepState);
      for (int frame = 1; frame <= 480; ++frame) {
        for (AnimatorRun* run : {&plain, &skipping}) Drive(*run, frame);
        PlayerLoop::StepFrame(frame % 11 == 0 ? 0.1 : 1.0 / 60);
        // The skipping run's values are read on some frames only: left unread, they are still right when read.
        const bool read = frame % 7 == 0 || (frame > 150 && frame < 175) || frame % 53 < 3;
        plain.Record(read);
        skipping.Record(read);
        ASSERT_EQ(skipping.frames.back(), plain.frames.back())
            << kind.controller->name() << ", " << c.name << ", frame " << frame;
      }
      std::string all;
      for (const auto& f : plain.frames) all += f;
      for (const char* seen : kind.seen)
        EXPECT_NE(all.find(seen), std::string::npos) << kind.controller->name() << ", " << c.name << ": never " << seen;
    }
  }
}
