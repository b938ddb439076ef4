#include "goals/quest/QuestNode.h"

#include <utility>

namespace qv {

void QuestNode::Initialize(const std::string& title, bool isReached, bool isCleared, const std::string& lockTextShown,
                           std::function<void()> openDetail) {
  if (titleText) titleText->SetText(title);
  if (lockObject) lockObject->SetActive(!isReached);
  if (lockText) lockText->SetText(isReached ? std::string() : lockTextShown);
  if (clearedObject) clearedObject->SetActive(isReached && isCleared);
  if (notClearedObject) notClearedObject->SetActive(isReached && !isCleared);
  if (!button) return;
  button->onClick().RemoveAllListeners();
  button->SetInteractable(isReached);
  if (isReached && openDetail) button->onClick().AddListener(std::move(openDetail));
}

}  // namespace qv
