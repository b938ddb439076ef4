/*
 * Writes the same localized line into every label for stages 1 to 1000 and hides the labels for
 * other values, such as 0 or 1001.
 */
#include "presentation/menu/NextStory.h"

#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void NextStory::Awake() {
  for (const auto& text : textArray)
    if (platform::Text* t = text.Get()) t->gameObject().SetActive(false);
}

void NextStory::UpdateUI(int stage) {
  bool show = stage > 0 && stage <= LastStoryStage;
  std::string label;
  // Without a language manager the labels are still shown, but with empty text.
  if (show)
    if (LanguageManager* language = LanguageManager::Instance())
      label = platform::Format(language->GetWordUI(NextStoryFormatId), stage);
  for (const auto& text : textArray) {
    platform::Text* t = text.Get();
    if (!t) continue;
    t->gameObject().SetActive(show);
    if (show) t->SetText(label);
  }
}

}  // namespace qv
