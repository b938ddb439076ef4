/*
 * Awake hooks OnClick to the button on the same object, and OnClick turns the configured names
 * into sound paths. Without a button nothing is hooked up.
 */
#include "presentation/widgets/ButtonEventReceiver.h"

#include "core/extensions/CollectionExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

void ButtonEventReceiver::Awake() {
  // The listener captures a checked reference instead of a raw `this`, so it does nothing once
  // that reference is empty.
  platform::Ref<ButtonEventReceiver> self = this;
  if (auto* button = GetComponent<platform::Button>())
    button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
}

void ButtonEventReceiver::OnClick() const {
  // Looked up per click, so the manager need not exist during Awake.
  auto* sound = SoundManager::Instance();
  if (!sound) return;
  // The random effects go out on the voice channel.
  if (!randomPlaySEFilenames.empty())
    sound->PlayVoice(platform::Format(SoundPaths::SEFormat, ArrayExtensions::RandomChoose(randomPlaySEFilenames)));
  if (!randomPlayVoiceFilenames.empty())
    sound->PlayVoice(
        platform::Format(SoundPaths::VoiceFormat, ArrayExtensions::RandomChoose(randomPlayVoiceFilenames)));
  if (!onClickPlaySEFilename.empty()) sound->PlaySE(platform::Format(SoundPaths::SEFormat, onClickPlaySEFilename));
}

}  // namespace qv
