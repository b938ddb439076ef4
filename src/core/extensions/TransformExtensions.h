/*
 * Gathers stateless static functions into one struct per kind of value. The transform functions
 * change the object they are given, while the vector and colour functions take their arguments by
 * value and return a new value that the caller must use. Add and Mul variants read the current
 * value and pass through the matching setter where there is one. The find functions hand each hit
 * to a callback and report by their return value whether there was one, so a miss simply leaves
 * the callback uncalled. Distance checks compare squares and include the limit.
 */
#pragma once
// Helpers on transforms, vectors and colours: per-axis setters, proximity checks, reparenting,
// component and name searches in the hierarchy, angles in the XZ plane, colour codes.

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::Bounds;
using platform::Color;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Multiply degrees by kDeg2Rad to get radians, so 90 becomes about 1.5708; kRad2Deg goes the other
// way. The functions ending in Rad take radians and those ending in Deg convert before calling
// them.
inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

// Transforms are passed by reference, so the caller has to rule out null before calling any of
// these.
struct TransformExtensions {
  static void SetPositionX(Transform& t, float f);
  static void SetPositionY(Transform& t, float f);
  static void SetPositionZ(Transform& t, float f);
  // Reads the world position, adds the offset and writes through the setter, so an x of 2 with f 3
  // ends at 5 and repeated calls accumulate.
  static void AddPositionX(Transform& t, float f) { SetPositionX(t, t.position().x + f); }
  static void AddPositionY(Transform& t, float f) { SetPositionY(t, t.position().y + f); }
  static void AddPositionZ(Transform& t, float f) { SetPositionZ(t, t.position().z + f); }
  static void SetLocalPositionX(Transform& t, float f);
  static void SetLocalPositionY(Transform& t, float f);
  static void SetLocalPositionZ(Transform& t, float f);
  // The offset runs along the parent's axes and in the parent's units, unlike AddPositionX, which
  // moves along the world axis.
  static void AddLocalPositionX(Transform& t, float f) { SetLocalPositionX(t, t.localPosition().x + f); }
  static void AddLocalPositionY(Transform& t, float f) { SetLocalPositionY(t, t.localPosition().y + f); }
  static void AddLocalPositionZ(Transform& t, float f) { SetLocalPositionZ(t, t.localPosition().z + f); }
  static void SetEulerAnglesX(Transform& t, float f);
  static void SetEulerAnglesY(Transform& t, float f);
  static void SetEulerAnglesZ(Transform& t, float f);
  static void AddEulerAnglesX(Transform& t, float f) { SetEulerAnglesX(t, t.eulerAngles().x + f); }
  static void AddEulerAnglesY(Transform& t, float f) { SetEulerAnglesY(t, t.eulerAngles().y + f); }
  static void AddEulerAnglesZ(Transform& t, float f) { SetEulerAnglesZ(t, t.eulerAngles().z + f); }
  static void SetLocalEulerAnglesX(Transform& t, float f);
  static void SetLocalEulerAnglesY(Transform& t, float f);
  static void SetLocalEulerAnglesZ(Transform& t, float f);
  static void AddLocalEulerAnglesX(Transform& t, float f) { SetLocalEulerAnglesX(t, t.localEulerAngles().x + f); }
  static void AddLocalEulerAnglesY(Transform& t, float f) { SetLocalEulerAnglesY(t, t.localEulerAngles().y + f); }
  static void AddLocalEulerAnglesZ(Transform& t, float f) { SetLocalEulerAnglesZ(t, t.localEulerAngles().z + f); }
  static void SetLocalScaleX(Transform& t, float f);
  static void SetLocalScaleY(Transform& t, float f);
  static void SetLocalScaleZ(Transform& t, float f);
  // The factor applies to the current scale, so calls compound: 2 multiplied by 3 and then by 0.5
  // gives 3. Once an axis is 0, no finite factor brings it back; it takes a Set or an Add.
  static void MulLocalScaleX(Transform& t, float f) { SetLocalScaleX(t, t.localScale().x * f); }
  static void MulLocalScaleY(Transform& t, float f) { SetLocalScaleY(t, t.localScale().y * f); }
  static void MulLocalScaleZ(Transform& t, float f) { SetLocalScaleZ(t, t.localScale().z * f); }
  static void SetLocalScale(Transform& t, float f) { t.SetLocalScale({f, f, f}); }
  // Adds the same amount to each axis rather than scaling in proportion: (1, 2, 3) with f 1
  // becomes (2, 3, 4), which changes the shape of a non-uniform scale.
  static void AddLocalScale(Transform& t, float f) { t.SetLocalScale(t.localScale() + Vector3{f, f, f}); }

  static bool NearCheckX(const Transform& a, const Transform& b, float max);
  static bool NearCheckY(const Transform& a, const Transform& b, float max);
  static bool NearCheckZ(const Transform& a, const Transform& b, float max);
  static bool NearCheck(const Transform& a, const Transform& b, float max);
  static bool NearCheck(const Transform& t, Vector3 point, float max);
  // The local variants read localPosition(), so scale or rotation of a parent does not affect the
  // measured distance.
  static bool LocalNearCheckX(const Transform& a, const Transform& b, float max);
  static bool LocalNearCheckY(const Transform& a, const Transform& b, float max);
  static bool LocalNearCheckZ(const Transform& a, const Transform& b, float max);
  static bool LocalNearCheck(const Transform& a, const Transform& b, float max);
  static bool LocalNearCheck(const Transform& t, Vector3 point, float max);

  // Child with local position 0, local angles 0 and local scale 1.
  static void AddChild(Transform& t, Transform& child);
  // Child keeping its world position, world angles and the numbers of its local scale.
  static void AddChildKeepState(Transform& t, Transform& child);
  // The roles are swapped in the call: t is the transform that moves, and parent is the one that
  // receives it.
  static void SetParentKeepState(Transform& t, Transform& parent) { AddChildKeepState(parent, t); }

  // Looks at t's own object only; neither children nor parents are searched.
  template <class T>
  static bool FindComponent(const Transform& t, const std::function<void(T*)>& callback) {
    if (T* c = t.gameObject().GetComponent<T>()) {
      callback(c);
      return true;
    }
    return false;
  }
  template <class T>
  static bool FindChildComponent(const Transform& t, const std::function<void(T*)>& callback) {
    // Takes the first direct child that has a T, in child order, and returns straight after the
    // callback, so later children are not looked at.
    for (Transform* child : t.children())
      if (T* c = child->gameObject().GetComponent<T>()) {
        callback(c);
        return true;
      }
    return false;
  }
  template <class T>
  static bool FindAllChildComponent(const Transform& t, const std::function<void(T*)>& callback) {
    bool any = false;
    // The loop goes on after a callback, so it runs over a copy of the child list and a callback
    // may detach or reparent the child it receives.
    for (Transform* child : std::vector<Transform*>(t.children()))
      if (T* c = child->gameObject().GetComponent<T>()) {
        callback(c);
        any = true;
      }
    return any;
  }
  // Level-first: the direct children first, then the same search under each child in order.
  template <class T>
  static bool FindChildrensComponent(const Transform& t, const std::function<void(T*)>& callback) {
    T* found = nullptr;
    // The lambda stores the lookup result and tests it in one expression. The walk stops at the
    // first non-null component, so found keeps that hit, or stays null when no node has one.
    LevelFirst(t, [&](Transform& node) { return (found = node.gameObject().GetComponent<T>()) != nullptr; });
    if (!found) return false;
    // Called once the walk is over, so the callback is free to change the hierarchy.
    callback(found);
    return true;
  }
  // Every descendant's T, depth-first pre-order.
  template <class T>
  static bool FindAllChildrensComponent(const Transform& t, const std::function<void(T*)>& callback) {
    bool any = false;
    // The callback runs in the middle of the walk, and AllChildrens then goes on to the node's
    // children. It must therefore not destroy the node it was called for.
    AllChildrens(t, [&](Transform& node) {
      if (T* c = node.gameObject().GetComponent<T>()) {
        callback(c);
        any = true;
      }
    });
    return any;
  }
  template <class T>
  static bool FindParentsComponent(const Transform& t, const std::function<void(T*)>& callback) {
    // Starts at the parent, so a T on t itself is not found. The nearest ancestor wins, and the
    // loop ends when a root's parent is null.
    for (Transform* p = t.parent(); p; p = p->parent())
      if (T* c = p->gameObject().GetComponent<T>()) {
        callback(c);
        return true;
      }
    return false;
  }
  // Checks the direct children only, by exact name, and calls back for the first match.
  static bool FindChildByName(const Transform& t, std::string_view name,
                              const std::function<void(Transform*)>& callback);
  // Searches the whole subtree in LevelFirst order, but still reports a single transform: the
  // first one with that name.
  static bool FindChildrensByName(const Transform& t, std::string_view name,
                                  const std::function<void(Transform*)>& callback);
  // Every descendant (not t), depth-first pre-order.
  static void AllChildrens(const Transform& t, const std::function<void(Transform&)>& callback);
  // Applies to t and its whole subtree. The overload taking a name looks up the number once and
  // then calls this one.
  static void SetLayer(Transform& t, int layer);
  static void SetLayer(Transform& t, std::string_view layerName);

  static float ForwardToTargetPositionXZAngle(const Transform& t, const Transform& target);
  static float ForwardToTargetPositionXZAngle(const Transform& t, Vector3 target);
  static Bounds TransformBounds(const Transform& t, const Bounds& bounds);
  static Bounds InverseTransformBounds(const Transform& t, const Bounds& bounds);

  // Visits nodes level-first until `match` returns true.
  static bool LevelFirst(const Transform& t, const std::function<bool(Transform&)>& match);
};

struct Vector2Extensions {
  // Puts the second component into z and sets y to 0. Going through ToVector2XZ and back therefore
  // loses the height: (1, 5, 2) becomes (1, 2) and then (1, 0, 2).
  static Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0, v.y}; }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counterclockwise from a, with x to the right and y up: (1, 0) and (0, 1)
  // give 1, and swapping them gives -1.
  static float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static Vector2 RotateRad(Vector2 v, float rad);
  static Vector2 RotateDeg(Vector2 v, float deg) { return RotateRad(v, deg * kDeg2Rad); }
  // Uniform in [-r, r] from the engine's shared random source.
  static Vector2 RandomRotateRad(Vector2 v, float r);
  static Vector2 RandomRotateDeg(Vector2 v, float r) { return RandomRotateRad(v, r * kDeg2Rad); }
  // Signed degrees from the direction of `target` to the direction of `v`.
  static float TargetAngle(Vector2 v, Vector2 target);
  // Positive when the target lies clockwise from forward. From (0, 0) with forward (0, 1), a
  // target at (3, 0) gives 90 and one at (-3, 0) gives -90.
  static float ForwardToTargetPositionAngle(Vector2 position, Vector2 forward, Vector2 targetPosition) {
    return TargetAngle(forward, targetPosition - position);
  }
  // The squared length, which avoids a square root: (3, 4) gives 25, not 5. Compare it with a
  // squared limit, as NearCheck does.
  static float MagnitudeNotSqrt(Vector2 v) { return v.x * v.x + v.y * v.y; }
  static bool NearCheck(Vector2 a, Vector2 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }
  static Vector2 SetX(Vector2 v, float f) { return {f, v.y}; }
  static Vector2 SetY(Vector2 v, float f) { return {v.x, f}; }
  static Vector2 AddX(Vector2 v, float f) { return {v.x + f, v.y}; }
  static Vector2 AddY(Vector2 v, float f) { return {v.x, v.y + f}; }
  static Vector2 Add(Vector2 v, float f) { return {v.x + f, v.y + f}; }
  static Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Divides per component without a zero check: a 0 in b gives an infinity, or NaN when the
  // matching component of a is 0 as well.
  static Vector2 Div(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
};

struct Vector3Extensions {
  static Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
  static Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
  static float ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 targetPosition);
  // Here forward is already flattened: its y holds the z component, as ToVector2XZ produces it.
  static float ForwardToTargetPositionXZAngle(Vector3 position, Vector2 forward, Vector3 targetPosition);
  static float ForwardToVectorXZAngle(Vector3 forward, Vector3 vector);
  static float ForwardToVectorXZAngle(Vector2 forward, Vector3 vector);
  // The midpoint, found by going half of the way from a to b: (2, 0, 0) and (6, 0, 0) give (4, 0,
  // 0).
  static Vector3 Center(Vector3 a, Vector3 b) { return a + (b - a) * 0.5f; }
  static float MagnitudeNotSqrt(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
  static bool NearCheckX(Vector3 a, Vector3 b, float max) { return (a.x - b.x) * (a.x - b.x) <= max * max; }
  static bool NearCheckY(Vector3 a, Vector3 b, float max) { return (a.y - b.y) * (a.y - b.y) <= max * max; }
  static bool NearCheckZ(Vector3 a, Vector3 b, float max) { return (a.z - b.z) * (a.z - b.z) <= max * max; }
  static bool NearCheck(Vector3 a, Vector3 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }
  // Accepts a shell around b, both limits included. With min 2 and max 5, a distance of 2 gives 4
  // <= 4 and passes, while a distance of 1 fails.
  static bool NearCheck(Vector3 a, Vector3 b, float min, float max) {
    float d = MagnitudeNotSqrt(a - b);
    return min * min <= d && d <= max * max;
  }
  static Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Div(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
  static Vector3 RotateXRad(Vector3 v, float r);
  static Vector3 RotateYRad(Vector3 v, float r);
  static Vector3 RotateZRad(Vector3 v, float r);
  static Vector3 RotateXDeg(Vector3 v, float d) { return RotateXRad(v, d * kDeg2Rad); }
  static Vector3 RotateYDeg(Vector3 v, float d) { return RotateYRad(v, d * kDeg2Rad); }
  static Vector3 RotateZDeg(Vector3 v, float d) { return RotateZRad(v, d * kDeg2Rad); }
  // About Z, then X, then Y.
  static Vector3 Rotate(Vector3 v, Vector3 euler) {
    // The innermost call runs first, and the order matters. With euler (90, 90, 0), the vector (0,
    // 0, 1) is turned about X to (0, -1, 0), which the turn about Y leaves alone; turning about Y
    // first would end at (1, 0, 0).
    return RotateYRad(RotateXRad(RotateZRad(v, euler.z * kDeg2Rad), euler.x * kDeg2Rad), euler.y * kDeg2Rad);
  }
  // Replaces NaN components with 0 one by one and keeps the others. Infinities pass through
  // unchanged.
  static Vector3 FixIfNaN(Vector3 v) {
    return {std::isnan(v.x) ? 0 : v.x, std::isnan(v.y) ? 0 : v.y, std::isnan(v.z) ? 0 : v.z};
  }
  // Returns a changed copy; the caller's vector stays as it was unless the result is assigned
  // back.
  static Vector3 SetX(Vector3 v, float f) { return {f, v.y, v.z}; }
  static Vector3 SetY(Vector3 v, float f) { return {v.x, f, v.z}; }
  static Vector3 SetZ(Vector3 v, float f) { return {v.x, v.y, f}; }
  static Vector3 AddX(Vector3 v, float f) { return {v.x + f, v.y, v.z}; }
  static Vector3 AddY(Vector3 v, float f) { return {v.x, v.y + f, v.z}; }
  static Vector3 AddZ(Vector3 v, float f) { return {v.x, v.y, v.z + f}; }
  static Vector3 MulX(Vector3 v, float f) { return {v.x * f, v.y, v.z}; }
  static Vector3 MulY(Vector3 v, float f) { return {v.x, v.y * f, v.z}; }
  static Vector3 MulZ(Vector3 v, float f) { return {v.x, v.y, v.z * f}; }
  // The shorter (Min) or longer (Max) vector; b when they are as long.
  static Vector3 Min(Vector3 a, Vector3 b) { return MagnitudeNotSqrt(a) < MagnitudeNotSqrt(b) ? a : b; }
  // Picks one whole vector by squared length and does not mix components: for a = (3, 0, 0) and b
  // = (0, 2, 2) the values are 9 and 8, so Max returns a.
  static Vector3 Max(Vector3 a, Vector3 b) { return MagnitudeNotSqrt(a) > MagnitudeNotSqrt(b) ? a : b; }
  // Components of a + b rounded to the nearest integer, halves to even.
  static Vector3 Round(Vector3 a, Vector3 b) {
    // The sum is rounded, not each operand: 0.4 + 0.4 becomes 1, although either one alone would
    // round to 0. With the default rounding mode, 0.5 gives 0 and 1.5 gives 2.
    Vector3 s = a + b;
    return {std::nearbyint(s.x), std::nearbyint(s.y), std::nearbyint(s.z)};
  }
};

// Channels are floats from 0 to 1. The setters clamp the channel they write and pass the other
// three through untouched.
struct ColorExtensions {
  // White with zero alpha.
  static inline const Color invisibleWhite = {1 - 0.0f, 1 - 0.0f, 1 - 0.0f, 1 - 1.0f};
  static Color Add(Color a, Color b);
  static Color SetR(Color c, float f);
  static Color SetG(Color c, float f);
  static Color SetB(Color c, float f);
  static Color SetA(Color c, float f);
  // A negative f darkens the channel. The clamp in SetR holds the sum in range: 0.9 + 0.3 gives 1,
  // and 0.2 - 0.5 gives 0.
  static Color AddR(Color c, float f) { return SetR(c, c.r + f); }
  static Color AddG(Color c, float f) { return SetG(c, c.g + f); }
  static Color AddB(Color c, float f) { return SetB(c, c.b + f); }
  static Color AddA(Color c, float f) { return SetA(c, c.a + f); }
  // "#RRGGBB", upper case, channels truncated to 8 bits; alpha not written.
  static std::string ToColorCode(Color c);
  // The text without its first n characters.
  static std::string Slice(std::string_view text, int n);
};

}  // namespace qv
