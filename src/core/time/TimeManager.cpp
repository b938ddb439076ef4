/*
 * Runs waits and lerps on per-group clocks and passes each group's scale on to the animators and
 * particle systems registered with it. Update ticks the groups in creation order; an entry whose
 * Tick returns true has already run its callback and then leaves the list. Records of finished
 * plain waits go to a spare list, from which later waits of the group are served, and a generation
 * number keeps an old handle from touching the new wait. The components at the end tie
 * registration and waits to their own enable, disable and destroy calls.
 */
#include "core/time/TimeManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace qv {

using platform::Animator;
using platform::ParticleSystem;

bool RoutineWaitForSecondsData::Tick(float deltaTime) {
  timer += deltaTime;
  if (timer < duration) return false;
  callback();
  return true;
}

// With duration 2 and steps of 0.5, lerpAction gets 0.25, 0.5, 0.75 and then 1; nothing is sent at
// creation. At scale 0 it is still called each update, with an unchanged value.
bool RoutineLerpData::Tick(float deltaTime) {
  timer += deltaTime;
  // Testing before dividing keeps a zero duration out of the division: it goes straight to 1.
  if (duration > timer) {
    lerpAction(timer / duration);
    return false;
  }
  lerpAction(1.0f);
  callback();
  return true;
}

TimeManagedRoutine::TimeManagedRoutine(std::function<void()> removeAction)
    : removeAction_(std::make_shared<std::function<void()>>(std::move(removeAction))) {}

namespace {
// A wait that ended or was taken out: its record waits for the next wait of the group. Its callback is let go at
// once unless it is still running (the frame's update lets it go after it returns).
void Retire(TimeGroupData& group, std::shared_ptr<RoutineWaitForSecondsData> entry, long holders) {
  // Moving the number on makes every handle to the finished wait stale before the record can be
  // reused.
  ++entry->generation;
  // Exact type on purpose: a lerp record has its own Tick and lerpAction, so it must not be reused
  // as a plain wait.
  if (typeid(*entry) != typeid(RoutineWaitForSecondsData)) return;
  // More owners than the caller accounts for means Update is inside this callback; clearing it now
  // would destroy the captures of a running function.
  if (entry.use_count() <= holders) entry->callback = nullptr;
  group.spareWaits.push_back(std::move(entry));
}
}  // namespace

TimeManagedRoutine::TimeManagedRoutine(std::weak_ptr<TimeGroupData> group,
                                       std::weak_ptr<RoutineWaitForSecondsData> entry)
    : group_(std::move(group)), entry_(std::move(entry)), ofWait_(true) {
  if (auto e = entry_.lock()) generation_ = e->generation;
}

void TimeManagedRoutine::Remove() {
  if (ofWait_) {
    auto group = group_.lock();
    auto entry = entry_.lock();
    // A handle made at generation 0 stops here once its wait has ended and the record is at 1,
    // even if a new wait is using it.
    if (!group || !entry || entry->generation != generation_) return;
    auto it = std::find(group->routineList.begin(), group->routineList.end(), entry);
    if (it == group->routineList.end()) return;
    group->routineList.erase(it);
    Retire(*group, std::move(entry), 1);  // held here only: not running
    return;
  }
  if (!removeAction_) return;
  // Swapped out before it runs, so a second Remove, from a copy or from within the action, finds
  // the replacement.
  auto action = std::move(*removeAction_);
  *removeAction_ = ActionExtensions::EmptyAction;
  if (action) action();
}

void TimeManagedRoutineExtensions::StopRoutine(TimeManagedRoutine& routine) {
  if (!routine.IsEmpty()) routine.Remove();
}

// The returned reference points into the vector and holds until another group is created; the
// record itself stays put on the heap.
const std::shared_ptr<TimeManager::GroupData>& TimeManager::GroupRecord(TimeGroup group) {
  for (auto& [g, data] : groupDictionary_)
    if (g == group) return data;
  groupDictionary_.emplace_back(group, std::make_shared<GroupData>());
  return groupDictionary_.back().second;
}

TimeManager::GroupData& TimeManager::Group(TimeGroup group) { return *GroupRecord(group); }

const TimeManager::GroupData* TimeManager::FindGroup(TimeGroup group) const {
  for (const auto& [g, data] : groupDictionary_)
    if (g == group) return data.get();
  return nullptr;
}

float TimeManager::GetTimeScale(TimeGroup group) const {
  const GroupData* g = FindGroup(group);
  return g ? g->timeScale : 1.0f;
}

void TimeManager::Add(TimeGroup group, Animator* animator) {
  if (group == TimeGroup::UnManaged || !animator) return;
  GroupData& g = Group(group);
  animator->speed = g.timeScale;
  g.animatorList.emplace_back(animator);
}

void TimeManager::Remove(TimeGroup group, Animator* animator) {
  if (group == TimeGroup::UnManaged || !animator) return;
  // Looked up without creating, so removing from an unknown group adds no record.
  GroupData* g = const_cast<GroupData*>(FindGroup(group));
  if (!g) return;
  animator->speed = 1;
  auto it =
      std::find_if(g->animatorList.begin(), g->animatorList.end(), [&](const auto& r) { return r.Get() == animator; });
  if (it != g->animatorList.end()) g->animatorList.erase(it);
}

void TimeManager::Add(TimeGroup group, ParticleSystem* particle) {
  if (group == TimeGroup::UnManaged || !particle) return;
  GroupData& g = Group(group);
  particle->main.simulationSpeed = g.timeScale;
  // One entry per system: a pooled effect registers again at each enable, and only its speed matters.
  bool listed =
      std::any_of(g.particleList.begin(), g.particleList.end(), [&](const auto& r) { return r.Get() == particle; });
  if (!listed) g.particleList.emplace_back(particle);
}

void TimeManager::Remove(TimeGroup group, ParticleSystem* particle) {
  if (group == TimeGroup::UnManaged || !particle) return;
  GroupData* g = const_cast<GroupData*>(FindGroup(group));
  if (!g) return;
  auto it =
      std::find_if(g->particleList.begin(), g->particleList.end(), [&](const auto& r) { return r.Get() == particle; });
  if (it != g->particleList.end()) g->particleList.erase(it);
}

namespace {
// The closure holds weak pointers, so a kept handle does not keep the lerp or its group alive. It
// needs no generation check because lerp records are not reused.
TimeManagedRoutine Append(std::shared_ptr<TimeManager::GroupData> group,
                          std::shared_ptr<RoutineWaitForSecondsData> entry) {
  group->routineList.push_back(entry);
  std::weak_ptr<TimeManager::GroupData> weakGroup = group;
  std::weak_ptr<RoutineWaitForSecondsData> weakEntry = entry;
  return TimeManagedRoutine([weakGroup, weakEntry] {
    auto g = weakGroup.lock();
    auto e = weakEntry.lock();
    if (!g || !e) return;
    auto it = std::find(g->routineList.begin(), g->routineList.end(), e);
    if (it != g->routineList.end()) g->routineList.erase(it);
  });
}
}  // namespace

TimeManagedRoutine TimeManager::CreateWaitForSeconds(TimeGroup group, float duration, std::function<void()> callback) {
  const std::shared_ptr<GroupData>& record = GroupRecord(group);
  // A record no one else holds (no update is running its callback) serves the new wait; old handles of it see
  // its count of waits moved on.
  auto& spares = record->spareWaits;
  for (std::size_t i = spares.size(); i-- > 0;) {
    if (spares[i].use_count() != 1) continue;
    std::shared_ptr<RoutineWaitForSecondsData> entry = std::move(spares[i]);
    // Fills the gap with the last spare, as order does not matter: taking B from A, B, C leaves A,
    // C.
    spares[i] = std::move(spares.back());
    spares.pop_back();
    entry->duration = duration;
    entry->callback = std::move(callback);
    entry->timer = 0;
    record->routineList.push_back(entry);
    return TimeManagedRoutine(record, entry);
  }
  auto entry = std::make_shared<RoutineWaitForSecondsData>(duration, std::move(callback));
  record->routineList.push_back(entry);
  return TimeManagedRoutine(record, entry);
}

TimeManagedRoutine TimeManager::CreateLerp(TimeGroup group, float duration, std::function<void(float)> lerpAction,
                                           std::function<void()> callback) {
  return Append(GroupRecord(group),
                std::make_shared<RoutineLerpData>(duration, std::move(lerpAction), std::move(callback)));
}

// Zero is accepted and freezes the group; negative values are ignored. UnManaged is refused here,
// so its waits stay at scale 1. The stored scale also reaches members added later.
void TimeManager::ChangeTimeScale(float timeScale, TimeGroup group) {
  if (timeScale < 0 || group == TimeGroup::UnManaged) return;
  GroupData& g = Group(group);
  g.timeScale = timeScale;
  for (const auto& a : g.animatorList)
    if (Animator* animator = a.Get()) animator->speed = timeScale;
  for (const auto& p : g.particleList)
    if (ParticleSystem* particle = p.Get()) particle->main.simulationSpeed = timeScale;
}

void TimeManager::ChangeTimeScale(float timeScale, std::span<const TimeGroup> groupArray) {
  if (timeScale < 0) return;
  for (TimeGroup group : groupArray)
    if (group != TimeGroup::UnManaged) ChangeTimeScale(timeScale, group);
}

void TimeManager::Update() {
  const float frameTime = platform::Time::deltaTime();
  // Groups created during this visit are first updated on the next frame.
  const std::size_t groupCount = groupDictionary_.size();
  for (std::size_t gi = 0; gi < groupCount; ++gi) {
    // A callback may create a group and reallocate the dictionary; this copy keeps the record, and
    // the list reference below, valid.
    std::shared_ptr<GroupData> group = groupDictionary_[gi].second;
    // Fixed for the whole visit: a scale changed by a callback reaches this group's entries next
    // frame, but groups further on already use it.
    const float d = group->timeScale * frameTime;
    auto& list = group->routineList;
    std::size_t position = 0;
    // The size is read again each time, so a wait added by a callback is ticked in this same
    // frame.
    while (position < list.size()) {
      // This copy keeps the entry alive if its callback removes it, and its extra count stops
      // CreateWaitForSeconds from reusing the record meanwhile.
      std::shared_ptr<RoutineWaitForSecondsData> entry = list[position];
      const std::uint32_t generation = entry->generation;
      if (!entry->Tick(d)) {
        ++position;
        continue;
      }
      // Searched afresh because the callback may have added or removed entries.
      auto it = std::find(list.begin(), list.end(), entry);
      if (it != list.end()) list.erase(it);
      if (entry->generation == generation) {
        Retire(*group, entry, 2);  // this visit's copy and the spare list
      } else {
        entry->callback = nullptr;  // taken out by its own callback, which has returned now
      }
    }
  }
}

// ---- components --------------------------------------------------------------------------------------------------

void TimeManagedAnimator::OnEnable() {
  animator = GetComponent<Animator>();
  if (TimeManager* manager = TimeManager::Instance()) manager->Add(group, animator);
}

// The group field must be unchanged since OnEnable, or the removal looks in the wrong group.
// Removal also sets the speed back to 1.
void TimeManagedAnimator::OnDisable() {
  if (TimeManager::ExistsInstance()) TimeManager::Instance()->Remove(group, animator);
}

void TimeManagedParticleSystem::OnEnable() {
  particle = GetComponent<ParticleSystem>();
  if (TimeManager* manager = TimeManager::Instance()) manager->Add(group, particle);
}

void TimeManagedParticleSystem::OnDestroy() {
  if (TimeManager::ExistsInstance()) TimeManager::Instance()->Remove(group, particle);
}

// Raises interval to the longest constant lifetime: a starting 1 with lifetimes 0.5 and 2.5 gives
// 2.5. Other curve modes are skipped.
void TimeManagedParticleEventReceiver::Awake() {
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    const auto& lifetime = ps->main.startLifetime;
    if (lifetime.mode == platform::ParticleSystemCurveMode::Constant)
      interval = std::max(interval, lifetime.constant());
  }
}

void TimeManagedParticleEventReceiver::OnEnable() {
  if (TimeManager* manager = TimeManager::Instance())
    routine_ = manager->CreateWaitForSeconds(group, interval, [this] { onEnd_.Invoke(); });
}

// The wait's callback captures this component, so it must not outlive the enabled period. If a
// listener disables the object during OnEnd, the wait is removed from inside its own callback.
void TimeManagedParticleEventReceiver::OnDisable() { TimeManagedRoutineExtensions::StopRoutine(routine_); }

}  // namespace qv
