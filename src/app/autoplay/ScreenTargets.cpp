/*
 * Turns buttons and world objects into screen points that a tap can really reach. FindTappable and
 * TappableButtons filter a scene's buttons through IsTappable, which ray casts at the button's
 * centre. ReachablePoint projects world points through WorldToScreen and rejects those off the
 * screen or under UI. Nothing is kept between calls, so an answer holds only for the moment it was
 * asked.
 */
#include "app/autoplay/ScreenTargets.h"

#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptObjectsOfType.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"

namespace qv::autoplay {

using namespace platform;

namespace {

bool OnScreen(Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
         point.y < static_cast<float>(Screen::Height());
}

bool IsSelfOrChild(const GameObject* object, const GameObject& of) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &of) return true;
  return false;
}

}  // namespace

std::optional<Vector2> ScreenCenter(const RectTransform& rect) {
  Vector2 corners[4];
  if (!rect.gameObject().activeInHierarchy() || !rect.GetScreenCorners(corners)) return std::nullopt;
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and (300, 150)
  // give (200, 100).
  return (corners[0] + corners[2]) * 0.5f;
}

bool IsTappable(const Button& button) {
  const GameObject& object = button.gameObject();
  // IsInteractable already asks the canvas groups above.
  if (!object.activeInHierarchy() || !button.IsInteractable()) return false;
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return false;
  const auto center = ScreenCenter(*rect);
  if (!center || !OnScreen(*center)) return false;
  const auto hits = RaycastUi(*center);
  // The front hit may be a child, such as the button's label; only a graphic outside the button's
  // own tree counts as covering it.
  return !hits.empty() && IsSelfOrChild(hits.front().gameObject, object);
}

std::vector<Button*> TappableButtons(Scene scene) {
  std::vector<Button*> found;
  for (Button* button : FindKeptObjectsOfType<Button>())
    if (button->gameObject().scene() == scene && IsTappable(*button)) found.push_back(button);
  return found;
}

Button* FindTappable(Scene scene, std::string_view name) {
  // The name first: the ray cast of the tap test is the costly part.
  for (Button* button : FindKeptObjectsOfType<Button>())
    if (button->gameObject().name() == name && button->gameObject().scene() == scene && IsTappable(*button))
      return button;
  return nullptr;
}

std::optional<Vector2> WorldToScreen(const Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  const Vector2 point{screen.x, screen.y};
  // A negative depth lies behind the camera, where x and y can still fall inside the screen.
  if (screen.z < 0 || !OnScreen(point)) return std::nullopt;
  return point;
}

std::optional<Vector2> ReachablePoint(const Camera& camera, const GameObject& object) {
  auto reach = [&camera](Vector3 world) -> std::optional<Vector2> {
    const auto point = WorldToScreen(camera, world);
    if (!point || IsScreenPointOverUi(*point)) return std::nullopt;
    return point;
  };
  if (auto point = reach(object.transform().position())) return point;
  // Both axes use these fractions with the middle first, so up to 25 points are tried per
  // collider. A collider 4 wide from x = 10 is tried at 12, 11, 13, 10.4 and 13.6.
  static constexpr float kAcross[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
  for (const Collider2D* collider : object.GetComponentsInChildren<Collider2D>()) {
    const Rect bounds = collider->bounds();
    if (bounds.width <= 0 || bounds.height <= 0) continue;
    for (float fy : kAcross)
      for (float fx : kAcross)
        if (auto point = reach({bounds.x + bounds.width * fx, bounds.y + bounds.height * fy, 0})) return point;
  }
  return std::nullopt;
}

}  // namespace qv::autoplay
