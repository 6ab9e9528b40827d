// What the hero collects and buys: soul balls, streamers, the blood vial and food. Percents are shares; 0.05 is 5 %.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/game_enums.h"
#include "game/tables/table_row.h"

namespace qv {

// What each ball held adds.
struct DRSoulBallProperty : TableRow {
  BattleSoulBallType Prop{};
  float HpAdvancePercent = 0;
  float AttackAdvancePercent = 0;
  float DefendAdvancePercent = 0;
  float DamageAdvancePercent = 0;
  float SpasticityAdvancePercent = 0;
  float BreakAdvancePercent = 0;
  float VertigoAdvancePercent = 0;
  float RepelAdvancePercent = 0;
  float CriticalProbabilityAdvancePercent = 0;
  float BuffBleedAdvancePercent = 0;
  float BuffIceAdvancePercent = 0;
  float BuffFireAdvancePercent = 0;
  float BuffPoisonAdvancePercent = 0;
  float BuffElectricAdvancePercent = 0;
  float MaxAdvancePercent = 0;

  // 0 for the properties that soul balls leave alone.
  float AdvancePercent(BattleAttackPropertyType property) const;

  void Read(Columns& columns) override;
};

// A streamer is a banner that strengthens whoever stands near it. Times are seconds.
struct DRStreamerBuff : TableRow {
  OrderedMap<StreamerBuffType, float> BuffValues;
  float ActiveCDTime = 0;  // between two healings
  float LiveTime = 0;
  int Level = 0;
  int FacadeIndex = 0;
  std::string LanguageNameKey;
  std::string LanguageDescriptionKey;
  int Price = 0;
  CurrencyType Currency{};
  float CDTime = 0;  // before the next one can be placed

  void Read(Columns& columns) override;
};

// The reserve is counted in hit points.
struct DRBloodVial : TableRow {
  int OriginBloodVialCapacity = 0;
  int OriginBloodVialSurplus = 0;
  float OriginBloodVialResumePercent = 0;
  int MaxBloodVialCapacityLevel = 0;
  int MaxBloodVialResumeLevel = 0;
  int MaxBloodVialDrinkSpeedLevel = 0;

  int UpgradeCapacityBaseValue = 0;
  int UpgradeCapacityConsumePrice = 0;
  float UpgradeCapacityConsumeRatio = 0;
  CurrencyType UpgradeCapacityConsumeCurrency{};
  int BuySurplusPrice = 0;
  CurrencyType BuySurplusCurrency{};

  float UpgradeResumePercentValue = 0;
  int UpgradeResumePrice = 0;
  float UpgradeResumeConsumeRatio = 0;
  CurrencyType UpgradeResumeConsumeCurrency{};

  float UpgradeDrinkSpeedAdvanceValue = 0;
  int UpgradeDrinkSpeedConsumeBasePrice = 0;
  float UpgradeDrinkSpeedConsumeRatio = 0;
  CurrencyType UpgradeDrinkSpeedConsumeCurrency{};
  int DrinkSpeedLevelIgnoreDamage = 0;  // from this level on, nothing hits a drinking hero

  int RechargePriceBase = 0;  // of one hit point
  CurrencyType RechargeConsumeCurrency{};

  void Read(Columns& columns) override;
};

// One quality of a food.
struct FoodData {
  float Probability = 0;  // a weight
  int Quality = 0;
  float ResumeHPPercent = 0;
};

// Row 0 stands for no food.
struct DRFood : TableRow {
  std::string LanguageKey;
  float Probability = 0;  // a weight
  std::vector<FoodData> ProbabilityData;
  std::string SoundName;  // in Sounds/Common

  void Read(Columns& columns) override;
};

}  // namespace qv
