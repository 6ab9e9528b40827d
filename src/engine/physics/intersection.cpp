#include "engine/physics/intersection.h"

#include <algorithm>
#include <limits>

#include "engine/physics/box2d_internal.h"

namespace qv {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Covers the rounding of coordinates some hundred units from the origin.
constexpr float kRounding = 0.0002f;
// A cast that closes in on a surface more slowly than this, per unit of its way, runs parallel to it.
constexpr float kParallel = 1e-5f;
// One that closes in faster than this cannot be a graze.
constexpr float kHeadOn = 0.7f;
constexpr int kMaxAdvances = 24;

// The gap between the cores of two shapes (their vertices without the radius) while the first one is being moved.
class CoreGap {
 public:
  CoreGap(const Shape& moving, const Shape& target) {
    SetCore(m_input.proxyA, m_vertices[0], moving);
    SetCore(m_input.proxyB, m_vertices[1], target);
    m_input.transformA.SetIdentity();
    m_input.transformB.SetIdentity();
    m_input.useRadii = false;
    m_cache.count = 0;
  }
  CoreGap(const CoreGap&) = delete;

  float MeasureAt(Vec2 offset) {
    m_input.transformA.p = ToBox2D(offset);
    b2Distance(&m_output, &m_cache, &m_input);
    return Width();
  }
  float Width() const { return m_output.distance; }
  Vec2 NearestOnTarget() const { return FromBox2D(m_output.pointB); }
  // From the target towards the moving shape; zero where the cores meet.
  Vec2 Normal() const { return Width() > 0 ? FromBox2D(m_output.pointA - m_output.pointB) / Width() : Vec2(); }

 private:
  static void SetCore(b2DistanceProxy& proxy, b2Vec2* storage, const Shape& shape) {
    std::ranges::transform(shape.Vertices(), storage, [](Vec2 vertex) { return ToBox2D(vertex); });
    proxy.m_vertices = storage;
    proxy.m_count = static_cast<int>(shape.Vertices().size());
  }

  b2Vec2 m_vertices[2][Shape::kMaxVertices];
  b2DistanceInput m_input;
  b2SimplexCache m_cache;
  b2DistanceOutput m_output;
};

bool IsPoint(const Shape& shape) { return shape.Vertices().size() == 1 && shape.Radius() == 0; }

float SkinOf(const Shape& shape) { return shape.IsPolygon() ? kPolygonSkin : 0; }

// Moves on from `travelled`, where the gap was last measured, until it has closed to `width`. Each advance goes up to
// the plane that still separates the two, so none can overshoot.
std::optional<float> Advance(CoreGap& gap, Vec2 direction, float travelled, float length, float width) {
  for (int i = 0; i < kMaxAdvances && gap.Width() > width + kRounding; ++i) {
    const float closing = -Dot(direction, gap.Normal());
    if (closing < kParallel) return std::nullopt;
    travelled += (gap.Width() - width) / closing;
    if (travelled > length) return std::nullopt;
    gap.MeasureAt(direction * travelled);
  }
  return travelled;
}

std::optional<Impact> SweepRounded(const Shape& moving, Vec2 direction, float length, const Shape& target) {
  const float touching = moving.Radius() + target.Radius();
  const float sunk = touching - kGrazeDepth;
  CoreGap gap(moving, target);
  if (gap.MeasureAt({}) < sunk) {
    const Vec2 point = gap.NearestOnTarget() + gap.Normal() * std::min(gap.Width(), target.Radius());
    return Impact{0, point, -direction};
  }

  const std::optional<float> distance = Advance(gap, direction, 0, length, touching);
  if (!distance) return std::nullopt;
  const Impact impact{*distance, gap.NearestOnTarget() + gap.Normal() * target.Radius(), gap.Normal()};
  const float closing = -Dot(direction, impact.Normal);
  if (closing < kParallel) return std::nullopt;
  const bool sinksIn = closing > kHeadOn || Advance(gap, direction, *distance, kInfinity, sunk);
  return sinksIn ? std::optional(impact) : std::nullopt;
}

struct Interval {
  float Low = -kInfinity;
  float High = kInfinity;

  bool IsEmpty() const { return Low > High; }
  void Clip(Interval other) { *this = {std::max(Low, other.Low), std::min(High, other.High)}; }
};

Interval Project(const Shape& shape, Vec2 axis) {
  Interval shadow{kInfinity, -kInfinity};
  for (const Vec2& vertex : shape.Vertices()) {
    const float along = Dot(vertex, axis);
    shadow = {std::min(shadow.Low, along), std::max(shadow.High, along)};
  }
  return shadow;
}

// The stretch of a cast's way on which its movement along an axis, at `speed`, lies within `range`.
Interval WayWithin(Interval range, float speed) {
  constexpr Interval kNowhere{kInfinity, -kInfinity};
  if (std::abs(speed) < kParallel) return range.Low <= 0 && range.High >= 0 ? Interval() : kNowhere;
  return speed > 0 ? Interval{range.Low / speed, range.High / speed} : Interval{range.High / speed, range.Low / speed};
}

// Two shapes without a radius overlap where their shadows do on the normal of every edge.
class ShadowSweep {
 public:
  ShadowSweep(const Shape& moving, Vec2 direction, const Shape& target)
      : m_moving(moving), m_target(target), m_direction(direction) {
    ClipByEdgesOf(target);
    ClipByEdgesOf(moving);
  }

  std::optional<Impact> Within(float length) const {
    const bool startsInside = m_sunk.Low <= 0;
    if (m_sunk.IsEmpty() || m_sunk.High < 0 || m_touching.Low > length) return std::nullopt;
    const float distance = std::max(m_touching.Low, 0.f);
    return Impact{distance, PointAt(distance), startsInside ? -m_direction : m_normal};
  }

 private:
  void ClipByEdgesOf(const Shape& shape) {
    Vec2 previous = shape.Vertices().back();
    for (const Vec2& vertex : shape.Vertices()) {
      if (vertex != previous && !m_sunk.IsEmpty()) ClipBy(Normalized(Perpendicular(vertex - previous)));
      previous = vertex;
    }
  }

  void ClipBy(Vec2 axis) {
    const Interval moving = Project(m_moving, axis);
    const Interval target = Project(m_target, axis);
    const Interval overlapping{target.Low - moving.High, target.High - moving.Low};
    const float speed = Dot(m_direction, axis);
    const Interval touching = WayWithin(overlapping, speed);
    if (touching.Low > m_touching.Low) m_normal = speed > 0 ? -axis : axis;
    m_touching.Clip(touching);
    m_sunk.Clip(WayWithin({overlapping.Low + kGrazeDepth, overlapping.High - kGrazeDepth}, speed));
  }

  Vec2 PointAt(float distance) const {
    if (IsPoint(m_moving)) return m_moving.Vertices()[0] + m_direction * distance;
    CoreGap gap(m_moving, m_target);
    gap.MeasureAt(m_direction * distance);
    return gap.NearestOnTarget();
  }

  const Shape& m_moving;
  const Shape& m_target;
  Vec2 m_direction;
  Vec2 m_normal;
  Interval m_touching;
  Interval m_sunk;
};

float SquaredDistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
  const Vec2 way = end - start;
  const float along = SquaredLength(way) > 0 ? Clamp01(Dot(point - start, way) / SquaredLength(way)) : 0;
  return SquaredLength(point - (start + way * along));
}

bool SegmentsCross(Vec2 start, Vec2 end, Vec2 otherStart, Vec2 otherEnd) {
  const auto side = [](Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); };
  return side(start, end, otherStart) * side(start, end, otherEnd) < 0 &&
         side(otherStart, otherEnd, start) * side(otherStart, otherEnd, end) < 0;
}

// The gap between two points or segments: nothing where they cross, else that from the nearest of the four ends.
float GapBetweenSegments(std::span<const Vec2> a, std::span<const Vec2> b) {
  const Vec2 a1 = a.back();
  const Vec2 b1 = b.back();
  if (SegmentsCross(a[0], a1, b[0], b1)) return 0;
  return std::sqrt(std::min({SquaredDistanceToSegment(a[0], b[0], b1), SquaredDistanceToSegment(a1, b[0], b1),
                             SquaredDistanceToSegment(b[0], a[0], a1), SquaredDistanceToSegment(b1, a[0], a1)}));
}

}  // namespace

// Circles and capsules, which most characters are made of, are measured directly, unless the answer is too close to
// call; the general distance takes the rest.
bool Touches(const Shape& a, const Shape& b) {
  const float skins = IsPoint(a) || IsPoint(b) ? 0 : SkinOf(a) + SkinOf(b);
  const float reach = a.Radius() + b.Radius() + skins + kRounding;
  if (!a.IsPolygon() && !b.IsPolygon()) {
    constexpr float kTooCloseToCall = 0.001f;
    const float gap = GapBetweenSegments(a.Vertices(), b.Vertices());
    if (std::abs(gap - reach) > kTooCloseToCall) return gap < reach;
  }
  return CoreGap(a, b).MeasureAt({}) <= reach;
}

std::optional<Impact> Sweep(const Shape& moving, Vec2 direction, float length, const Shape& target) {
  const bool isRounded = moving.Radius() + target.Radius() > 2 * kGrazeDepth;
  if (isRounded) return SweepRounded(moving, direction, length, target);
  return ShadowSweep(moving, direction, target).Within(length);
}

}  // namespace qv
