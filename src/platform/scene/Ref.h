#pragma once
// A liveness handle to a scene object or component: tests empty once its target is destroyed,
// so it never dangles.

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"

namespace qv::platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: implicit like a pointer
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit like a pointer
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  // The target while it lives, else null.
  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref used after its target was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  std::shared_ptr<detail::LifeBlock> life_;
  T* ptr_ = nullptr;
};

// True when the pointer is set and its target still lives.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

}  // namespace qv::platform
