/*
 * Replaces the text control's font with the language manager's, and leaves the control untouched
 * when Japanese is in force or either object is missing.
 */
#include "presentation/localization/FontChanger.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void FontChanger::Start() {
  if (LanguageManager::GetDeviceLanguageDataType() == LanguageDataType::Japan) return;
  auto* text = gameObject().GetComponent<platform::Text>();
  LanguageManager* language = LanguageManager::Instance();
  if (text && language) text->SetFont(language->Font());
}

}  // namespace qv
