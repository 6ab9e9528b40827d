/*
 * Draws a path as a strip of quads, one for each segment, whose neighbours share the cross section
 * at their common point. The line takes its path from set points; the trail keeps marks of where
 * the object was and drops the old ones. Both rebuild the path in world space for every draw, and
 * DrawAlong spreads width, colour and picture over it.
 */
#include "engine/render/effects/ribbons.h"

#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

// Keeps sharp bends from growing spikes.
constexpr float kLongestMitre = 2;

// From a point of the path to the left edge of a band that is 1 wide.
Vec2 ToEdge(Vec2 before, Vec2 point, Vec2 after) {
  const Vec2 in = Normalized(point - before);
  const Vec2 out = Normalized(after - point);
  const Vec2 along = Normalized(in + out);
  // The edge reaches further the sharper the bend: 0.5 on a straight, about 0.71 at a right angle,
  // and at most 1, reached at a turn of 120 degrees.
  const float squeeze = std::max({Dot(along, in), Dot(along, out), 1 / kLongestMitre});
  return Perpendicular(along) * (0.5f / squeeze);
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("StartWidth", StartWidth);
  fields("EndWidth", EndWidth);
  fields("StartColor", StartColor);
  fields("EndColor", EndColor);
  fields("Sprite", Sprite);
}

void Ribbon::DrawAlong(Batcher& batcher, std::span<const Vec2> points, bool closed) const {
  const int count = static_cast<int>(points.size());
  const int segments = closed ? count : count - 1;
  // Index -1 is the last point of a closed path, and the first point of an open one.
  const auto at = [&](int index) { return points[closed ? (index + count) % count : Clamp(index, 0, count - 1)]; };
  float length = 0;
  for (int i = 0; i < segments; ++i) length += Distance(at(i), at(i + 1));
  // No points, one point or coinciding points leave no length to divide by below.
  if (!(length > 0)) return;

  const qv::Sprite& picture = PictureOr(Sprite, SquareSprite());
  const Rect& region = picture.Region;
  const auto crossSection = [&](int index, float share) {
    const Vec2 side = ToEdge(at(index - 1), at(index), at(index + 1)) * Lerp(StartWidth, EndWidth, share);
    const float u = Lerp(region.Min.x, region.Max.x, share);
    const Color tint = Lerp(StartColor, EndColor, share);
    return std::pair{Vertex{at(index) + side, {u, region.Min.y}, tint},
                     Vertex{at(index) - side, {u, region.Max.y}, tint}};
  };

  batcher.SetTransform({});
  auto previous = crossSection(0, 0);
  float covered = 0;
  for (int i = 1; i <= segments; ++i) {
    covered += Distance(at(i - 1), at(i));
    // By distance rather than by index: after segments of 1 and 3 the middle point has a share of
    // 0.25.
    const auto next = crossSection(i, covered / length);
    batcher.DrawQuad(*picture.Source, region, {previous.first, previous.second, next.second, next.first});
    previous = next;
  }
}

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("Points", Points);
  fields("WorldSpace", WorldSpace);
  fields("Closed", Closed);
}

void LineRenderer::Draw(Batcher& batcher) {
  const Affine toWorld = WorldSpace ? Affine() : DrawTransform();
  m_path.clear();
  for (const Vec2& point : Points) m_path.push_back(toWorld.Point(point));
  DrawAlong(batcher, m_path, Closed);
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("Time", Time);
  fields("MinDistance", MinDistance);
}

void TrailRenderer::OnEnabled() {
  Ribbon::OnEnabled();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = Clock::PreciseTime();
  std::erase_if(m_marks, [&](const Mark& mark) { return now - mark.Time > Time; });
  const Vec2 position = Object().DrawPosition();
  // Measured from the last kept mark, so that slow movement adds up until it counts.
  if (m_marks.empty() || Distance(m_marks.back().Position, position) >= MinDistance) m_marks.push_back({position, now});
}

void TrailRenderer::Draw(Batcher& batcher) {
  // Starts at the object itself, so the band does not lag behind by up to MinDistance.
  m_path.assign(1, Object().DrawPosition());
  for (const Mark& mark : m_marks | std::views::reverse) {
    if (mark.Position != m_path.back()) m_path.push_back(mark.Position);
  }
  DrawAlong(batcher, m_path, /*closed=*/false);
}

}  // namespace qv
