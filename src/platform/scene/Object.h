#pragma once
// The base of everything that lives in a scene (objects and their components).
// An object is destroyed at the end of the frame in which Destroy was called (or at once with
// DestroyImmediate). After that every Ref to it tests empty; raw pointers must not be kept across frames.

#include <cstdint>
#include <memory>
#include <string>

namespace qv::platform {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared between an object and every Ref to it; outlives the object.
struct LifeBlock {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // False once the object has been destroyed.
  bool IsAlive() const { return alive_; }
  // True from the Destroy call until the object is gone at the end of the frame.
  bool IsDestroying() const { return destroying_; }
  std::uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<detail::LifeBlock>& LifeToken() const { return life_; }

 protected:
  Object();
  explicit Object(std::string name);
  // A copy (for Instantiate) has the name but a fresh identity.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

 private:
  friend struct World;
  friend class LifeTokenPool;
  std::string name_;
  std::shared_ptr<detail::LifeBlock> life_;
  std::uint64_t id_;
  bool alive_ = true;  // the same as the life block's, kept here where the frame reads it
  bool destroying_ = false;
};

// Destroys a scene object (with its children and components) or a single component at the end of this
// frame. Null, already destroyed or already pending objects are ignored. A transform is never destroyed
// on its own: destroy its object.
void Destroy(Object* object);
// The same, at once: callbacks run now and every Ref tests empty on return.
void DestroyImmediate(Object* object);

// Moves a root object (or the root of the given object) into the persistent scene, which no scene
// load unloads.
void DontDestroyOnLoad(Object* object);

}  // namespace qv::platform
