#include "game/register.h"

#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

void RegisterHeroCombatClasses() {
  // One line per class that content or a table names.
  ItemKinds::Add<HeroBattleColliderItem>("HeroBattleColliderItem");
}

}  // namespace qv
