/*
 * Gathers the use targets that are out in the current scene, names them for reports and finds the
 * floor under each. The area that TargetsOut takes from a collider's bounds is what FloorBelow
 * searches down from. Targets point into the live scene, so take a new list after each scene
 * change.
 */
#include "game/world/use_target_list.h"

#include <fmt/format.h>

#include "drive/hero_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/pickups/equipment_items.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

// A floor further below a target than this is not where the hero uses it from.
constexpr float kReach = 3;

}  // namespace

std::string NameOf(const SceneObject& object) {
  const auto* weapon = object.Find<WeaponsItem>();
  if (weapon && weapon->IsSpawned()) return fmt::format("the {} on the rack", weapon->HeroWeapon());
  const auto* skill = object.Find<SkillsItem>();
  if (skill && skill->IsSpawned()) return fmt::format("the {} on the stand", skill->HeroSkill());
  std::string path = object.Name;
  // Stops short of the root, which has no parent: Box in House under the root gives "House/Box".
  for (const SceneObject* up = object.Parent(); up && up->Parent(); up = up->Parent()) {
    path = up->Name + "/" + path;
  }
  return path;
}

std::vector<Target> TargetsOut() {
  std::vector<Target> targets;
  for (IInterActive* thing : World::Get().Root().FindAllInChildren<IInterActive>()) {
    const SceneObject& object = dynamic_cast<const Component&>(*thing).Object();
    const Collider* area = object.Find<Collider>();
    if (!object.IsActiveInHierarchy() || !area || !area->IsEnabled()) continue;
    targets.push_back({thing, &object, area->Bounds()});
  }
  return targets;
}

std::optional<Vec2> FloorBelow(const Rect& area) {
  const LayerMask floors = ShownHero().Data().AllGroundLayerMask;
  // An area 2 high is searched 1 + 3 = 4 down from its centre.
  for (const CastHit& hit : Physics::Get().RaycastAll(area.Center(), {0, -1}, area.Size().y / 2 + kReach,
                                                      ContactFilter::SolidOnly(floors))) {
    // Passes over a hit at the ray's very start, and walls, undersides and slopes of 60 degrees or
    // steeper.
    if (hit.Distance > 0 && hit.Normal.y > 0.5f) return hit.Point + Vec2{0, 1.01f};
  }
  return std::nullopt;
}

}  // namespace qv
