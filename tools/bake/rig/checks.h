// Faults that would leave a character drawn but unable to play its part.
#pragma once

#include "bake/rig/rig.h"

namespace qv::bake::rig {

// Throws at a required clip or event that is missing, and at an attack that cannot hurt.
void CheckClips(const Rig& rig);

// The game sizes an enemy's collider from this table, so a rig of another height would float or sink.
inline const std::string kEnemyTable = "tables/EnemyBaseProperty.txt";
void CheckHeight(const Rig& rig, std::string_view enemyTable);

}  // namespace qv::bake::rig
