#include "game/world/trap_list.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/world/interaction/drop_trigger_listener.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/mechanisms/laser_trap.h"
#include "game/world/mechanisms/saws.h"
#include "game/world/mechanisms/traps.h"

namespace qv {
namespace {

// As the prefabs have them: the blades' radius, a beam's reach and half its width, and the depth of a chasm.
constexpr float kBladeRadius = 0.6f;
constexpr float kMostBeam = 30;
constexpr float kBeamHalfWidth = 0.1f;
constexpr float kChasmDepth = 9;
// How far below a trap its floor may lie.
constexpr float kFloorReach = 3;
// Spikes closer than this are one trap.
constexpr float kTouch = 0.2f;

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name;
  for (const SceneObject* up = object.Parent(); up && up->Parent(); up = up->Parent()) path = up->Name + "/" + path;
  return path;
}

std::optional<Rect> TriggersOf(const SceneObject& object) {
  std::optional<Rect> area;
  for (const Collider* collider : object.FindAllInChildren<Collider>()) {
    if (!collider->IsTrigger()) continue;
    Extend(area, collider->Bounds());
  }
  return area;
}

Rect Along(Vec2 from, Vec2 to, float radius) { return Rect{from, from}.Including(to).Grown(Vec2(radius)); }

// The first floor below the middle of the area, from half a unit above it: a saw's middle lies in the floor.
float FloorUnder(const Rect& area) {
  const Vec2 from{area.Center().x, area.Center().y + 0.5f};
  for (const CastHit& hit : Physics::Get().RaycastAll(from, {0, -1}, area.Size().y / 2 + 0.5f + kFloorReach,
                                                      ContactFilter::SolidOnly(LayerMask{"Ground", "Platform"}))) {
    if (hit.Distance > 0 && hit.Normal.y > 0.5f) return hit.Point.y;
  }
  return area.Min.y;
}

void Add(std::vector<TrapArea>& traps, const SceneObject& object, Rect area, bool isChasm = false) {
  traps.push_back(
      {PathOf(object), &object, area, isChasm ? area.Max.y : FloorUnder(area), isChasm, object.IsActiveInHierarchy()});
}

// Spikes that touch, at one height, are one hollow.
void JoinSpikes(std::vector<TrapArea>& spikes) {
  std::ranges::sort(spikes, {}, [](const TrapArea& trap) { return std::pair(trap.Area.Min.y, trap.Area.Min.x); });
  std::vector<TrapArea> joined;
  for (const TrapArea& trap : spikes) {
    TrapArea* last = joined.empty() ? nullptr : &joined.back();
    if (last && std::abs(last->Area.Min.y - trap.Area.Min.y) < kTouch && trap.Area.Min.x - last->Area.Max.x < kTouch) {
      last->Area = last->Area.Including(trap.Area.Max);
    } else {
      joined.push_back(trap);
    }
  }
  spikes = std::move(joined);
}

}  // namespace

std::vector<TrapArea> TrapsBelow(const SceneObject& root) {
  std::vector<TrapArea> traps, spikes;
  for (const AreaTrap* trap : root.FindAllInChildren<AreaTrap>()) {
    const SceneObject& object = trap->Object();
    const std::optional<Rect> area = TriggersOf(object);
    if (!area || object.FindInParents<MoveSawItem>()) continue;
    // The magic square's blade strikes at the origin of its item, from where it waits sunk, and in its own time.
    if (const auto* rising = object.FindInParents<MagicSquarePitfallItem>()) {
      Add(traps, object, area->Shifted(rising->Object().Position() - object.Parent()->Position()));
    } else {
      Add(dynamic_cast<const PitfallSpineFunction*>(trap) ? spikes : traps, object, *area);
    }
  }
  JoinSpikes(spikes);
  traps.insert(traps.end(), spikes.begin(), spikes.end());
  for (const MoveSawItem* saw : root.FindAllInChildren<MoveSawItem>()) {
    Add(traps, saw->Object(), Along(saw->Position(), saw->Object().At("End").Position(), kBladeRadius));
  }
  for (const FlySawItem* launcher : root.FindAllInChildren<FlySawItem>()) {
    Add(traps, launcher->Object(), Along(launcher->Position(), launcher->Object().At("End").Position(), kBladeRadius));
  }
  // A beam runs from the emitter's eye to the floor or wall in its way, measured as it burns or not.
  for (const LaserTrap* laser : root.FindAllInChildren<LaserTrap>()) {
    const SceneObject& eye = laser->Object().At("Emitter/Eye");
    const Vec2 along = Normalized(eye.Up());
    const std::optional<CastHit> end =
        Physics::Get().Raycast(eye.Position(), along, kMostBeam, ContactFilter::SolidOnly(LayerMask{"Ground"}));
    Add(traps, laser->Object(),
        Along(eye.Position(), end ? end->Point : eye.Position() + along * kMostBeam, kBeamHalfWidth));
  }
  for (const DropTriggerListener* chasm : root.FindAllInChildren<DropTriggerListener>()) {
    const std::optional<Rect> pit = TriggersOf(chasm->Object());
    if (!pit) continue;
    const Vec2 rim = chasm->Position();
    Add(traps, chasm->Object(), Rect{{pit->Min.x, rim.y - kChasmDepth}, {pit->Max.x, rim.y}}, /*isChasm=*/true);
  }
  return traps;
}

}  // namespace qv
