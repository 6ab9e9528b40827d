#include "engine/render/light_map.h"

#include <limits>

#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

// Stretched over any view. Its coarseness is what softens shadows.
constexpr IVec2 kMapSize{256, 144};
// The map holds half the light, to leave room for brightening.
constexpr float kMapScale = 0.5f;
// How deep light reaches into a caster that shadows itself, in units.
constexpr float kLitRim = 0.75f;
// Rays pass this closely on either side of a corner, in radians.
constexpr float kGraze = 0.001f;

std::array<Vec2, 4> CornersOf(const Rect& box) {
  return {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
}

Rect InsideRim(const Rect& box) {
  const Vec2 size = box.Size();
  const float rim = std::min(kLitRim, std::min(size.x, size.y) * 0.25f);
  return {box.Min + rim, box.Max - rim};
}

// The distances at which a line enters and leaves a box. It misses where the first is the larger.
std::pair<float, float> Crossing(const Rect& box, Vec2 origin, Vec2 direction) {
  float enter = -std::numeric_limits<float>::max();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    const float speed = direction[axis] != 0 ? direction[axis] : 1e-9f;
    const auto [near, far] = std::minmax({(box.Min - origin)[axis] / speed, (box.Max - origin)[axis] / speed});
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return {enter, leave};
}

}  // namespace

Lighting LightMap::Render(Device& device, Batcher& batcher, LayerMask layers, const Affine& worldToPixels,
                          IVec2 targetSize) {
  const Vec2 shrink = Vec2(kMapSize) / Vec2(targetSize);
  batcher.Begin(kMapSize, Affine{{shrink.x, 0}, {0, shrink.y}} * worldToPixels);
  batcher.SetMaterial(&Material::Glowing());
  for (const Light2D* light : Lights) {
    const bool shines = light->Kind == LightKind::Point && light->Intensity > 0 && light->Radius > 0;
    if (shines && layers.Contains(light->Object().Layer())) DrawLight(batcher, *light);
  }

  const Color ambient = AmbientOf(layers);
  const bool brightens = std::max({ambient.r, ambient.g, ambient.b}) > 1;
  if (batcher.List().Calls.empty() && !brightens) return {ambient};
  if (!m_map) m_map = Texture::MakeTarget(kMapSize, TextureFilter::Smooth);
  device.Draw(batcher, *m_map, (ambient * kMapScale).WithAlpha(1));
  return {ambient, m_map.get()};
}

Color LightMap::AmbientOf(LayerMask layers) const {
  std::optional<Color> sum;
  for (const Light2D* light : Lights) {
    if (light->Kind != LightKind::Ambient || !layers.Contains(light->Object().Layer())) continue;
    sum = sum.value_or(kClear) + light->Color * light->Intensity;
  }
  return sum.value_or(kWhite);
}

void LightMap::DrawLight(Batcher& batcher, const Light2D& light) {
  const Rect reach = BoundsAfter(light.DrawTransform(), *light.LocalBounds());
  if (!reach.Overlaps(batcher.View())) return;
  FindObstacles(reach);

  const float shadow = m_obstacles.empty() ? 0 : Clamp01(light.ShadowStrength);
  const auto shareOfLight = [&](float share) { return light.Color.WithAlpha(light.Intensity * kMapScale * share); };
  batcher.DrawSprite(FalloffSprite(), reach, shareOfLight(1 - shadow));
  if (shadow > 0) DrawUnshadowed(batcher, reach, shareOfLight(shadow));
}

void LightMap::FindObstacles(const Rect& reach) {
  m_obstacles.clear();
  const auto add = [&](const Rect& box, bool stopsAtEntry) {
    // A torch set into a wall still shines.
    if (!box.Overlaps(reach) || box.Contains(reach.Center())) return;
    m_obstacles.push_back({{reach.ClosestPoint(box.Min), reach.ClosestPoint(box.Max)}, stopsAtEntry});
  };
  for (const ShadowCaster2D* caster : Casters) {
    add(caster->SelfShadows ? InsideRim(caster->WorldBox()) : caster->WorldBox(), caster->SelfShadows);
  }
  // The light falls on the whole of a sprite and stops behind it.
  for (const SpriteRenderer* sprite : CastingSprites) add(sprite->WorldBounds(), false);
}

// What the light can see is a fan of triangles whose outline only bends at the corners of boxes.
void LightMap::DrawUnshadowed(Batcher& batcher, const Rect& reach, Color color) {
  m_rayAngles.clear();
  const auto aimAtCorners = [&](const Rect& box) {
    for (const Vec2& corner : CornersOf(box)) {
      const Vec2 way = corner - reach.Center();
      const float angle = std::atan2(way.y, way.x);
      m_rayAngles.insert(m_rayAngles.end(), {angle - kGraze, angle + kGraze});
    }
  };
  aimAtCorners(reach);
  for (const Obstacle& obstacle : m_obstacles) aimAtCorners(obstacle.Box);
  std::ranges::sort(m_rayAngles);

  const Sprite& falloff = FalloffSprite();
  const auto vertexAt = [&](Vec2 point) {
    return Vertex{point, (point - reach.Min) / reach.Size() * falloff.Region.Size(), color};
  };
  const Vertex middle = vertexAt(reach.Center());
  Vertex previous = vertexAt(CastRay(reach, m_rayAngles.back()));
  for (const float angle : m_rayAngles) {
    const Vertex next = vertexAt(CastRay(reach, angle));
    batcher.DrawQuad(*falloff.Source, falloff.Region, {middle, previous, next, next});
    previous = next;
  }
}

Vec2 LightMap::CastRay(const Rect& reach, float radians) const {
  const Vec2 origin = reach.Center();
  const Vec2 direction{std::cos(radians), std::sin(radians)};
  float distance = Crossing(reach, origin, direction).second;
  for (const Obstacle& obstacle : m_obstacles) {
    const auto [enter, leave] = Crossing(obstacle.Box, origin, direction);
    if (enter > 0 && enter <= leave) distance = std::min(distance, obstacle.StopsAtEntry ? enter : leave);
  }
  return origin + direction * distance;
}

}  // namespace qv
