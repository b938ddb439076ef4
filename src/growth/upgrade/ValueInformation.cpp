/*
 * Takes one number through opening, counting and closing on the animators and texts the scene set.
 * ChangeValue stores the target and shows the objects; an event of the opening animation then
 * starts the count, and the closing animation's event hides them and opens them again if the
 * target moved meanwhile.
 */
#include "growth/upgrade/ValueInformation.h"

#include <string>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void ValueInformation::Initialize(int v) {
  value = nextValue = v;
  ShowAll(v);
}

void ValueInformation::ChangeValue(int v) {
  nextValue = v;
  // Here just the target is kept. With 5 shown and 8 arriving during the close,
  // OnClosedInformation finds 5 != 8 and counts on from 5.
  if (isClosing) return;
  for (auto& animator : animatorArray)
    if (animator) animator->gameObject().SetActive(true);
}

void ValueInformation::ChangeValue(int prevValue, int next) {
  value = prevValue;
  ChangeValue(next);
}

void ValueInformation::OnBeginChangeValue() {
  SceneTimerExtensions::CallWaitForSeconds(this, OpenedWait, [this] {
    for (auto& text : textArray)
      if (text && text->gameObject().activeInHierarchy()) text->CountUpAnimation("{0}", value, nextValue, duration);
    SceneTimerExtensions::CallWaitForSeconds(this, duration, [this] {
      isClosing = true;
      // The target is read again here, so a change made during the count is shown at its end
      // without a count of its own.
      value = nextValue;
      ShowAll(value);
      SceneTimerExtensions::CallWaitForSeconds(this, ShownWait, [this] {
        for (auto& animator : animatorArray)
          if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Close");
      });
    });
  });
}

void ValueInformation::OnClosedInformation() {
  isClosing = false;
  for (auto& animator : animatorArray)
    if (animator) animator->gameObject().SetActive(false);
  if (value != nextValue) ChangeValue(nextValue);
}

void ValueInformation::OnChangeDeviceOrientation(DeviceOrientation) { OnClosedInformation(); }

void ValueInformation::ShowAll(int shown) {
  for (auto& text : textArray)
    if (text) text->SetText(std::to_string(shown));
}

}  // namespace qv
