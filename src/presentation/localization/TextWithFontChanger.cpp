/*
 * Lets the base control start first, then replaces its font unless Japanese is in force or there
 * is no language manager.
 */
#include "presentation/localization/TextWithFontChanger.h"

#include "presentation/localization/LanguageManager.h"

namespace qv {

void TextWithFontChanger::Start() {
  platform::Text::Start();
  if (LanguageManager::GetDeviceLanguageDataType() == LanguageDataType::Japan) return;
  if (LanguageManager* language = LanguageManager::Instance()) SetFont(language->Font());
}

}  // namespace qv
