/*
 * Registers the battle component and the combat items by class name. DamageBuffItem itself is not
 * listed, since its Create makes only the five subclasses, and a new subclass needs its own line
 * here.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/combat/battle_component.h"
#include "game/combat/damage_buff_item.h"
#include "game/combat/streamer_buff_item.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

void RegisterCombatClasses() {
  ComponentTypes::Add<BattleComponent>("BattleComponent");
  ItemKinds::Add<BuffBleedIconItem>("BuffBleedIconItem");
  ItemKinds::Add<BuffElectricIconItem>("BuffElectricIconItem");
  ItemKinds::Add<BuffFireIconItem>("BuffFireIconItem");
  ItemKinds::Add<BuffIceIconItem>("BuffIceIconItem");
  ItemKinds::Add<BuffPoisonIconItem>("BuffPoisonIconItem");
  ItemKinds::Add<StreamerBuffItem>("StreamerBuffItem");
}

}  // namespace qv
