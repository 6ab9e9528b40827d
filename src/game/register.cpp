/*
 * Runs the registration of every listed game folder, one after another, once per process.
 */
#include "game/register.h"

#include <utility>

namespace qv {

void RegisterGameClasses() {
  static bool registered = false;
  // The flag is raised before the first registration, so a call made from inside one of them
  // returns at once instead of starting over.
  if (std::exchange(registered, true)) return;

  RegisterShellClasses();
  RegisterServicesClasses();
  RegisterTablesClasses();
  RegisterSavedataClasses();
  RegisterCharactersClasses();
  RegisterHeroClasses();
  RegisterHeroCombatClasses();
  RegisterCombatClasses();
  RegisterAttackItemClasses();
  RegisterItemsClasses();
  RegisterEffectClasses();
  RegisterPickupClasses();
  RegisterWorldClasses();
  RegisterEnemiesClasses();
  RegisterBossesClasses();
  RegisterCompanionsClasses();
  RegisterVillageClasses();
  RegisterUiClasses();
  RegisterOnlineClasses();
  RegisterDevtoolsClasses();
}

}  // namespace qv
