// Scene objects, components, their callbacks, destruction and scenes.
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>

#include "platform/io/Log.h"
#include "platform/scene/KeptList.h"
#include "platform/scene/KeptObjectsOfType.h"
#include "platform/scene/MainThreadQueue.h"
#include "platform/scene/World.h"

namespace qv::platform {

// ---- Engine ----------------------------------------------------------------------------------------

namespace {
// Head of a chain of live engines linked through previous_; the newest is the current one.
Engine*& Innermost() {
  static Engine* innermost = nullptr;
  return innermost;
}
}  // namespace

Engine::Engine() : world_(std::make_unique<World>()), previous_(Innermost()) { Innermost() = this; }

Engine::~Engine() {
  Engine* innermost = Innermost();
  Innermost() = this;  // the callbacks of the teardown reach this engine
  TearDown();
  if (innermost == this) {
    Innermost() = previous_;
    return;
  }
  // Destroyed out of order: the engines made after it now follow the one before it.
  Innermost() = innermost;
  for (Engine* e = innermost; e; e = e->previous_)
    if (e->previous_ == this) {
      // With engines A, B and C made in that order, destroying B links C to A, and C stays
      // current.
      e->previous_ = previous_;
      break;
    }
}

Engine& Engine::Current() {
  if (Engine* innermost = Innermost()) return *innermost;
  static Engine* const process = new Engine();  // the one used when no launch made its own; kept until exit
  return *process;
}

// The counter is shared by all engines, so a slot number means the same facility in each of them.
// An engine that never made some facility has an empty entry at that place.
std::size_t Engine::NewSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::Keep(std::size_t slot, std::unique_ptr<AnyHeld> held) {
  if (slot >= states_.size()) states_.resize(slot + 1);
  states_[slot] = std::move(held);
  // Records the order of making, which TearDown follows backwards.
  made_.push_back(slot);
}

void Engine::TearDown() {
  World& w = *world_;
  // Objects go first, with their callbacks, while every facility is there.
  while (!w.scenes.empty()) w.UnloadSceneNow(w.scenes.front()->handle);
  // Takes what no listed scene held, such as objects under kAssetSceneHandle. Going to the root
  // lets one DestroyNow take the whole tree, and the condition is read again each time because
  // callbacks may create more objects.
  while (!w.objects.empty()) {
    GameObject* go = w.objects.back().get();
    w.DestroyNow(&go->transform().root()->gameObject());
  }
  // These are bare pointers to objects the graveyard may own, so they are dropped before it frees
  // them.
  w.pendingDestroy.clear();
  w.graveyard.clear();
  MainThreadQueue::Clear();
  // Then the facilities, the last made first (one made meanwhile goes too).
  while (!made_.empty()) {
    // The entry leaves made_ and states_ before it is destroyed: its destructor may make another
    // facility, which resizes states_ and appends to made_, and the loop then takes that one next.
    const std::size_t slot = made_.back();
    made_.pop_back();
    auto held = std::move(states_[slot]);
    held.reset();
  }
  // The world goes last, so that a facility being destroyed can still reach it.
  world_.reset();
}

// ---- Object ----------------------------------------------------------------------------------------

Object::Object() : life_(std::make_shared<detail::LifeBlock>()), id_(TheWorld().nextId++) {}
Object::Object(std::string name) : Object() { name_ = std::move(name); }
// A copy is an object of its own, with a new life block and id; just the name is carried over.
Object::Object(const Object& other) : Object() { name_ = other.name_; }
// Covers objects freed without DestroyNow. For those that went through it, Kill runs a second time
// here.
Object::~Object() { World::Kill(this); }

// ---- Component -------------------------------------------------------------------------------------

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
void Component::MarkSubtreeChanged() const {
  if (gameObject_) gameObject_->transform().MarkSubtreeChanged();
}
std::span<const std::unique_ptr<Component>> Component::SiblingComponents() const { return gameObject_->components_; }

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (isTransform_ || enabled_ == enabled) return;
  enabled_ = enabled;
  MarkSubtreeChanged();
  // Before Attach the flag is merely stored; AwakeAndEnable reads it once the component is on an
  // object.
  if (!gameObject_) return;
  World& w = TheWorld();
  // Comes before the returns below, because the frame's call bits have to follow the flag even
  // when no callback is due.
  w.NoteTakesPart(this);
  if (!IsAlive() || IsDestroying() || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    // The content is still being built. ResumeAwake awakes the component later and reads enabled_
    // then, so this change is not lost.
    if (!awoken_ && w.awakeSuspend > 0) return;
    w.AwakeAndEnable(this);
  } else if (enableCalled_) {
    // Cleared before the call, so that a callback which disables or destroys the component again
    // does not cause a second OnDisable. Each place that calls OnDisable keeps this order.
    enableCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(std::unique_ptr<Routine> routine) {
  return TheWorld().StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() { TheWorld().StopAllOwnedBy(this); }

// ---- GameObject ------------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // A destroyed parent counts as none: the new object becomes a root of the target scene.
  if (parent && !parent->IsAlive()) parent = nullptr;
  return TheWorld().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) return;
  activeSelf_ = active;
  if (active) transform_->RaiseLayoutPending();  // the layout pass goes below it again
  transform_->MarkSubtreeChanged();
  // Runs the OnEnable and OnDisable callbacks of the whole subtree before returning.
  TheWorld().RefreshActive(this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("Layer {} is out of range 0-31 ('{}')", layer, name());
    return;
  }
  layer_ = layer;
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  GetAllComponents(out);
  return out;
}

void GameObject::GetAllComponents(std::vector<Component*>& out) const {
  out.clear();
  out.reserve(components_.size());
  // Killed components can stay in the list until they are freed, hence the test.
  for (auto& c : components_)
    if (c->IsAlive()) out.push_back(c.get());
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner, std::uint8_t calls) {
  World& w = TheWorld();
  Component* raw = component.get();
  // Set before the refusal below, so that even a refused component can name its object.
  raw->gameObject_ = this;
  raw->cloner_ = cloner;
  if (!IsAlive() || IsDestroying()) {
    Log::Warning("Component added to '{}', which is being destroyed", name());
    World::Kill(raw);
    // Kept in the graveyard rather than freed, so a pointer to the refused component stays valid
    // until the next FlushDestroys.
    w.graveyard.push_back(std::move(component));
    return;
  }
  components_.push_back(std::move(component));
  transform_->MarkSubtreeChanged();
  // The component remembers its own place, so Unlist can clear the entry without a search.
  raw->updateIndex_ = static_cast<int>(w.updateList.size());
  w.updateList.push_back(raw);
  // Grows with each entry added to updateList and never shrinks; ForEachComponentAttachedSince
  // works out from the difference how many entries at the end are new.
  ++w.attachedCount;
  raw->calls_ = calls;
  // Bit k of calls stands for list k: the value 6 (binary 110) puts the component in the frame and
  // late lists but not in the fixed-step one.
  for (std::size_t k = 0; k < w.callLists.size(); ++k)
    if (calls & (1u << k)) {
      raw->callIndex_[k] = static_cast<int>(w.callLists[k].size());
      w.callLists[k].push_back(raw);
      // One 64-bit word covers 64 entries, so the 65th entry adds the second word. A new
      // component's bit stays 0 until it has started.
      if (w.callLists[k].size() > w.callBits[k].size() * 64) w.callBits[k].push_back(0);
    }
  // While content is being built the Awake waits for ResumeAwake, so that it can find everything
  // built with it. On an inactive object nothing happens here; RefreshActive awakes the component
  // when the object becomes active.
  if (w.awakeSuspend > 0)
    w.pendingAwake.push_back(raw);
  else if (activeInHierarchy_)
    w.AwakeAndEnable(raw);
}

// ---- Layers ----------------------------------------------------------------------------------------

namespace {
std::array<std::string, 32>& LayerNames() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

namespace LayerMask {
int NameToLayer(std::string_view name) {
  auto& names = LayerNames();
  // Unnamed layers are skipped, so an empty name matches none. When two layers share a name the
  // lower number wins.
  for (int i = 0; i < 32; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}
std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }
void SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}
}  // namespace LayerMask

// ---- World: objects --------------------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // Always equals the object's place in objects, which lets DestroyNow remove it without a search.
  go->worldIndex_ = objects.size();
  objects.push_back(std::move(owned));
  auto transform = std::make_unique<Transform>();
  // The transform bypasses Attach: it is in no update or call list and is never awoken, and the
  // loops that run callbacks skip it by this flag.
  transform->isTransform_ = true;
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));
  // A child takes its parent's scene and is listed in the parent's children; only an object
  // without a parent goes into a scene's roots.
  if (parent) {
    go->sceneHandle_ = parent->gameObject().sceneHandle_;
    parent->children_.push_back(go->transform_);
    go->transform_->parent_ = parent;
    parent->MarkSubtreeChanged();
  } else {
    go->sceneHandle_ = TargetSceneHandle();
    if (SceneData* scene = FindScene(go->sceneHandle_)) scene->roots.push_back(go);
  }
  // Has to follow the linking above, since the result depends on the scene and on the parent's
  // state. No callback is due, as the object has only its transform.
  go->activeInHierarchy_ = ComputeActive(go);
  return go;
}

World::SceneData* World::FindScene(int handle) {
  for (auto& s : scenes)
    if (s->handle == handle) return s.get();
  return nullptr;
}

// Picks the scene for a new root: the one being built, else the active one. If neither exists an
// "Untitled" scene is made and becomes active, so a root always has a scene to go to.
int World::TargetSceneHandle() {
  if (buildingScene != 0) return buildingScene;
  if (FindScene(activeScene)) return activeScene;
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle++;
  scene->name = "Untitled";
  scene->loaded = true;
  activeScene = scene->handle;
  scenes.push_back(std::move(scene));
  return activeScene;
}

// Reads the parent's stored flag instead of walking up the tree, so parents must be brought up to
// date before their children. Objects in the asset scene are inactive whatever their own flag
// says.
bool World::ComputeActive(const GameObject* go) const {
  if (!go->activeSelf_ || go->sceneHandle_ == kAssetSceneHandle) return false;
  const Transform* parent = go->transform_->parent_;
  return parent ? parent->gameObject().activeInHierarchy_ : true;
}

void World::SetSubtreeScene(GameObject* go, int handle) {
  go->sceneHandle_ = handle;
  for (Transform* child : go->transform_->children_) SetSubtreeScene(&child->gameObject(), handle);
}

// An object is either in its parent's children or in its scene's roots, so one list is edited.
// sceneHandle_ is left as it was, and the caller must then link the object somewhere or kill it.
void World::DetachFromParentOrScene(GameObject* go) {
  Transform* t = go->transform_;
  if (t->parent_) {
    auto& siblings = t->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_->MarkSubtreeChanged();
    t->parent_ = nullptr;
  } else if (SceneData* scene = FindScene(go->sceneHandle_)) {
    scene->roots.erase(std::remove(scene->roots.begin(), scene->roots.end(), go), scene->roots.end());
  }
}

namespace {
// Parents come before their children. The result is a snapshot, so callbacks may change the tree
// while a caller goes through it.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform().children()) CollectSubtree(&child->gameObject(), out);
}
}  // namespace

namespace {
// Sets the flags of the subtree's objects whose state changes, in tree order. Below an object whose state stays,
// nothing changes: each object's state follows from its parent's.
void UpdateActiveFlags(const World& w, GameObject* go, std::vector<GameObject*>& changed) {
  const bool now = w.ComputeActive(go);
  if (now == go->activeInHierarchy()) return;
  World::ActiveInHierarchy(go) = now;
  changed.push_back(go);
  for (Transform* child : go->transform().children()) UpdateActiveFlags(w, &child->gameObject(), changed);
}
}  // namespace

void World::RefreshActive(GameObject* root) {
  // Flags first, so callbacks see the final state of the whole subtree.
  KeptList<GameObject*> changedList(spareObjectLists);
  std::vector<GameObject*>& changed = *changedList;
  UpdateActiveFlags(*this, root, changed);
  // The call bits of the whole subtree are settled before any callback runs, just like the flags.
  for (GameObject* go : changed)
    for (auto& c : go->components_) NoteTakesPart(c.get());
  for (GameObject* go : changed) {
    // An earlier callback may have destroyed this object. The pointer can still be read because
    // DestroyNow moves objects to the graveyard instead of freeing them.
    if (!go->IsAlive()) continue;
    bool active = go->activeInHierarchy_;
    // Goes by index and reads the size anew, because a callback may add components and move the
    // vector's storage. One added meanwhile is reached too, and its flags keep it from being
    // awoken twice.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->isTransform_ || !c->IsAlive()) continue;
      // That callback's own RefreshActive has already dealt with this object's components, so
      // going on would send them calls for the old state.
      if (go->activeInHierarchy_ != active) break;  // a callback changed it again
      if (active) {
        if (!c->awoken_ && awakeSuspend > 0) {
          // The object may be switched off and on several times during a build; the component is
          // queued once.
          if (std::find(pendingAwake.begin(), pendingAwake.end(), c) == pendingAwake.end()) pendingAwake.push_back(c);
          continue;
        }
        if (!c->IsDestroying()) AwakeAndEnable(c);
      } else {
        // Routines end when the object leaves the active hierarchy, even those of a component that
        // was never enabled. Disabling just the component does not stop them here.
        StopAllOwnedBy(c);
        if (c->enableCalled_) {
          c->enableCalled_ = false;
          c->OnDisable();
        }
      }
    }
  }
}

void World::AwakeAndEnable(Component* c) {
  if (!c->awoken_) {
    // Set before the callback, so an Awake that activates its object or enables the component does
    // not run Awake again.
    c->awoken_ = true;
    // Queued before Awake runs, so components that Awake adds come later on the start list.
    startList.push_back(c);
    c->Awake();
  }
  // Everything is tested anew because Awake may have destroyed, disabled or deactivated the
  // component. One that is disabled on an active object gets Awake now and its first OnEnable from
  // SetEnabled(true).
  if (c->IsAlive() && !c->IsDestroying() && c->enabled_ && !c->enableCalled_ && c->gameObject_->activeInHierarchy_) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
}

void World::ResumeAwake() {
  // Suspensions nest: an Instantiate inside a scene build takes the count from 2 to 1 and awakes
  // nothing; the end of the build takes it to 0 and awakes everything.
  if (--awakeSuspend > 0) return;
  // An Awake may instantiate something itself. The inner ResumeAwake then goes through this same
  // list from the start, the flags skipping what was already done, and clears it, which ends this
  // loop too.
  for (std::size_t i = 0; i < pendingAwake.size(); ++i) {
    Component* c = pendingAwake[i];
    if (c->IsAlive() && !c->IsDestroying() && c->gameObject_->activeInHierarchy_) AwakeAndEnable(c);
  }
  pendingAwake.clear();
}

// Takes the object and all below it out of the frame at once: call bits off, routines stopped.
// OnDisable and OnDestroy are left to DestroyNow, and the flag keeps OnEnable from running in
// between.
void World::MarkDestroying(Object* o) {
  World::Destroying(o) = true;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    for (auto& c : go->components_) {
      World::Destroying(c.get()) = true;
      SetCallBits(c.get(), false);
      StopAllOwnedBy(c.get());
    }
    for (Transform* child : go->transform_->children_) MarkDestroying(&child->gameObject());
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    SetCallBits(c, false);
    StopAllOwnedBy(c);
  }
}

// Destroys a whole subtree in passes: mark all, OnDisable for all, OnDestroy for all, then unlink
// and kill. Since nothing is killed before the last pass, an OnDestroy can still read its parents,
// children and sibling components.
void World::DestroyNow(Object* o) {
  if (!o || !o->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    KeptList<GameObject*> subtreeList(spareObjectLists);
    std::vector<GameObject*>& subtree = *subtreeList;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) MarkDestroying(g);
    for (GameObject* g : subtree)
      for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->IsAlive() && c->enableCalled_) {
          c->enableCalled_ = false;
          c->OnDisable();
        }
      }
    for (GameObject* g : subtree)
      for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        // A component whose object was never active has not been awoken and gets no OnDestroy
        // either.
        if (c->IsAlive() && c->awoken_) c->OnDestroy();
      }
    DetachFromParentOrScene(go);
    for (GameObject* g : subtree) {
      // A callback above may have destroyed this one already with DestroyImmediate.
      if (!g->IsAlive()) continue;
      for (auto& c : g->components_) {
        Unlist(c.get());
        World::Kill(c.get());
      }
      World::Kill(g);
      std::size_t index = g->worldIndex_;
      if (index < objects.size() && objects[index].get() == g) {
        graveyard.push_back(std::move(objects[index]));
        // The last object fills the gap, so removal needs no shifting: with five objects, removing
        // index 1 moves index 4 there and sets its worldIndex_ to 1. The order of objects
        // therefore means nothing.
        if (index + 1 != objects.size()) {
          objects[index] = std::move(objects.back());
          objects[index]->worldIndex_ = index;
        }
        objects.pop_back();
      }
    }
    return;
  }
  auto* c = dynamic_cast<Component*>(o);
  if (!c) return;
  if (c->isTransform_) {
    Log::Warning("A transform cannot be destroyed on its own ('{}')", c->gameObject().name());
    return;
  }
  MarkDestroying(c);
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // OnDestroy may have destroyed the whole object, in which case the component is already unlisted
  // and killed.
  if (!c->IsAlive()) return;
  World::Kill(c);
  c->transform().MarkSubtreeChanged();
  Unlist(c);
  if (auto* layout = dynamic_cast<NodeLayout*>(c)) layout->Detached();  // the object stays, its node is laid out anew
  auto& list = c->gameObject_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      // Ownership moves to the graveyard, so callers further up that still hold the pointer can
      // test IsAlive on it.
      graveyard.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void World::FlushDestroys() {
  // An OnDestroy may queue more objects; they are appended and go in this same pass, hence the
  // index. One that was destroyed at once after being queued is no longer alive, and DestroyNow
  // skips it.
  for (std::size_t i = 0; i < pendingDestroy.size(); ++i) DestroyNow(pendingDestroy[i]);
  pendingDestroy.clear();
  if (updateListHoles) CompactUpdateList();
  // Memory is freed here, last of all, because the queue and the loops above still look at killed
  // objects.
  graveyard.clear();
}

// Leaves null entries instead of erasing, so the stored places of other components stay right and
// a loop by index neither skips nor repeats one. CompactUpdateList closes the holes later.
void World::Unlist(Component* c) {
  if (c->updateIndex_ >= 0) {
    updateList[c->updateIndex_] = nullptr;
    c->updateIndex_ = -1;
    updateListHoles = true;
  }
  // Must come before the places are reset below, since the bits are found through callIndex_.
  SetCallBits(c, false);
  for (std::size_t k = 0; k < callLists.size(); ++k)
    if (c->callIndex_[k] >= 0) {
      callLists[k][c->callIndex_[k]] = nullptr;
      c->callIndex_[k] = -1;
    }
  // These flags together mean that the component is on the start list; for others the search is
  // spared.
  if (c->awoken_ && !c->started_ && !c->startParked_)
    std::replace(startList.begin(), startList.end(), c, static_cast<Component*>(nullptr));
}

// Brings the frame's bookkeeping in line after a change of enabled or active state. Before Start a
// component has no call bits; if its start was parked because it could not run, it goes back on
// the start list once it takes part.
void World::NoteTakesPart(Component* c) {
  if (c->started_) {
    SetCallBits(c, TakesPart(c));
  } else if (c->startParked_ && TakesPart(c)) {
    c->startParked_ = false;
    startList.push_back(c);
  }
}

void World::SetCallBits(Component* c, bool on) {
  for (std::size_t k = 0; k < callLists.size(); ++k)
    if (const int index = c->callIndex_[k]; index >= 0) {
      // Place 70 is bit 6 of word 1.
      std::uint64_t& word = callBits[k][static_cast<std::size_t>(index) / 64];
      const std::uint64_t bit = std::uint64_t{1} << (index % 64);
      word = on ? word | bit : word & ~bit;
    }
}

// Closes the holes while keeping the order of creation, which is the order of the callbacks. With
// entries A, null, C the third moves to place 1 and its stored index follows.
void World::CompactUpdateList() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < updateList.size(); ++i)
    if (Component* c = updateList[i]) {
      c->updateIndex_ = static_cast<int>(out);
      updateList[out++] = c;
    }
  updateList.resize(out);
  for (std::size_t k = 0; k < callLists.size(); ++k) {
    auto& list = callLists[k];
    auto& bits = callBits[k];
    // The bits belong to places, and places shift, so they are rebuilt from each component's state
    // instead of moved.
    std::fill(bits.begin(), bits.end(), 0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (Component* c = list[i]) {
        c->callIndex_[k] = static_cast<int>(kept);
        if (c->started_ && TakesPart(c)) bits[kept / 64] |= std::uint64_t{1} << (kept % 64);
        list[kept++] = c;
      }
    list.resize(kept);
    // Rounds up: 64 kept entries need one word, 65 need two, none need none.
    bits.resize((kept + 63) / 64);
  }
  std::erase(startList, nullptr);
  updateListHoles = false;
}

void Destroy(Object* object) {
  // An object already marked is ignored, so it is queued once however often this is called.
  if (!object || !object->IsAlive() || object->IsDestroying()) return;
  if (auto* c = dynamic_cast<Component*>(object); c && dynamic_cast<Transform*>(c)) {
    Log::Warning("A transform cannot be destroyed on its own ('{}')", c->gameObject().name());
    return;
  }
  World& w = TheWorld();
  // The object leaves the frame now, though its callbacks and its end wait for FlushDestroys.
  w.MarkDestroying(object);
  w.pendingDestroy.push_back(object);
}

void DestroyImmediate(Object* object) {
  // Objects already marked as being destroyed are accepted, so this can finish a queued Destroy
  // early.
  if (!object || !object->IsAlive()) return;
  TheWorld().DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
  if (!go || !go->IsAlive()) return;
  World& w = TheWorld();
  // Made on first need, and again if it was unloaded. Its persistent flag keeps it out of Single
  // loads, of the scene count and of lookups by name or index.
  if (!w.FindScene(w.persistentScene)) {
    auto scene = std::make_unique<World::SceneData>();
    scene->handle = w.nextSceneHandle++;
    scene->name = "DontDestroyOnLoad";
    scene->loaded = true;
    scene->persistent = true;
    w.persistentScene = scene->handle;
    w.scenes.push_back(std::move(scene));
  }
  // Only roots can change scene, so the whole tree that contains the object moves.
  SceneManager::MoveGameObjectToScene(&go->transform().root()->gameObject(), Scene(w.persistentScene));
}

// ---- Instantiate -----------------------------------------------------------------------------------

GameObject* World::CloneTree(const GameObject* source, Transform* parent) {
  GameObject* copy = NewObject(source->name(), parent);
  copy->tag_ = source->tag_;
  copy->layer_ = source->layer_;
  copy->activeSelf_ = source->activeSelf_;
  // NewObject worked this out before activeSelf_ was copied. It has to be right before the
  // children are made, as they read it.
  copy->activeInHierarchy_ = ComputeActive(copy);
  const Transform& st = *source->transform_;
  Transform& ct = *copy->transform_;
  ct.localPosition_ = st.localPosition_;
  ct.localRotation_ = st.localRotation_;
  ct.localEuler_ = st.localEuler_;
  ct.localScale_ = st.localScale_;
  copy->templateSource_ = source->templateSource_;
  for (std::size_t i = 0; i < source->components_.size(); ++i) {
    const Component* c = source->components_[i].get();
    // NewObject already gave the copy its transform, whose values were copied above.
    if (c->isTransform_ || !c->IsAlive()) continue;
    if (!c->cloner_ || !c->cloner_(*c, *copy))
      Log::Warning("A component of '{}' cannot be copied and was left out", source->name());
  }
  // Children follow the object's own components, so with awakes suspended a parent's components
  // are queued before those of its children.
  for (Transform* child : st.children_) CloneTree(&child->gameObject(), copy->transform_);
  return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the original object is missing");
    return nullptr;
  }
  if (parent && !parent->IsAlive()) parent = nullptr;
  World& w = TheWorld();
  // Holds back every Awake until the copy is complete; the count must come down on each way out,
  // including a throw, or nothing would be awoken any more.
  ++w.awakeSuspend;
  GameObject* copy = nullptr;
  try {
    const auto& source = original->templateSource();
    // An object made from a template is built anew by its factory rather than copied field by
    // field. The source is handed on, so instantiating the result takes this way too.
    if (source && source->factory) {
      copy = w.NewObject(original->name() + "(Clone)", parent);
      copy->SetTemplateSource(source);
      source->factory(*copy);
    } else {
      copy = w.CloneTree(original, parent);
      // Only the top object is renamed: "Rock" becomes "Rock(Clone)" and its children keep their
      // names.
      copy->SetName(original->name() + "(Clone)");
    }
  } catch (...) {
    w.ResumeAwake();
    throw;
  }
  w.ResumeAwake();
  return copy;
}

// ---- Scenes ----------------------------------------------------------------------------------------

bool Scene::IsValid() const { return TheWorld().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const {
  auto* s = TheWorld().FindScene(handle_);
  return s && s->loaded;
}
const std::string& Scene::name() const {
  static const std::string none;
  auto* s = TheWorld().FindScene(handle_);
  return s ? s->name : none;
}
// Returns a copy, so a caller may destroy or move roots while going through it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* s = TheWorld().FindScene(handle_);
  return s ? s->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
  auto* s = TheWorld().FindScene(handle_);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!state_ || !callback) return;
  if (state_->isDone) {
    // On an operation that has failed the callback is dropped.
    if (state_->succeeded) callback();
    return;
  }
  if (!state_->completed) {
    state_->completed = std::move(callback);
  } else {
    auto previous = std::move(state_->completed);
    // Wraps the earlier callback and the new one into one function, so they run in the order they
    // were given.
    state_->completed = [previous = std::move(previous), callback = std::move(callback)] {
      previous();
      callback();
    };
  }
}

namespace {
void Complete(const std::shared_ptr<AsyncOperation::State>& state, bool succeeded) {
  state->isDone = true;
  state->succeeded = succeeded;
  state->progress = 1;
  if (succeeded && state->completed) {
    // The state is already final at this point and the callback is moved out first, so an
    // OnCompleted made inside it runs at once instead of being stored.
    auto callback = std::move(state->completed);
    state->completed = nullptr;
    callback();
  }
}
}  // namespace

void World::UnloadSceneNow(int handle) {
  SceneData* scene = FindScene(handle);
  if (!scene) return;
  // First the scene's components hear that it goes, while all of it is still there.
  std::vector<Ref<Component>> unloading;
  // Collected before loaded is cleared, because components of a scene that is not loaded are not
  // visited. The calls come afterwards through Ref, since one of them may destroy another
  // component on the list.
  SceneManager::detail::ForEachActiveComponent([&](Component* c) {
    if (c->gameObject().scene().handle() == handle) unloading.emplace_back(c);
    return true;
  });
  for (auto& c : unloading)
    if (Component* component = c.Get()) component->OnSceneUnloading();
  // From here on searches for active components no longer find those of this scene.
  scene->loaded = false;
  // Roots may change while their callbacks run: take them one at a time.
  while (!scene->roots.empty()) {
    GameObject* root = scene->roots.front();
    DestroyNow(root);
    // DestroyNow returns early for a root that is already dead, leaving it listed; removing it
    // here keeps the loop from running forever.
    if (!scene->roots.empty() && scene->roots.front() == root) scene->roots.erase(scene->roots.begin());
  }
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& s) { return s->handle == handle; }),
               scenes.end());
  if (activeScene == handle) {
    activeScene = 0;
    // The most recently added scene that is loaded and not persistent takes over. If there is
    // none, activeScene stays 0 and the next new root brings an "Untitled" scene.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
      if (!(*it)->persistent && (*it)->loaded) {
        activeScene = (*it)->handle;
        break;
      }
  }
  if (persistentScene == handle) persistentScene = 0;
}

void World::ProcessSceneOps() {
  if (sceneOps.empty()) return;
  std::vector<SceneOp> ops;
  // Taken out first, so loads and unloads asked for by callbacks below wait for the next call.
  ops.swap(sceneOps);
  for (auto& op : ops) {
    if (!op.load) {
      // An earlier operation of the same batch may have unloaded it since the request.
      if (!FindScene(op.sceneHandle)) {
        Log::Warning("Unload: the scene is no longer loaded");
        Complete(op.state, false);
        continue;
      }
      UnloadSceneNow(op.sceneHandle);
      Complete(op.state, true);
      continue;
    }
    auto builder = builders.find(op.name);
    if (builder == builders.end()) {
      Log::Error("Scene '{}' is not registered", op.name);
      Complete(op.state, false);
      continue;
    }
    if (op.mode == LoadSceneMode::Single) {
      // The handles are copied because UnloadSceneNow erases from scenes.
      std::vector<int> handles;
      for (auto& s : scenes)
        if (!s->persistent) handles.push_back(s->handle);
      for (int h : handles) UnloadSceneNow(h);
    }
    auto scene = std::make_unique<SceneData>();
    int handle = scene->handle = nextSceneHandle++;
    scene->name = op.name;
    scenes.push_back(std::move(scene));
    int previousBuilding = buildingScene;
    // Makes roots created by the builder land in this scene, although it is not the active one
    // yet.
    buildingScene = handle;
    ++awakeSuspend;
    bool built = true;
    try {
      builder->second(Scene(handle));
    } catch (const std::exception& e) {
      Log::Error("Scene '{}' failed to build: {}", op.name, e.what());
      built = false;
    }
    buildingScene = previousBuilding;
    // Loaded and active are both set before ResumeAwake, so that each Awake can find the
    // components of its own scene and new roots go there.
    if (SceneData* s = FindScene(handle)) s->loaded = true;
    if (op.mode == LoadSceneMode::Single || !FindScene(activeScene)) activeScene = handle;
    ResumeAwake();
    if (!built) {
      // What was built before the exception has been awoken by now, so it leaves in the regular
      // way, with its callbacks.
      UnloadSceneNow(handle);
      Complete(op.state, false);
      continue;
    }
    Complete(op.state, true);
  }
}

namespace SceneManager {

void RegisterScene(const std::string& name, SceneBuilder builder) { TheWorld().builders[name] = std::move(builder); }
bool IsRegistered(std::string_view name) { return TheWorld().builders.find(name) != TheWorld().builders.end(); }

AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode, std::function<void()> completed) {
  auto state = std::make_shared<AsyncOperation::State>();
  state->completed = std::move(completed);
  // An unknown name is answered at once with a finished, unsuccessful handle, and its callback
  // never runs. Otherwise the load is merely queued, and ProcessSceneOps does it.
  if (!IsRegistered(name)) {
    Log::Error("Scene '{}' is not registered", name);
    state->completed = nullptr;
    state->isDone = true;
    state->progress = 1;
    return AsyncOperation(state);
  }
  TheWorld().sceneOps.push_back({true, name, mode, 0, state});
  return AsyncOperation(state);
}

AsyncOperation UnloadSceneAsync(Scene scene, std::function<void()> completed) {
  auto state = std::make_shared<AsyncOperation::State>();
  World& w = TheWorld();
  auto* data = w.FindScene(scene.handle());
  // The persistent scene is refused like an unknown one.
  if (!data || data->persistent) {
    Log::Warning("Unload: '{}' is not a loaded scene", data ? data->name : std::string("(none)"));
    state->isDone = true;
    state->progress = 1;
    return AsyncOperation(state);
  }
  state->completed = std::move(completed);
  w.sceneOps.push_back({false, data->name, LoadSceneMode::Additive, scene.handle(), state});
  return AsyncOperation(state);
}

AsyncOperation UnloadSceneAsync(const std::string& name, std::function<void()> completed) {
  return UnloadSceneAsync(GetSceneByName(name), std::move(completed));
}

// With no active scene this makes an "Untitled" one, so it is not a plain read. During a build it
// returns the scene being built.
Scene GetActiveScene() { return Scene(TheWorld().TargetSceneHandle()); }

bool SetActiveScene(Scene scene) {
  World& w = TheWorld();
  auto* data = w.FindScene(scene.handle());
  if (!data || !data->loaded || data->persistent) return false;
  w.activeScene = scene.handle();
  return true;
}

Scene GetSceneByName(std::string_view name) {
  // If a scene was loaded more than once, the earliest copy is returned.
  for (auto& s : TheWorld().scenes)
    if (!s->persistent && s->name == name) return Scene(s->handle);
  return Scene();
}

int sceneCount() {
  int n = 0;
  for (auto& s : TheWorld().scenes)
    if (!s->persistent) ++n;
  return n;
}

Scene GetSceneAt(int index) {
  // Only scenes that are not persistent use up the index: with A, the persistent scene and B,
  // index 1 is B. A negative index never reaches 0 and gives an empty Scene.
  for (auto& s : TheWorld().scenes)
    if (!s->persistent && index-- == 0) return Scene(s->handle);
  return Scene();
}

Scene PersistentScene() { return Scene(TheWorld().persistentScene); }

void MoveGameObjectToScene(GameObject* object, Scene scene) {
  World& w = TheWorld();
  auto* target = w.FindScene(scene.handle());
  if (!object || !object->IsAlive() || !target) return;
  if (object->transform().parent()) {
    Log::Warning("Only a root object can move to another scene ('{}')", object->name());
    return;
  }
  if (object->scene() == scene) return;
  // Must come before the handles change, because the old scene's root list is found through
  // sceneHandle_.
  w.DetachFromParentOrScene(object);
  w.SetSubtreeScene(object, scene.handle());
  target->roots.push_back(object);
  // Leaving the asset scene can make the object active, so its callbacks may run here.
  w.RefreshActive(object);
}

namespace detail {
bool IsFoundComponent(const Component& c) {
  if (!c.IsAlive() || c.IsDestroying() || !c.gameObject().activeInHierarchy()) return false;
  auto* scene = TheWorld().FindScene(c.gameObject().scene().handle());
  return scene && scene->loaded;
}

void ForEachActiveComponent(const std::function<bool(Component*)>& visit) {
  World& w = TheWorld();
  // Goes by index because a visitor may attach components, which can move the list; those are
  // visited as well.
  for (std::size_t i = 0; i < w.updateList.size(); ++i) {
    Component* c = w.updateList[i];
    if (!c || !IsFoundComponent(*c)) continue;
    if (!visit(c)) return;
  }
}

std::uint64_t AttachedComponentCount() { return TheWorld().attachedCount; }

void ForEachComponentAttachedSince(std::uint64_t since, const std::function<void(Component*)>& visit) {
  World& w = TheWorld();
  // Those attached since are the last ones of the list, holes of the destroyed ones included.
  const std::uint64_t attached = w.attachedCount - since;
  const std::size_t first =
      attached >= w.updateList.size() ? 0 : w.updateList.size() - static_cast<std::size_t>(attached);
  for (std::size_t i = first; i < w.updateList.size(); ++i)
    if (Component* c = w.updateList[i]) visit(c);
}
}  // namespace detail

}  // namespace SceneManager

}  // namespace qv::platform
