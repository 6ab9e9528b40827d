/*
 * Maps the tables of enemy values, attacks and projectiles onto their rows. Cells that pack
 * several values are split here, and StateList also replaces each state name in an attack list
 * with what ResolveStateClass returns, so the rows keep the resolved form.
 */
#include "game/tables/rows/enemy_rows.h"

#include "game/tables/columns.h"
#include "game/tables/state_classes.h"

namespace qv {
namespace {

void ReadSoulBallWeight(std::string_view text, BattleSoulBallType& kind, float& weight) {
  // The kind is written as a number: "2_0.5" gives Guard a weight of 0.5.
  ReadPieces(text, '_', ByNumber(kind), weight);
}

// Entries that each begin with the name of a state class.
template <class Entry>
auto StateList(std::vector<Entry>& entries, std::string_view table, int rowId) {
  // The reader fills the row's own vector through a reference, while the table name and row id
  // tell ResolveStateClass where a name stands.
  return [&entries, table, rowId](std::string_view text) {
    ReadCell(text, OptionalListOf('/', entries));
    // Runs after the whole list is read, since the names are only then in the entries; an empty
    // list resolves nothing.
    for (Entry& entry : entries) entry.FsmType = ResolveStateClass(entry.FsmType, table, rowId);
  };
}

}  // namespace

void DREnemyBaseProperty::Read(Columns& columns) {
  columns(EntityID, kNote, IsBoss, BodyHeight, BodyWidth, BodyXOffset);
  columns(MinNeedWaitAttackCDTime, MaxNeedWaitAttackCDTime, NeedWaitPatrollCDTime, HpValue, AttackValue, DefendValue);
  columns(SpasticityTimeThresholdDefend, SpasticityDamageThresholdDefend);
  columns(BreakTimeThresholdDefend, BreakDamageThresholdDefend);
  columns(VertigoTimeThresholdDefend, VertigoDamageThresholdDefend);
  columns(RepelTimeThresholdDefend, RepelDamageThresholdDefend);
  columns(WalkSpeed, RunSpeed, VertigoTime, SpasticityTime, MaxSpasticityTime);
  // One cell: "0.5_1_3" is a probability of 0.5 and a count from 1 to 3.
  columns(Parts('_', HasGoldProbability, MinGoldCount, MaxGoldCount));
  columns(Parts('_', HasDiamondProbability, MinDiamondCount, MaxDiamondCount));
  columns(MapOf(BattlePropProbabilitySet, ReadSoulBallWeight), PairsOf('|', ScenePropertyRatioDict));
}

void DREnemyAttack::Read(Columns& columns) {
  columns(EntityID, kNote, EnemyVisbleDistance, EnemyTrackEnableDistance, EnemyTrackStopDistance, EnemyMaxHeight);
  // Id() is taken as each reader is built, so the row's id must be set before Read runs.
  columns(StateList(BattlePropertyData, "EnemyAttack", Id()), StateList(BattleAttackData, "EnemyAttack", Id()));
}

void DREnemyPropProperty::Read(Columns& columns) {
  columns(EntityID, kNote, StateList(BattleAttackData, "EnemyPropProperty", Id()));
}

}  // namespace qv
