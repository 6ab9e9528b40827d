/*
 * Pairs each component class of the boss maps with a text name in one function, which holds no
 * state of its own.
 */
#include "game/world/boss_maps/register.h"

#include "engine/scene/component_types.h"
#include "game/world/boss_maps/battle_map_altar_item.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"
#include "game/world/boss_maps/dead_tower.h"
#include "game/world/magic_square/magic_square_controller.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/magic_square/magic_square_switches.h"
#include "game/world/mechanisms/metal_door_item.h"

namespace qv {

// The name is a literal separate from the class in the angle brackets: renaming a class leaves its
// registered name unchanged, while editing the literal changes the name that content must use.
void RegisterBossMaps() {
  ComponentTypes::Add<BattleMapAltarItem>("BattleMapAltarItem");
  ComponentTypes::Add<BossBattleMapManager>("BossBattleMapManager");
  // This controller's described field OriginItem refers to a DeadTowerItem, so a tower needs both
  // types. EnemyWave, a plain member of each floor, is no component and has no entry.
  ComponentTypes::Add<DeadTowerController>("DeadTowerController");
  ComponentTypes::Add<DeadTowerItem>("DeadTowerItem");
  ComponentTypes::Add<MagicSquareController>("MagicSquareController");
  ComponentTypes::Add<MagicSquareInRotateItem>("MagicSquareInRotateItem");
  ComponentTypes::Add<MagicSquareMapDoorItem>("MagicSquareMapDoorItem");
  ComponentTypes::Add<MagicSquareMapItem>("MagicSquareMapItem");
  ComponentTypes::Add<MagicSquareMapPoint>("MagicSquareMapPoint");
  ComponentTypes::Add<MagicSquareOutRotateItem>("MagicSquareOutRotateItem");
  ComponentTypes::Add<MagicSquarePitfallItem>("MagicSquarePitfallItem");
  ComponentTypes::Add<MetalDoorItem>("MetalDoorItem");
  ComponentTypes::Add<TriggerPlayerSetGravity>("TriggerPlayerSetGravity");
}

}  // namespace qv
