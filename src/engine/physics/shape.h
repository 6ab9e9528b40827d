// The shapes that queries are made of, in world units: `Shape::Circle(foot, radius)`, `Shape::Box(center, size,
// angle)`.
#pragma once

#include <array>
#include <span>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace qv {

// The axis along which a capsule's two round ends lie.
QV_ENUM(CapsuleDirection, Vertical, Horizontal);

// A convex shape: a point, a segment or a polygon, grown by a radius. Sizes may be zero, and their signs are ignored.
class Shape {
 public:
  static constexpr std::size_t kMaxVertices = 8;

  static Shape Point(Vec2 point) { return Circle(point, 0); }
  static Shape Circle(Vec2 center, float radius);
  static Shape Box(Vec2 center, Vec2 size, float angle = 0);
  // `size` is that of the box around it. A capsule that is shorter than it is wide is a circle.
  static Shape Capsule(Vec2 center, Vec2 size, CapsuleDirection direction = CapsuleDirection::Vertical,
                       float angle = 0);
  // Three to kMaxVertices corners of a convex outline, wound either way.
  static Shape Polygon(std::span<const Vec2> corners);

  // One for a circle, two for a capsule, more (counter-clockwise) for a polygon.
  std::span<const Vec2> Vertices() const { return {m_vertices.data(), m_count}; }
  float Radius() const { return m_radius; }
  bool IsPolygon() const { return m_count > 2; }
  Rect Bounds() const;

  // The same shape with its vertices mapped; the radius stays.
  Shape Transformed(const Affine& map) const;

 private:
  Shape() = default;
  void WindCounterClockwise();

  std::array<Vec2, kMaxVertices> m_vertices;
  std::size_t m_count = 0;
  float m_radius = 0;
};

// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace qv
