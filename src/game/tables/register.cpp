/*
 * Enters DataTableCacheComponent in the component types under its own class name.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

void RegisterTablesClasses() { ComponentTypes::Add<DataTableCacheComponent>("DataTableCacheComponent"); }

}  // namespace qv
