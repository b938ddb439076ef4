/*
 * Holds the bodies of the longer transform, vector and colour helpers. A transform setter reads a
 * whole vector, changes one component and writes the vector back, while the vector and colour
 * functions work on copies and return the result. The angle functions all end in Angle2D, so they
 * share one sign convention and answer in degrees. Searches below the direct children rest on two
 * recursive walks: LevelFirst, which can stop early, and AllChildrens, which covers the whole
 * subtree.
 */
#include "core/extensions/TransformExtensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/math/Random.h"

namespace qv {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Comparing squares lets the axis checks below ignore which of the two points has the larger
// coordinate.
float Sq(float v) { return v * v; }
// atan2 of p (towards the target) and q (the forward), both reduced to 2D and normalised.
float Angle2D(Vector2 p, Vector2 q) {
  p = p.Normalized();
  q = q.Normalized();
  // The first argument is the cross product of p and q, the second their dot product, so the
  // result is the signed angle from p to q, between -180 and 180 degrees. With forward q = (0, 1),
  // a target direction p = (1, 0) gives cross 1 and dot 0, hence 90; p = (-1, 0) gives -90.
  return std::atan2(p.x * q.y - p.y * q.x, p.x * q.x + p.y * q.y) * kRad2Deg;
}
}  // namespace

// The local p is a copy, so the change reaches the transform only through SetPosition; y and z go
// back as they were read. The other setters follow the same pattern.
void TransformExtensions::SetPositionX(Transform& t, float f) {
  auto p = t.position();
  p.x = f;
  t.SetPosition(p);
}
void TransformExtensions::SetPositionY(Transform& t, float f) {
  auto p = t.position();
  p.y = f;
  t.SetPosition(p);
}
void TransformExtensions::SetPositionZ(Transform& t, float f) {
  auto p = t.position();
  p.z = f;
  t.SetPosition(p);
}
void TransformExtensions::SetLocalPositionX(Transform& t, float f) {
  auto p = t.localPosition();
  p.x = f;
  t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalPositionY(Transform& t, float f) {
  auto p = t.localPosition();
  p.y = f;
  t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalPositionZ(Transform& t, float f) {
  auto p = t.localPosition();
  p.z = f;
  t.SetLocalPosition(p);
}
// The other two angles are whatever eulerAngles() reports at this moment, so setting several axes
// in a row reads back the result of the previous write each time.
void TransformExtensions::SetEulerAnglesX(Transform& t, float f) {
  auto e = t.eulerAngles();
  e.x = f;
  t.SetEulerAngles(e);
}
void TransformExtensions::SetEulerAnglesY(Transform& t, float f) {
  auto e = t.eulerAngles();
  e.y = f;
  t.SetEulerAngles(e);
}
void TransformExtensions::SetEulerAnglesZ(Transform& t, float f) {
  auto e = t.eulerAngles();
  e.z = f;
  t.SetEulerAngles(e);
}
void TransformExtensions::SetLocalEulerAnglesX(Transform& t, float f) {
  auto e = t.localEulerAngles();
  e.x = f;
  t.SetLocalEulerAngles(e);
}
void TransformExtensions::SetLocalEulerAnglesY(Transform& t, float f) {
  auto e = t.localEulerAngles();
  e.y = f;
  t.SetLocalEulerAngles(e);
}
void TransformExtensions::SetLocalEulerAnglesZ(Transform& t, float f) {
  auto e = t.localEulerAngles();
  e.z = f;
  t.SetLocalEulerAngles(e);
}
void TransformExtensions::SetLocalScaleX(Transform& t, float f) {
  auto s = t.localScale();
  s.x = f;
  t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleY(Transform& t, float f) {
  auto s = t.localScale();
  s.y = f;
  t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleZ(Transform& t, float f) {
  auto s = t.localScale();
  s.z = f;
  t.SetLocalScale(s);
}

// The limit is inclusive: with max 3, a difference of -3 gives 9 <= 9 and passes. Since max is
// squared too, its sign has no effect.
bool TransformExtensions::NearCheckX(const Transform& a, const Transform& b, float max) {
  return Sq(a.position().x - b.position().x) <= Sq(max);
}
bool TransformExtensions::NearCheckY(const Transform& a, const Transform& b, float max) {
  return Sq(a.position().y - b.position().y) <= Sq(max);
}
bool TransformExtensions::NearCheckZ(const Transform& a, const Transform& b, float max) {
  return Sq(a.position().z - b.position().z) <= Sq(max);
}
// Tests the straight-line distance, which is stricter than the three axis checks together: an
// offset of (3, 4, 0) with max 4 passes on each axis, but fails here because 25 > 16.
bool TransformExtensions::NearCheck(const Transform& a, const Transform& b, float max) {
  return Vector3Extensions::NearCheck(a.position(), b.position(), max);
}
bool TransformExtensions::NearCheck(const Transform& t, Vector3 point, float max) {
  return Vector3Extensions::NearCheck(t.position(), point, max);
}
// Local positions are measured from each transform's own parent, so the local checks compare like
// with like when a and b share a parent.
bool TransformExtensions::LocalNearCheckX(const Transform& a, const Transform& b, float max) {
  return Sq(a.localPosition().x - b.localPosition().x) <= Sq(max);
}
bool TransformExtensions::LocalNearCheckY(const Transform& a, const Transform& b, float max) {
  return Sq(a.localPosition().y - b.localPosition().y) <= Sq(max);
}
bool TransformExtensions::LocalNearCheckZ(const Transform& a, const Transform& b, float max) {
  return Sq(a.localPosition().z - b.localPosition().z) <= Sq(max);
}
bool TransformExtensions::LocalNearCheck(const Transform& a, const Transform& b, float max) {
  return Vector3Extensions::NearCheck(a.localPosition(), b.localPosition(), max);
}
bool TransformExtensions::LocalNearCheck(const Transform& t, Vector3 point, float max) {
  return Vector3Extensions::NearCheck(t.localPosition(), point, max);
}

void TransformExtensions::AddChild(Transform& t, Transform& child) {
  child.SetParent(&t, false);
  // These three writes come after SetParent so that they are relative to the new parent and
  // replace whatever local placement the child had.
  child.SetLocalPosition(Vector3::Zero());
  child.SetLocalEulerAngles(Vector3::Zero());
  child.SetLocalScale(Vector3::One());
}

void TransformExtensions::AddChildKeepState(Transform& t, Transform& child) {
  // World position and angles must be read before SetParent, because they are written back
  // afterwards to undo any shift caused by the new parent. The scale is the local one, so the
  // child's size in the world follows the parent: local scale 2 under a parent of scale 3 appears
  // as 6.
  Vector3 position = child.position();
  Vector3 euler = child.eulerAngles();
  Vector3 scale = child.localScale();
  child.SetParent(&t);
  child.SetPosition(position);
  child.SetEulerAngles(euler);
  child.SetLocalScale(scale);
}

// Recursion restarts the two loops under each child, so deeper levels are not merged across
// siblings. With children A and B, where A holds A1, A1 holds A11 and B holds B1, the order is A,
// B, A1, A11, B1. The node t itself is not tested.
bool TransformExtensions::LevelFirst(const Transform& t, const std::function<bool(Transform&)>& match) {
  for (Transform* child : t.children())
    if (match(*child)) return true;
  for (Transform* child : t.children())
    if (LevelFirst(*child, match)) return true;
  return false;
}

bool TransformExtensions::FindChildByName(const Transform& t, std::string_view name,
                                          const std::function<void(Transform*)>& callback) {
  for (Transform* child : t.children())
    if (child->gameObject().name() == name) {
      // Returning right after the callback means the loop never resumes over a child list that the
      // callback may have changed.
      callback(child);
      return true;
    }
  return false;
}

bool TransformExtensions::FindChildrensByName(const Transform& t, std::string_view name,
                                              const std::function<void(Transform*)>& callback) {
  Transform* found = nullptr;
  LevelFirst(t, [&](Transform& node) {
    if (node.gameObject().name() != name) return false;
    found = &node;
    return true;
  });
  if (!found) return false;
  // The callback runs after the walk has ended, so it may rearrange the hierarchy without
  // disturbing the search.
  callback(found);
  return true;
}

void TransformExtensions::AllChildrens(const Transform& t, const std::function<void(Transform&)>& callback) {
  // Iterates over a copy of the child list, so a callback may reparent the child it is given.
  // Children that it adds to t during the loop are not visited.
  for (Transform* child : std::vector<Transform*>(t.children())) {
    callback(*child);
    // The child is used again after its callback, so the callback must leave it alive. Its own
    // children are read only now, which includes those the callback has just added.
    AllChildrens(*child, callback);
  }
}

void TransformExtensions::SetLayer(Transform& t, int layer) {
  t.gameObject().SetLayer(layer);
  // AllChildrens leaves out t, hence the separate call for t above.
  AllChildrens(t, [&](Transform& node) { node.gameObject().SetLayer(layer); });
}

void TransformExtensions::SetLayer(Transform& t, std::string_view layerName) {
  SetLayer(t, platform::LayerMask::NameToLayer(layerName));
}

float TransformExtensions::ForwardToTargetPositionXZAngle(const Transform& t, const Transform& target) {
  return ForwardToTargetPositionXZAngle(t, target.position());
}
float TransformExtensions::ForwardToTargetPositionXZAngle(const Transform& t, Vector3 target) {
  return Vector3Extensions::ForwardToTargetPositionXZAngle(t.position(), t.forward(), target);
}

Bounds TransformExtensions::TransformBounds(const Transform& t, const Bounds& bounds) {
  Bounds out;
  out.center = t.TransformPoint(bounds.center);
  // Subtracting the transformed centre cancels the translation. For a transform at (5, 0, 0) with
  // scale 2 and no rotation, centre (1, 0, 0) becomes (7, 0, 0), the corner (2, 1, 1) becomes (9,
  // 2, 2), and the extents come out as (2, 2, 2).
  out.extents = t.TransformPoint(bounds.center + bounds.extents) - out.center;
  return out;
}
Bounds TransformExtensions::InverseTransformBounds(const Transform& t, const Bounds& bounds) {
  Bounds out;
  out.center = t.InverseTransformPoint(bounds.center);
  out.extents = t.InverseTransformPoint(bounds.center + bounds.extents) - out.center;
  return out;
}

// A positive angle turns +X towards +Y: (1, 0) rotated by pi/2 becomes (0, 1).
Vector2 Vector2Extensions::RotateRad(Vector2 v, float rad) {
  float c = std::cos(rad), s = std::sin(rad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
Vector2 Vector2Extensions::RandomRotateRad(Vector2 v, float r) { return RotateRad(v, platform::Random::Range(-r, r)); }
float Vector2Extensions::TargetAngle(Vector2 v, Vector2 target) { return Angle2D(target, v); }

float Vector3Extensions::ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 targetPosition) {
  // Height is dropped before measuring. Facing +Z, a target on the +X side gives a positive angle,
  // the same sense in which RotateYRad turns.
  return Angle2D(ToVector2XZ(targetPosition - position), ToVector2XZ(forward));
}
float Vector3Extensions::ForwardToTargetPositionXZAngle(Vector3 position, Vector2 forward, Vector3 targetPosition) {
  return Angle2D(ToVector2XZ(targetPosition - position), forward);
}
float Vector3Extensions::ForwardToVectorXZAngle(Vector3 forward, Vector3 vector) {
  return Angle2D(ToVector2XZ(vector), ToVector2XZ(forward));
}
float Vector3Extensions::ForwardToVectorXZAngle(Vector2 forward, Vector3 vector) {
  return Angle2D(ToVector2XZ(vector), forward);
}
// A positive angle turns +Y towards +Z.
Vector3 Vector3Extensions::RotateXRad(Vector3 v, float r) {
  float c = std::cos(r), s = std::sin(r);
  return {v.x, c * v.y - s * v.z, c * v.z + s * v.y};
}
// A positive angle turns +Z towards +X, so (0, 0, 1) rotated by pi/2 becomes (1, 0, 0).
Vector3 Vector3Extensions::RotateYRad(Vector3 v, float r) {
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x + s * v.z, v.y, c * v.z - s * v.x};
}
// A positive angle turns +X towards +Y, as in Vector2Extensions::RotateRad.
Vector3 Vector3Extensions::RotateZRad(Vector3 v, float r) {
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, c * v.y + s * v.x, v.z};
}

// Alpha is summed and clamped like the colour channels, so adding two opaque colours stays at
// alpha 1.
Color ColorExtensions::Add(Color a, Color b) {
  return {Clamp01(a.r + b.r), Clamp01(a.g + b.g), Clamp01(a.b + b.b), Clamp01(a.a + b.a)};
}
Color ColorExtensions::SetR(Color c, float f) {
  c.r = Clamp01(f);
  return c;
}
Color ColorExtensions::SetG(Color c, float f) {
  c.g = Clamp01(f);
  return c;
}
Color ColorExtensions::SetB(Color c, float f) {
  c.b = Clamp01(f);
  return c;
}
Color ColorExtensions::SetA(Color c, float f) {
  c.a = Clamp01(f);
  return c;
}

std::string ColorExtensions::ToColorCode(Color c) {
  auto byte = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f); };
  // The added 16777216 is hexadecimal 1000000. It forces seven digits, so leading zeros survive,
  // and substr(1) then removes the extra 1. For r 0, g 0.5, b 1 the bytes are 0, 127 and 255, the
  // text is 1007FFF and the result #007FFF.
  int value = 16777216 + byte(c.r) * 65536 + byte(c.g) * 256 + byte(c.b);
  return "#" + fmt::format("{:X}", value).substr(1);
}

std::string ColorExtensions::Slice(std::string_view text, int n) {
  // Handled first because a negative n would turn into a huge position in the casts below. The
  // next test keeps substr from throwing when n is beyond the end.
  if (n <= 0) return std::string(text);
  if (static_cast<std::size_t>(n) >= text.size()) return {};
  return std::string(text.substr(static_cast<std::size_t>(n)));
}

}  // namespace qv
