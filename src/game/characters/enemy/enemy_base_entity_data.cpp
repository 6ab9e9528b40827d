/*
 * Copies an enemy's two table rows, found by TypeId, into the record it is shown with, so that
 * later code reads one place for distances, speeds, stun times and body size.
 */
#include "game/characters/enemy/enemy_base_entity_data.h"

#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

bool EnemyBaseEntityData::FillForSpawn() {
  const DREnemyAttack* attack = MyGameEntry::MyDataTable->GetEnemyAttack(TypeId);
  const DREnemyBaseProperty* property = MyGameEntry::MyDataTable->GetEnemyBaseProperty(TypeId);
  // Both rows are needed before anything is written, so a false answer leaves the record as it
  // was.
  if (!attack || !property) return false;

  Camp = CampType::Enemy;
  EnemyVisibleDistance = attack->EnemyVisbleDistance;
  TrackEnableDistance = attack->EnemyTrackEnableDistance;
  TrackStopDistance = attack->EnemyTrackStopDistance;
  HeightDistance = attack->EnemyMaxHeight;
  IsBoss = property->IsBoss;
  WalkSpeed = property->WalkSpeed;
  RunSpeed = property->RunSpeed;
  VertigoTime = property->VertigoTime;
  SpasticityTime = property->SpasticityTime;
  MaxSpasticityTime = property->MaxSpasticityTime;
  BodyStandHeight = property->BodyHeight;
  BodyStandWidth = property->BodyWidth;
  return true;
}

}  // namespace qv
