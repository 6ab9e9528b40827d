#include "game/world/random_map/random_map_sky_collider.h"

#include <algorithm>

#include "game/events/level_events.h"

namespace qv {
namespace {

constexpr float kThickness = 2;

void Cover(BoxCollider& wall, const Rect& area) {
  wall.SetSize(area.Size());
  wall.Object().SetPosition(area.Center());
}

}  // namespace

void RandomMapSkyCollider::Describe(Fields& fields) {
  fields("ColliderLeft", m_colliderLeft);
  fields("ColliderRight", m_colliderRight);
  fields("ColliderTop", m_colliderTop);
  fields("Height", m_height);
}

void RandomMapSkyCollider::SetWallsActive(bool active) {
  for (const auto& wall : {m_colliderLeft, m_colliderRight, m_colliderTop}) wall->Object().SetActive(active);
}

void RandomMapSkyCollider::Excute(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces) {
  SetWallsActive(true);
  if (!pieces.empty()) {
    const auto furthest = [&pieces](auto reach) {
      return std::ranges::max(pieces, {}, [reach](const auto& piece) { return reach(piece->Bounds()); })->Bounds();
    };
    const Rect left = furthest([](const Rect& box) { return -box.Min.x; });
    const Rect right = furthest([](const Rect& box) { return box.Max.x; });
    m_skyHeight = furthest([](const Rect& box) { return box.Max.y; }).Max.y + m_height;
    Cover(*m_colliderLeft, {{left.Min.x, left.Max.y}, {left.Min.x + kThickness, m_skyHeight}});
    Cover(*m_colliderRight, {{right.Max.x - kThickness, right.Max.y}, {right.Max.x, m_skyHeight}});
    Cover(*m_colliderTop, {{left.Min.x, m_skyHeight}, {right.Max.x, m_skyHeight + kThickness}});
  }
  Fire(ExcutedMapSkyColliderFinishedEventArgs{}, this);
}

}  // namespace qv
