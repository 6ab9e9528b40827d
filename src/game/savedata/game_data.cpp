/*
 * Pairs the members of the saved records with the text names they are stored under, by handing
 * both to a Fields visitor. GameData is the root: it passes its nested records whole, as single
 * fields, and those records have a Describe of their own. Nothing is checked or worked out here;
 * GameDataComponent holds loaded numbers to their ranges afterwards. A member not listed in its
 * Describe does not reach the visitor, so a new one needs a line here as well as in the struct.
 */
#include "game/savedata/game_data.h"

#include "engine/core/fields.h"

namespace qv {

void CurrencyData::Describe(Fields& fields) {
  fields("Currency", Currency);
  fields("CurrentCount", CurrentCount);
  fields("MaxHas", MaxHas);
  fields("TotalGet", TotalGet);
  fields("TotalConsume", TotalConsume);
}

void HeroWeaponData::Describe(Fields& fields) {
  fields("Weapon", Weapon);
  fields("QualityLevel", QualityLevel);
  fields("IntensifyLevel", IntensifyLevel);
  fields("Hased", Hased);
  fields("KillEnemyCounter", KillEnemyCounter);
}

void HeroWeaponDatas::Describe(Fields& fields) {
  fields("AllWeapons", AllWeapons);
  fields("CurrentWeapon", CurrentWeapon);
}

void HeroSKillData::Describe(Fields& fields) {
  fields("Skill", Skill);
  fields("Hased", Hased);
  fields("QualityLevel", QualityLevel);
}

void HeroSKillDatas::Describe(Fields& fields) {
  fields("AllSkillDatas", AllSkillDatas);
  fields("CurrentSkill", CurrentSkill);
}

void HeroAmmunitionData::Describe(Fields& fields) {
  fields("Weapon", Weapon);
  fields("CapacityLevel", CapacityLevel);
  fields("ResumeLevel", ResumeLevel);
  fields("CurrentSurplus", CurrentSurplus);
  fields("CurrentCDTime", CurrentCDTime);
}

void BattleSoulBallData::Describe(Fields& fields) {
  fields("SoulBall", SoulBall);
  fields("SoulBallCount", SoulBallCount);
  fields("MaxHasCount", MaxHasCount);
  fields("TotalGetCount", TotalGetCount);
}

void StreamerData::Describe(Fields& fields) {
  fields("ID", ID);
  fields("Count", Count);
  // Counts down, unlike the field of the same name in HeroAmmunitionData, which counts up: 0 here
  // means ready, there it means nothing charged yet.
  fields("CurrentCDTime", CurrentCDTime);
}

template <class T>
void DateTimeData<T>::Describe(Fields& fields) {
  fields("DateTime", DateTime);
  fields("Value", Value);
}
// The template's body is in this file alone, so other files link against these two instantiations;
// another value type needs its own line here.
template struct DateTimeData<int>;
template struct DateTimeData<float>;

void GameData::Describe(Fields& fields) {
  fields("HP", HP);
  fields("CachedVillageHP", CachedVillageHP);
  fields("CachedHP", CachedHP);
  fields("CachedBloodVialSurplus", CachedBloodVialSurplus);
  fields("GuideProgress", GuideProgress);
  fields("MyCurrency", MyCurrency);
  fields("CurrentSceneID", CurrentSceneID);
  fields("MainPortalTargetSceneID", MainPortalTargetSceneID);
  fields("CurrentBloodVialSurplus", CurrentBloodVialSurplus);
  fields("BloodVialCapacityLevel", BloodVialCapacityLevel);
  fields("BloodVialResumeLevel", BloodVialResumeLevel);
  fields("BloodVialDrinkSpeedLevel", BloodVialDrinkSpeedLevel);
  fields("MyWeapons", MyWeapons);
  fields("MySkills", MySkills);
  fields("Ammunitions", Ammunitions);
  fields("CurrentPartner", CurrentPartner);
  fields("SoulBallSet", SoulBallSet);
  fields("StreamerSet", StreamerSet);
  fields("CurrentStreamerID", CurrentStreamerID);
  fields("InputPanel", InputPanel);
  // Belongs with InputPanel: on loading, the places are held to plus or minus this size, so to
  // between -1280 and 1280 across for the default area.
  fields("InputPanelArea", InputPanelArea);
  fields("InputDirectionSize", InputDirectionSize);
  fields("InputOperatorSize", InputOperatorSize);
  // Brought up to date by SaveGameData just before the record is stored: loaded at 3600 and saved
  // 120 seconds later, it becomes 3720.
  fields("GameTime", GameTime);
  fields("EnableLightShadowEffect", EnableLightShadowEffect);
  fields("EnableDepthEffect", EnableDepthEffect);
  fields("EnableBattleWarnTip", EnableBattleWarnTip);
  fields("StartGameCount", StartGameCount);
  fields("GameFinishedDatas", GameFinishedDatas);
  fields("CurrentMaxDifficultyLevel", CurrentMaxDifficultyLevel);
  fields("CurrentDifficultyLevel", CurrentDifficultyLevel);
  fields("GoHomeClearSoulBallData", GoHomeClearSoulBallData);
  fields("SupportAdCount", SupportAdCount);
  fields("ExtendDatas", ExtendDatas);
}

}  // namespace qv
