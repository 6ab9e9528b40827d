/*
 * Maps the hero's and the companion's tables onto their rows. Both property tables hold the same
 * two runs of columns, which the base class reads through ReadCombatValues and ReadBodyValues;
 * each Read places its own columns around them. A column added to either helper is therefore
 * expected in both tables.
 */
#include "game/tables/rows/character_rows.h"

#include "game/tables/columns.h"

namespace qv {

void CharacterPropertyRow::ReadCombatValues(Columns& columns) {
  columns(HpValue, AttackValue, DefendValue);
  columns(SpasticityTimeThreshold, SpasticityDamageThreshold, BreakTimeThreshold, BreakDamageThreshold);
  columns(VertigoTimeThreshold, VertigoDamageThreshold, RepelTimeThreshold, RepelDamageThreshold, VertigoTime);
}

void CharacterPropertyRow::ReadBodyValues(Columns& columns) {
  columns(IdleStatusDamageRatio, DefendStatusDamageRatio);
  columns(BodyStandHeight, BodyStandWidth, BodyCrothHeight, BodyJumpHeight);
  columns(WalkSpeed, RunSpeed, RunFastSpeed, SpeelHorizontalSpeed, JumpSpeelHorizontalHeight, SwimSpeed);
  columns(BattleMoveSpeed, RollSpeed, RunJumpSpeed, JumpPower, SpringPower, WalkJumpSpeed, SpeelJumpPower);
  columns(SpeelMoveSpeed, GravityPower, MaxDropSpeed, MaxVelocity, SafeHeight, DropHeight, OnHitRollSpeed);
}

// The hero's two hit-stop times stand between the shared runs, which is why these are two helpers
// and not one.
void DRHeroBaseProperty::Read(Columns& columns) {
  columns(kNote);
  ReadCombatValues(columns);
  columns(SpasticityTime, MaxSpasticityTime);
  ReadBodyValues(columns);
  columns(DefendFsmCDTime);
}

void DRPartnerBaseProperty::Read(Columns& columns) {
  columns(kNote, ByNumber(Partner), EmployPrice, ByNumber(EmployCurrency), EmployLanguageKey);
  ReadCombatValues(columns);
  // The body values follow the combat values at once, with no hit-stop columns between as the hero
  // has.
  ReadBodyValues(columns);
  columns(OriginCallCDTime, MaxCallCDTimeLevel, UpgradeCallCDTimeLevelAdvanceValue,
          UpgradeCallCDTimeLevelConsumeCurrencyPriceBase, UpgradeCallCDTimeLevelConsumeCurrencyRatio,
          ByNumber(UpgradeCallCDTimeLevelConsumeCurrency));
}

void DRPartnerBaseAttack::Read(Columns& columns) {
  // One cell holds the whole punch series, its entries parted by '/', so "a/b/c" would make three.
  columns(kNote, ByNumber(Partner), ListOf('/', SeriesPunchProperty));
  columns(MaxAttackLevel, UpgradeAttackLevelAdvancePercent, UpgradeAttackLevelConsumeCurrencyPriceBase,
          UpgradeAttackLevelConsumeCurrencyRatio, ByNumber(UpgradeAttackLevelConsumeCurrency));
}

}  // namespace qv
