/*
 * Joins the pointer states of Selectable with a number that a press or drag can change. The value
 * setters lead to Set, which clamps and stores, while the setters for range, direction and
 * rectangles also call UpdateVisuals themselves. Colours and interactability come from the base
 * class.
 */
#pragma once
// A slider: a value between min and max set by pressing or dragging along it; the fill rectangle and
// the handle follow the value.

#include "platform/ui/UiSelectable.h"

namespace qv::platform {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  // Fill and handle still move; only onValueChanged is left out.
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  // Takes a fraction of the way from min to max, not a value.
  void SetNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  // The one place that writes value_; a value that clamps to the present one changes nothing and
  // runs no event.
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  bool Horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
  // True when the value grows to the left or downwards, so fractions are flipped to 1 - n.
  bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_, handleRect_;
  UiEvent<float> onValueChanged_;
};

}  // namespace qv::platform
