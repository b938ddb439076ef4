// The routine scheduler against a plain model of it: which routines are still running after owners are switched
// off, destroyed and stopped in a random mix (the scheduler finds an owner's routines through links it keeps in
// step with every start and end), and the frame and order each wait resumes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using namespace qv::platform;

namespace {

struct Owner : Component {};

// One routine as the model sees it: running until it returns Done, its handle is stopped, or its owner is
// switched off or destroyed.
struct Expected {
  RoutineHandle handle;
  Component* owner = nullptr;
  bool running = true;
};

TEST(RoutineScheduler, OwnersStopExactlyTheirOwnRoutinesInARandomMix) {
  Engine engine;
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

  // Three small trees, two owners on each object, so switching a parent off stops the routines below it too.
  std::vector<GameObject*> objects;
  std::vector<Owner*> owners;
  for (int tree = 0; tree < 3; ++tree) {
    GameObject* root = GameObject::Create("Root");
    objects.push_back(root);
    for (int child = 0; child < 3; ++child) objects.push_back(GameObject::Create("Child", &root->transform()));
  }
  for (GameObject* go : objects)
    for (int k = 0; k < 2; ++k) owners.push_back(go->AddComponent<Owner>());

  std::vector<Expected> expected;
  expected.reserve(4096);
  auto start = [&](Owner* owner) {
    if (!owner->IsAlive() || owner->IsDestroying() || !owner->gameObject().activeInHierarchy()) return;
    const std::size_t index = expected.size();
    expected.push_back({{}, owner, true});
    int stepsLeft = 1 + pick(4);
    const int kind = pick(4);
    const float seconds = 0.01f * static_cast<float>(pick(20));
    expected[index].handle = owner->StartRoutine(Routine::FromFunction([&, index, stepsLeft, kind, seconds]() mutable {
      if (stepsLeft-- == 0) {
        expected[index].running = false;
        return Yield::Done();
      }
      switch (kind) {
        case 0:
          return Yield::Seconds(seconds);
        case 1:
          return Yield::Frames(1 + static_cast<int>(seconds * 100) % 3);
        case 2:
          return Yield::FixedStep();
        default:
          return Yield::NextFrame();
      }
    }));
  };
  // The model's side of switching an owner off: everything it runs ends.
  auto ownerEnded = [&](const Component* owner) {
    for (Expected& e : expected)
      if (e.owner == owner) e.running = false;
  };
  auto objectsSwitchedOff = [&](const std::vector<bool>& before) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (before[i] && !objects[i]->activeInHierarchy())
        for (Owner* owner : objects[i]->GetComponents<Owner>()) ownerEnded(owner);
  };

  for (int frame = 0; frame < 400; ++frame) {
    for (int op = 0; op < 6; ++op) {
      switch (pick(6)) {
        case 0:
        case 1:
          start(owners[pick(static_cast<int>(owners.size()))]);
          break;
        case 2: {  // an object switched off or on (a root takes its children along)
          GameObject* go = objects[pick(static_cast<int>(objects.size()))];
          std::vector<bool> before;
          for (GameObject* o : objects) before.push_back(o->activeInHierarchy());
          go->SetActive(!go->activeSelf());
          objectsSwitchedOff(before);
          break;
        }
        case 3: {  // a routine stopped through its handle
          if (expected.empty()) break;
          Expected& e = expected[pick(static_cast<int>(expected.size()))];
          e.handle.Stop();
          e.running = false;
          break;
        }
        case 4: {  // an owner destroyed and replaced by a new one on the same object
          const int i = pick(static_cast<int>(owners.size()));
          if (pick(8) != 0) break;
          GameObject& go = owners[i]->gameObject();
          ownerEnded(owners[i]);
          DestroyImmediate(owners[i]);
          owners[i] = go.AddComponent<Owner>();
          break;
        }
        default:  // a routine that ends everything of its own owner from inside its step
          if (Owner* owner = owners[pick(static_cast<int>(owners.size()))]; owner->gameObject().activeInHierarchy()) {
            const std::size_t index = expected.size();
            expected.push_back({{}, owner, true});
            expected[index].handle =
                owner->StartRoutine(Routine::FromFunction([&, owner, index, first = true]() mutable {
                  if (first) {
                    first = false;
                    return Yield::NextFrame();
                  }
                  owner->StopAllRoutines();
                  ownerEnded(owner);
                  expected[index].running = false;
                  return Yield::Done();
                }));
          }
          break;
      }
    }
    PlayerLoop::StepFrame(1.0 / 60.0);
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(expected[i].handle.IsRunning(), expected[i].running) << "routine " << i << " after frame " << frame;
  }
}

// The waits a routine asks for, drawn once per routine and step so the routine and the model agree.
struct Step {
  int kind;  // 0: seconds, 1: next frame, 2: two frames
  float seconds;
  bool startsAnother;
};
struct Plans {
  std::vector<std::vector<Step>> steps;
  explicit Plans(int count) {
    std::mt19937 random(3);
    const float seconds[] = {0.0f, 0.004f, 0.02f, 0.05f, 0.1f, 0.3f};
    for (int id = 0; id < count; ++id) {
      std::vector<Step> plan(1 + random() % 6);
      for (Step& step : plan) step = {static_cast<int>(random() % 3), seconds[random() % 6], random() % 5 == 0};
      steps.push_back(plan);
    }
  }
};

struct Log {
  std::vector<std::vector<int>> lines;  // {frame, routine, step}
};

// Starts routines from Update (before the routine stage) and LateUpdate (after it) every few frames.
struct Starter : Component {
  std::function<void(int)> start;
  void Update() override {
    if (Time::frameCount() % 7 == 3) start(Time::frameCount());
    times.push_back(Time::timeAsDouble());
  }
  void LateUpdate() override {
    if (Time::frameCount() % 5 == 1) start(Time::frameCount());
  }
  std::vector<double> times{0.0};  // the frame's scaled time, by frame
};

TEST(RoutineScheduler, WaitsResumeAtTheFrameAndInTheOrderOfAWalkOverEveryRoutine) {
  constexpr int kFrames = 300;
  const Plans plans(4000);
  Engine engine;
  auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
  Log actual;
  int nextId = 0;
  std::function<void()> startOne = [&] {
    if (nextId >= static_cast<int>(plans.steps.size())) return;
    const int id = nextId++;
    starter->StartRoutine(Routine::FromFunction([&, id, step = 0]() mutable {
      actual.lines.push_back({Time::frameCount(), id, step});
      if (step == static_cast<int>(plans.steps[id].size())) return Yield::Done();
      const Step& s = plans.steps[id][step++];
      if (s.startsAnother) startOne();
      return s.kind == 0 ? Yield::Seconds(s.seconds) : s.kind == 1 ? Yield::NextFrame() : Yield::Frames(2);
    }));
  };
  starter->start = [&](int) { startOne(); };
  for (int i = 0; i < 20; ++i) startOne();
  std::mt19937 random(9);
  for (int frame = 1; frame <= kFrames; ++frame) {
    Time::SetTimeScale(frame % 50 < 5 ? 0.0f : 1.0f);  // a pause now and then: the sleepers keep sleeping
    PlayerLoop::StepFrame((1 + static_cast<double>(random() % 5)) / 120);
  }
  ASSERT_GT(nextId, 200);

  // The model: every routine visited each frame in start order, resumed once its wait has run out.
  struct Model {
    int id;
    int step = 0;
    int kind = 1;
    double target = 0;
    int resumeFrame = 0;
    int lastFrame = 0;
    bool done = false;
  };
  std::vector<Model> models;
  Log expected;
  int modelNext = 0;
  std::function<void(std::size_t, int)> stepModel;
  auto startModel = [&](int frame) {
    if (modelNext >= static_cast<int>(plans.steps.size())) return;
    models.push_back({modelNext++});
    models.back().lastFrame = frame;
    stepModel(models.size() - 1, frame);
  };
  stepModel = [&](std::size_t index, int frame) {
    const int id = models[index].id;
    const int step = models[index].step;
    expected.lines.push_back({frame, id, step});
    models[index].lastFrame = frame;
    if (step == static_cast<int>(plans.steps[id].size())) {
      models[index].done = true;
      return;
    }
    const Step& s = plans.steps[id][step];
    models[index].step = step + 1;
    if (s.startsAnother) startModel(frame);
    models[index].kind = s.kind;
    models[index].target = starter->times[frame] + static_cast<double>(s.seconds);
    models[index].resumeFrame = frame + (s.kind == 2 ? 2 : 1);
  };
  for (int i = 0; i < 20; ++i) startModel(0);
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (frame % 7 == 3) startModel(frame);
    const std::size_t n = models.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Model& m = models[i];
      if (m.done || m.lastFrame == frame) continue;
      if (m.kind == 0 ? starter->times[frame] >= m.target : frame >= m.resumeFrame) stepModel(i, frame);
    }
    if (frame % 5 == 1) startModel(frame);
  }
  ASSERT_EQ(actual.lines.size(), expected.lines.size());
  for (std::size_t i = 0; i < actual.lines.size(); ++i)
    ASSERT_EQ(actual.lines[i], expected.lines[i]) << "resume " << i << " (frame, routine, step)";
}

}  // namespace
