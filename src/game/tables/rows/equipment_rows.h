// The hero's skills and weapons: where they are won, what they add, and what improving them costs.
#pragma once

#include <string>
#include <vector>

#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

// When a boss grants a weapon or a skill.
struct PropDropOutData {
  bool DropOutFromBoss = false;
  int SceneID = 0;
  int NeedFinishedGameCount = 0;
  int NeedGameDifficultyLevel = 0;
};

// Times are seconds.
struct DRHeroSkill : TableRow {
  BattleAttackPropertyData PullProperty;
  float PullCDTime = 0;
  BattleAttackPropertyData DashProperty;
  float DashCDTime = 0;
  BattleAttackPropertyData ThrowFireProperty;
  float FireAttackIntervalTime = 0;
  float FireActiveTime = 0;
  float ThrowFireCDTime = 0;
  BattleAttackPropertyData HitGroundProperty;
  float HitGroundCDTime = 0;

  void Read(Columns& columns) override;
};

struct DRHeroSkillQualityProperty : TableRow {
  HeroSkillType Skill{};
  bool DefaultHas = false;
  PropDropOutData DropData;
  std::vector<float> QualityDamageRatios;  // extra damage, by quality level

  void Read(Columns& columns) override;
};

// The buffs are added to the hero's values while he holds the weapon.
struct DRHeroWeaponsBaseProperty : TableRow {
  HeroWeaponsType Weapon{};
  std::string Description;
  std::string ForDataTableName;
  bool DefaultHas = false;
  PropDropOutData DropData;

  int HpValueBuff = 0;
  float AttackValueBuff = 0;
  float DefendValueBuff = 0;
  float CriticalValueBuff = 0;
  float SpasticityTimeThresholdBuff = 0;
  float SpasticityDamageThresholdBuff = 0;
  float BreakTimeThresholdBuff = 0;
  float BreakDamageThresholdBuff = 0;
  float VertigoTimeThresholdBuff = 0;
  float VertigoDamageThresholdBuff = 0;
  float RepelTimeThresholdBuff = 0;
  float RepelDamageThresholdBuff = 0;
  // Shares taken off a stun and a hit-stop.
  float VertigoTimePercentBuff = 0;
  float SpasticityTimePercentBuff = 0;

  void Read(Columns& columns) override;
};

struct DRHeroWeaponsQualityProperty : TableRow {
  HeroWeaponsType Weapon{};
  std::vector<float> QualityDamageRatios;       // extra damage, by quality level
  float IntensifyAdvanceAttackDamageRatio = 0;  // extra damage for each intensify level
  int MaxIntensifyLevel = 0;
  CurrencyType Currency{};
  int IntensifyConsumeCurrencyBase = 0;
  float IntensifyConsumeCurrencyRatio = 0;

  void Read(Columns& columns) override;
};

struct DRHeroAmmunitionConfig : TableRow {
  HeroWeaponsType Weapon{};
  int SurplusCountResumeThreshold = 0;  // shots recharge only below this count
  int OriginCapacity = 0;
  float OriginResumeCDTime = 0;  // seconds for one shot
  int MaxCapacityLevel = 0;
  int MaxResumeLevel = 0;

  int UpgradeCapacityLevelAdvanceValue = 0;
  int UpgradeCapacityLevelConsumeCurrencyPriceBase = 0;
  float UpgradeCapacityLevelConsumeCurrencyRatio = 0;
  CurrencyType UpgradeCapacityLevelConsumeCurrency{};

  float UpgradeResumeCDTimeLevelAdvanceValue = 0;
  int UpgradeResumeCDTimeLevelConsumeCurrencyPriceBase = 0;
  float UpgradeResumeCDTimeLevelConsumeCurrencyRatio = 0;
  CurrencyType UpgradeResumeCDTimeLevelConsumeCurrency{};

  void Read(Columns& columns) override;
};

}  // namespace qv
