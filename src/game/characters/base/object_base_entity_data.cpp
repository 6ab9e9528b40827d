/*
 * Switches a character's data from the enemy defaults to the player's side; the combined masks
 * come last because they are built from the masks just set.
 */
#include "game/characters/base/object_base_entity_data.h"

namespace qv {

void ObjectBaseEntityData::JoinPlayerSide(CampType camp) {
  const LayerMask terrain{"Ground", "Platform"};
  Camp = camp;
  SelfMask = {"Player", "PlayerIgnorePlatform"};
  EnemyMask = {"Enemy", "EnemyIgnorePlatform"};
  EnemyTagNames = {"Enemy"};
  CheckEnemyVisibleMask = EnemyMask | terrain;
  CheckSelfVisibleMask = SelfMask | terrain;
  AllAttackableMask = EnemyMask | FunctionLayerMask;
}

}  // namespace qv
