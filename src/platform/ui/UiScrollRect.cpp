/*
 * Scrolls a content rectangle under a viewport by changing its anchored position. The pointer
 * handlers place the content at once; LateUpdate then springs it back, lets it coast and reports
 * the normalised position. Edges are judged on boxes in the viewport's local space, from which
 * CalculateOffset works out the shift that closes a gap. velocity_ links the two halves:
 * LateUpdate measures it while dragging_ is set and spends it afterwards. OnDrag does nothing
 * until OnBeginDrag has stored its starting points.
 */
#include "platform/ui/UiScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

namespace {

// Shortens an overshoot so that it grows ever more slowly and stays below viewSize, with the sign
// kept. For a view of 100, an overshoot of 20 gives about 9.9 and one of 100 about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A damped spring; the caller must keep velocity between frames. From 0 to 100 at rest, with
// smoothTime 0.1 and dt 0.02, e is about 0.67 and the first step reaches about 6.2.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that would pass the target ends on it with the velocity at 0, so the spring doesn't
  // swing across.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = viewport();
  if (!view) return {};
  Rect r = view->rect();
  return Bounds{{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// Takes the corners through world space into the viewport's local space, so scaled or turned
// content still compares directly with ViewBounds.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform* view = viewport();
  if (!content || !view) return {};
  Vector3 world[4];
  content->GetWorldCorners(world);
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (auto& w : world) {
    Vector3 l = view->transform().InverseTransformPoint(w);
    b.min = Vector2(std::min(b.min.x, l.x), std::min(b.min.y, l.y));
    b.max = Vector2(std::max(b.max.x, l.x), std::max(b.max.y, l.y));
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Bounds v = ViewBounds();
  Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float diff = At(v.size(), axis) - At(b.size(), axis);
    // With a view 100 high, content 40 high and a pivot y of 1, diff is 60: the bottom goes down
    // by 60 and the top stays.
    if (diff > 0) {
      At(b.min, axis) -= diff * At(pivot, axis);
      At(b.max, axis) += diff * (1 - At(pivot, axis));
    }
  }
  return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  return CalculateOffset(delta, ViewBounds(), ContentBounds());
}

// Gives the shift to add after moving by delta so that no gap shows at an edge. For a view from 0
// to 100 and content from -50 to 150, a delta of 70 puts the content's min at 20, so the offset is
// -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta, const Bounds& v, const Bounds& c) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal_ : !vertical_) continue;
    float min = At(c.min, axis) + At(delta, axis), max = At(c.max, axis) + At(delta, axis);
    if (min > At(v.min, axis))
      At(offset, axis) = At(v.min, axis) - min;
    else if (max < At(v.max, axis))
      At(offset, axis) = At(v.max, axis) - max;
  }
  return offset;
}

float ScrollRect::GetNormalized(int axis) const { return GetNormalized(axis, ViewBounds(), ContentBounds()); }

float ScrollRect::GetNormalized(int axis, const Bounds& v, const Bounds& c) const {
  float hidden = At(c.size(), axis) - At(v.size(), axis);
  if (hidden <= 0.0001f) return At(v.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
  return (At(v.min, axis) - At(c.min, axis)) / hidden;
}

// Inverts GetNormalized: with 200 units hidden, 0.25 puts the content's min 50 below the view's.
// It writes the position directly, so it also moves an axis that is locked for dragging, and value
// isn't clamped to 0..1.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Bounds v = ViewBounds(), c = ContentBounds();
  float hidden = At(c.size(), axis) - At(v.size(), axis);
  float wantedMin = At(v.min, axis) - value * hidden;
  float move = wantedMin - At(c.min, axis);
  if (std::fabs(move) <= 0.01f) return;
  Vector2 p = content->anchoredPosition();
  At(p, axis) += move;
  content->SetAnchoredPosition(p);
  velocity_ = Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 now = content->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2{}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* view = viewport();
  if (!view || !content_ || !isActiveAndEnabled()) return;
  Vector2 local;
  // From where the finger went down, so the content follows it exactly once the drag threshold is passed.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.pressPosition, nullptr, local)) return;
  pointerStart_ = local;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* view = viewport();
  if (!dragging_ || !view || !content_ || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, nullptr, local)) return;
  Vector2 position = contentStart_ + (local - pointerStart_);
  // The bounds are those of the content where it stands now, so the delta is taken from there and
  // not from contentStart_.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The offset has put the content on the edge; Elastic gives part of the overshoot back. An
  // offset of -20 in a view of 100 leaves it about 9.9 past the edge.
  if (movementType_ == MovementType::Elastic) {
    Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(v.size(), axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!content || dragging_ || !isActiveAndEnabled()) return;
  // A turn away from the player brings the top of the list into view, so the content moves down; a tilt to
  // the right brings in its right end. A list that scrolls one way only takes either wheel's turn, towards the
  // player or to the right going on through the list.
  Vector2 delta(-data.scrollDelta.x, -data.scrollDelta.y);
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
    delta.x = 0;
  } else if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity_;
  // The whole correction is added even in Elastic mode, so the wheel doesn't stretch the content
  // past an edge.
  position += CalculateOffset(position - content->anchoredPosition());
  SetContentPosition(position);
  velocity_ = Vector2{};
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2{};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  // The bounds are worked out once and again only after the content has moved: a list at rest costs one look.
  Bounds view = ViewBounds(), bounds = ContentBounds();
  Vector2 offset = CalculateOffset(Vector2{}, view, bounds);
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) =
            SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to about 367 in half a second.
        At(velocity_, axis) *= std::pow(decelerationRate_, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    // The content hasn't moved yet, so view and bounds still match its anchored position.
    if (movementType_ == MovementType::Clamped)
      position += CalculateOffset(position - content->anchoredPosition(), view, bounds);
    SetContentPosition(position);
    view = ViewBounds();
    bounds = ContentBounds();
  }
  // Blends in the speed since the last call by dt * 10: a fifth of the way at 0.02 s, all of it
  // from 0.1 s up. previousPosition_ must be updated only after this.
  if (dragging_ && inertia_ && dt > 0) {
    Vector2 fresh = (content->anchoredPosition() - previousPosition_) / dt;
    velocity_ = Vector2::LerpUnclamped(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  previousPosition_ = content->anchoredPosition();
  Vector2 normalized{GetNormalized(0, view, bounds), GetNormalized(1, view, bounds)};
  if (normalized != lastNormalized_) {
    // (-1, -1) marks that nothing has been measured yet; the first result is stored without
    // running the event.
    bool first = lastNormalized_ == Vector2(-1, -1);
    lastNormalized_ = normalized;
    if (!first) onValueChanged_.Invoke(normalized);
  }
}

}  // namespace qv::platform
