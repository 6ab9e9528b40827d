#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/combat/battle_component.h"

namespace qv {

void RegisterCombatClasses() { ComponentTypes::Add<BattleComponent>("BattleComponent"); }

}  // namespace qv
