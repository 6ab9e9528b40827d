// The groups of states in which the hero fights. hero_states.cpp says which table each goes into.
#pragma once

#include "game/hero/entity/hero_state_table.h"

namespace qv {

// For the table that all weapons share, although the kicks and the spins need bare hands.
void AddKickAndSpinStates(HeroStateTable& states);
void AddDiveStates(HeroStateTable& states);

void AddBareHandStates(HeroStateTable& states);
void AddMeleeStates(HeroStateTable& states, HeroWeaponsType weapon);
void AddPistolStates(HeroStateTable& states);
void AddMittsStates(HeroStateTable& states);
void AddBowStates(HeroStateTable& states);

void AddDashState(HeroStateTable& states);
void AddPullState(HeroStateTable& states);
void AddThrowState(HeroStateTable& states);
void AddHitGroundState(HeroStateTable& states);

}  // namespace qv
