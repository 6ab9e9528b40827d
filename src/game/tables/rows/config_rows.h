// The rows that tune the game as a whole. Times are seconds, and percents are shares of the maximum hit points.
#pragma once

#include <string>

#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

struct DRGameConfig : TableRow {
  Vec2 HeroFirstSpawnerPoint{0, 0};  // where a new hero falls into the village
  float AutoSaveCheckCDTime = 0;
  float AutoSaveCDTime = 0;
  int UploadArchiveCDTime = 0;
  float ResetDailyDataPoint = 0;  // the hour at which daily counters start anew

  int HeroOnHitBattleAttackLevelThresholdByDefend = 0;  // a defence holds against hits up to this level
  float DropThresholdMinHeight = 0;
  float DropThresholdMaxHeight = 0;
  float DropDamageMinPercent = 0;
  float DropDamageMaxPercent = 0;
  float RollCDTime = 0;
  float ForwardAttackCDTime = 0;  // how long a run lasts before a punch becomes the forward punch
  float DefendCounterTime = 0;    // the window of a perfect defence
  float CounterFireGodTime = 0;
  int HeroReliveDefaultHPValue = 0;
  float EnemyMinObjectScale = 0;  // of the markers on the map
  float RepelJumpPower = 0;
  float ReboundPower = 0;

  float ChairResumeHPCDTime = 0;
  float ChairResumeHpPercent = 0;
  float ChairResumeBloodVialCDTime = 0;
  int ChairResumeBloodVialValue = 0;

  int OneGoldBlockMaxValue = 0;
  int OneDiamondBlockMaxValue = 0;
  int MaxDailySupportADCount = 0;
  float WatchAdCDTime = 0;
  int SupportADRewardGold = 0;
  int SupportADRewardDiamond = 0;

  void Read(Columns& columns) override;
};

struct DRBattleConfig : TableRow {
  float NotCriticalDamageRatio = 0;
  float CriticalDamageRatio = 0;
  float CalculateDamageMinRandomRatio = 0;
  float CalculateDamageMaxRandomRatio = 0;
  int MinDamageValue = 0;
  int MaxDamageValue = 0;
  float RepelOffsetTime = 0;

  // Bleeding starts when the hits within the time add up to the percent.
  bool EnableBleed = false;
  float BleedDamagePercentThreshold = 0;
  float BleedTimeThreshold = 0;

  // An attack in the air hovers for the wait time, then falls with gravity times the speed.
  float AttackFsmDropSpeed = 0;
  float AttackFsmWaitDropTime = 0;
  float JumpAttackFsmDropSpeed = 0;
  float JumpAttackFsmWaitDropTime = 0;

  float SpinePitfallDamagePercent = 0;
  float LaserPitfallDamagePercent = 0;
  float MoveSawPitfallDamagePercent = 0;
  float FlySawPitfallDamagePercent = 0;
  float PolePitfallDamagePercent = 0;
  float MoveSpinePitfallDamagePercent = 0;
  float ChasmDropDamagePercent = 0;

  void Read(Columns& columns) override;
};

struct DRGameDifficultyLevelConfig : TableRow {
  int DifficultyLevel = 0;
  PropertyRatios DifficultyLevelRatio;  // scales every enemy
  float SceneEnmeyCurrencyRatio = 0;
  float SceneCurrencyBoxRatio = 0;
  // The quality of what bosses drop, both ends included.
  int MinDropHeroWeaponQualityLevel = 0;
  int MaxDropHeroWeaponQualityLevel = 0;
  int MinDropHeroSkillQualityLevel = 0;
  int MaxDropHeroSkillQualityLevel = 0;
  float DropSoulBallProbabilityRatio = 0;
  float AdRewardRatio = 0;

  void Read(Columns& columns) override;
};

struct DRServerConfig : TableRow {
  std::string TapClientID;
  bool TapLoginIsCN = false;
  bool TapLoginIsRoundCorner = false;
  std::string COSBucket;
  // Shipped empty, since every player can read a table: the credential comes from the environment.
  std::string COSScretId;
  std::string COSSecretKey;
  std::string COSRegion;
  // In both patterns {0} is the publisher, {1} the channel, {2} the platform and {3} the archive's file name.
  std::string ArchiveBucketPath;
  std::string ArchiveURL;
  std::string COSURL;

  void Read(Columns& columns) override;
};

}  // namespace qv
