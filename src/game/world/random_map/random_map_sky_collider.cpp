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
    // On equal reaches the earlier piece stays.
    const Vec2 left =
        std::ranges::min(pieces, {}, [](const auto& piece) { return piece->LeftUpPoint().x; })->LeftUpPoint();
    const Vec2 right =
        std::ranges::max(pieces, {}, [](const auto& piece) { return piece->RightUpPoint().x; })->RightUpPoint();
    const float top =
        std::ranges::max(pieces, {}, [](const auto& piece) { return piece->LeftUpPoint().y; })->LeftUpPoint().y;
    m_skyHeight = top + m_height;
    Cover(*m_colliderLeft, {{left.x, left.y}, {left.x + kThickness, m_skyHeight}});
    Cover(*m_colliderRight, {{right.x - kThickness, right.y}, {right.x, m_skyHeight}});
    Cover(*m_colliderTop, {{left.x, m_skyHeight}, {right.x, m_skyHeight + kThickness}});
  }
  Fire(ExcutedMapSkyColliderFinishedEventArgs{}, this);
}

}  // namespace qv
