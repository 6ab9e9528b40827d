#include "game/hero/states/hero_states.h"

namespace qv {

void AddMotionStates(HeroStateTable& states) {
  AddIdleState(states);
  AddWalkAndRunStates(states);
  AddJumpStates(states);
  AddFallStates(states);
  AddLandingStates(states);
  AddRollState(states);
  AddCrouchStates(states);
  AddClimbStates(states);
  AddPlatformStates(states);
  AddLedgeStates(states);
  AddSwimStates(states);
  AddHitStates(states);
  AddDeathStates(states);
  AddTalkStates(states);
  AddPropStates(states);
  AddSeatStates(states);
  AddPortalStates(states);

  // TODO(FsmHeroLeg): the kicks, the spins and the diving attack.
}

void AddWeaponStates(HeroStateTable& states, HeroWeaponsType weapon) {
  // TODO(FsmHeroWeaponBaseAttack): each weapon's states.
}

void AddSkillState(HeroStateTable& states, HeroSkillType skill) {
  // TODO(FsmHeroSkillDash): each skill's state.
}

}  // namespace qv
