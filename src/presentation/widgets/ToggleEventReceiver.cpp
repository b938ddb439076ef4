/*
 * Subscribes to the toggle's value change in Awake and plays the configured sound on each change
 * to on.
 */
#include "presentation/widgets/ToggleEventReceiver.h"

#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiToggle.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

void ToggleEventReceiver::Awake() {
  auto* toggle = GetComponent<platform::Toggle>();
  if (!toggle) return;
  platform::Ref<ToggleEventReceiver> self = this;
  toggle->onValueChanged().AddListener([this, self](bool isOn) {
    // The toggle may still call this listener after the component is gone, so self is tested
    // before a member is used.
    if (!self || !isOn) return;
    // The file name is read at this moment, so the screen can also set it after Awake.
    if (auto* sound = SoundManager::Instance())
      sound->PlaySE(platform::Format(SoundPaths::SEFormat, onClickPlaySEFilename));
  });
}

}  // namespace qv
