/*
 * Makes the item pool component known to the component type registry by name.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

void RegisterItemsClasses() { ComponentTypes::Add<ItemObjectPoolComponent>("ItemObjectPoolComponent"); }

}  // namespace qv
