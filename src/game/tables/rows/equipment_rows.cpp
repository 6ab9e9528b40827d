/*
 * Maps the tables of the hero's skills, weapons and ammunition onto their rows. Skills and weapons
 * both carry a boss-drop cell, which the ReadCell overload here splits into a PropDropOutData.
 * Quality ratios are lists in one cell, so their length can differ from row to row.
 */
#include "game/tables/rows/equipment_rows.h"

#include "game/tables/columns.h"

namespace qv {

// Has to be declared before the Read methods that pass a PropDropOutData to columns. A cell that
// ends in "_3_2_1" asks for scene 3, two finished games and difficulty level 1.
static void ReadCell(std::string_view text, PropDropOutData& drop) {
  ReadPieces(text, '_', drop.DropOutFromBoss, drop.SceneID, drop.NeedFinishedGameCount, drop.NeedGameDifficultyLevel);
}

void DRHeroSkill::Read(Columns& columns) {
  columns(kNote, PullProperty, PullCDTime, DashProperty, DashCDTime);
  columns(ThrowFireProperty, FireAttackIntervalTime, FireActiveTime, ThrowFireCDTime);
  columns(HitGroundProperty, HitGroundCDTime);
}

void DRHeroSkillQualityProperty::Read(Columns& columns) {
  // The position in the list is the index: "0_0.1_0.25" puts 0.25 at index 2.
  columns(kNote, ByNumber(Skill), DefaultHas, DropData, ListOf('_', QualityDamageRatios));
}

void DRHeroWeaponsBaseProperty::Read(Columns& columns) {
  // Description fills the place that is only a note in the two other weapon tables.
  columns(Weapon, Description, ForDataTableName, DefaultHas, DropData);
  columns(HpValueBuff, AttackValueBuff, DefendValueBuff, CriticalValueBuff);
  columns(SpasticityTimeThresholdBuff, SpasticityDamageThresholdBuff, BreakTimeThresholdBuff, BreakDamageThresholdBuff);
  columns(VertigoTimeThresholdBuff, VertigoDamageThresholdBuff, RepelTimeThresholdBuff, RepelDamageThresholdBuff);
  columns(VertigoTimePercentBuff, SpasticityTimePercentBuff);
}

void DRHeroWeaponsQualityProperty::Read(Columns& columns) {
  columns(Weapon, kNote, ListOf('_', QualityDamageRatios), IntensifyAdvanceAttackDamageRatio, MaxIntensifyLevel);
  columns(ByNumber(Currency), IntensifyConsumeCurrencyBase, IntensifyConsumeCurrencyRatio);
}

void DRHeroAmmunitionConfig::Read(Columns& columns) {
  columns(Weapon, kNote, SurplusCountResumeThreshold, OriginCapacity, OriginResumeCDTime);
  // Both level limits come before the two upgrade groups, not each with its own.
  columns(MaxCapacityLevel, MaxResumeLevel);
  columns(UpgradeCapacityLevelAdvanceValue, UpgradeCapacityLevelConsumeCurrencyPriceBase,
          UpgradeCapacityLevelConsumeCurrencyRatio, ByNumber(UpgradeCapacityLevelConsumeCurrency));
  // Same four columns as for capacity, but the step is a float here and a whole number there.
  columns(UpgradeResumeCDTimeLevelAdvanceValue, UpgradeResumeCDTimeLevelConsumeCurrencyPriceBase,
          UpgradeResumeCDTimeLevelConsumeCurrencyRatio, ByNumber(UpgradeResumeCDTimeLevelConsumeCurrency));
}

}  // namespace qv
