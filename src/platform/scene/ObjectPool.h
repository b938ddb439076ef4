#pragma once
// A pool of scene components: Rent takes a kept instance (or creates one) and activates its object;
// Return deactivates it and keeps it. Instances destroyed while kept are skipped.

#include <stdexcept>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv::platform {

template <class T>
class ObjectPool {
 public:
  virtual ~ObjectPool() = default;

  T* Rent() {
    T* instance = nullptr;
    while (!kept_.empty() && !instance) {
      instance = kept_.back().Get();
      kept_.pop_back();
    }
    if (!instance) instance = CreateInstance();
    if (!instance) return nullptr;
    OnBeforeRent(instance);
    instance->gameObject().SetActive(true);
    return instance;
  }
  // A null instance is refused with std::invalid_argument.
  void Return(T* instance) {
    if (!instance) throw std::invalid_argument("ObjectPool::Return: instance is null");
    OnBeforeReturn(instance);
    instance->gameObject().SetActive(false);
    kept_.push_back(instance);
  }
  int Count() const { return static_cast<int>(kept_.size()); }
  void Clear() {
    for (auto& ref : kept_)
      if (T* instance = ref.Get()) {
        OnClear(instance);
        Destroy(&instance->gameObject());
      }
    kept_.clear();
  }

 protected:
  virtual T* CreateInstance() = 0;
  virtual void OnBeforeRent(T* /*instance*/) {}
  virtual void OnBeforeReturn(T* /*instance*/) {}
  virtual void OnClear(T* /*instance*/) {}

 private:
  std::vector<Ref<T>> kept_;
};

}  // namespace qv::platform
