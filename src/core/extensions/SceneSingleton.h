#pragma once
// The base of the scene managers: at most one live instance per type, reached through Instance().

#include <string>

#include "platform/io/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace qv {

namespace detail {
// The class name without namespaces ("qv::GameManager" → "GameManager").
std::string ShortTypeName(const char* mangled);
}  // namespace detail

template <class T>
class SceneSingleton : public platform::Component {
 public:
  // The live instance, searched for in the loaded scenes while the slot is empty; logs
  // "<Type> is nothing !!" and returns null when there is none.
  static T* Instance() {
    FindInstance();
    if (!instance_) {
      platform::Log::Error("{} is nothing !!", detail::ShortTypeName(typeid(T).name()));
      return nullptr;
    }
    return instance_.Get();
  }
  static bool ExistsInstance() {
    FindInstance();
    return static_cast<bool>(instance_);
  }

  // Clears the slot when it holds this component. Overrides do their own work first, then call this.
  void OnDestroy() override {
    if (instance_.Get() == static_cast<Component*>(this)) instance_.Reset();
  }

 protected:
  // True when this component is a duplicate and has destroyed itself (its object and the object's other
  // components stay). Call it first thing in Awake and return at once when it is true.
  bool CheckInstance() {
    T* instance = Instance();
    if (static_cast<Component*>(instance) == static_cast<Component*>(this)) return false;
    platform::Destroy(this);
    return true;
  }

 private:
  static void FindInstance() {
    if (instance_) return;
    instance_ = platform::FindObjectOfType<T>();
  }
  static inline platform::Ref<T> instance_;
};

}  // namespace qv
