/*
 * Looks up each entry's word once and writes it to all its controls. The manager's UI table must
 * be loaded before this Awake; without a manager the authored texts stay.
 */
#include "presentation/localization/TextLocalizer.h"

#include "presentation/localization/LanguageManager.h"

namespace qv {

void TextLocalizer::Awake() {
  LanguageManager* language = LanguageManager::Instance();
  if (!language) return;
  for (const auto& fontData : localizeDataArray) {
    for (const auto& data : fontData.textLocalizeDataArray) {
      std::string word = language->GetWordUI(data.localizeTextId);
      for (const auto& text : data.TextArray())
        if (text) text->SetText(word);
    }
  }
}

}  // namespace qv
