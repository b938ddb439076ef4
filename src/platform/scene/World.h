#pragma once
// Internal: the world of an engine, shared by its object, scene, time and routine parts.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace qv::platform {

inline constexpr int kAssetSceneHandle = -1;

struct World {
  // Objects.
  std::vector<std::unique_ptr<GameObject>> objects;  // everything not yet dead
  std::vector<std::unique_ptr<Object>> graveyard;    // dead, freed at the end of the frame
  std::vector<Component*> updateList;                // every component, creation order, null where one died
  bool updateListHoles = false;
  std::uint64_t attachedCount = 0;  // components ever put on the update list (KeptObjectsOfType.h)
  // The components whose type has its own FixedUpdate, Update or LateUpdate, each in creation order (null where
  // one died): the frame visits only these.
  std::array<std::vector<Component*>, 3> callLists;
  // A bit per place of each call list, set exactly where the component there is started and takes part
  // (TakesPart): the walks go from one set bit to the next. Set whenever that comes to hold, and cleared when it
  // ends (disabled, deactivated, marked for destruction).
  std::array<std::vector<std::uint64_t>, 3> callBits;
  // Awoken and not yet started (null where one died); the start pass runs them in creation order. One that cannot
  // start yet (disabled, its object inactive) is parked off the list until it can.
  std::vector<Component*> startList;
  std::vector<std::pair<int, Component*>> startQueue;  // the start pass's own buffers
  std::vector<Component*> startKept;
  std::vector<Object*> pendingDestroy;
  int awakeSuspend = 0;
  std::vector<Component*> pendingAwake;
  std::uint64_t nextId = 1;
  // Lists of objects kept for reuse by the activation and destruction walks (which may nest through callbacks).
  std::vector<std::vector<GameObject*>> spareObjectLists;

  // Scenes.
  struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<GameObject*> roots;
    bool loaded = false;
    bool persistent = false;
  };
  struct SceneOp {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
    std::shared_ptr<AsyncOperation::State> state;
  };
  std::vector<std::unique_ptr<SceneData>> scenes;  // load order; the persistent scene too
  std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
  std::vector<SceneOp> sceneOps;
  int nextSceneHandle = 1;
  int activeScene = 0;
  int buildingScene = 0;
  int persistentScene = 0;

  // Time.
  std::shared_ptr<Clock> clock;
  double startNow = 0, lastFrameNow = 0;
  double time = 0, unscaledTime = 0, fixedTime = 0, fixedAccumulator = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
  int frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;

  // Routines.
  static constexpr std::uint32_t kNoSlot = ~0u;
  struct RoutineEntry {
    std::unique_ptr<Routine> routine;
    Component* owner = nullptr;
    Yield wait;
    double target = 0;
    std::uint64_t fixedMark = 0;
    std::uint32_t generation = 1;
    // The owner's other running routines, so stopping an owner's routines visits only those.
    std::uint32_t prevOwned = kNoSlot;
    std::uint32_t nextOwned = kNoSlot;
    std::uint64_t serial = 0;  // rises with the start order
    int lastStepFrame = 0;
    int resumeFrame = 0;
    bool active = false;
    bool running = false;
    bool sleeping = false;  // waiting on scaled time: on the wake list, not visited by the frame's walk
    bool inOrder = false;   // on the walk's list
  };
  struct RoutineRef {
    std::uint32_t slot;
    std::uint32_t generation;
    std::uint64_t serial;
  };
  struct Sleeper {
    double target;
    std::uint64_t serial;
    std::uint32_t slot;
    std::uint32_t generation;
  };
  std::vector<RoutineEntry> routines;
  std::vector<std::uint32_t> freeSlots;
  std::vector<RoutineRef> order;  // start order, but for the sleeping ones
  std::uint64_t nextRoutineSerial = 0;
  // The sleeping ones, a heap on the time they wake at (entries of ended ones are dropped when met), and the frame
  // walk's own buffers.
  std::vector<Sleeper> sleepers;
  std::vector<Sleeper> dueSleepers;
  std::vector<RoutineRef> wokenRefs;
  std::vector<RoutineRef> mergedOrder;

  std::array<std::function<void()>, 5> hooks;

  // Objects (Engine.cpp).
  GameObject* NewObject(std::string name, Transform* parent);
  int TargetSceneHandle();
  SceneData* FindScene(int handle);
  void SetSubtreeScene(GameObject* go, int handle);
  void DetachFromParentOrScene(GameObject* go);
  bool ComputeActive(const GameObject* go) const;
  void RefreshActive(GameObject* go);
  void AwakeAndEnable(Component* c);
  void ResumeAwake();
  void MarkDestroying(Object* o);
  void DestroyNow(Object* o);
  void FlushDestroys();
  void CompactUpdateList();
  void Unlist(Component* c);
  // After a change of what TakesPart reads: the component's bits follow it, and a parked one goes back to the
  // start list once it can start.
  void NoteTakesPart(Component* c);
  void SetCallBits(Component* c, bool on);
  // Alive, not being destroyed, enabled and on an object active in the hierarchy.
  static bool TakesPart(const Component* c) {
    return c->IsAlive() && !c->IsDestroying() && c->enabled_ && c->gameObject_->activeInHierarchy_;
  }
  void ProcessSceneOps();
  void UnloadSceneNow(int handle);
  GameObject* CloneTree(const GameObject* source, Transform* parent);

  // Routines (PlayerLoop.cpp).
  RoutineHandle StartRoutine(Component* owner, std::unique_ptr<Routine> routine);
  void ApplyYield(std::uint32_t slot, Yield&& y);
  void Resume(std::uint32_t slot);
  void EndRoutine(std::uint32_t slot);
  void StopAllOwnedBy(Component* owner);
  bool RoutineRunning(RoutineHandle h) const;
  void StopRoutine(RoutineHandle h);
  void StepFrameRoutines();
  void StepFrameRoutine(const RoutineRef& ref);
  void StepSleeper(const Sleeper& sleeper);
  void Sleep(std::uint32_t slot);
  void StepFixedRoutines();
  bool OwnerOk(const Component* owner) const;
  double RealNow() const;
  static std::uint32_t Slot(RoutineHandle h) { return h.slot_ - 1; }
  static std::uint32_t Generation(RoutineHandle h) { return h.generation_; }
  static RoutineHandle MakeHandle(std::uint32_t slot, std::uint32_t generation) { return {slot + 1, generation}; }

  // Component bookkeeping exposed to the other files.
  static bool& Destroying(Object* o) { return o->destroying_; }
  static bool& Started(Component* c) { return c->started_; }
  static bool& StartParked(Component* c) { return c->startParked_; }
  static bool& ActiveInHierarchy(GameObject* go) { return go->activeInHierarchy_; }
  static bool Awoken(const Component* c) { return c->awoken_; }
  static int UpdateIndex(const Component* c) { return c->updateIndex_; }
  static const std::shared_ptr<detail::LifeBlock>& Life(const Object* o) { return o->life_; }
  // Ends the object's life for its own test and for every Ref to it.
  static void Kill(Object* o) {
    o->alive_ = false;
    o->life_->alive = false;
  }
};

// The current engine's world.
inline World& TheWorld() { return Engine::Current().world(); }

}  // namespace qv::platform
