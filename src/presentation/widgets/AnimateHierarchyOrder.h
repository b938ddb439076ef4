#pragma once
// Drives an object's place among its siblings from an animatable number: the nearest whole place
// (halves to the even neighbour), clamped by the hierarchy to the first and last place, which the number
// then reads back.

#include "platform/scene/Component.h"

namespace qv {

class AnimateHierarchyOrder : public platform::Component {
 public:
  void Awake() override;

  // What an animation writes: sets the number and applies it.
  void SetSiblingOrder(float order);
  float SiblingOrder() const { return siblingOrder; }

  void UpdateOrder(int order);
  void UpdateOrder();

  // The integer nearest to v, halves going to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
  static int RoundHalfToEven(float v);

 private:
  float siblingOrder = 0;
};

}  // namespace qv
