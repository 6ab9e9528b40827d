// Making a progress record that agrees with the tables, whether it is new or was stored.
#pragma once

#include <array>

#include "game/savedata/game_data.h"

namespace qv {

class DataTableCacheComponent;

// Where a new save puts the on-screen controls: the stick, then the buttons (function, skill, defend, roll, kick, punch
// and jump). Both sizes start in the middle of their range.
inline constexpr std::array<Vec2, 8> kNewInputPanelPlaces{
    {{180, 170}, {100, 100}, {-140, -10}, {-20, -10}, {100, -10}, {-140, -120}, {-20, -120}, {100, -120}}};
inline constexpr float kNewInputPanelSize = 0.5f;

// Everything but the hit points, whose maximum the save data component works out.
GameData NewGameData(const DataTableCacheComponent& tables);

// Adds what the record lacks, and replaces the choices that the tables no longer have. Nothing earned is taken away.
void CompleteGameData(GameData& data, const DataTableCacheComponent& tables);

}  // namespace qv
