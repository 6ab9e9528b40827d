// What the hero's states may do now.
#include <algorithm>
#include <span>

#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr float kRunPush = 0.5f;

// The attacks and the guard that a weapon may go into. Only bare hands kick, spin and counter.
std::span<const ObjectMotionStatusType> WeaponMotionSet(HeroWeaponsType weapon) {
  // The returned span only points at these lists, so they must be static: a local array would be
  // gone once the function returns.
  static constexpr ObjectMotionStatusType kBareHands[] = {Punch,     CrouchPunch, ForwardPunch, JumpPunch,  RotatePunch,
                                                          UpPunch,   Leg,         CrouchLeg,    ForwardLeg, JumpLeg,
                                                          RotateLeg, UpLeg,       CounterFire,  Defend};
  static constexpr ObjectMotionStatusType kWeapon[] = {Punch, CrouchPunch, ForwardPunch, JumpPunch, UpPunch, Defend};
  if (weapon == HeroWeaponsType::GongFu) return kBareHands;
  return kWeapon;
}

// Bare hands, pistol and bow can be used from a crouch; with the other weapons a crouched hero
// must have room to stand.
bool NeedsRoomToSwing(HeroWeaponsType weapon) {
  return weapon != HeroWeaponsType::GongFu && weapon != HeroWeaponsType::Pistol && weapon != HeroWeaponsType::Bow;
}

}  // namespace

HeroWeaponsType HeroBaseEntity::CurrentWeapon() const { return MyGameEntry::MyGameData->CurrentWeapon(); }

HeroSkillType HeroBaseEntity::CurrentSkill() const { return MyGameEntry::MyGameData->CurrentSkill(); }

// Outside that crouched case the answer is a lookup in the weapon's list, so Leg passes with bare
// hands and fails with a bow.
bool HeroBaseEntity::AllowEnableWeaponAttackFsm(ObjectMotionStatusType status) const {
  const bool isCrouching = CurrentStatus == Crouch || CurrentStatus == CrouchLoop;
  if (isCrouching && NeedsRoomToSwing(CurrentWeapon())) return AllowStand();
  return std::ranges::count(WeaponMotionSet(CurrentWeapon()), status) > 0;
}

// The guard gets the standing body height, not the crouching one, hence the check for headroom.
bool HeroBaseEntity::AllowEnableDefend() const { return IsDefendStatus() && AllowStand() && DefendFsmEnabled(); }

bool HeroBaseEntity::DefendFsmEnabled() const {
  const float coolDown = MyGameEntry::MyDataTable->HeroBaseProperty->DefendFsmCDTime;
  // The cached time serves only as a flag here, and the wait is counted in steps from the raising
  // of the guard. A counter zeroes the time but leaves the step, so without the first test the
  // cool-down would still hold.
  return CachedEnterDefendFsmTime == 0 || Clock::HasReachedSince(CachedEnterDefendFsmStep, coolDown);
}

bool HeroBaseEntity::AllowEnableRoll() const {
  if (InputData().CurrentInputOperate() != InputOperateType::Roll) return false;
  // Roll must have a state, as GetFsm gives null for a status without one.
  return Clock::HasReachedSince(GetFsm(Roll)->LastFixedUpdateStep, MyGameEntry::MyDataTable->GameConfig->RollCDTime);
}

bool HeroBaseEntity::AllowEnableSkill() {
  const HeroSkillType skill = CurrentSkill();
  // HitGround is refused in the air before the saved record is asked.
  if (skill == HeroSkillType::Null || (skill == HeroSkillType::HitGround && !OnAllGround())) return false;
  return MyGameEntry::MyGameData->AllowEnableSkill(skill);
}

bool HeroBaseEntity::IsRun() const {
  const float push = std::abs(InputData().InputHorizontalValue());
  // A push of -0.3 walks, but runs when AllwaysEnableRun is set; a push of 0 does neither.
  return push >= kRunPush || (Data().AllwaysEnableRun && push != 0);
}

bool HeroBaseEntity::IsWalk() const {
  const float push = std::abs(InputData().InputHorizontalValue());
  return push <= kRunPush && push != 0 && !Data().AllwaysEnableRun;
}

}  // namespace qv
