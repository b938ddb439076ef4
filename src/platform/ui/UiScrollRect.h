#pragma once
// A scroll view: its content moves under the viewport by dragging, with elastic or clamped edges and
// inertia after release, and by the mouse wheel (a notch moves it `scrollSensitivity` units of the view, never
// past an edge). Normalised positions: horizontal 0 the left end and 1 the right end; vertical
// 1 the top and 0 the bottom.

#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"

namespace qv::platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  // Units of the view a wheel notch moves the content: about half a row of the game's lists.
  static constexpr float kDefaultScrollSensitivity = 60;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; the scroll view's own rectangle when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float unitsPerNotch) { scrollSensitivity_ = unitsPerNotch; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2{}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
  }
  float horizontalNormalizedPosition() const { return GetNormalized(0); }
  float verticalNormalizedPosition() const { return GetNormalized(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  float GetNormalized(int axis) const;
  // The same on bounds already worked out, while nothing has moved since.
  Vector2 CalculateOffset(Vector2 delta, const Bounds& view, const Bounds& content) const;
  float GetNormalized(int axis, const Bounds& view, const Bounds& content) const;
  void SetNormalized(float value, int axis);
  void SetContentPosition(Vector2 position);

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = kDefaultScrollSensitivity;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, previousPosition_;
  Vector2 lastNormalized_{-1, -1};
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace qv::platform
