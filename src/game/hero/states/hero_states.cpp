#include "game/hero/states/hero_states.h"

#include "game/hero_combat/combat_states.h"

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
  AddKickAndSpinStates(states);
  AddDiveStates(states);
}

void AddWeaponStates(HeroStateTable& states, HeroWeaponsType weapon) {
  switch (weapon) {
    case HeroWeaponsType::GongFu: return AddBareHandStates(states);
    case HeroWeaponsType::Mitts:
    case HeroWeaponsType::Pistol:
    case HeroWeaponsType::Bow: return;  // TODO(FsmHeroPistolAttack): the ranged weapons.
    default: return AddMeleeStates(states, weapon);
  }
}

void AddSkillState(HeroStateTable& states, HeroSkillType skill) {
  if (skill == HeroSkillType::Dash) AddDashState(states);  // TODO(FsmHeroSkillPull): the other skills.
}

}  // namespace qv
