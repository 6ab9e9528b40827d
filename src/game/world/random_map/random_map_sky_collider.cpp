#include "game/world/random_map/random_map_sky_collider.h"

#include <algorithm>

#include "engine/render/batcher.h"
#include "game/events/level_events.h"

namespace qv {
namespace {

constexpr float kThickness = 2;
// The widest screen shows 17 units past a wall that the hero stands against.
constexpr float kViewReach = 18;
constexpr std::string_view kBedrockSprite = "Deep";

void Cover(BoxCollider& wall, const Rect& area) {
  wall.SetSize(area.Size());
  wall.Object().SetPosition(area.Center());
}

// What is left of the stretch from `from` to `to` once the stretches of `taken` are cut out of it.
std::vector<std::pair<float, float>> StretchesBetween(float from, float to,
                                                      std::vector<std::pair<float, float>> taken) {
  std::ranges::sort(taken);
  std::vector<std::pair<float, float>> left;
  for (const auto& [start, end] : taken) {
    if (start > from) left.emplace_back(from, std::min(start, to));
    from = std::max(from, end);
    if (from >= to) return left;
  }
  left.emplace_back(from, to);
  return left;
}

}  // namespace

void RandomMapSkyCollider::Describe(Fields& fields) {
  fields("ColliderLeft", m_colliderLeft);
  fields("ColliderRight", m_colliderRight);
  fields("ColliderTop", m_colliderTop);
  fields("Bedrock", m_bedrock);
  fields("Height", m_height);
}

void RandomMapSkyCollider::SetWallsActive(bool active) {
  for (const auto& wall : {m_colliderLeft, m_colliderRight, m_colliderTop}) wall->Object().SetActive(active);
}

void RandomMapSkyCollider::Excute(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces) {
  SetWallsActive(true);
  if (!pieces.empty()) {
    // On equal reaches the earlier piece stays.
    const Vec2 left =
        std::ranges::min(pieces, {}, [](const auto& piece) { return piece->LeftUpPoint().x; })->LeftUpPoint();
    const Vec2 right =
        std::ranges::max(pieces, {}, [](const auto& piece) { return piece->RightUpPoint().x; })->RightUpPoint();
    const float top =
        std::ranges::max(pieces, {}, [](const auto& piece) { return piece->LeftUpPoint().y; })->LeftUpPoint().y;
    m_skyHeight = top + m_height;
    Cover(*m_colliderLeft, {{left.x - kThickness, left.y}, {left.x, m_skyHeight}});
    Cover(*m_colliderRight, {{right.x, right.y}, {right.x + kThickness, m_skyHeight}});
    // Over the cliffs at either end too.
    Cover(*m_colliderTop, {{left.x - kViewReach, m_skyHeight}, {right.x + kViewReach, m_skyHeight + kThickness}});
    CoverCavesPastTheSurface(pieces);
  }
  Fire(ExcutedMapSkyColliderFinishedEventArgs{}, this);
}

// A cave lies under the deep ground of the surface pieces. Past the ends of the surface nothing lies above it, and its
// roof would end in the sky; there the bedrock goes on over it, up to the surface's floor, as far as a view reaches.
void RandomMapSkyCollider::CoverCavesPastTheSurface(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces) {
  if (!m_bedrock) return;
  m_bedrock->ResetTiles();
  std::vector<std::pair<float, float>> surface;
  float floor = std::numeric_limits<float>::lowest();
  for (const auto& piece : pieces) {
    if (piece->Space == RandomMapPieceSpaceType::UnderGround) continue;
    for (const TileMap* tiles : piece->Object().FindAllInChildren<TileMap>()) {
      const Rect drawn = BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds());
      surface.emplace_back(drawn.Min.x, drawn.Max.x);
    }
    for (const auto& exit : piece->Channels()) {
      const bool isSide = exit->Channel == RandomMapChannelType::Left || exit->Channel == RandomMapChannelType::Right;
      if (isSide) floor = std::max(floor, exit->ChannelPoint().y);
    }
  }
  for (const auto& cave : pieces) {
    if (cave->Space != RandomMapPieceSpaceType::UnderGround) continue;
    const Rect room = cave->Bounds();
    if (floor <= room.Max.y) continue;
    for (const auto& [from, to] : StretchesBetween(room.Min.x - kViewReach, room.Max.x + kViewReach, surface)) {
      m_bedrock->AddPatch(std::string(kBedrockSprite), {{from, room.Max.y}, {to, floor}});
    }
  }
}

float RandomMapSkyCollider::CoverTop(float x) const {
  if (!m_bedrock) return std::numeric_limits<float>::lowest();
  const Vec2 origin = m_bedrock->Position();
  const float top = m_bedrock->PatchTopAt(x - origin.x);
  return top == std::numeric_limits<float>::lowest() ? top : top + origin.y;
}

}  // namespace qv
