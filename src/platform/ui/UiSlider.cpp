/*
 * Keeps a clamped value and shows it through the anchors of the fill and the handle. UpdateDrag
 * turns a press or drag into a fraction of the area, SetNormalizedValue turns that into a value,
 * and Set stores it, updating the visuals before it runs onValueChanged.
 */
#include "platform/ui/UiSlider.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace qv::platform {

float Slider::Clamp(float v) const {
  // The limits are sorted first because std::clamp needs lo <= hi, and min may be above max.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Set returns early when the value stays the same, yet its fraction may have changed: a value of
  // 5 goes from 0.5 to 0.25 when max goes from 10 to 20.
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
  float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = Horizontal() ? 0 : 1;
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min(0, 0), max(1, 1);
    // At n 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (Reversed())
      (axis == 0 ? min.x : min.y) = 1 - n;
    else
      (axis == 0 ? max.x : max.y) = n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min(0, 0), max(1, 1);
    float at = Reversed() ? 1 - n : n;
    if (axis == 0)
      min.x = max.x = at;
    else
      min.y = max.y = at;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The area the value runs over: the handle's (or the fill's) parent, else the slider itself.
  RectTransform* area = nullptr;
  for (RectTransform* r : {handleRect_.Get(), fillRect_.Get()})
    if (!area && r && r->transform().parent())
      area = r->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area) area = gameObject().GetComponent<RectTransform>();
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, nullptr, local)) return;
  Rect r = area->rect();
  float t =
      Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  // A pointer beyond either end counts as at that end. In an area starting at -50 and 200 wide, a
  // local x of 0 gives 0.25, or 0.75 when reversed.
  t = Mathf::Clamp01(t);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) UpdateDrag(data);
}

// Without the threshold the handle follows even a small move after the press.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) UpdateDrag(data);
}

}  // namespace qv::platform
