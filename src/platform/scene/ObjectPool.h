#pragma once
// A pool of scene components: Rent takes a kept instance (or creates one) and activates its object;
// Return deactivates it and keeps it. Instances destroyed while kept are skipped.
//
// An instance goes back to the pool once per rent: a second Return of an instance the pool already holds,
// or of one it never rented, is ignored (with a warning in debug builds), so the next rents never hand out
// the same instance twice.

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/io/Log.h"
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
    ForgetDestroyedRents();
    if (auto it = rented_.find(instance); it != rented_.end()) {
      it->second = Ref<T>(instance);
    } else if (!spareEntries_.empty()) {
      // The entry of an earlier rent serves again, so renting allocates nothing once the pool is warm.
      auto entry = std::move(spareEntries_.back());
      spareEntries_.pop_back();
      entry.key() = instance;
      entry.mapped() = Ref<T>(instance);
      rented_.insert(std::move(entry));
    } else {
      rented_.emplace(instance, Ref<T>(instance));
    }
    OnBeforeRent(instance);
    instance->gameObject().SetActive(true);
    return instance;
  }
  // A null instance is refused with std::invalid_argument; one that is not out on rent is ignored.
  void Return(T* instance) {
    if (!instance) throw std::invalid_argument("ObjectPool::Return: instance is null");
    const auto it = rented_.find(instance);
    if (it == rented_.end() || it->second.Get() != instance) {
#ifndef NDEBUG
      Log::Warning("ObjectPool::Return: ignored an instance that is not out on rent (returned twice?)");
#endif
      return;
    }
    spareEntries_.push_back(rented_.extract(it));
    spareEntries_.back().mapped().Reset();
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
  // Instances destroyed while out on rent never come back; their entries are dropped now and then, so the
  // table stays as large as what is out at once.
  void ForgetDestroyedRents() {
    if (rented_.size() < pruneAt_) return;
    std::erase_if(rented_, [](const auto& entry) { return !entry.second.IsAlive(); });
    pruneAt_ = std::max<std::size_t>(kMinPruneAt, 2 * rented_.size());
  }

  static constexpr std::size_t kMinPruneAt = 64;
  std::vector<Ref<T>> kept_;
  std::unordered_map<const T*, Ref<T>> rented_;
  std::vector<typename std::unordered_map<const T*, Ref<T>>::node_type> spareEntries_;
  std::size_t pruneAt_ = kMinPruneAt;
};

}  // namespace qv::platform
