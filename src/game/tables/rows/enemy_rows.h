// An enemy kind's values, attacks and projectiles. The rows are found by EntityID, the kind's entity type id.
#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/battle_values.h"
#include "game/tables/table_row.h"

namespace qv {

// Times are seconds.
struct DREnemyBaseProperty : TableRow {
  int EntityID = 0;
  bool IsBoss = false;
  float BodyHeight = 0;
  float BodyWidth = 0;
  float BodyXOffset = 0;
  float MinNeedWaitAttackCDTime = 0;
  float MaxNeedWaitAttackCDTime = 0;
  float NeedWaitPatrollCDTime = 0;  // without a target, before it gives up the fight

  int HpValue = 0;
  float AttackValue = 0;
  float DefendValue = 0;
  // The damage thresholds act at their value x (1 + scene ratio + difficulty ratio).
  float SpasticityTimeThresholdDefend = 0;
  float SpasticityDamageThresholdDefend = 0;
  float BreakTimeThresholdDefend = 0;
  float BreakDamageThresholdDefend = 0;
  float VertigoTimeThresholdDefend = 0;
  float VertigoDamageThresholdDefend = 0;
  float RepelTimeThresholdDefend = 0;
  float RepelDamageThresholdDefend = 0;

  float WalkSpeed = 0;
  float RunSpeed = 0;
  float VertigoTime = 0;
  float SpasticityTime = 0;
  float MaxSpasticityTime = 0;

  float HasGoldProbability = 0;
  int MinGoldCount = 0;
  int MaxGoldCount = 0;
  float HasDiamondProbability = 0;
  int MinDiamondCount = 0;
  int MaxDiamondCount = 0;
  OrderedMap<BattleSoulBallType, float> BattlePropProbabilitySet;  // weights; Null drops no soul ball
  OrderedMap<int, PropertyRatios> ScenePropertyRatioDict;          // by scene id

  void Read(Columns& columns) override;
};

struct DREnemyAttack : TableRow {
  int EntityID = 0;
  float EnemyVisbleDistance = 0;
  float EnemyTrackEnableDistance = 0;
  float EnemyTrackStopDistance = 0;
  float EnemyMaxHeight = 0;
  std::vector<BattleFsmPropertyData> BattlePropertyData;  // of equal priorities the earlier wins
  std::vector<BattleFsmAttackData> BattleAttackData;

  void Read(Columns& columns) override;
};

struct DREnemyPropProperty : TableRow {
  int EntityID = 0;
  std::vector<BattleFsmAttackData> BattleAttackData;

  void Read(Columns& columns) override;
};

}  // namespace qv
