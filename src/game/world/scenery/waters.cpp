#include "game/world/scenery/waters.h"

#include "engine/physics/collider.h"

namespace qv {

std::optional<Rect> WaterAt(Vec2 point) {
  for (const Collider* water : Physics::Get().OverlapAll(Shape::Point(point), LayerMask(LayerId("Water")))) {
    if (water->IsTrigger()) return water->Bounds();
  }
  return std::nullopt;
}

}  // namespace qv
