// Every row class.
#pragma once

#include "game/tables/rows/asset_rows.h"
#include "game/tables/rows/character_rows.h"
#include "game/tables/rows/config_rows.h"
#include "game/tables/rows/damage_buff_row.h"
#include "game/tables/rows/enemy_rows.h"
#include "game/tables/rows/equipment_rows.h"
#include "game/tables/rows/hero_attack_rows.h"
#include "game/tables/rows/pickup_rows.h"
#include "game/tables/rows/scene_row.h"
