#pragma once
// A pool of clones of one template under one parent.

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectPool.h"

namespace qv {

template <class T>
class SimpleObjectPool : public platform::ObjectPool<T> {
 public:
  SimpleObjectPool(T* original, platform::Transform* parentTransform)
      : original_(original), parentTransform(parentTransform) {}

 protected:
  // A clone of the template as a child of the parent (local placement equal to the template's).
  T* CreateInstance() override { return platform::Instantiate(original_.Get(), parentTransform.Get()); }

 private:
  platform::Ref<T> original_;
  platform::Ref<platform::Transform> parentTransform;
};

}  // namespace qv
