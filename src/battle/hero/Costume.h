#pragma once
// A costume body worn by the hero: where its headgear goes.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

class Costume : public platform::Component {
 public:
  platform::Ref<platform::Transform> headgearPivot;
  platform::Transform* HeadgearPivot() const { return headgearPivot.Get(); }
};

}  // namespace qv
