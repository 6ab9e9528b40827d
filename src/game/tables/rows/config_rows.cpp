/*
 * Maps the tuning tables for the game, its battles, its difficulty levels and its online services
 * onto their rows. Successive calls of columns continue along the same row, so their grouping is
 * free but their overall order is the table's layout. Only the difficulty table has a note column
 * at its start.
 */
#include "game/tables/rows/config_rows.h"

#include "game/tables/columns.h"

namespace qv {

void DRGameConfig::Read(Columns& columns) {
  // Both coordinates share one cell: "12_3" gives x = 12 and y = 3.
  columns(Parts('_', HeroFirstSpawnerPoint.x, HeroFirstSpawnerPoint.y));
  columns(AutoSaveCheckCDTime, AutoSaveCDTime, UploadArchiveCDTime, ResetDailyDataPoint);
  columns(HeroOnHitBattleAttackLevelThresholdByDefend);
  columns(DropThresholdMinHeight, DropThresholdMaxHeight, DropDamageMinPercent, DropDamageMaxPercent);
  columns(RollCDTime, ForwardAttackCDTime, DefendCounterTime, CounterFireGodTime, HeroReliveDefaultHPValue);
  columns(EnemyMinObjectScale, RepelJumpPower, ReboundPower);
  columns(ChairResumeHPCDTime, ChairResumeHpPercent, ChairResumeBloodVialCDTime, ChairResumeBloodVialValue);
  columns(OneGoldBlockMaxValue, OneDiamondBlockMaxValue);
  columns(MaxDailySupportADCount, WatchAdCDTime, SupportADRewardGold, SupportADRewardDiamond);
}

void DRBattleConfig::Read(Columns& columns) {
  columns(NotCriticalDamageRatio, CriticalDamageRatio, CalculateDamageMinRandomRatio, CalculateDamageMaxRandomRatio);
  columns(MinDamageValue, MaxDamageValue, RepelOffsetTime);
  columns(EnableBleed, BleedDamagePercentThreshold, BleedTimeThreshold);
  columns(AttackFsmDropSpeed, AttackFsmWaitDropTime, JumpAttackFsmDropSpeed, JumpAttackFsmWaitDropTime);
  // This is the table's own order, not that of DmagePropType, where MoveSpine comes second and
  // Laser sixth after Null.
  columns(SpinePitfallDamagePercent, LaserPitfallDamagePercent, MoveSawPitfallDamagePercent, FlySawPitfallDamagePercent,
          PolePitfallDamagePercent, MoveSpinePitfallDamagePercent, ChasmDropDamagePercent);
}

void DRGameDifficultyLevelConfig::Read(Columns& columns) {
  // The level is a column of its own, apart from the row's id.
  columns(kNote, DifficultyLevel, DifficultyLevelRatio, SceneEnmeyCurrencyRatio, SceneCurrencyBoxRatio);
  columns(MinDropHeroWeaponQualityLevel, MaxDropHeroWeaponQualityLevel);
  columns(MinDropHeroSkillQualityLevel, MaxDropHeroSkillQualityLevel);
  columns(DropSoulBallProbabilityRatio, AdRewardRatio);
}

void DRServerConfig::Read(Columns& columns) {
  columns(TapClientID, TapLoginIsCN, TapLoginIsRoundCorner);
  // The credential columns hold their places in the layout: leaving one out here would shift
  // COSRegion and all that follows it.
  columns(COSBucket, COSScretId, COSSecretKey, COSRegion, ArchiveBucketPath, ArchiveURL, COSURL);
}

}  // namespace qv
