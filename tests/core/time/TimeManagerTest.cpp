/*
 * Drives TimeManager through simulated frames and checks that waits, lerps, animators and particle
 * systems run on the time of their group. Each TimeGroup has its own scale, set with
 * ChangeTimeScale, and a frame adds its length times that scale to the group's entries. Creating
 * an entry returns a handle that can be stopped at any moment, including inside its own callback
 * and after the entry has ended. Components take part by being enabled with their group already
 * set, so the tests deactivate the object, fill in the group and activate it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct TimeGroups : ::testing::Test {
  // Declared before the manager because members are initialised in order, and the manager's object
  // is created in this engine.
  Engine engine;
  TimeManager* manager = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  std::vector<std::string> calls;
  TimeGroups() { Time::SetMaximumDeltaTime(1.0f); }  // frames of half a second count in full

  void Frames(int count, double seconds) { PlayerLoop::StepFrames(count, seconds); }
  std::function<void()> Note(std::string what) {
    // The text is copied into the callback, which runs frames later, when the parameter no longer
    // exists.
    return [this, what] { calls.push_back(what); };
  }
};

// Idle moves to Dead on the trigger, and the Dead clip raises OnEndDead, which gives the
// frozen-group test an event to hold back.
std::shared_ptr<AnimatorController> HideController() {
  auto c = std::make_shared<AnimatorController>("Enemy");
  c->AddTrigger("Dead");
  auto& l = c->AddLayer("Base Layer");
  l.AddState("Idle", AnimationClip("Idle", 1, true));
  AnimationClip dead("Dead", 0.5f);
  dead.Event(1.0f, "OnEndDead");
  l.AddState("Dead", dead);
  l.AddTransition("Idle", "Dead").If("Dead");
  return c;
}

}  // namespace

TEST_F(TimeGroups, WaitsRunOnGroupTime) {
  struct Case {
    float scale;
    int framesOfQuarterSecond;  // frames until the 1 s wait is done; 0 = never within 20
  };
  // The wait takes 1 / (0.25 * scale) frames: 4 at scale 1, 2 at scale 2 and 8 at scale 0.5. At
  // scale 0 it never ends, and the loop gives up after 20.
  for (Case c : {Case{1, 4}, Case{2, 2}, Case{0.5f, 8}, Case{0, 0}}) {
    manager->ChangeTimeScale(c.scale, TimeGroup::Enemy);
    bool done = false;
    int frame = 0;
    auto handle = manager->CreateWaitForSeconds(TimeGroup::Enemy, 1.0f, [&] { done = true; });
    while (!done && frame < 20) {
      Frames(1, 0.25);
      ++frame;
    }
    EXPECT_EQ(done ? frame : 0, c.framesOfQuarterSecond) << c.scale;
    // At scale 0 the wait is still pending, and its callback refers to this round's `done`; left
    // in the list, it would write to a dead variable once the scale changes.
    TimeManagedRoutineExtensions::StopRoutine(handle);
  }
  // The frozen wait goes on when the scale changes.
  bool done = false;
  manager->ChangeTimeScale(0, TimeGroup::Enemy);
  manager->CreateWaitForSeconds(TimeGroup::Enemy, 1.0f, [&] { done = true; });
  Frames(10, 0.25);
  EXPECT_FALSE(done);
  manager->ChangeTimeScale(1, TimeGroup::Enemy);
  // Four frames of 0.25 s are the whole second, so the ten frozen frames counted for nothing.
  Frames(4, 0.25);
  EXPECT_TRUE(done);
}

TEST_F(TimeGroups, LerpProgressAndCallbackOrder) {
  std::vector<float> progress;
  manager->CreateLerp(
      TimeGroup::CutterBullet, 2.0f, [&](float t) { progress.push_back(t); }, Note("done"));
  EXPECT_TRUE(progress.empty()) << "no call at creation";
  Frames(4, 0.5);
  // Each frame adds 0.5 s of the 2 s, a quarter of the way; the first value is already 0.25, as no
  // 0 is passed at the start.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
  progress.clear();
  // With no duration to divide by, the lerp passes 1 once on the next frame.
  manager->CreateLerp(
      TimeGroup::CutterBullet, 0.0f, [&](float t) { progress.push_back(t); }, Note("zero"));
  Frames(1, 0.5);
  EXPECT_EQ(progress, std::vector<float>{1.0f});
}

TEST_F(TimeGroups, ScaleChangesThatAreRefused) {
  manager->ChangeTimeScale(-1, TimeGroup::Enemy);
  // A refused change does not create the group either.
  EXPECT_EQ(manager->FindGroup(TimeGroup::Enemy), nullptr);
  manager->ChangeTimeScale(0, TimeGroup::UnManaged);
  EXPECT_EQ(manager->FindGroup(TimeGroup::UnManaged), nullptr);
  // In the list form UnManaged is skipped and the groups after it still get the scale.
  manager->ChangeTimeScale(0, {TimeGroup::UnManaged, TimeGroup::PlayerPosition, TimeGroup::Enemy});
  EXPECT_EQ(manager->FindGroup(TimeGroup::UnManaged), nullptr);
  EXPECT_EQ(manager->GetTimeScale(TimeGroup::PlayerPosition), 0.0f);
  EXPECT_EQ(manager->GetTimeScale(TimeGroup::Enemy), 0.0f);
  manager->ChangeTimeScale(-0.5f, {TimeGroup::Enemy});
  // A refused negative scale leaves the earlier 0 in place and does not reset it to 1.
  EXPECT_EQ(manager->GetTimeScale(TimeGroup::Enemy), 0.0f);
  // A wait in UnManaged creates the group at scale 1.
  manager->CreateWaitForSeconds(TimeGroup::UnManaged, 0.5f, Note("unmanaged"));
  Frames(1, 0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"unmanaged"});
}

TEST_F(TimeGroups, StoppingHandlesAndEntriesFinishingTogether) {
  // Declared ahead of the call so that the callback can refer to the handle, which is assigned
  // before any frame runs.
  TimeManagedRoutine self;
  self = manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.5f, [&] {
    calls.push_back("first");
    self.Remove();  // inside its own callback
    self.Remove();
  });
  manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.25f, Note("second"));
  auto stopped = manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.25f, Note("never"));
  TimeManagedRoutineExtensions::StopRoutine(stopped);
  TimeManagedRoutineExtensions::StopRoutine(stopped);
  TimeManagedRoutine empty;
  TimeManagedRoutineExtensions::StopRoutine(empty);
  Frames(1, 0.5);
  // The 0.5 s wait comes first although the 0.25 s one was due earlier: entries that end in the
  // same frame run in the order they were created.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "both in one frame, in list order";
  EXPECT_TRUE(manager->FindGroup(TimeGroup::Enemy)->routineList.empty());
}

TEST_F(TimeGroups, WaitsThatEndedLetGoOfTheirCallbacksAndTheirOldHandlesReachNoLaterWait) {
  // Ended waits hand their records on to later ones of the group.
  auto captured = std::make_shared<int>(0);
  // Both callbacks hold a copy of the pointer, so its use count tells whether they have been
  // destroyed.
  auto finished = manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.1f, [this, captured] { calls.push_back("ended"); });
  auto stopped = manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.1f, [this, captured] { calls.push_back("never"); });
  // Copied before the removal: every copy of a handle has to go stale together with the wait.
  auto copy = stopped;
  stopped.Remove();
  Frames(1, 0.2);
  EXPECT_EQ(captured.use_count(), 1) << "nothing is kept of the ended callbacks";
  std::vector<TimeManagedRoutine> later;
  // These waits may take over the records of the two that ended, so a handle that knew only its
  // record would now remove a stranger's wait.
  for (int i = 0; i < 3; ++i) later.push_back(manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.1f, Note("later")));
  for (TimeManagedRoutine* old : {&finished, &stopped, &copy}) {
    old->Remove();
    // An ended handle is not an empty one; IsEmpty does not tell whether the wait still runs.
    EXPECT_FALSE(old->IsEmpty());
  }
  EXPECT_EQ(manager->FindGroup(TimeGroup::Enemy)->routineList.size(), 3u);
  Frames(1, 0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"ended", "later", "later", "later"}));
  // This wait has already ended, so removing it changes nothing.
  later[0].Remove();
  EXPECT_TRUE(manager->FindGroup(TimeGroup::Enemy)->routineList.empty());
}

TEST_F(TimeGroups, EntriesAddedDuringTheWalkAndNewGroups) {
  manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.1f, [&] {
    calls.push_back("a");
    // The walk reaches entries appended to the group it is working on, so a wait of zero ends in
    // the same frame. A group first created during the walk is not reached until the next frame.
    manager->CreateWaitForSeconds(TimeGroup::Enemy, 0.0f, Note("same group, same frame"));
    manager->CreateWaitForSeconds(TimeGroup::CutterBullet, 0.0f, Note("new group, next frame"));
  });
  Frames(1, 0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "same group, same frame"}));
  Frames(1, 0.2);
  EXPECT_EQ(calls.back(), "new group, next frame");
}

TEST_F(TimeGroups, AnimatorInAFrozenGroupHoldsItsEventUntilTheScaleReturns) {
  manager->ChangeTimeScale(0, TimeGroup::Enemy);
  auto* enemy = GameObject::Create("Enemy");
  auto* animator = enemy->AddComponent<Animator>(HideController());
  int ended = 0;
  animator->AddEventHandler("OnEndDead", [&](const AnimationEvent&) { ++ended; });
  auto* managed = enemy->AddComponent<TimeManagedAnimator>();
  // Set in the scene data before the object is enabled; re-enable to register with the group.
  enemy->SetActive(false);
  managed->group = TimeGroup::Enemy;
  enemy->SetActive(true);
  EXPECT_EQ(animator->speed, 0.0f) << "stops at once";
  animator->SetTrigger("Dead");
  Frames(20, 0.1);
  EXPECT_EQ(ended, 0);
  // The trigger still moves the animator into the Dead state at speed 0; just the time inside the
  // clip stands still, and with it the event.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
  manager->ChangeTimeScale(1, TimeGroup::Enemy);
  Frames(6, 0.1);
  EXPECT_EQ(ended, 1);
  manager->ChangeTimeScale(0, TimeGroup::Enemy);
  // Disabling takes the animator out of the group, so the group's scale of 0 no longer holds it.
  managed->SetEnabled(false);
  EXPECT_EQ(animator->speed, 1.0f) << "outside the group it runs at speed 1";
}

TEST_F(TimeGroups, ParticleSystemsFollowTheirGroupAndTheReceiverWaitsForConstantLifetimes) {
  auto* effect = GameObject::Create("HitEffect");
  effect->SetActive(false);
  auto* ps = effect->AddComponent<ParticleSystem>();
  // A constant lifetime, which the receiver can count on; the child's random range of 0.3 to 1.2 s
  // must not lengthen its interval.
  ps->main.startLifetime = 0.5f;
  auto* child = GameObject::Create("Sparks", &effect->transform());
  child->AddComponent<ParticleSystem>()->main.startLifetime = MinMaxCurve::TwoConstants(0.3f, 1.2f);
  auto* tps = effect->AddComponent<TimeManagedParticleSystem>();
  tps->group = TimeGroup::EnemyPosition;
  auto* receiver = effect->AddComponent<TimeManagedParticleEventReceiver>();
  receiver->group = TimeGroup::EnemyPosition;
  int ends = 0;
  receiver->OnEnd().AddListener([&] { ++ends; });
  // Set before activation, so both components have to take the group's current scale when they are
  // enabled.
  manager->ChangeTimeScale(0.5f, TimeGroup::EnemyPosition);
  effect->SetActive(true);
  EXPECT_FLOAT_EQ(receiver->interval, 0.5f) << "random lifetimes are not counted";
  EXPECT_FLOAT_EQ(ps->main.simulationSpeed, 0.5f);
  // Nine frames give 9 * 0.1 * 0.5 = 0.45 s of group time, just short of the 0.5 s interval; the
  // tenth completes it.
  Frames(9, 0.1);
  EXPECT_EQ(ends, 0);
  Frames(1, 0.1);
  EXPECT_EQ(ends, 1) << "0.5 s of group time at scale 0.5";
  effect->SetActive(false);
  effect->SetActive(true);
  // Only 0.25 s of group time passes before the effect is disabled, so no end is due yet.
  Frames(5, 0.1);
  effect->SetActive(false);  // disabled before its end: raises nothing
  Frames(10, 0.1);
  EXPECT_EQ(ends, 1);
  manager->ChangeTimeScale(2, TimeGroup::EnemyPosition);
  // The effect is inactive here and its system still follows the scale, since its entry stays in
  // the group until the object is destroyed.
  EXPECT_FLOAT_EQ(ps->main.simulationSpeed, 2.0f);
  EXPECT_EQ(manager->FindGroup(TimeGroup::EnemyPosition)->particleList.size(), 1u) << "one entry per system";
  DestroyImmediate(effect);
  EXPECT_TRUE(manager->FindGroup(TimeGroup::EnemyPosition)->particleList.empty());
}
