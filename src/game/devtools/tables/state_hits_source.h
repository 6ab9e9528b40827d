// The cells of EnemyAttack and EnemyPropProperty that list each attack state's hits: state,hit|hit/state,hit|...
// An edit replaces the entry of one state in its enemy's row and leaves every other text as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/battle_values.h"

namespace qv {

// damage_spasticity_break_vertigo_repel_x*y_critical_level. The hero's tables write the push as x,y.
std::string AttackTuple(const BattleAttackValueData& hit, char pushSeparator = '*');

struct StateHits {
  int RowId = 0;
  std::string_view State;  // without its namespace, as the tables' records keep it
  std::span<const BattleAttackValueData> Hits;
};

// Writes each state's hits into the cell `column` of the row `RowId` of content/tables/TABLE.txt, and answers which
// were written. A missing row or entry is logged and changes nothing. Throws a DataError when the file cannot be read
// or written, before anything is written.
std::vector<bool> WriteStateHits(std::string_view table, std::string_view column, std::span<const StateHits> states);

}  // namespace qv
