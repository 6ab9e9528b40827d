// Each folder of the game lists, in its register.cpp, the classes that content and tables may name.
#pragma once

namespace qv {

// All of the below. Calling it again changes nothing.
void RegisterGameClasses();

void RegisterShellClasses();
void RegisterServicesClasses();
void RegisterTablesClasses();
void RegisterSavedataClasses();
void RegisterCharactersClasses();
void RegisterHeroClasses();
void RegisterHeroCombatClasses();
void RegisterCombatClasses();
void RegisterAttackItemClasses();
void RegisterItemsClasses();
void RegisterEffectClasses();
void RegisterPickupClasses();
void RegisterWorldClasses();
void RegisterEnemiesClasses();
void RegisterBossesClasses();
void RegisterCompanionsClasses();
void RegisterVillageClasses();
void RegisterUiClasses();
void RegisterOnlineClasses();
void RegisterDevtoolsClasses();

}  // namespace qv
