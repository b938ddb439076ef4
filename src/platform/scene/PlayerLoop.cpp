// The frame loop, the frame clock and the routine scheduler.
#include <algorithm>
#include <bit>
#include <chrono>
#include <iterator>

#include "platform/io/Log.h"
#include "platform/scene/MainThreadQueue.h"
#include "platform/scene/World.h"

namespace qv::platform {

double SystemClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
World& W() { return TheWorld(); }

void EnsureClock() {
  World& w = W();
  if (!w.clock) {
    w.clock = std::make_shared<VirtualClock>();
    w.startNow = w.lastFrameNow = w.clock->Now();
  }
}
}  // namespace

double World::RealNow() const { return clock ? clock->Now() - startNow : 0.0; }

// ---- Time ------------------------------------------------------------------------------------------

namespace Time {
float deltaTime() { return W().inFixedStep ? W().fixedDeltaTime : W().deltaTime; }
float unscaledDeltaTime() { return W().inFixedStep ? W().fixedDeltaTime : W().unscaledDeltaTime; }
float smoothDeltaTime() { return W().smoothDeltaTime; }
float time() { return static_cast<float>(W().inFixedStep ? W().fixedTime : W().time); }
double timeAsDouble() { return W().inFixedStep ? W().fixedTime : W().time; }
float unscaledTime() { return static_cast<float>(W().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(W().RealNow()); }
double realtimeSinceStartupAsDouble() { return W().RealNow(); }
int frameCount() { return W().frameCount; }
float timeScale() { return W().timeScale; }
void SetTimeScale(float scale) {
  if (!(scale >= 0)) {
    Log::Warning("Time scale {} refused: it must not be negative", scale);
    return;
  }
  W().timeScale = scale;
}
float fixedDeltaTime() { return W().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    Log::Warning("Fixed step {} refused: it must be positive", seconds);
    return;
  }
  W().fixedDeltaTime = seconds;
}
float fixedTime() { return static_cast<float>(W().fixedTime); }
bool inFixedTimeStep() { return W().inFixedStep; }
float maximumDeltaTime() { return W().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) W().maximumDeltaTime = seconds;
}
}  // namespace Time

// ---- Routines --------------------------------------------------------------------------------------

namespace {
class FunctionRoutine final : public Routine {
 public:
  explicit FunctionRoutine(std::function<Yield()> step) : step_(std::move(step)) {}
  Yield Step() override { return step_ ? step_() : Yield::Done(); }

 private:
  std::function<Yield()> step_;
};
}  // namespace

std::unique_ptr<Routine> Routine::FromFunction(std::function<Yield()> step) {
  return std::make_unique<FunctionRoutine>(std::move(step));
}

bool RoutineHandle::IsRunning() const { return TheWorld().RoutineRunning(*this); }
void RoutineHandle::Stop() const { TheWorld().StopRoutine(*this); }

bool World::OwnerOk(const Component* owner) const {
  return owner && owner->IsAlive() && !owner->IsDestroying() && owner->gameObject().activeInHierarchy();
}

RoutineHandle World::StartRoutine(Component* owner, std::unique_ptr<Routine> routine) {
  if (!routine) return {};
  if (!OwnerOk(owner)) {
    Log::Warning("Routine not started: '{}' is inactive or destroyed",
                 owner && owner->IsAlive() ? owner->gameObject().name() : std::string("(destroyed)"));
    return {};
  }
  EnsureClock();
  std::uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(routines.size());
    routines.emplace_back();
  }
  RoutineEntry& e = routines[slot];
  e.routine = std::move(routine);
  e.owner = owner;
  e.active = true;
  e.running = false;
  e.lastStepFrame = frameCount;
  e.serial = ++nextRoutineSerial;
  e.sleeping = false;
  e.inOrder = true;
  ++owner->routineCount_;
  e.prevOwned = kNoSlot;
  e.nextOwned = owner->firstRoutine_;
  if (e.nextOwned != kNoSlot) routines[e.nextOwned].prevOwned = slot;
  owner->firstRoutine_ = slot;
  order.push_back({slot, e.generation, e.serial});
  RoutineHandle handle = MakeHandle(slot, e.generation);
  Resume(slot);
  return handle;
}

void World::Resume(std::uint32_t slot) {
  Routine* r = routines[slot].routine.get();
  routines[slot].running = true;
  Yield y = r->Step();
  RoutineEntry& e = routines[slot];
  e.running = false;
  if (!e.active) {  // stopped while it ran
    e.routine.reset();
    freeSlots.push_back(slot);
    return;
  }
  ApplyYield(slot, std::move(y));
}

void World::ApplyYield(std::uint32_t slot, Yield&& y) {
  RoutineEntry& e = routines[slot];
  if (y.kind == Yield::Kind::Done) {
    EndRoutine(slot);
    return;
  }
  e.lastStepFrame = frameCount;
  e.sleeping = false;
  switch (y.kind) {
    case Yield::Kind::Frames:
    case Yield::Kind::NextFrame:
      e.resumeFrame = frameCount + std::max(1, y.count);
      break;
    case Yield::Kind::Seconds:
      e.target = time + static_cast<double>(y.seconds);
      Sleep(slot);
      break;
    case Yield::Kind::RealtimeSeconds:
      e.target = RealNow() + static_cast<double>(y.seconds);
      break;
    case Yield::Kind::FixedSteps:
      e.fixedMark = fixedStepCount;
      break;
    default:
      break;
  }
  e.wait = std::move(y);
}

void World::EndRoutine(std::uint32_t slot) {
  RoutineEntry& e = routines[slot];
  if (!e.active) return;
  e.active = false;
  ++e.generation;
  e.wait = Yield::Done();
  if (e.owner) {
    --e.owner->routineCount_;
    if (e.prevOwned != kNoSlot)
      routines[e.prevOwned].nextOwned = e.nextOwned;
    else
      e.owner->firstRoutine_ = e.nextOwned;
    if (e.nextOwned != kNoSlot) routines[e.nextOwned].prevOwned = e.prevOwned;
    e.prevOwned = e.nextOwned = kNoSlot;
  }
  e.owner = nullptr;
  if (!e.running) {
    e.routine.reset();
    freeSlots.push_back(slot);
  } else if (e.routine) {
    e.routine->stopped_ = true;
  }
}

bool World::RoutineRunning(RoutineHandle h) const {
  if (h.empty()) return false;
  std::uint32_t slot = Slot(h);
  return slot < routines.size() && routines[slot].active && routines[slot].generation == Generation(h);
}

void World::StopRoutine(RoutineHandle h) {
  if (RoutineRunning(h)) EndRoutine(Slot(h));
}

void World::StopAllOwnedBy(Component* owner) {
  // They end lowest slot first (the order the freed slots are taken again in), found through the owner's links;
  // an owner of very many goes through every slot once instead.
  constexpr int kLinkedWalkUpTo = 32;
  if (!owner || owner->routineCount_ == 0) return;
  if (owner->routineCount_ > kLinkedWalkUpTo) {
    for (std::uint32_t slot = 0; slot < routines.size() && owner->routineCount_ > 0; ++slot)
      if (routines[slot].active && routines[slot].owner == owner) EndRoutine(slot);
    return;
  }
  while (owner->firstRoutine_ != kNoSlot) {
    std::uint32_t lowest = owner->firstRoutine_;
    for (std::uint32_t s = routines[lowest].nextOwned; s != kNoSlot; s = routines[s].nextOwned)
      lowest = std::min(lowest, s);
    EndRoutine(lowest);
  }
}

namespace {
bool WakesLater(const World::Sleeper& a, const World::Sleeper& b) { return a.target > b.target; }
bool StartedEarlier(const World::Sleeper& a, const World::Sleeper& b) { return a.serial < b.serial; }
}  // namespace

void World::Sleep(std::uint32_t slot) {
  RoutineEntry& e = routines[slot];
  e.sleeping = true;
  // Entries of sleepers stopped early are dropped once they outnumber the routines.
  if (sleepers.size() >= 64 && sleepers.size() >= 2 * routines.size()) {
    std::erase_if(sleepers, [&](const Sleeper& s) {
      const RoutineEntry& r = routines[s.slot];
      return !r.active || r.generation != s.generation || !r.sleeping;
    });
    std::make_heap(sleepers.begin(), sleepers.end(), WakesLater);
  }
  sleepers.push_back({e.target, e.serial, slot, e.generation});
  std::push_heap(sleepers.begin(), sleepers.end(), WakesLater);
}

// The routines whose wait has run out resume in the order they were started, each checked when its turn comes (an
// earlier one may have ended or stopped it). The ones sleeping on scaled time are met only once their time has
// come: it stands still during the walk.
void World::StepFrameRoutines() {
  dueSleepers.clear();
  while (!sleepers.empty() && sleepers.front().target <= time) {
    std::pop_heap(sleepers.begin(), sleepers.end(), WakesLater);
    dueSleepers.push_back(sleepers.back());
    sleepers.pop_back();
  }
  std::sort(dueSleepers.begin(), dueSleepers.end(), StartedEarlier);
  wokenRefs.clear();
  const std::size_t n = order.size();
  std::size_t i = 0;
  for (const Sleeper& due : dueSleepers) {
    for (; i < n && order[i].serial <= due.serial; ++i) StepFrameRoutine(order[i]);
    StepSleeper(due);
  }
  for (; i < n; ++i) StepFrameRoutine(order[i]);
  // Drop the ended and sleeping ones, keeping start order, and take in the woken ones (no allocation).
  order.erase(std::remove_if(order.begin(), order.end(),
                             [&](const RoutineRef& r) {
                               RoutineEntry& e = routines[r.slot];
                               if (!e.active || e.generation != r.generation) return true;
                               if (!e.sleeping) return false;
                               e.inOrder = false;
                               return true;
                             }),
              order.end());
  if (!wokenRefs.empty()) {
    mergedOrder.clear();
    std::merge(order.begin(), order.end(), wokenRefs.begin(), wokenRefs.end(), std::back_inserter(mergedOrder),
               [](const RoutineRef& a, const RoutineRef& b) { return a.serial < b.serial; });
    std::swap(order, mergedOrder);
  }
}

void World::StepFrameRoutine(const RoutineRef& ref) {
  RoutineEntry& e = routines[ref.slot];
  if (!e.active || e.generation != ref.generation || e.sleeping) return;
  if (!OwnerOk(e.owner)) {
    EndRoutine(ref.slot);
    return;
  }
  if (e.lastStepFrame == frameCount) return;
  bool ready = false;
  switch (e.wait.kind) {
    case Yield::Kind::NextFrame:
    case Yield::Kind::Frames:
      ready = frameCount >= e.resumeFrame;
      break;
    case Yield::Kind::RealtimeSeconds:
      ready = RealNow() >= e.target;
      break;
    case Yield::Kind::Until:
      ready = e.wait.operation.IsValid() ? e.wait.operation.isDone() : !RoutineRunning(e.wait.routine);
      break;
    default:
      break;
  }
  if (ready) Resume(ref.slot);
}

void World::StepSleeper(const Sleeper& sleeper) {
  RoutineEntry& e = routines[sleeper.slot];
  if (!e.active || e.generation != sleeper.generation || !e.sleeping) return;
  if (!OwnerOk(e.owner)) {
    EndRoutine(sleeper.slot);
    return;
  }
  if (e.lastStepFrame == frameCount) {  // fell asleep this frame: its wait ends on the next at the earliest
    sleepers.push_back(sleeper);
    std::push_heap(sleepers.begin(), sleepers.end(), WakesLater);
    return;
  }
  Resume(sleeper.slot);
  RoutineEntry& after = routines[sleeper.slot];
  if (after.active && after.generation == sleeper.generation && !after.sleeping && !after.inOrder) {
    after.inOrder = true;
    wokenRefs.push_back({sleeper.slot, sleeper.generation, sleeper.serial});
  }
}

void World::StepFixedRoutines() {
  std::size_t n = order.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineRef ref = order[i];
    RoutineEntry& e = routines[ref.slot];
    if (!e.active || e.generation != ref.generation || e.wait.kind != Yield::Kind::FixedSteps) continue;
    if (!OwnerOk(e.owner)) {
      EndRoutine(ref.slot);
      continue;
    }
    if (e.fixedMark >= fixedStepCount) continue;  // started during this step
    if (--e.wait.count > 0) continue;
    Resume(ref.slot);
  }
}

// ---- The loop --------------------------------------------------------------------------------------

namespace {
void RunHook(PlayerLoop::Stage stage) {
  auto& hook = W().hooks[static_cast<std::size_t>(stage)];
  if (hook) hook();
}

// Starts the awoken components that take part in the frame, in creation order. As a scan of every component in
// creation order would: one awoken during another's Start runs in the same pass when it comes later in that
// order and existed when the pass began; others wait for the next pass. One that cannot start yet is parked off
// the list, and comes back when it can (World::NoteTakesPart), in time for its turn in a pass under way.
void RunStarts() {
  World& w = W();
  if (w.startList.empty()) return;
  const int limit = static_cast<int>(w.updateList.size());
  // A min-heap on creation order (the place taken when queued: a component destroyed meanwhile loses its place).
  using Entry = std::pair<int, Component*>;
  auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  auto& queue = w.startQueue;
  auto& kept = w.startKept;
  queue.clear();
  kept.clear();
  int cursor = -1;
  auto take = [&] {
    for (Component* c : w.startList) {
      if (!c) continue;
      if (World::UpdateIndex(c) > cursor && World::UpdateIndex(c) < limit) {
        queue.emplace_back(World::UpdateIndex(c), c);
        std::push_heap(queue.begin(), queue.end(), later);
      } else {
        kept.push_back(c);
      }
    }
    w.startList.clear();
  };
  take();
  while (!queue.empty()) {
    std::pop_heap(queue.begin(), queue.end(), later);
    auto [index, c] = queue.back();
    queue.pop_back();
    if (!c->IsAlive() || World::Started(c)) continue;
    if (!World::TakesPart(c)) {
      World::StartParked(c) = true;
      continue;
    }
    cursor = index;
    World::Started(c) = true;
    w.SetCallBits(c, true);
    c->Start();
    if (!w.startList.empty()) take();
  }
  // Waiting ones go back, before any awoken since, so creation order is kept for the next pass.
  std::erase_if(kept, [](Component* c) { return !c->IsAlive() || World::Started(c); });
  kept.insert(kept.end(), w.startList.begin(), w.startList.end());
  std::swap(kept, w.startList);
  std::erase(w.startList, nullptr);
  kept.clear();
}

// The started components of one call list that take part in the frame (those added meanwhile wait). The walk
// goes from one set bit to the next, reading each word afresh: a call may switch components ahead of it.
void ForEachStarted(std::size_t list, void (Component::*call)()) {
  World& w = W();
  const auto& components = w.callLists[list];
  const auto& bits = w.callBits[list];
  const std::size_t n = components.size();
  std::size_t i = 0;
  while (i < n) {
    const std::uint64_t ahead = bits[i / 64] & (~std::uint64_t{0} << (i % 64));
    if (!ahead) {
      i = (i / 64 + 1) * 64;
      continue;
    }
    i = i / 64 * 64 + static_cast<std::size_t>(std::countr_zero(ahead));
    if (i >= n) break;
    (components[i]->*call)();
    ++i;
  }
}
}  // namespace

namespace PlayerLoop {

void SetStageHook(Stage stage, std::function<void()> hook) {
  W().hooks[static_cast<std::size_t>(stage)] = std::move(hook);
}

void RunFrame() {
  World& w = W();
  EnsureClock();
  // 1. Frame clock.
  double now = w.clock->Now();
  double real = std::max(0.0, now - w.lastFrameNow);
  w.lastFrameNow = now;
  double capped = std::min(real, static_cast<double>(w.maximumDeltaTime));
  ++w.frameCount;
  w.unscaledDeltaTime = static_cast<float>(real);
  w.unscaledTime += real;
  w.deltaTime = static_cast<float>(capped) * w.timeScale;
  w.time += static_cast<double>(w.deltaTime);
  w.smoothDeltaTime = w.frameCount == 1 ? w.deltaTime : w.smoothDeltaTime + (w.deltaTime - w.smoothDeltaTime) * 0.2f;

  // 2. Scene loads and unloads.
  w.ProcessSceneOps();
  // Work posted to the main loop from other threads.
  MainThreadQueue::Drain();
  // 3. Input.
  RunHook(Stage::Input);
  // 4. Fixed steps.
  RunStarts();
  w.fixedAccumulator += static_cast<double>(w.deltaTime);
  const double step = w.fixedDeltaTime;
  while (w.fixedAccumulator + 1e-9 >= step) {
    w.fixedAccumulator -= step;
    w.fixedTime += step;
    ++w.fixedStepCount;
    w.inFixedStep = true;
    ForEachStarted(0, &Component::FixedUpdate);
    RunHook(Stage::FixedStep);
    w.StepFixedRoutines();
    w.inFixedStep = false;
  }
  // 5. Updates.
  RunStarts();
  ForEachStarted(1, &Component::Update);
  // 6. Routines.
  w.StepFrameRoutines();
  // 7. Late updates.
  ForEachStarted(2, &Component::LateUpdate);
  // 8. Animators, audio, render.
  RunHook(Stage::Animators);
  RunHook(Stage::Audio);
  RunHook(Stage::Render);
  // 9. Deferred destroys.
  w.FlushDestroys();
}

VirtualClock& UseVirtualClock() {
  World& w = W();
  if (auto* v = dynamic_cast<VirtualClock*>(w.clock.get())) return *v;
  auto clock = std::make_shared<VirtualClock>();
  VirtualClock& ref = *clock;
  double real = w.clock ? w.RealNow() : 0.0;
  double sinceFrame = w.clock ? w.clock->Now() - w.lastFrameNow : 0.0;
  clock->Set(real);
  w.clock = clock;
  w.startNow = 0;
  w.lastFrameNow = real - sinceFrame;
  return ref;
}

void StepFrame(double seconds) {
  UseVirtualClock().Advance(seconds);
  RunFrame();
}

void StepFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) StepFrame(seconds);
}

void SetClock(std::shared_ptr<Clock> clock) {
  World& w = W();
  w.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
  w.startNow = w.lastFrameNow = w.clock->Now();
}

Clock& CurrentClock() {
  EnsureClock();
  return *W().clock;
}

void SendApplicationPause(bool paused) {
  World& w = W();
  for (std::size_t i = 0; i < w.updateList.size(); ++i) {
    Component* c = w.updateList[i];
    if (c && c->IsAlive() && c->gameObject().activeInHierarchy()) c->OnApplicationPause(paused);
  }
}

void SendApplicationFocus(bool focused) {
  World& w = W();
  for (std::size_t i = 0; i < w.updateList.size(); ++i) {
    Component* c = w.updateList[i];
    if (c && c->IsAlive() && c->gameObject().activeInHierarchy()) c->OnApplicationFocus(focused);
  }
}

}  // namespace PlayerLoop

}  // namespace qv::platform
