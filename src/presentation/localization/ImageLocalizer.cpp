/*
 * Puts the sprite of the language in force into each listed image, skipping empty references.
 */
#include "presentation/localization/ImageLocalizer.h"

#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void ImageLocalizer::Awake() {
  LanguageDataType language = LanguageManager::GetDeviceLanguageDataType();
  if (language == LanguageDataType::Japan) return;
  // Japanese has no sprite in the list, so English (1) reads slot 0 and ChinaTw (2) slot 1.
  auto slot = static_cast<std::size_t>(language) - 1;
  for (const auto& data : localizeDataArray) {
    if (!data.image) continue;
    if (slot >= data.localizeSpriteArray.size()) {
      platform::Log::Warning("{}: no picture for the language {}, the authored one stays", gameObject().name(),
                             ToString(language));
      continue;
    }
    data.image->SetSprite(data.localizeSpriteArray[slot]);
  }
}

}  // namespace qv
