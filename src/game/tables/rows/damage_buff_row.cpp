/*
 * Reads the five damage buffs from one wide row and hands out the columns they share as a
 * DamageBuffRule. RuleOf picks the fields by kind, so callers need no switch of their own; the two
 * extra ice values stay outside the rule.
 */
#include "game/tables/rows/damage_buff_row.h"

#include "game/tables/columns.h"

namespace qv {

// The rule refers to the attack data inside this row but copies the times and the count, so it
// must not outlive the row.
DamageBuffRule DRDamageBuffConfig::RuleOf(DamageBuffType kind) const {
  // Static because the returned rule keeps a reference to it; a local would be gone by then.
  static const BattleAttackValueData kNoDamage;
  switch (kind) {
    case DamageBuffType::Bleed:
      return {BleedBuffAttackData, BleedBuffActiveTime, BleedBuffTriggerIntervalTime, BleedBuffMaxCount};
    case DamageBuffType::Ice:
      return {IceBuffAttackData, IceBuffActiveTime, IceBuffTriggerIntervalTime, IceBuffMaxCount};
    case DamageBuffType::Fire:
      return {FireBuffAttackData, FireBuffActiveTime, FireBuffTriggerIntervalTime, FireBuffMaxCount};
    case DamageBuffType::Poison:
      return {PoisonBuffAttackData, PoisonBuffActiveTime, PoisonBuffTriggerIntervalTime, PoisonBuffMaxCount};
    case DamageBuffType::Electric:
      return {ElectricBuffAttackData, ElectricBuffActiveTime, ElectricBuffTriggerIntervalTime, ElectricBuffMaxCount};
    default: return {kNoDamage, 0, 0, 0};
  }
}

void DRDamageBuffConfig::Read(Columns& columns) {
  columns(kNote, BleedBuffAttackData, BleedBuffActiveTime, BleedBuffTriggerIntervalTime, BleedBuffMaxCount);
  // Ice has two columns more than the others, and they stand before its count, not after it.
  columns(kNote, IceBuffAttackData, IceBuffActiveTime, IceBuffTriggerIntervalTime, IceSpeedValue, IceFreezeTime,
          IceBuffMaxCount);
  columns(kNote, FireBuffAttackData, FireBuffActiveTime, FireBuffTriggerIntervalTime, FireBuffMaxCount);
  columns(kNote, PoisonBuffAttackData, PoisonBuffActiveTime, PoisonBuffTriggerIntervalTime, PoisonBuffMaxCount);
  columns(kNote, ElectricBuffAttackData, ElectricBuffActiveTime, ElectricBuffTriggerIntervalTime, ElectricBuffMaxCount);
}

}  // namespace qv
