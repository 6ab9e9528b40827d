/*
 * Reads the rows of soul balls, streamers, the blood vial and food, and looks up a soul ball's
 * bonus for one attack property. Fields are read in column order through one Columns, split over
 * several calls that continue each other. Currencies and the soul ball type are stored as numbers,
 * hence the ByNumber around them.
 */
#include "game/tables/rows/pickup_rows.h"

#include "game/tables/columns.h"

namespace qv {

static void ReadCell(std::string_view text, FoodData& food) {
  // The cell 0.5_2_0.1 gives weight 0.5, quality 2 and a heal share of 0.1.
  ReadPieces(text, '_', food.Probability, food.Quality, food.ResumeHPPercent);
}

float DRSoulBallProperty::AdvancePercent(BattleAttackPropertyType property) const {
  using enum BattleAttackPropertyType;
  // The result is the plain column value; MaxAdvancePercent is not applied here.
  switch (property) {
    case Hp: return HpAdvancePercent;
    case Attack: return AttackAdvancePercent;
    case Defend: return DefendAdvancePercent;
    case Damage: return DamageAdvancePercent;
    case SpasticityAttack: return SpasticityAdvancePercent;
    case BreakAttack: return BreakAdvancePercent;
    case VertigoAttack: return VertigoAdvancePercent;
    case RepelAttack: return RepelAdvancePercent;
    case Critical: return CriticalProbabilityAdvancePercent;
    case BuffBleed: return BuffBleedAdvancePercent;
    case BuffIce: return BuffIceAdvancePercent;
    case BuffFire: return BuffFireAdvancePercent;
    case BuffPoison: return BuffPoisonAdvancePercent;
    case BuffElectric: return BuffElectricAdvancePercent;
    // A property added to the enum lands here and gives 0 until it gets its own case.
    default: return 0;
  }
}

void DRSoulBallProperty::Read(Columns& columns) {
  columns(kNote, ByNumber(Prop), HpAdvancePercent, AttackAdvancePercent, DefendAdvancePercent, DamageAdvancePercent);
  columns(SpasticityAdvancePercent, BreakAdvancePercent, VertigoAdvancePercent, RepelAdvancePercent,
          CriticalProbabilityAdvancePercent);
  columns(BuffBleedAdvancePercent, BuffIceAdvancePercent, BuffFireAdvancePercent, BuffPoisonAdvancePercent,
          BuffElectricAdvancePercent, MaxAdvancePercent);
}

void DRStreamerBuff::Read(Columns& columns) {
  columns(kNote, PairsOf('_', BuffValues), ActiveCDTime, LiveTime, Level, FacadeIndex);
  columns(LanguageNameKey, LanguageDescriptionKey, Price, ByNumber(Currency), CDTime);
}

void DRBloodVial::Read(Columns& columns) {
  columns(kNote, OriginBloodVialCapacity, OriginBloodVialSurplus, OriginBloodVialResumePercent);
  columns(MaxBloodVialCapacityLevel, MaxBloodVialResumeLevel, MaxBloodVialDrinkSpeedLevel);
  columns(UpgradeCapacityBaseValue, UpgradeCapacityConsumePrice, UpgradeCapacityConsumeRatio,
          ByNumber(UpgradeCapacityConsumeCurrency));
  columns(BuySurplusPrice, ByNumber(BuySurplusCurrency));
  columns(UpgradeResumePercentValue, UpgradeResumePrice, UpgradeResumeConsumeRatio,
          ByNumber(UpgradeResumeConsumeCurrency));
  columns(UpgradeDrinkSpeedAdvanceValue, UpgradeDrinkSpeedConsumeBasePrice, UpgradeDrinkSpeedConsumeRatio,
          ByNumber(UpgradeDrinkSpeedConsumeCurrency), DrinkSpeedLevelIgnoreDamage);
  columns(RechargePriceBase, ByNumber(RechargeConsumeCurrency));
}

void DRFood::Read(Columns& columns) {
  // The qualities are split at '/' first and each one at '_' by ReadCell above, so 3_0_0.1/1_1_0.3
  // makes two entries with weights 3 and 1. The Probability before the list belongs to the food
  // itself.
  columns(kNote, LanguageKey, Probability, ListOf('/', ProbabilityData), SoundName);
}

}  // namespace qv
