// The eight fields of one hit, which the enemy and the hero attack editors share: damage, spasticity, break, vertigo,
// repel, the push as x "_" y, the critical chance and the attack level.
#pragma once

#include "engine/ui/controls/input_field.h"
#include "game/tables/battle_values.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class AttackValueRow : public Component {
 protected:
  void ShowValues(const BattleAttackValueData& hit);
  // A field that does not read is marked, and its value stays.
  void ApplyValues(BattleAttackValueData& hit);

  Child<Text> m_txtName{this, "Name"};

 private:
  Child<InputField> m_inputDamage{this, "Damage"};
  Child<InputField> m_inputSpasticity{this, "Spasticity"};
  Child<InputField> m_inputBreak{this, "Break"};
  Child<InputField> m_inputVertigo{this, "Vertigo"};
  Child<InputField> m_inputRepel{this, "Repel"};
  Child<InputField> m_inputRepelDirection{this, "RepelDirection"};
  Child<InputField> m_inputCritical{this, "Critical"};
  Child<InputField> m_inputAttackLevel{this, "AttackLevel"};
};

}  // namespace qv
