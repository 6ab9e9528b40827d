// What an enemy is shown with. The spawner fills it from the kind's rows of the two enemy tables.
#pragma once

#include "game/characters/base/hero_base_entity_data.h"

namespace qv {

struct EnemyBaseEntityData : HeroBaseEntityData {
  bool FillForSpawn() override;

  // A boss has no floating hit-point bar.
  bool IsBoss = false;
  float EnemyVisibleDistance = 30;
  // The greatest difference in height at which it still sees its target.
  float HeightDistance = 4;
  // A chase starts at the first distance and stops below the second.
  float TrackEnableDistance = 6;
  float TrackStopDistance = 5;
};

}  // namespace qv
