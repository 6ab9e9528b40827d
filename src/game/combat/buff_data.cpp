/*
 * Sums buff records and picks the damage ratio that belongs to a kind of damage buff.
 */
#include "game/combat/buff_data.h"

namespace qv {

BuffData& BuffData::operator+=(const BuffData& other) {
  // A float added to BuffData has to be listed here too, or += leaves it out. HpValueBuff is an
  // int, so it cannot be in this table and is added apart. The left side keeps its own ID.
  static constexpr float BuffData::*kValues[] = {
      &BuffData::AttackValueBuff,
      &BuffData::DefendValueBuff,
      &BuffData::SpasticityTimeThresholdDefendBuff,
      &BuffData::SpasticityDamageThresholdDefendBuff,
      &BuffData::BreakTimeThresholdDefendBuff,
      &BuffData::BreakDamageThresholdDefendBuff,
      &BuffData::VertigoTimeThresholdDefendBuff,
      &BuffData::VertigoDamageThresholdDefendBuff,
      &BuffData::RepelTimeThresholdDefendBuff,
      &BuffData::RepelDamageThresholdDefendBuff,
      &BuffData::CriticalValueBuff,
      &BuffData::VertigoTimePercentDefendBuff,
      &BuffData::SpasticityTimePercentDefendBuff,
      &BuffData::SpasticityDamageThresholdAttackBuff,
      &BuffData::BreakDamageThresholdAttackBuff,
      &BuffData::VertigoDamageThresholdAttackBuff,
      &BuffData::RepelDamageThresholdAttackBuff,
  };
  HpValueBuff += other.HpValueBuff;
  for (const auto value : kValues) this->*value += other.*value;
  return *this;
}

float DamageBuffRatios::Of(DamageBuffType kind) const {
  switch (kind) {
    case DamageBuffType::Bleed: return BuffBleedDamageRatio;
    case DamageBuffType::Ice: return BuffIceDamageRatio;
    case DamageBuffType::Fire: return BuffFireDamageRatio;
    case DamageBuffType::Poison: return BuffPoisonDamageRatio;
    case DamageBuffType::Electric: return BuffElectricDamageRatio;
    // A kind without a ratio of its own leaves the damage unscaled.
    default: return 1;
  }
}

}  // namespace qv
