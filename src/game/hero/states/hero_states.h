// Which state serves which status. Each group of states lives in one file, and adds itself through one function.
#pragma once

#include "game/hero/entity/hero_state_table.h"

namespace qv {

// The states that serve the same status whatever the weapon.
void AddMotionStates(HeroStateTable& states);
// Those of them that the weapons' tables name too: Idle, Walk, Run, JumpUp, JumpDown, DropGround and the crouch.
void AddMovementStates(HeroStateTable& states);
// Defend, Punch, ForwardPunch, CrouchPunch, JumpPunch, UpPunch and CounterFire of one weapon.
void AddWeaponStates(HeroStateTable& states, HeroWeaponsType weapon);
// The state of the status Skill.
void AddSkillState(HeroStateTable& states, HeroSkillType skill);

void AddIdleState(HeroStateTable& states);
void AddWalkAndRunStates(HeroStateTable& states);
// WalkEnd and RunEnd.
void AddStoppingStates(HeroStateTable& states);
void AddJumpStates(HeroStateTable& states);
// ReverseJump and HopOut.
void AddJumpOffStates(HeroStateTable& states);
void AddFallStates(HeroStateTable& states);
void AddDropGroundState(HeroStateTable& states);
void AddLandingStates(HeroStateTable& states);
void AddRollState(HeroStateTable& states);
void AddCrouchStates(HeroStateTable& states);
void AddClimbStates(HeroStateTable& states);
void AddPlatformStates(HeroStateTable& states);
void AddLedgeStates(HeroStateTable& states);
void AddSwimStates(HeroStateTable& states);
void AddHitStates(HeroStateTable& states);
void AddDeathStates(HeroStateTable& states);
void AddTalkStates(HeroStateTable& states);
void AddPropStates(HeroStateTable& states);
void AddSeatStates(HeroStateTable& states);
void AddPortalStates(HeroStateTable& states);

}  // namespace qv
