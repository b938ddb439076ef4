/*
 * Fills an album entry either as an open one with a title and an action or, for a scene not
 * reached, as a hidden one whose action is dropped.
 */
#include "goals/album/AlbumNode.h"

#include "goals/album/AlbumRules.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

void AlbumNode::Initialize(const std::string& title, std::function<void()> action) {
  if (titleText) titleText->SetText(title);
  if (bossIcon) bossIcon->SetActive(false);
  if (button) {
    button->SetInteractable(true);
    // Adds to the listeners without clearing them, so a node should be filled once; CreateScroll
    // makes new nodes for each list.
    button->onClick().AddListener(std::move(action));
  }
}

void AlbumNode::Initialize(const CutInTitleData& titleData, bool isCleared, std::function<void()> action) {
  if (!isCleared) {
    if (titleText) titleText->SetText(HiddenTitle);
    if (bossIcon) bossIcon->SetActive(false);
    if (button) button->SetInteractable(false);
    return;
  }
  Initialize(LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(titleData.textId) : "",
             std::move(action));
  // Must follow the call above, which switches the mark off.
  if (bossIcon) bossIcon->SetActive(AlbumRules::ShowsBoss(titleData));
}

}  // namespace qv
