/*
 * Reads the columns of the hero's attack tables into row objects. Each Read names its fields in
 * column order, and successive calls on one Columns carry on where the last one stopped, so a
 * field moved here takes its value from another column. Combo cells go through Combo, which also
 * checks their length.
 */
#include "game/tables/rows/hero_attack_rows.h"

#include "game/tables/columns.h"

namespace qv {

// The hits of one combo step.
static void ReadCell(std::string_view text, std::vector<BattleAttackPropertyData>& hits) {
  // The ListOf wrapper is a type of its own, so this calls the list reader and not itself.
  ReadCell(text, ListOf('|', hits));
}

namespace {

constexpr int kComboSteps = 3;
constexpr int kDestroySwordSteps = 4;
constexpr int kKickSteps = 2;
constexpr int kJumpPunchSteps = 2;

// The attack states index a combo by its step, so a short one is refused here.
template <class Step>
auto Combo(std::vector<Step>& steps, int needed, char separator = '/') {
  // The reader keeps a reference to the vector, so it must be used while the row is alive. Longer
  // combos pass: with 3 needed, 2 steps fail and 4 are kept.
  return [&steps, needed, separator](std::string_view text) {
    ReadCell(text, ListOf(separator, steps));
    if (std::ssize(steps) < needed) FailCell(text, fmt::format("a combo of {} steps", needed));
  };
}

}  // namespace

void DRHeroBaseAttack::Read(Columns& columns) {
  columns(kNote, Combo(SeriesAttackProperty, kComboSteps), CrouchPunchProperty,
          Combo(JumpPunchProperty, kJumpPunchSteps), UpPunchProperty, RotatePunchProperty, ForwardPunchProperty);
  columns(Combo(SeriesLegProperty, kKickSteps), CrouchLegProperty, Combo(JumpLegProperty, kComboSteps), UpLegProperty,
          RotateLegProperty, ForwardLegProperty);
  columns(DefendCounterFireProperty, LandingProperty, LandDropGroundProperty);
}

void MeleeAttackRow::Read(Columns& columns) {
  // ComboSteps is virtual, so DRHeroDestroySwordAttack demands 4 steps through this same Read.
  columns(kNote, Combo(SeriesAttackProperty, ComboSteps()), ForwardAttackProperty, DefendCounterFireProperty);
}

int MeleeAttackRow::ComboSteps() const { return kComboSteps; }

int DRHeroDestroySwordAttack::ComboSteps() const { return kDestroySwordSteps; }

void DRHeroThreeSticksAttack::Read(Columns& columns) {
  // ForwardAttackProperty is a list in this row, so its cell may hold several hits parted by '|'.
  columns(kNote, Combo(SeriesAttackProperty, kComboSteps), ForwardAttackProperty, DefendCounterFireProperty);
}

void DRHeroMittsAttack::Read(Columns& columns) {
  // The jump combo has one hit per step, so here '|' parts the steps.
  columns(kNote, Combo(SeriesAttackProperty, kComboSteps), ForwardAttackProperty,
          Combo(JumpSeriesAttackProperty, kComboSteps, '|'), CrouchAttackProperty, DefendCounterFireProperty);
}

void RangedAttackRow::Read(Columns& columns) {
  columns(kNote, Combo(SeriesAttackProperty, kComboSteps), ForwardAttackProperty, JumpAttackProperty,
          CrouchAttackProperty, DefendCounterFireProperty);
}

}  // namespace qv
