// How the guarding kinds of this roster answer a blow that they refuse.
#pragma once

#include "game/characters/enemy/enemy_base_entity.h"

namespace qv {

// Throws the attacker back under a fresh attack id, and bursts light points half a unit in front of the body.
void TurnAside(EnemyBaseEntity& guard, IBattleObject& attacker);

}  // namespace qv
