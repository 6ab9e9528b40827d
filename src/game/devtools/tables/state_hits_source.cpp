/*
 * Writes attack values back into the source of a table. The hits of a state become one string,
 * with AttackTuple giving one hit and '|' joining them, and ReplaceEntry puts it in place of the
 * old hits in a cell of the form name,hits/name,hits. Rows change in the loaded source first, and
 * a single write at the end stores them.
 */
#include "game/devtools/tables/state_hits_source.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/devtools/editor_fields.h"
#include "game/devtools/tables/table_source.h"

namespace qv {
namespace {

// "Hero.Attack1" gives "Attack1"; a name without a dot comes back whole.
std::string_view WithoutNamespace(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Answers whether the cell has an entry for that state.
bool ReplaceEntry(std::string& cell, std::string_view state, std::string_view hits) {
  std::string result;
  bool found = false;
  for (const std::string_view entry : Split(cell, '/')) {
    const std::size_t comma = entry.find(',');
    const std::string_view name = entry.substr(0, comma);
    if (!result.empty()) result += '/';
    if (!found && WithoutNamespace(Trim(name)) == state) {
      found = true;
      // The name keeps its spelling from the cell, namespace and spaces included; only the hits
      // change.
      result += fmt::format("{},{}", name, hits);
    } else {
      result += entry;
    }
  }
  if (found) cell = result;
  return found;
}

}  // namespace

std::string AttackTuple(const BattleAttackValueData& hit, char pushSeparator) {
  return fmt::format("{}_{}_{}_{}_{}_{}{}{}_{}_{}", GeneralDecimal(hit.DamageValue),
                     GeneralDecimal(hit.SpasticityValue), GeneralDecimal(hit.BreakValue),
                     GeneralDecimal(hit.VertigoValue), GeneralDecimal(hit.RepelValue),
                     GeneralDecimal(hit.RepelDirection.x), pushSeparator, GeneralDecimal(hit.RepelDirection.y),
                     GeneralDecimal(hit.CriticalProbability), hit.BattleAttackLevel);
}

// The result has one flag per state, in order. A missing column throws before a row is changed; a
// missing entry is only logged, and the other states are still written.
std::vector<bool> WriteStateHits(std::string_view table, std::string_view column, std::span<const StateHits> states) {
  TableSource source = TableSource::Read(table);
  const auto at = source.Column(column);
  if (!at) throw DataError(fmt::format("{} has no column {}.", source.Path().string(), column));
  std::vector<bool> written;
  for (const StateHits& state : states) {
    // Read anew for each state, so a second state in the same row builds on the change made for
    // the first.
    std::vector<std::string> cells = source.Row(state.RowId);
    std::string hits;
    for (const BattleAttackValueData& hit : state.Hits) hits += (hits.empty() ? "" : "|") + AttackTuple(hit);
    const bool found = cells.size() > *at && ReplaceEntry(cells[*at], state.State, hits);
    if (found) source.SetRow(state.RowId, cells);
    if (!found) Log::Error("{} has no entry for {} in row {}.", source.Path().string(), state.State, state.RowId);
    written.push_back(found);
  }
  source.Write();
  return written;
}

}  // namespace qv
