/*
 * Registers the first roster by calling each kind's own function.
 */
#include "game/enemies/roster1/roster1.h"

#include "engine/scene/component_types.h"
#include "game/enemies/roster1/feng_huang_spawner.h"

namespace qv {

void RegisterRoster1() {
  RegisterBadEggs();
  RegisterBeautyDemon();
  RegisterBeetle();
  RegisterBullKing();
  RegisterCorpseEater();
  RegisterDeath();
  RegisterExecutioner();
  RegisterFengHuang();
  RegisterTrainScareCrow();
  // A component, not an enemy kind, so it is added by name here.
  ComponentTypes::Add<FengHuangSpawner>("FengHuangSpawner");
}

}  // namespace qv
