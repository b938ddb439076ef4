#pragma once
// The small counter pop-up beside a count (bombs, gems, costume tickets): a change opens it, it counts from the
// old value to the new one, then closes. A change that arrives while it closes opens it again afterwards, counting
// on from where it stopped.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/TextWithCountUp.h"

namespace qv {

class ValueInformation : public platform::Component {
 public:
  static constexpr float OpenedWait = 0.75f;  // after the opening, before the count starts
  static constexpr float ShownWait = 1.25f;   // after the count, before the closing

  // Set by the scene.
  float duration = 0.5f;  // length of the count
  std::vector<platform::Ref<platform::Animator>> animatorArray;
  std::vector<platform::Ref<TextWithCountUp>> textArray;

  void Initialize(int value);
  void ChangeValue(int value);
  void ChangeValue(int prevValue, int nextValue);
  // From the opening animation.
  void OnBeginChangeValue();
  // From the end of the closing animation, and on every rotation.
  void OnClosedInformation();
  void OnChangeDeviceOrientation(platform::DeviceOrientation orientation);

  int Value() const { return value; }
  int NextValue() const { return nextValue; }
  bool IsClosing() const { return isClosing; }

 private:
  void ShowAll(int shown);

  int value = 0;
  int nextValue = 0;
  bool isClosing = false;
};

}  // namespace qv
