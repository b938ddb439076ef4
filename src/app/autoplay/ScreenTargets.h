#pragma once
// Where things are on the screen, as a player sees them: the centre of a UI element, whether a tap there would
// reach it, and where a world position is drawn. The autoplay uses these to aim its taps.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Scene.h"

namespace qv::platform {
class Button;
class Camera;
class GameObject;
class RectTransform;
}  // namespace qv::platform

namespace qv::autoplay {

// The centre of a UI element in screen pixels (origin bottom-left); none when it is not on an active canvas.
std::optional<platform::Vector2> ScreenCenter(const platform::RectTransform& rect);
// Whether a tap at the button's centre would press it: the button is active and interactable, its centre is on
// the screen, and the nearest UI graphic there belongs to the button (nothing covers it).
bool IsTappable(const platform::Button& button);
// The tappable buttons of a scene, in creation order.
std::vector<platform::Button*> TappableButtons(platform::Scene scene);
// The first tappable button of the scene with that object name, or null.
platform::Button* FindTappable(platform::Scene scene, std::string_view name);
// Where a world position is drawn through the camera, in screen pixels; none when it lies off the screen.
std::optional<platform::Vector2> WorldToScreen(const platform::Camera& camera, platform::Vector3 world);
// Where a finger on a world object reaches it: the first of its position and of points across its active
// colliders (middles first) that is on the screen with no UI over it; none when every one is covered.
std::optional<platform::Vector2> ReachablePoint(const platform::Camera& camera, const platform::GameObject& object);

}  // namespace qv::autoplay
