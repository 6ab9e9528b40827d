// The combat records that several tables fill, with the cell format of each.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/tables/game_enums.h"

namespace qv {

class FsmEnemyLogicBase;

// One hit of an enemy, a prop or a damage buff: damage_spasticity_break_vertigo_repel_x*y_critical_level.
struct BattleAttackValueData {
  float DamageValue = 0;
  // These four count against the victim's thresholds of the same names.
  float SpasticityValue = 0;
  float BreakValue = 0;
  float VertigoValue = 0;
  float RepelValue = 0;
  Vec2 RepelDirection{0, 0};  // units per second, x away from the attacker
  float CriticalProbability = 0;
  int BattleAttackLevel = 0;  // the hero's reaction: 1 staggers, 2 flies, 3 rolls

  bool operator==(const BattleAttackValueData&) const = default;
};

// One hit of the hero or the companion. Its cell writes the direction as x,y.
struct BattleAttackPropertyData : BattleAttackValueData {};

// The successive hits of one enemy attack state: state,hit|hit|...
struct BattleFsmAttackData {
  std::string FsmType;  // the state's class name without its namespace; empty if there is no such class
  std::vector<BattleAttackValueData> AttackValueSet;
};

// When an enemy may choose an attack state: state_coolDown_min_max_priority_visible_level_reachable.
struct BattleFsmPropertyData {
  Ref<FsmEnemyLogicBase> FsmLogic;  // filled by the enemy, in its own copy
  std::string FsmType;              // as in BattleFsmAttackData
  float CDTime = 0;                 // seconds since the state was last left
  float MinAttackDistance = 0;
  float MaxAttackDistance = 0;
  float Priority = 0;
  bool NeedVisiable = false;
  bool NeedHorizontal = false;
  bool NeedMoveableTargetPosition = false;
};

// A multiplier for each battle property, written in the order of the enumeration and separated by '_'.
class PropertyRatios {
 public:
  static constexpr int kCount = static_cast<int>(BattleAttackPropertyType::RepelDefend);

  PropertyRatios() { m_ratios.fill(1); }

  float operator[](BattleAttackPropertyType property) const { return m_ratios.at(static_cast<int>(property)); }
  float& operator[](BattleAttackPropertyType property) { return m_ratios.at(static_cast<int>(property)); }

 private:
  std::array<float, kCount + 1> m_ratios;
};

void ReadCell(std::string_view text, BattleAttackValueData& hit);
void ReadCell(std::string_view text, BattleAttackPropertyData& hit);
void ReadCell(std::string_view text, BattleFsmAttackData& attack);
void ReadCell(std::string_view text, BattleFsmPropertyData& choice);
void ReadCell(std::string_view text, PropertyRatios& ratios);

}  // namespace qv
