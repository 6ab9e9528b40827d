/*
 * Scalar, angle, vector and map helpers that share no state. Angles are wrapped by Repeat, made
 * into vectors by DirectionOf and read back by AngleOf; the last two handle the axes apart from
 * the trigonometry, which would leave small rounding errors there. The conversions to int all end
 * in one clamp.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kShortestDirection = 1e-5f;

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
  if (length == 0) return 0;
  // Repeat(-90, 360) has a floor of -1 and gives 270. A tiny negative value can round up to
  // `length` itself, so callers must expect both ends.
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

// NaN is tested first because it passes every comparison in Clamp, and casting it to int is
// undefined.
int TruncateToInt(double value) { return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, kIntMin, kIntMax)); }
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int SaturateToInt(std::int64_t value) { return static_cast<int>(Clamp(value, kIntMin, kIntMax)); }

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 DirectionOf(float degrees) {
  if (degrees == 0) return kRight;
  const float angle = Repeat(degrees, 360);
  if (angle == 0 || angle == 360) return kRight;
  if (angle == 90) return kUp;
  if (angle == 180) return kLeft;
  if (angle == 270) return kDown;
  return {std::cos(ToRadians(angle)), std::sin(ToRadians(angle))};
}

float AngleOf(Vec2 direction) {
  if (direction.y == 0) return direction.x < 0 ? 180 : 0;
  if (direction.x == 0) return Sign(direction.y) * 90;
  return ToDegrees(std::atan2(direction.y, direction.x));
}

// A vector too short to normalise has no direction, so it gives no turn; opposite ones give a half turn.
float SignedAngle(Vec2 from, Vec2 to) {
  if (Normalized(from) == Vec2{} || Normalized(to) == Vec2{}) return 0;
  // Dot and cross are the cosine and sine of the turn, both scaled by the two lengths, so neither
  // vector needs normalising here.
  return AngleOf({Dot(from, to), Cross(from, to)});
}
float AngleBetween(Vec2 a, Vec2 b) { return std::abs(SignedAngle(a, b)); }

Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 axis = DirectionOf(degrees);
  return axis * vector.x + Perpendicular(axis) * vector.y;
}

Vec2 Normalized(Vec2 vector) {
  const float length = Length(vector);
  return length > kShortestDirection ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test keeps a negative step from dividing by a distance of 0.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Rect Rect::Including(Vec2 point) const {
  return {{std::min(Min.x, point.x), std::min(Min.y, point.y)}, {std::max(Max.x, point.x), std::max(Max.y, point.y)}};
}

Affine Affine::Inverse() const {
  const float determinant = Cross(AxisX, AxisY);
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{AxisY.y, -AxisX.y} / determinant, Vec2{-AxisY.x, AxisX.x} / determinant, {}};
  // Needs the inverse axes set first: undoing p = A*v + O gives v = A⁻¹*p - A⁻¹*O.
  inverse.Origin = -inverse.Vector(Origin);
  return inverse;
}

}  // namespace qv
