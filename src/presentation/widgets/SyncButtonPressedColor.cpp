/*
 * Tints a set of graphics by the button's pressed colour in answer to pointer events. Awake
 * records each graphic's resting colour; the four pointer handlers then choose between ChangeColor
 * and ToDefaultColor, with isPressed_ telling a held pointer from one that merely passes over.
 * Both first stop the running fades and then start one timed fade per graphic, so a new event
 * takes over from the colour on screen.
 */
#include "presentation/widgets/SyncButtonPressedColor.h"

#include <algorithm>

#include "core/extensions/TransformExtensions.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::Color;
using platform::Graphic;

void SyncButtonPressedColor::Awake() {
  button = GetComponent<platform::Button>();
  graphic2DefaultColorMap.clear();
  isPressed_ = false;
  TransformExtensions::FindAllChildrensComponent<Graphic>(transform(),
                                                          [this](Graphic* g) { syncGraphics.emplace_back(g); });
  // One default colour per graphic, also when the screen listed one twice.
  for (auto& graphic : syncGraphics) {
    if (!graphic) continue;
    bool known = std::any_of(graphic2DefaultColorMap.begin(), graphic2DefaultColorMap.end(),
                             [&](const auto& entry) { return entry.first == graphic; });
    if (!known) graphic2DefaultColorMap.emplace_back(graphic, graphic->color());
  }
}

Color SyncButtonPressedColor::PressedColor() const {
  // Without a button on the object, the pressed colour of a default ColorBlock stands in.
  return button ? button->colors().pressedColor : platform::ColorBlock{}.pressedColor;
}

// A graphic with no recorded colour, such as one put into syncGraphics after Awake, gets its
// current colour back, so fading it "to default" leaves it as it is.
Color SyncButtonPressedColor::DefaultColor(const Graphic* graphic) const {
  for (auto& [g, color] : graphic2DefaultColorMap)
    if (g == graphic) return color;
  return graphic->color();
}

void SyncButtonPressedColor::OnPointerDown(platform::PointerEventData&) {
  isPressed_ = true;
  ChangeColor(syncGraphics, PressedColor());
}

void SyncButtonPressedColor::OnPointerUp(platform::PointerEventData&) {
  isPressed_ = false;
  ToDefaultColor(syncGraphics);
}

void SyncButtonPressedColor::OnPointerEnter(platform::PointerEventData&) {
  // A pointer that enters without a press changes nothing.
  if (isPressed_) ChangeColor(syncGraphics, PressedColor());
}

void SyncButtonPressedColor::OnPointerExit(platform::PointerEventData&) {
  // isPressed_ stays true here, so sliding back onto the button tints the graphics again.
  if (isPressed_) ToDefaultColor(syncGraphics);
}

void SyncButtonPressedColor::StopFades() {
  for (auto& handle : routineList) SceneTimerExtensions::SafeStopRoutine(handle);
  routineList.clear();
}

void SyncButtonPressedColor::StartFade(Graphic* graphic, Color to) {
  // The fade keeps a Ref and tests it at every step, because the graphic may be destroyed before
  // the fade ends. The start colour is read once: a channel going from 1.0 to 0.8 stands at 0.9
  // when t is 0.5.
  platform::Ref<Graphic> target = graphic;
  Color from = graphic->color();
  routineList.push_back(SceneTimerExtensions::CallLerpSmooth(this, fadeDuration, [target, from, to](float t) {
    if (target) target->SetColor(Color::Lerp(from, to, t));
  }));
}

void SyncButtonPressedColor::ChangeColor(const Graphics& graphics, Color syncedColor) {
  StopFades();
  for (auto& graphic : graphics)
    if (graphic) StartFade(graphic.Get(), graphic->color() * syncedColor);
  // The handles are dropped once the fades are over; nothing is stopped.
  SceneTimerExtensions::CallWaitForSeconds(this, fadeDuration, [this] { routineList.clear(); });
}

void SyncButtonPressedColor::ToDefaultColor(const Graphics& graphics) {
  StopFades();
  // Going to the recorded colours, rather than dividing the tint out again, keeps repeated presses
  // from shifting them.
  for (auto& graphic : graphics)
    if (graphic) StartFade(graphic.Get(), DefaultColor(graphic.Get()));
  SceneTimerExtensions::CallWaitForSeconds(this, fadeDuration, [this] { routineList.clear(); });
}

}  // namespace qv
