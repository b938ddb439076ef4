/*
 * Provides the vector, colour, rectangle, rotation and box arithmetic as plain values: the binary
 * operators return new objects, and the compound ones are built on them. Equality compares
 * components exactly, so results of rounding should be compared with a tolerance instead.
 * Rotations take and give degrees but work in radians inside, and Quaternion relies on Vector3 for
 * its axes and cross products.
 */
#pragma once
// Small value types of the engine layer: vectors, colours and rectangles, all single precision.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv::platform {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; enough for comparing lengths, provided the other side is squared too.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Vectors of length 1e-5 or less give zero instead of dividing by almost nothing, so the
    // result is not always of unit length. (3, 4) has length 5 and gives (0.6, 0.8).
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // A t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8, where Lerp would stop at 6.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's own conversion
  // Explicit because it drops z, whereas the conversion from Vector2 loses nothing and may be
  // implicit.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments matters, as swapping them flips the sign. Right x Up gives Forward:
  // (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies component by component and returns a vector, unlike Dot.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A colour with components 0..1, as the engine's colour type.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the colour, so halving opaque white gives a half-transparent grey.
  // Nothing is clamped here; sums and products may leave 0..1 until ToByte.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f)); }
  // 0..255 bytes, rounded and clamped.
  static std::uint8_t ToByte(float c) {
    // Rounds to nearest with halves going up: 0.5 becomes 127.5 and then 128. Clamping first keeps
    // the result within a byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The left and lower bounds are inside, the right and upper ones outside, so rectangles sharing
  // an edge never both claim a point on it. With x = 0 and width = 10, 0 is in and 10 is out. A
  // zero or negative size contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// A rotation. Euler angles are in degrees and apply about Z first, then X, then Y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // In a * b the rotation b is applied first and then a, so the order of the operands matters.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates a vector.
  constexpr Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v), u = (x, y, z)
    Vector3 u{x, y, z};
    // Doubling here lets the formula do with two cross products. It holds for unit quaternions
    // only. For 90 degrees about Z and v = (1, 0, 0), t is about (0, 1.414, 0); t * w adds (0, 1,
    // 0), the last term takes away (1, 0, 0), and the result is (0, 1, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  constexpr bool operator==(const Quaternion&) const = default;

  // The inverse of a unit quaternion.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Half the angle is stored because a rotation applies the quaternion twice. 90 degrees about Z
    // gives roughly (0, 0, 0.7071, 0.7071).
    float half = degrees * (3.14159265358979f / 180.0f) * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }
  static Quaternion Euler(Vector3 degrees) {
    // The rightmost factor acts first, which gives the order Z, X, Y. EulerAngles assumes the same
    // product, so changing one means changing the other.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
  }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vector3{xDeg, yDeg, zDeg}); }

  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const {
    // Elements of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    float m12 = 2 * (y * z - w * x);
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    constexpr float toDeg = 180.0f / 3.14159265358979f;
    // This element equals minus the sine of the X angle. Rounding can push it just past 1, where
    // asin would return NaN, hence the clamp.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    // asin covers only -90 to 90 degrees, so other angles come back as an equivalent set: (100, 0,
    // 0) returns as (80, 180, 180).
    float ax = std::asin(sx), ay, az;
    // Both atan2 calls below share the factor cos X, which cancels out. Within about a quarter of
    // a degree of vertical it nears zero and the ratios would be mostly noise.
    if (std::fabs(sx) < 0.99999f) {
      ay = std::atan2(m02, m22);
      az = std::atan2(m10, m11);
    } else {  // looking straight up or down: fold the turn into Y
      // Here Y and Z turn about the same axis, and only their combination can be recovered. At X =
      // 90 it is their difference: (90, 50, 20) comes back as (90, 30, 0), which is the same
      // rotation.
      ay = std::atan2(-m20, m00);
      az = 0;
    }
    auto wrap = [](float d) {
      d = std::fmod(d, 360.0f);
      // fmod keeps the sign of its input, so -90 needs the added turn to become 270.
      if (d < 0) d += 360.0f;
      // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay below
      // the upper limit.
      if (d >= 360.0f) d -= 360.0f;
      // Snap values a rounding step away from a whole degree back onto it.
      float r = std::round(d);
      // 89.99999 becomes 90, and a value just under 360 rounds up to 360 and is returned as 0.
      if (std::fabs(d - r) < 1e-4f) d = r == 360.0f ? 0.0f : r;
      return d;
    };
    return {wrap(ax * toDeg), wrap(ay * toDeg), wrap(az * toDeg)};
  }
};

// An axis-aligned box given by its centre and its extents (half its size).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size but stores half of it: a size of (4, 2, 0) gives extents (2, 1, 0).
  // Setting `extents` directly needs the halved values.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr bool operator==(const Bounds&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Clamps t, so the result does not run past either end.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. The ends may be in descending order: from 20 to
// 10, the value 15 gives 0.5.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so about 0.001 near 1000. The tiny
  // absolute floor lets zero equal itself under the strict comparison, yet 0 and 1e-6 still count
  // as different.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8);
}
}  // namespace Mathf

}  // namespace qv::platform
