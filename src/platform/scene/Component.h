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

#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace qv::platform {

class GameObject;
class Transform;
class Collider2D;   // defined by the physics layer
class Collision2D;  // defined by the physics layer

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

 private:
  friend struct World;
  friend class GameObject;
  using Cloner = Component* (*)(const Component& source, GameObject& target);

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool isTransform_ = false;
  int routineCount_ = 0;
  int updateIndex_ = -1;  // place in the frame's update list
};

}  // namespace qv::platform
