/*
 * Builds UI nodes in code and gives short access to the language and sound managers. PlacedNode
 * and Box both start from Node, which creates the object with its RectTransform. The word, font
 * and sound helpers first check that their manager exists and otherwise yield an empty text, a
 * null font or silence.
 */
#include "presentation/widgets/UiKit.h"

#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv::UiKit {

using namespace qv::platform;

RectTransform* Node(const std::string& name, Transform& parent) {
  return GameObject::Create(name, &parent)->AddComponent<RectTransform>();
}

RectTransform* PlacedNode(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 position, Vector2 size, Vector2 pivot) {
  auto* rect = Node(name, parent);
  rect->Place(anchorMin, anchorMax, position, size, pivot);
  return rect;
}

// Anchors and size are left for the caller to set.
Image* Box(const std::string& name, Transform& parent, Color color, bool raycast) {
  auto* image = Node(name, parent)->gameObject().AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

// Returns a copy the caller can keep, where UiWordInPlace returns a reference.
std::string UiWord(int id) { return UiWordInPlace(id); }

const std::string& UiWordInPlace(int id) {
  // Static because a reference to it is returned; an ordinary local would be destroyed on return.
  static const std::string none;
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->WordUIInPlace(id) : none;
}

std::shared_ptr<Font> GameFont() {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->Font() : nullptr;
}

void AnswerRefusedTaps(platform::Button& button) {
  // The lambda captures nothing and looks the manager up at each refused tap, so it does not
  // matter whether one exists yet when the listener is added.
  button.onRefused().AddListener([] {
    if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouchCancel));
  });
}

}  // namespace qv::UiKit
