// The base values of the hero and of the companion.
#pragma once

#include <string>
#include <vector>

#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

// What the two property tables have in common, so that one routine can give it to either character.
struct CharacterPropertyRow : TableRow {
  int HpValue = 0;
  float AttackValue = 0;
  float DefendValue = 0;

  // A reaction fires when one attacker's values within the time, in seconds, add up to the damage threshold.
  float SpasticityTimeThreshold = 0;
  float SpasticityDamageThreshold = 0;
  float BreakTimeThreshold = 0;
  float BreakDamageThreshold = 0;
  float VertigoTimeThreshold = 0;
  float VertigoDamageThreshold = 0;
  float RepelTimeThreshold = 0;
  float RepelDamageThreshold = 0;
  float VertigoTime = 0;

  float IdleStatusDamageRatio = 0;
  float DefendStatusDamageRatio = 0;
  float BodyStandHeight = 0;
  float BodyStandWidth = 0;
  float BodyCrothHeight = 0;
  float BodyJumpHeight = 0;

  // A speed times the fixed step is units per second.
  float WalkSpeed = 0;
  float RunSpeed = 0;
  float RunFastSpeed = 0;
  float SpeelHorizontalSpeed = 0;
  float JumpSpeelHorizontalHeight = 0;
  float SwimSpeed = 0;
  float BattleMoveSpeed = 0;
  float RollSpeed = 0;
  float RunJumpSpeed = 0;
  float JumpPower = 0;
  float SpringPower = 0;
  float WalkJumpSpeed = 0;
  float SpeelJumpPower = 0;
  float SpeelMoveSpeed = 0;
  float GravityPower = 0;
  float MaxDropSpeed = 0;
  float MaxVelocity = 0;
  float SafeHeight = 0;
  float DropHeight = 0;
  float OnHitRollSpeed = 0;

 protected:
  void ReadCombatValues(Columns& columns);
  void ReadBodyValues(Columns& columns);
};

struct DRHeroBaseProperty : CharacterPropertyRow {
  float SpasticityTime = 0;  // seconds of hit-stop for each spasticity reaction
  float MaxSpasticityTime = 0;
  float DefendFsmCDTime = 0;

  void Read(Columns& columns) override;
};

struct DRPartnerBaseProperty : CharacterPropertyRow {
  PartnerType Partner{};
  int EmployPrice = 0;
  CurrencyType EmployCurrency{};
  std::string EmployLanguageKey;

  float OriginCallCDTime = 0;
  int MaxCallCDTimeLevel = 0;
  float UpgradeCallCDTimeLevelAdvanceValue = 0;  // seconds taken off for each level
  int UpgradeCallCDTimeLevelConsumeCurrencyPriceBase = 0;
  float UpgradeCallCDTimeLevelConsumeCurrencyRatio = 0;
  CurrencyType UpgradeCallCDTimeLevelConsumeCurrency{};

  void Read(Columns& columns) override;
};

struct DRPartnerBaseAttack : TableRow {
  PartnerType Partner{};
  std::vector<BattleAttackPropertyData> SeriesPunchProperty;

  int MaxAttackLevel = 0;
  float UpgradeAttackLevelAdvancePercent = 0;
  int UpgradeAttackLevelConsumeCurrencyPriceBase = 0;
  float UpgradeAttackLevelConsumeCurrencyRatio = 0;
  CurrencyType UpgradeAttackLevelConsumeCurrency{};

  void Read(Columns& columns) override;
};

}  // namespace qv
