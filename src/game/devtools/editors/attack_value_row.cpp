/*
 * Carries one hit's values between the table's struct and the row's input fields, with the text
 * forms of editor_fields. Both methods must pair the same field with the same value.
 */
#include "game/devtools/editors/attack_value_row.h"

#include "game/devtools/editor_fields.h"

namespace qv {

void AttackValueRow::ShowValues(const BattleAttackValueData& hit) {
  m_inputDamage->SetValue(GeneralDecimal(hit.DamageValue));
  m_inputSpasticity->SetValue(GeneralDecimal(hit.SpasticityValue));
  m_inputBreak->SetValue(GeneralDecimal(hit.BreakValue));
  m_inputVertigo->SetValue(GeneralDecimal(hit.VertigoValue));
  m_inputRepel->SetValue(GeneralDecimal(hit.RepelValue));
  m_inputRepelDirection->SetValue(DirectionText(hit.RepelDirection));
  m_inputCritical->SetValue(GeneralDecimal(hit.CriticalProbability));
  m_inputAttackLevel->SetValue(std::to_string(hit.BattleAttackLevel));
}

// Each field is read by itself, so one that fails does not hold back the rest. The answers are
// dropped: the mark in the field is the one sign of a failure.
void AttackValueRow::ApplyValues(BattleAttackValueData& hit) {
  ReadDecimal(*m_inputDamage, hit.DamageValue);
  ReadDecimal(*m_inputSpasticity, hit.SpasticityValue);
  ReadDecimal(*m_inputBreak, hit.BreakValue);
  ReadDecimal(*m_inputVertigo, hit.VertigoValue);
  ReadDecimal(*m_inputRepel, hit.RepelValue);
  ReadDirection(*m_inputRepelDirection, hit.RepelDirection);
  ReadDecimal(*m_inputCritical, hit.CriticalProbability);
  ReadWhole(*m_inputAttackLevel, hit.BattleAttackLevel);
}

}  // namespace qv
