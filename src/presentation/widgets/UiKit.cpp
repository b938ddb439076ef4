#include "presentation/widgets/UiKit.h"

#include "presentation/localization/LanguageManager.h"

namespace qv::UiKit {

using namespace qv::platform;

RectTransform* Node(const std::string& name, Transform& parent) {
  return GameObject::Create(name, &parent)->AddComponent<RectTransform>();
}

Image* Box(const std::string& name, Transform& parent, Color color, bool raycast) {
  auto* image = Node(name, parent)->gameObject().AddComponent<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

std::string UiWord(int id) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : std::string();
}

std::shared_ptr<Font> GameFont() {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->Font() : nullptr;
}

}  // namespace qv::UiKit
