/*
 * Registers three component types and one item kind, each under its own class name; PortalItem
 * goes to ItemKinds although it is a component as well.
 */
#include "game/world/portals/register.h"

#include "engine/scene/component_types.h"
#include "game/items/item_object_pool_component.h"
#include "game/world/portals/platform_tower_controller.h"
#include "game/world/portals/portal_controller.h"

namespace qv {

void RegisterPortals() {
  ComponentTypes::Add<ClosePortalTrigger>("ClosePortalTrigger");
  ComponentTypes::Add<PlatformTowerController>("PlatformTowerController");
  ComponentTypes::Add<PortalController>("PortalController");
  ItemKinds::Add<PortalItem>("PortalItem");
}

}  // namespace qv
