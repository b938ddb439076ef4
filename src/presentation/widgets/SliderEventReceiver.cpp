/*
 * Awake hooks a listener to the slider, and each value change builds the clip's path from the file
 * name, loads it and plays it. Without a slider nothing is hooked up.
 */
#include "presentation/widgets/SliderEventReceiver.h"

#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiSlider.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

void SliderEventReceiver::Awake() {
  auto* slider = GetComponent<platform::Slider>();
  if (!slider) return;
  platform::Ref<SliderEventReceiver> self = this;
  slider->onValueChanged().AddListener([this, self](float) {
    auto* sound = SoundManager::Instance();
    // The slider may outlive this component, so self is tested before the file name is read.
    if (!self || !sound) return;
    auto clip = sound->LoadAudioClip(platform::Format(SoundPaths::SEFormat, onClickPlaySEFilename), SoundType::SE);
    sound->PlaySE(clip);
  });
}

}  // namespace qv
