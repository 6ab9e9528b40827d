/*
 * Turns solids into a grid of surfaces, each with a brush, a depth and a light value. Rods, balls,
 * boxes and plates walk a clipped pixel area, find the depth and normal of their front at each
 * pixel centre, and pass both to Put, which keeps the nearest. Paint and PaintDot alter surfaces
 * that are already there and keep their depth, so they have to follow the solids they colour.
 * Surfaces hold the brush's material by pointer, so it must live until the canvas has been
 * developed.
 */
#include "bake/paint/solids/solid_canvas.h"

namespace qv::bake {
namespace {

constexpr Vec3 kTowardViewer{0, 0, 1};
constexpr float kThinnestRadius = 0.55f;  // a thinner rod would fall apart into dots
constexpr float kBoxBevel = 1.3f;

// The pixels that the cube from -1 to 1 can cover.
PixelArea AreaOfCube(const Placement& placement) {
  // The axes' absolute x and y add up to the cube's half extent in the picture: an unstretched
  // cube spun by 45 degrees reaches 0.71 + 0.71 = 1.41 pixels.
  const Vec2 reach(glm::abs(placement.Axes[0]) + glm::abs(placement.Axes[1]) + glm::abs(placement.Axes[2]));
  PixelArea area;
  area.Include(Vec2(placement.Origin) - reach);
  area.Include(Vec2(placement.Origin) + reach);
  return Field<int>::Clipped(area);
}

// From the nearest point of the polygon's rim to `point`.
Vec2 OffsetFromRim(std::span<const Vec2> polygon, Vec2 point) {
  Vec2 nearest(1e6f);
  Vec2 from = polygon.back();
  for (const Vec2& to : polygon) {
    const Vec2 offset = point - glm::mix(from, to, NearestAlong(from, to, point));
    if (glm::dot(offset, offset) < glm::dot(nearest, nearest)) nearest = offset;
    from = to;
  }
  return nearest;
}

}  // namespace

// Counts the edges crossed to the right of the point; an odd count means inside. The polygon must
// not be empty, as the walk starts at its last corner to close the rim.
bool Contains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  Vec2 from = polygon.back();
  for (const Vec2& to : polygon) {
    // Comparing both ends with the same strict test counts a shared corner once and skips level
    // edges, which would divide by zero below.
    const bool spansRow = (from.y > point.y) != (to.y > point.y);
    if (spansRow && point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) inside = !inside;
    from = to;
  }
  return inside;
}

float NearestAlong(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 span = to - from;
  // The floor under the squared length makes a segment without length answer 0, its start.
  return std::clamp(glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-6f), 0.0f, 1.0f);
}

void SolidCanvas::Put(IVec2 pixel, float depth, Vec3 normal, const Brush& brush) {
  // At equal depth the surface drawn first stays.
  if (depth <= m_surfaces[pixel].Depth) return;
  m_surfaces.Set(pixel, {brush, depth, glm::dot(glm::normalize(normal), kLightDirection)});
}

void SolidCanvas::Rod(Vec3 from, float fromRadius, Vec3 to, float toRadius, const Brush& brush) {
  PixelArea area;
  area.Include(Vec2(from), fromRadius + 1);
  area.Include(Vec2(to), toRadius + 1);
  const auto putBallAt = [&](IVec2 pixel, float along) {
    const Vec3 centre = glm::mix(from, to, along);
    const float radius = std::max(glm::mix(fromRadius, toRadius, along), kThinnestRadius);
    const Vec2 offset = CentreOf(pixel) - Vec2(centre);
    // At radius 2, a pixel 1 from the axis gets a height of sqrt(4 - 1) = 1.73 in front of the
    // centre.
    const float heightSquared = radius * radius - glm::dot(offset, offset);
    if (heightSquared <= 0) return;
    const float height = std::sqrt(heightSquared);
    Put(pixel, centre.z + height, {offset, height}, brush);
  };
  // Seen end on, the nearest point of the axis says little, so the nearer end is drawn as well.
  const bool endOn = std::abs(to.z - from.z) > glm::length(Vec2(to - from));
  Field<Surface>::Clipped(area).ForEach([&](IVec2 pixel) {
    putBallAt(pixel, NearestAlong(Vec2(from), Vec2(to), CentreOf(pixel)));
    if (endOn) putBallAt(pixel, to.z > from.z ? 1.0f : 0.0f);
  });
}

void SolidCanvas::Ball(const Placement& placement, const Brush& brush) {
  const Placement toLocal = placement.Inverse();
  // One pixel of depth, expressed in the ball's own space. It is not normalised, so that the
  // height solved for below comes out in sprite pixels.
  const Vec3 ray = toLocal.Axes * kTowardViewer;
  const float raySquared = glm::dot(ray, ray);
  AreaOfCube(placement).ForEach([&](IVec2 pixel) {
    const Vec3 start = toLocal * Vec3(CentreOf(pixel), placement.Origin.z);
    const float along = glm::dot(start, ray);
    const float discriminant = along * along - raySquared * (glm::dot(start, start) - 1);
    if (discriminant <= 0) return;
    // Of the two places where the ray meets the unit ball, the larger root is the one facing the
    // viewer.
    const float height = (std::sqrt(discriminant) - along) / raySquared;
    // A vector times a matrix applies the transpose, here of the inverse, which keeps normals
    // upright on a stretched ball.
    Put(pixel, placement.Origin.z + height, (start + ray * height) * toLocal.Axes, brush);
  });
}

void SolidCanvas::Box(const Placement& placement, const Brush& brush) {
  const Placement toLocal = placement.Inverse();
  // The small offset avoids a division by zero when the box is seen square on.
  const Vec3 ray = toLocal.Axes * kTowardViewer + 1e-6f;
  const Vec3 half{glm::length(placement.Axes[0]), glm::length(placement.Axes[1]), glm::length(placement.Axes[2])};
  // The core whose faces stay flat. A half side of 5 keeps 3.7, while a half side of 1 keeps 0.4
  // instead of going negative.
  const Vec3 flat = glm::max(half - kBoxBevel, half * 0.4f);
  AreaOfCube(placement).ForEach([&](IVec2 pixel) {
    const Vec3 start = toLocal * Vec3(CentreOf(pixel), placement.Origin.z);
    const Vec3 fronts = (glm::sign(ray) - start) / ray;
    const Vec3 backs = (-glm::sign(ray) - start) / ray;
    // The ray is inside the box between its last entry and its first exit; that exit is the
    // visible face.
    const float height = std::min({fronts.x, fronts.y, fronts.z});
    if (height <= std::max({backs.x, backs.y, backs.z})) return;
    const Vec3 point = (start + ray * height) * half;
    const Vec3 outward = point - glm::clamp(point, -flat, flat);
    // Dividing by the half sides cancels the stretch in the axes, so the normal is merely rotated.
    Put(pixel, placement.Origin.z + height, placement.Axes * (outward / half), brush);
  });
}

void SolidCanvas::Plate(const Placement& placement, std::span<const Vec2> outline, float bevel, const Brush& brush) {
  constexpr float kEdgeOn = 0.25f;
  Vec3 facing = glm::normalize(glm::cross(placement.Axes[0], placement.Axes[1]));
  if (facing.z < 0) facing = -facing;

  std::vector<Vec2> polygon;
  PixelArea area;
  Vec3 previous = placement * Vec3(outline.back(), 0);
  for (const Vec2& local : outline) {
    const Vec3 corner = placement * Vec3(local, 0);
    // A plate nearly edge-on covers too few pixel centres to fill, so its rim is drawn as rods
    // instead. Starting from the last corner closes the rim.
    if (facing.z < kEdgeOn) Rod(previous, 1, corner, 1, brush);
    polygon.emplace_back(corner);
    area.Include(polygon.back());
    previous = corner;
  }
  // This also keeps the division by facing.z below away from zero.
  if (facing.z < kEdgeOn) return;

  Field<Surface>::Clipped(area).ForEach([&](IVec2 pixel) {
    const Vec2 point = CentreOf(pixel);
    if (!Contains(polygon, point)) return;
    const Vec2 inward = OffsetFromRim(polygon, point);
    const float inset = std::max(glm::length(inward), 1e-4f);
    // The offset points inward from the rim, so its negative leans the normal outward along the
    // bevel.
    const Vec3 slope = inset < bevel ? Vec3(-inward / inset, 0) * 0.7f : Vec3(0);
    // Solves the plate's plane for z: with a facing of (0.6, 0, 0.8), 4 pixels to the right lie 4
    // * 0.6 / 0.8 = 3 deeper.
    const float depth = placement.Origin.z - glm::dot(point - Vec2(placement.Origin), Vec2(facing)) / facing.z;
    Put(pixel, depth, glm::mix(facing, kTowardViewer, 0.6f) + slope, brush);
  });
}

void SolidCanvas::Dot(IVec2 pixel, float depth, const Brush& brush) {
  // The solids clip their areas, but this pixel comes straight from the caller, so it is checked
  // before it is used as an index.
  if (!Field<Surface>::Holds(pixel) || depth <= m_surfaces[pixel].Depth) return;
  m_surfaces.Set(pixel, {.Stroke = brush, .Depth = depth, .Unlit = true});
}

void SolidCanvas::Paint(const std::function<bool(Vec3)>& covers, const Brush& brush) {
  // Setting pixels within the drawn area leaves its bounds as they are, so the walk is not
  // disturbed.
  m_surfaces.Drawn().ForEach([&](IVec2 pixel) {
    const Surface& surface = m_surfaces[pixel];
    if (!surface.Stroke.Substance || surface.Stroke.Owner != brush.Owner) return;
    if (covers({CentreOf(pixel), surface.Depth})) m_surfaces.Set(pixel, {brush, surface.Depth, surface.Light});
  });
}

void SolidCanvas::PaintDot(IVec2 pixel, const Brush& brush) {
  if (!Field<Surface>::Holds(pixel)) return;
  const Surface& surface = m_surfaces[pixel];
  if (!surface.Stroke.Substance || surface.Stroke.Owner != brush.Owner) return;
  m_surfaces.Set(pixel, {.Stroke = brush, .Depth = surface.Depth, .Unlit = true});
}

}  // namespace qv::bake
