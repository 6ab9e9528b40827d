// What raises or lowers a character's combat values: weapons, scenes, difficulty and banners.
#pragma once

#include "game/tables/game_enums.h"

namespace qv {

struct BuffData {
  int ID = 0;  // from BattleComponent::BuffID
  int HpValueBuff = 0;
  float AttackValueBuff = 0;
  float DefendValueBuff = 0;

  // Added to the window and the threshold of each hit reaction.
  float SpasticityTimeThresholdDefendBuff = 0;
  float SpasticityDamageThresholdDefendBuff = 0;
  float BreakTimeThresholdDefendBuff = 0;
  float BreakDamageThresholdDefendBuff = 0;
  float VertigoTimeThresholdDefendBuff = 0;
  float VertigoDamageThresholdDefendBuff = 0;
  float RepelTimeThresholdDefendBuff = 0;
  float RepelDamageThresholdDefendBuff = 0;

  float CriticalValueBuff = 0;
  // The shares by which a stun and a hit-stop are shortened.
  float VertigoTimePercentDefendBuff = 0;
  float SpasticityTimePercentDefendBuff = 0;

  // Added to the reaction values of the character's own attacks.
  float SpasticityDamageThresholdAttackBuff = 0;
  float BreakDamageThresholdAttackBuff = 0;
  float VertigoDamageThresholdAttackBuff = 0;
  float RepelDamageThresholdAttackBuff = 0;

  // Adds up everything but the id.
  BuffData& operator+=(const BuffData& other);
  bool operator==(const BuffData&) const = default;
};

// How strong the damage buffs are that a character inflicts.
struct DamageBuffRatios {
  float BuffBleedDamageRatio = 1;
  float BuffIceDamageRatio = 1;
  float BuffFireDamageRatio = 1;
  float BuffPoisonDamageRatio = 1;
  float BuffElectricDamageRatio = 1;

  float Of(DamageBuffType kind) const;
};

}  // namespace qv
