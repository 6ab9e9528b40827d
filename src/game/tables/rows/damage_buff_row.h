// The five damage-over-time buffs: the values of one tick, and the times in seconds.
#pragma once

#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

// The columns that every kind of buff has.
struct DamageBuffRule {
  const BattleAttackValueData& AttackData;
  float ActiveTime;
  float TriggerIntervalTime;
  int MaxCount;  // carried at once
};

struct DRDamageBuffConfig : TableRow {
  BattleAttackValueData BleedBuffAttackData;
  float BleedBuffActiveTime = 0;
  float BleedBuffTriggerIntervalTime = 0;
  int BleedBuffMaxCount = 0;

  BattleAttackValueData IceBuffAttackData;
  float IceBuffActiveTime = 0;
  float IceBuffTriggerIntervalTime = 0;
  float IceSpeedValue = 0;  // of an iced character; 1 is normal
  float IceFreezeTime = 0;
  int IceBuffMaxCount = 0;

  BattleAttackValueData FireBuffAttackData;
  float FireBuffActiveTime = 0;
  float FireBuffTriggerIntervalTime = 0;
  int FireBuffMaxCount = 0;

  BattleAttackValueData PoisonBuffAttackData;
  float PoisonBuffActiveTime = 0;
  float PoisonBuffTriggerIntervalTime = 0;
  int PoisonBuffMaxCount = 0;

  BattleAttackValueData ElectricBuffAttackData;
  float ElectricBuffActiveTime = 0;
  float ElectricBuffTriggerIntervalTime = 0;
  int ElectricBuffMaxCount = 0;

  // Null has a rule of zeros, so nobody can carry it.
  DamageBuffRule RuleOf(DamageBuffType kind) const;

  void Read(Columns& columns) override;
};

}  // namespace qv
