/*
 * Fills a hero's state table by passing the same table through one function for each group of
 * states. The motion and movement lists are fixed, while the weapon and skill functions pick a
 * group by the value they are given. Nothing is returned, so the table is the whole result.
 */
#include "game/hero/states/hero_states.h"

#include "game/hero_combat/combat_states.h"

namespace qv {

void AddMotionStates(HeroStateTable& states) {
  AddStoppingStates(states);
  AddJumpOffStates(states);
  AddFallStates(states);
  AddLandingStates(states);
  AddRollState(states);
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

void AddMovementStates(HeroStateTable& states) {
  AddIdleState(states);
  AddWalkAndRunStates(states);
  AddJumpStates(states);
  AddDropGroundState(states);
  AddCrouchStates(states);
}

void AddWeaponStates(HeroStateTable& states, HeroWeaponsType weapon) {
  switch (weapon) {
    case HeroWeaponsType::GongFu: return AddBareHandStates(states);
    case HeroWeaponsType::Mitts: return AddMittsStates(states);
    case HeroWeaponsType::Pistol: return AddPistolStates(states);
    case HeroWeaponsType::Bow: return AddBowStates(states);
    // Weapons without a case of their own share the melee states, which are told the weapon. A new
    // weapon type therefore lands here unless it gets a case.
    default: return AddMeleeStates(states, weapon);
  }
}

void AddSkillState(HeroStateTable& states, HeroSkillType skill) {
  switch (skill) {
    case HeroSkillType::Pull: return AddPullState(states);
    case HeroSkillType::Dash: return AddDashState(states);
    case HeroSkillType::ThrowFire: return AddThrowState(states);
    case HeroSkillType::HitGround: return AddHitGroundState(states);
    // Without a skill the table is left as it is.
    case HeroSkillType::Null: return;
  }
}

}  // namespace qv
