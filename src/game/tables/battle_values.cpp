/*
 * Reads combat cells by cutting them at the outer separator and passing the pieces to the ReadCell
 * overloads or formats of the members. A separator must therefore not turn up inside a nested
 * value.
 */
#include "game/tables/battle_values.h"

#include "game/tables/cells.h"

namespace qv {
namespace {

// The direction counts as one piece: with '*', "10_1_0_0_2_3*0_0.5_1" has eight, and the sixth
// gives x 3 and y 0.
void ReadHit(std::string_view text, char directionSeparator, BattleAttackValueData& hit) {
  ReadPieces(text, '_', hit.DamageValue, hit.SpasticityValue, hit.BreakValue, hit.VertigoValue, hit.RepelValue,
             Parts(directionSeparator, hit.RepelDirection.x, hit.RepelDirection.y), hit.CriticalProbability,
             hit.BattleAttackLevel);
}

}  // namespace

void ReadCell(std::string_view text, BattleAttackValueData& hit) { ReadHit(text, '*', hit); }

void ReadCell(std::string_view text, BattleAttackPropertyData& hit) { ReadHit(text, ',', hit); }

void ReadCell(std::string_view text, BattleFsmAttackData& attack) {
  ReadPieces(text, ',', attack.FsmType, ListOf('|', attack.AttackValueSet));
}

void ReadCell(std::string_view text, BattleFsmPropertyData& choice) {
  ReadPieces(text, '_', choice.FsmType, choice.CDTime, choice.MinAttackDistance, choice.MaxAttackDistance,
             choice.Priority, choice.NeedVisiable, choice.NeedHorizontal, choice.NeedMoveableTargetPosition);
}

void ReadCell(std::string_view text, PropertyRatios& ratios) {
  const std::vector<std::string_view> pieces = Split(text, '_');
  if (pieces.size() < PropertyRatios::kCount) FailCell(text, fmt::format("{} ratios", PropertyRatios::kCount));
  for (int i = 0; i < PropertyRatios::kCount; ++i) {
    // Piece 0 belongs to enumeration value 1, so slot 0 is never written and keeps the ratio it
    // had.
    ReadCell(pieces[i], ratios[static_cast<BattleAttackPropertyType>(i + 1)]);
  }
}

}  // namespace qv
