/*
 * Keeps a float and the transform's sibling index in step. Both setters store their number and go
 * through the parameterless UpdateOrder, which rounds it and moves the object.
 */
#include "presentation/widgets/AnimateHierarchyOrder.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace qv {

int AnimateHierarchyOrder::RoundHalfToEven(float v) {
  double floor = std::floor(static_cast<double>(v));
  double fraction = static_cast<double>(v) - floor;
  double r = floor;
  // For -2.5 the floor is -3 and the fraction 0.5; -3 is odd, so the result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) r = floor + 1;
  return static_cast<int>(r);
}

void AnimateHierarchyOrder::Awake() { siblingOrder = static_cast<float>(transform().GetSiblingIndex()); }

void AnimateHierarchyOrder::SetSiblingOrder(float order) {
  siblingOrder = order;
  UpdateOrder();
}

void AnimateHierarchyOrder::UpdateOrder(int order) {
  siblingOrder = static_cast<float>(order);
  UpdateOrder();
}

void AnimateHierarchyOrder::UpdateOrder() {
  int place = RoundHalfToEven(siblingOrder);
  // An unchanged place leaves the fraction in siblingOrder.
  if (place == transform().GetSiblingIndex()) return;
  transform().SetSiblingIndex(place);
  siblingOrder = static_cast<float>(transform().GetSiblingIndex());
}

}  // namespace qv
