/*
 * Enters the village's six component classes in the ComponentTypes table, each under a string
 * equal to its class name. The string is the key, so renaming a class here does not rename its
 * entry.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/world/village/gear_item.h"
#include "game/world/village/practice_enemy_item.h"
#include "game/world/village/village_guide.h"

namespace qv {

void RegisterVillageClasses() {
  ComponentTypes::Add<VillageGuide>("VillageGuide");
  ComponentTypes::Add<JumpGuide>("JumpGuide");
  ComponentTypes::Add<HomeAirWall>("HomeAirWall");
  ComponentTypes::Add<PracticeEnemyItem>("PracticeEnemyItem");
  ComponentTypes::Add<PracticeEnemySwitchItem>("PracticeEnemySwitchItem");
  ComponentTypes::Add<GearItem>("GearItem");
}

}  // namespace qv
