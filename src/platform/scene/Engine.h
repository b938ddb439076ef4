#pragma once
// The engine's state as one object: the world of objects, scenes, time and routines, and the state of every
// facility (physics, cameras, canvases, event systems, animators, particles, audio, the screen, input, the
// sprite cache, the asset service, the service stand-ins). A launch creates one and destroys it at its end, as
// every test does, so launches never see each other's state:
//
//   platform::Engine engine;   // fresh: no objects, a virtual clock at 0, every facility as at start-up
//   ...                        // everything in the engine reaches its state through Engine::Current()
//
// Destroying it destroys every object and scene first (their callbacks run, every facility still there), then
// each facility's state, the last made first. Engines nest: the innermost live one is the current one, and
// destroying it makes the one before current again. With none created, a process-wide one is used.
//
// A facility keeps its state in a struct of its own file, default-constructed on first use in each engine:
//
//   struct CameraState { std::vector<Camera*> cameras; };
//   std::vector<Camera*>& Cameras() { return Engine::Current().Get<CameraState>().cameras; }
//
// so a new field needs no reset anywhere.

#include <cstddef>
#include <memory>
#include <vector>

namespace qv::platform {

struct World;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The innermost live engine.
  static Engine& Current();

  World& world() { return *world_; }

  // This engine's `T`, made on first use.
  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (slot < states_.size() && states_[slot]) return static_cast<Held<T>&>(*states_[slot]).value;
    auto held = std::make_unique<Held<T>>();
    T& value = held->value;
    Keep(slot, std::move(held));
    return value;
  }

 private:
  struct AnyHeld {
    virtual ~AnyHeld() = default;
  };
  template <class T>
  struct Held final : AnyHeld {
    T value{};
  };
  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  void Keep(std::size_t slot, std::unique_ptr<AnyHeld> held);
  void TearDown();

  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<AnyHeld>> states_;  // by slot
  std::vector<std::size_t> made_;                 // the slots in the order their states were made
  Engine* previous_ = nullptr;                    // the engine current before this one
};

}  // namespace qv::platform
