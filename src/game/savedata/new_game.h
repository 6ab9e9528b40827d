// Making a progress record that agrees with the tables, whether it is new or was stored.
#pragma once

#include "game/savedata/game_data.h"

namespace qv {

class DataTableCacheComponent;

// Everything but the hit points, whose maximum the save data component works out.
GameData NewGameData(const DataTableCacheComponent& tables);

// Adds what the record lacks, and replaces the choices that the tables no longer have. Nothing earned is taken away.
void CompleteGameData(GameData& data, const DataTableCacheComponent& tables);

}  // namespace qv
