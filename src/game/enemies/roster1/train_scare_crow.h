// The training dummy is shown with the data of the scarecrow that fights back.
#pragma once

#include "game/characters/enemy/enemy_base_entity_data.h"

namespace qv {

struct ScareCrowEntityData : EnemyBaseEntityData {};

}  // namespace qv
