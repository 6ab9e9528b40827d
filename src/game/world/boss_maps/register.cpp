#include "game/world/boss_maps/register.h"

#include "engine/scene/component_types.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"

namespace qv {

void RegisterBossMaps() { ComponentTypes::Add<BossBattleMapManager>("BossBattleMapManager"); }

}  // namespace qv
