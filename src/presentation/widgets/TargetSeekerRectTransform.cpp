/*
 * Each LateUpdate copies the target's world position or, without an active target, returns the
 * element to its anchors through the RectTransform found in Awake.
 */
#include "presentation/widgets/TargetSeekerRectTransform.h"

#include "platform/scene/GameObject.h"

namespace qv {

void TargetSeekerRectTransform::Awake() { rt = GetComponent<platform::RectTransform>(); }

void TargetSeekerRectTransform::LateUpdate() {
  if (target && target->gameObject().activeInHierarchy())
    transform().SetPosition(target->position());
  else if (rt)
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace qv
