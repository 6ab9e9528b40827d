/*
 * Builds every shape as one to eight vertices and a radius, so bounds and transforms need no case
 * for each kind. The factories take the magnitude of sizes, and polygons are kept
 * counter-clockwise, which Transformed restores after mapping.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

Shape Shape::Circle(Vec2 center, float radius) {
  Shape shape;
  shape.m_vertices[0] = center;
  shape.m_count = 1;
  shape.m_radius = std::abs(radius);
  return shape;
}

Shape Shape::Box(Vec2 center, Vec2 size, float angle) {
  const Vec2 axis = angle == 0 ? kRight : DirectionOf(angle);
  const Vec2 right = axis * (std::abs(size.x) / 2);
  const Vec2 up = Perpendicular(axis) * (std::abs(size.y) / 2);
  Shape shape;
  // Already counter-clockwise from the lower left, which holds because the half sizes cannot be
  // negative.
  shape.m_vertices = {center - right - up, center + right - up, center + right + up, center - right + up};
  shape.m_count = 4;
  return shape;
}

Shape Shape::Capsule(Vec2 center, Vec2 size, CapsuleDirection direction, float angle) {
  const bool vertical = direction == CapsuleDirection::Vertical;
  const float radius = std::abs(vertical ? size.x : size.y) / 2;
  // The distance from the center to the center of each round end. An upright capsule of 1 by 3 has
  // radius 0.5 and reach 1; one of 1 by 0.8 has reach -0.1 and stays a circle of radius 0.5.
  const float reach = std::abs(vertical ? size.y : size.x) / 2 - radius;
  Shape shape = Circle(center, radius);
  if (reach <= 0) return shape;

  const Vec2 right = angle == 0 ? kRight : DirectionOf(angle);
  const Vec2 toEnd = (vertical ? Perpendicular(right) : right) * reach;
  shape.m_vertices[0] = center - toEnd;
  shape.m_vertices[1] = center + toEnd;
  shape.m_count = 2;
  return shape;
}

// Only the number of corners is checked; that they form a convex outline is up to the caller.
Shape Shape::Polygon(std::span<const Vec2> corners) {
  if (corners.size() < 3 || corners.size() > kMaxVertices) {
    throw std::invalid_argument("a convex shape has three to eight corners");
  }
  Shape shape;
  std::ranges::copy(corners, shape.m_vertices.begin());
  shape.m_count = corners.size();
  shape.WindCounterClockwise();
  return shape;
}

Rect Shape::Bounds() const {
  Vec2 low = m_vertices[0];
  Vec2 high = low;
  // Each factory sets at least one vertex, so skipping the first is valid even for a circle.
  for (const Vec2& vertex : Vertices().subspan(1)) {
    low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
    high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
  }
  return {low - m_radius, high + m_radius};
}

Shape Shape::Transformed(const Affine& map) const {
  Shape shape = *this;
  for (std::size_t i = 0; i < m_count; ++i) shape.m_vertices[i] = map.Point(m_vertices[i]);
  // A map that mirrors turns the order of the corners around.
  if (IsPolygon()) shape.WindCounterClockwise();
  return shape;
}

void Shape::WindCounterClockwise() {
  if (SignedArea(Vertices()) < 0) std::reverse(m_vertices.begin(), m_vertices.begin() + m_count);
}

// Adds up a fan of triangles from the first corner, where those that turn clockwise subtract, so
// concave outlines come out right. A unit square gives 1, or -1 when clockwise, and fewer than
// three points give 0.
float SignedArea(std::span<const Vec2> outline) {
  float doubled = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  }
  return doubled / 2;
}

}  // namespace qv
