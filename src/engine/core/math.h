// Vectors, rectangles and the number rules that the whole game relies on. Angles are in degrees, counter-clockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <type_traits>

namespace qv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

// Tests the lower bound first, so `low` may exceed `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (value < low) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "interpolate floats");
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between the two, in 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// How far `elapsed` is through `duration`, in 0..1. A duration of 0 or less is already over.
constexpr float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }
// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

float MoveTowards(float from, float to, float maxStep);
// Wraps into 0..length.
float Repeat(float value, float length);

// Float-to-int conversions saturate and take NaN as 0.
int TruncateToInt(double value);
int RoundToInt(double value);  // halves go to the even neighbour
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(std::int64_t value);

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
// The unit vector at an angle from +x. Right angles give exactly 0 and ±1.
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 direction);
float SignedAngle(Vec2 from, Vec2 to);
float AngleBetween(Vec2 a, Vec2 b);
Vec2 Rotated(Vec2 vector, float degrees);

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr float SquaredLength(Vec2 vector) { return Dot(vector, vector); }
// A quarter turn counter-clockwise.
constexpr Vec2 Perpendicular(Vec2 vector) { return {-vector.y, vector.x}; }
inline float Length(Vec2 vector) { return std::sqrt(SquaredLength(vector)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline Vec2 Abs(Vec2 vector) { return {std::abs(vector.x), std::abs(vector.y)}; }
// Zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// An axis-aligned rectangle, edges included.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool Overlaps(const Rect& other) const {
    return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return {Clamp(p.x, Min.x, Max.x), Clamp(p.y, Min.y, Max.y)}; }
  Rect Including(Vec2 point) const;
  Rect Including(const Rect& other) const { return Including(other.Min).Including(other.Max); }
  Rect Shifted(Vec2 by) const { return {Min + by, Max + by}; }
  // Larger by that much on every side.
  Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }
  bool operator==(const Rect&) const = default;
};

// Widens bounds that may not have begun yet to take in an area or a point; the first one begins them.
inline void Extend(std::optional<Rect>& bounds, const Rect& area) { bounds = bounds ? bounds->Including(area) : area; }
inline void Extend(std::optional<Rect>& bounds, Vec2 point) { Extend(bounds, Rect{point, point}); }

// A 2D affine map: where the two axes and the origin go.
struct Affine {
  Vec2 AxisX{1, 0};
  Vec2 AxisY{0, 1};
  Vec2 Origin;

  Vec2 Vector(Vec2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
  Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }
  // A map that flattens the plane has no inverse; everything then goes to zero.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.AxisX), Vector(inner.AxisY), Point(inner.Origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace qv
