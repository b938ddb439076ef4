#pragma once
// Time groups: each named group has its own time scale. Animators and particle systems registered with a group
// follow its scale, and the waits and lerps created in a group run on group time (the scaled frame time times
// the group's scale). A hit stop freezes the hero's and the enemies' groups while the interface runs on.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/scene/Ref.h"

namespace qv {

enum class TimeGroup { UnManaged = 0, PlayerPosition = 1, Enemy = 2, EnemyPosition = 3, CutterBullet = 4 };

// A running wait in a group.
class RoutineWaitForSecondsData {
 public:
  RoutineWaitForSecondsData(float duration, std::function<void()> callback)
      : duration(duration), callback(std::move(callback)) {}
  virtual ~RoutineWaitForSecondsData() = default;
  // Advances by deltaTime; true when finished (its callback has run).
  virtual bool Tick(float deltaTime);

  float duration;
  std::function<void()> callback;
  float timer = 0;
  std::uint32_t generation = 0;  // counts the waits this record has served (records of finished waits are reused)
};

// A running lerp: progress timer ÷ duration each update, then 1 and the callback.
class RoutineLerpData : public RoutineWaitForSecondsData {
 public:
  RoutineLerpData(float duration, std::function<void(float)> lerpAction, std::function<void()> callback)
      : RoutineWaitForSecondsData(duration, std::move(callback)), lerpAction(std::move(lerpAction)) {}
  bool Tick(float deltaTime) override;

  std::function<void(float)> lerpAction;
};

// One time group's scale, members and running entries.
struct TimeGroupData {
  float timeScale = 1;
  std::vector<platform::Ref<platform::Animator>> animatorList;
  std::vector<platform::Ref<platform::ParticleSystem>> particleList;
  std::vector<std::shared_ptr<RoutineWaitForSecondsData>> routineList;
  // Records of finished plain waits, for the next waits of the group.
  std::vector<std::shared_ptr<RoutineWaitForSecondsData>> spareWaits;
};

// The handle of a running entry. Copies share one remove action; a default handle is empty.
class TimeManagedRoutine {
 public:
  TimeManagedRoutine() = default;
  explicit TimeManagedRoutine(std::function<void()> removeAction);
  // The wait the record serves now, in its group (made without allocating).
  TimeManagedRoutine(std::weak_ptr<TimeGroupData> group, std::weak_ptr<RoutineWaitForSecondsData> entry);
  // Takes the entry out of its group; later calls do nothing.
  void Remove();
  bool IsEmpty() const { return !removeAction_ && !ofWait_; }

 private:
  std::shared_ptr<std::function<void()>> removeAction_;
  std::weak_ptr<TimeGroupData> group_;
  std::weak_ptr<RoutineWaitForSecondsData> entry_;  // a handle of one wait: the record and the wait it serves
  std::uint32_t generation_ = 0;
  bool ofWait_ = false;
};

struct TimeManagedRoutineExtensions {
  // Remove() for a handle that is not empty; nothing for an empty one.
  static void StopRoutine(TimeManagedRoutine& routine);
};

class TimeManager final : public SceneSingleton<TimeManager> {
 public:
  using GroupData = TimeGroupData;

  void Add(TimeGroup group, platform::Animator* animator);
  void Remove(TimeGroup group, platform::Animator* animator);
  void Add(TimeGroup group, platform::ParticleSystem* particle);
  void Remove(TimeGroup group, platform::ParticleSystem* particle);
  TimeManagedRoutine CreateWaitForSeconds(TimeGroup group, float duration, std::function<void()> callback);
  TimeManagedRoutine CreateLerp(TimeGroup group, float duration, std::function<void(float)> lerpAction,
                                std::function<void()> callback);
  void ChangeTimeScale(float timeScale, TimeGroup group);
  void ChangeTimeScale(float timeScale, std::span<const TimeGroup> groupArray);
  void ChangeTimeScale(float timeScale, std::initializer_list<TimeGroup> groupArray) {
    ChangeTimeScale(timeScale, std::span<const TimeGroup>(groupArray.begin(), groupArray.size()));
  }

  // The group's record, or null when the group has not been named yet.
  const GroupData* FindGroup(TimeGroup group) const;
  // The group's scale (1 for a group not created yet).
  float GetTimeScale(TimeGroup group) const;

  void Update() override;

 private:
  // The group's record, created when missing.
  GroupData& Group(TimeGroup group);
  const std::shared_ptr<GroupData>& GroupRecord(TimeGroup group);

  // groupDictionary, in the order the groups were created.
  std::vector<std::pair<TimeGroup, std::shared_ptr<GroupData>>> groupDictionary_;
};

// Puts the object's animator in a group while the component is enabled.
class TimeManagedAnimator final : public platform::Component {
 public:
  TimeGroup group = TimeGroup::UnManaged;
  platform::Animator* animator = nullptr;

  void OnEnable() override;
  void OnDisable() override;
};

// Puts the object's particle system in a group from its first enable until it is destroyed.
class TimeManagedParticleSystem final : public platform::Component {
 public:
  TimeGroup group = TimeGroup::UnManaged;
  platform::ParticleSystem* particle = nullptr;

  void OnEnable() override;
  void OnDestroy() override;
};

// Raises OnEnd once the effect's longest constant particle lifetime has passed in group time since the object
// was enabled.
class TimeManagedParticleEventReceiver final : public platform::Component {
 public:
  class Event {
   public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const {
      auto copy = listeners_;
      for (auto& l : copy) l();
    }

   private:
    std::vector<std::function<void()>> listeners_;
  };

  TimeGroup group = TimeGroup::UnManaged;
  float interval = 0;  // seconds; the scene may give a starting value

  Event& OnEnd() { return onEnd_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Event onEnd_;
  TimeManagedRoutine routine_;
};

}  // namespace qv
