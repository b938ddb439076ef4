#pragma once
// Components: the behaviour attached to a scene object, with the engine's callbacks.
//
// Callback order for one component:
//   Awake          when the component is added to an active object (for a scene being loaded or a
//                  template being instantiated: after the whole content exists), or when its object
//                  first becomes active in the hierarchy
//   OnEnable       after Awake, and whenever it becomes enabled and active in the hierarchy again
//   Start          once, before its first FixedUpdate or Update
//   FixedUpdate    each fixed step; the physics stage follows it (trigger and collision callbacks)
//   Update         each frame
//   LateUpdate     each frame, after the routine steps
//   OnDisable      when disabled or its object leaves the active hierarchy, and before OnDestroy
//   OnDestroy      when destroyed (at the end of the frame, or at once for DestroyImmediate)
// Components are visited in the order they were created within every stage.

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace qv::platform {

class GameObject;
class Transform;
class Collider2D;   // defined by the physics layer
class Collision2D;  // defined by the physics layer

namespace detail {
// Which of the per-step callbacks a component type has its own version of: the frame loop visits only those.
enum FrameCalls : std::uint8_t { kCallsFixedUpdate = 1, kCallsUpdate = 2, kCallsLateUpdate = 4, kCallsAll = 7 };
}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // Whether the component takes part in the frame (the callbacks above). Changing it runs
  // OnEnable / OnDisable when the object is active in the hierarchy.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // First live component of type T on this component's object, or null.
  template <class T>
  T* GetComponent() const;

  // Runs the routine's first step now and keeps it running on the frame loop. Refused (empty handle,
  // warning) when this component's object is not active in the hierarchy or it is being destroyed.
  RoutineHandle StartRoutine(std::unique_ptr<Routine> routine);
  void StopRoutine(const RoutineHandle& handle) const { handle.Stop(); }
  void StopAllRoutines();

  // Engine callbacks (public so the engine's other parts, e.g. physics, can deliver them).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The component's scene is about to be unloaded: told to the active components of that scene while every
  // object of it still exists, before any of them is disabled or destroyed (a last save reads them all).
  virtual void OnSceneUnloading() {}

 protected:
  Component() = default;
  Component(const Component& other);
  // A change of this component that its object's subtree serial counts (Transform::subtreeSerial); nothing before
  // the component is on an object.
  void MarkSubtreeChanged() const;

 private:
  friend struct World;
  friend class GameObject;
  template <class T>
  friend T* ComponentCast(Component* component);
  template <class T>
  friend T* detail::FirstComponentCast(Component* component);
  using Cloner = Component* (*)(const Component& source, GameObject& target);

  // The components of this component's object, the transform first (what GetComponent looks through).
  std::span<const std::unique_ptr<Component>> SiblingComponents() const;

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startParked_ = false;   // awoken, not started, and off the start list while it cannot start
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool isTransform_ = false;
  int routineCount_ = 0;
  int updateIndex_ = -1;             // place in the list of every component
  int callIndex_[3] = {-1, -1, -1};  // places in the fixed-step, frame and late lists
  std::uint8_t calls_ = detail::kCallsAll;
  detail::CastTable* castTable_ = nullptr;  // of this component's type, found on its first lookup
  // The slot of one of its running routines (the others are linked from there), none when it runs none.
  std::uint32_t firstRoutine_ = ~0u;
};

namespace detail {
// The callbacks T has its own version of (declared by T or by a base between it and Component). A callback
// declared where it cannot be named from here counts as its own.
template <class T>
constexpr std::uint8_t FrameCallsOf() {
  std::uint8_t calls = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) calls |= kCallsFixedUpdate;
  } else {
    calls |= kCallsFixedUpdate;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) calls |= kCallsUpdate;
  } else {
    calls |= kCallsUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) calls |= kCallsLateUpdate;
  } else {
    calls |= kCallsLateUpdate;
  }
  return calls;
}
}  // namespace detail

namespace detail {
// The lookups that are not yet in the table (the first of T on a component of this type) or cannot be: the
// dynamic_cast, remembered. Kept out of line so that the lookup itself stays small enough to be inlined.
template <class T>
[[gnu::noinline]] T* FirstComponentCast(Component* component) {
  using Table = CastTable;
  auto& typeSlot = CastSlotOf<std::remove_cv_t<T>>::slot;
  int slot = typeSlot.load(std::memory_order_relaxed);
  if (slot == 0) slot = AssignCastSlot(typeSlot);
  if (slot < 0) return dynamic_cast<T*>(component);
  Table* table = component->castTable_;
  if (!table) table = component->castTable_ = &CastTableOf(typeid(*component));
  std::int32_t shift = table->shift[slot].load(std::memory_order_relaxed);
  if (shift != Table::kUnknown)
    return shift == Table::kNotThisType ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + shift);
  T* cast = dynamic_cast<T*>(component);
  shift =
      cast ? static_cast<std::int32_t>(reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component))
           : Table::kNotThisType;
  table->shift[slot].store(shift, std::memory_order_relaxed);
  return cast;
}
}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    // The slot's own entry, or entry 0 (always unknown) before the type's first lookup.
    using Table = detail::CastTable;
    if (const Table* table = component->castTable_) {
      const int slot = detail::CastSlotOf<std::remove_cv_t<T>>::slot.load(std::memory_order_relaxed);
      const std::int32_t shift = table->shift[slot].load(std::memory_order_relaxed);
      if (shift == Table::kNotThisType) return nullptr;
      if (shift != Table::kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + shift);
    }
    return detail::FirstComponentCast<T>(component);
  }
}

namespace detail {
// The first live component of type T in `components`, or null.
template <class T>
T* FirstLiveComponent(std::span<const std::unique_ptr<Component>> components) {
  for (const auto& c : components)
    if (c->IsAlive())
      if (auto* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}
}  // namespace detail

template <class T>
T* Component::GetComponent() const {
  return detail::FirstLiveComponent<T>(SiblingComponents());
}

}  // namespace qv::platform
