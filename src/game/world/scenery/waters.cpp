#include "game/world/scenery/waters.h"

#include "engine/physics/collider.h"

namespace qv {

// Every walker asks this at each of its floor probes on every step, so the layer is looked up once and the list of
// what the point is in is kept from ask to ask, which allocates nothing.
std::optional<Rect> WaterAt(Vec2 point) {
  static const LayerMask kWater(LayerId("Water"));
  static ColliderList found;
  Physics::Get().OverlapAll(Shape::Point(point), kWater, found);
  std::optional<Rect> water;
  for (const Collider* collider : found) {
    if (collider->IsTrigger()) {
      water = collider->Bounds();
      break;
    }
  }
  found.clear();
  return water;
}

}  // namespace qv
