/*
 * Carries out the motion, the probes and the transitions that the hero's states are put together
 * from. Motion passes through Move, which records the velocity on the hero as well as handing it
 * to the body, and Fall reads that record back in the next step. The transitions check input and
 * surroundings, pack what the next state needs into a record, and switch. As the switch happens
 * inside the call, anything taken from the current situation is gathered before it, and a caller
 * that gets true has to end its step.
 */
#include "game/hero/states/fsm_hero_logic_base.h"

#include <algorithm>

#include "game/savedata/game_data_component.h"
#include "game/services/utilities/extend_tool.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/spring_controller.h"

namespace qv {
namespace {

constexpr int kMaxJumps = 2;
constexpr float kFreeBodyShare = 0.95f;
// In body heights: the drop below which the hero hops off a platform rather than hang from it, and the room it needs.
constexpr float kHangDrop = 2.5f;
constexpr float kRoomBelowPlatform = 1.25f;
constexpr float kRoomProbeScale = 1.02f;

}  // namespace

FsmHeroLogicBase::FsmHeroLogicBase(const HeroStateSetup& setup)
    : FsmLogicBase(setup.Hero), Status(setup.Status), m_hero(setup.Hero) {
  AnimationName = setup.AnimationName;
}

bool FsmHeroLogicBase::CameFrom(std::initializer_list<ObjectMotionStatusType> statuses) const {
  // Without a previous state the answer is false, whatever the list holds.
  return m_hero.PreviouMontionFsm && std::ranges::count(statuses, m_hero.PreviouMontionFsm->Status) > 0;
}

bool FsmHeroLogicBase::WantsPunch() const {
  return Pressed(Operate::Punch) && MyGameEntry::MyGameData->AllowEnablePunch();
}

bool FsmHeroLogicBase::WantsKick() const { return Pressed(Operate::Leg) && !m_hero.UsingWeapon(); }

void FsmHeroLogicBase::Move(Vec2 velocity) {
  m_hero.MoveVelocity = velocity;
  m_hero.SetMoveOffsetVelocity(velocity);
}

void FsmHeroLogicBase::Fall(float horizontal, float ceiling, float gravityRatio) {
  // Gravity adds up from step to step through MoveVelocity.y, so a Halt or a Move just before
  // restarts the fall from the speed it set. MaxDropSpeed is the lower bound because downward
  // speeds are negative.
  const float vertical = m_hero.MoveVelocity.y + FixedDeltaTime * Data().GravityPower * gravityRatio;
  Move({horizontal, Clamp(vertical, Data().MaxDropSpeed, ceiling)});
}

void FsmHeroLogicBase::AppressGround(float maxDistance) {
  if (OnGround()) return;
  const std::optional<float> groundDistance = m_hero.CheckGroundDistance(m_hero.FootCenter(), -m_hero.Up());
  // Moves the hero by exactly the measured gap, along his own up axis, so it also works when he is
  // tilted. With the default reach of 0.5, a gap of 0.3 is closed and one of 0.6 is left for a
  // fall.
  if (groundDistance && *groundDistance <= maxDistance) m_hero.Object().Translate(-m_hero.Up() * *groundDistance);
}

bool FsmHeroLogicBase::IsBodyFree() const { return m_hero.CheckInternalBody(kFreeBodyShare); }

Collider* FsmHeroLogicBase::Upright(Collider* climbable) const {
  // Null passes through as null, so the result of a probe can be handed in unchecked.
  return climbable && ExtendTool::CompareDirection(m_hero.Object(), &climbable->Object()) ? climbable : nullptr;
}

Collider* FsmHeroLogicBase::FindPlatformToHangFrom() const {
  if (!MyGameEntry::MyGameData->EnableSpeelPlatform) return nullptr;
  Collider* platform = Upright(m_hero.GetSpeelablePlatformByHeadCenter());
  const float thickness = GameSceneSettingComponent::PlatformThickness;
  // A climbable wall found above the head, at the platform's thickness, rules the platform out.
  return platform && !m_hero.CheckSpeelableWallByHeadTopPosition(thickness) ? platform : nullptr;
}

bool FsmHeroLogicBase::CanHoldLedge() const {
  // The wall is looked for on the side that the stick points to, while the corner below is looked
  // for on the side that the hero faces.
  const bool pushesAgainstWall = m_hero.CheckSpeelableWallByHeadPosition() && m_hero.HasSpeelableWall(Horizontal());
  return pushesAgainstWall && m_hero.CheckWallTopSpace(Horizontal()) && IsBodyFree() &&
         !m_hero.CheckPlatformByHeadTopPosition() && m_hero.GetSpeelableWallCornerPoint(m_hero.Facing());
}

void FsmHeroLogicBase::SwitchToMove() { SwitchTo(m_hero.IsRun() ? Run : Walk); }

void FsmHeroLogicBase::SwitchToLeavePlatform() {
  Collider* platform = m_hero.GetSpeelablePlatformByFootCenter();
  // For a body 2 units high the limit is 5: ground found within 5 units below means a hop, and
  // none found means a hang.
  const bool isHighUp = !m_hero.CheckDownGround(Data().BodyStandHeight * kHangDrop);
  if (MyGameEntry::MyGameData->EnableSpeelPlatform && isHighUp && Upright(platform)) {
    return SwitchTo(SpeelPlatformDown, FsmHeroDropToSpeelHorizontalData{platform});
  }
  // Also reached when climbing platforms is not enabled, or when the platform is null or not
  // upright; the hop gets the collider as it was found.
  SwitchTo(HopOut, FsmHeroHopOutData{platform});
}

bool FsmHeroLogicBase::TrySpring() {
  const Collider* spring = m_hero.GetSpringCollider();
  if (!spring) return false;
  FsmHeroJumpUpData launch{.Direction = spring->Object().Up(), .OnSpring = true};
  // A spring without a controller launches with the record's default power of 10.
  if (const auto* controller = spring->Object().Find<SpringController>())
    launch.SpringPowerValue = controller->PowerValue;
  SwitchTo(JumpUp, launch);
  return true;
}

bool FsmHeroLogicBase::TryMove() {
  if (!HasHorizontalInput() || IsDownHeld()) return false;
  SwitchToMove();
  return true;
}

bool FsmHeroLogicBase::WantsAirJump() const {
  // A count of 0 or 1 still allows a jump, and 2 refuses it.
  return Pressed(Operate::Jump) && MyGameEntry::MyGameData->EnableSecondsJump && m_hero.CachedMultiJump < kMaxJumps;
}

bool FsmHeroLogicBase::TryWallJump() {
  // Goes by the way the body faces, so the stick need not be pushed towards the wall.
  return SwitchIf(Pressed(Operate::Jump) && m_hero.HasSpeelableWall(m_hero.BodyDirection()), ReverseJump);
}

bool FsmHeroLogicBase::TryLeavePlatform() {
  if (!Pressed(Operate::Jump) || !IsDownHeld() || !m_hero.OnPlatform()) return false;
  SwitchToLeavePlatform();
  return true;
}

bool FsmHeroLogicBase::HasRoomBelowPlatform() const {
  // A body 2 units high needs 2.5 units of clear space below. Standing on plain ground refuses
  // before the space is probed.
  return !m_hero.OnOnlyGround() &&
         m_hero.CheckDownGroundSpace(Data().BodyStandHeight * kRoomBelowPlatform, kRoomProbeScale);
}

bool FsmHeroLogicBase::TryCrouchDrop() {
  if (!Pressed(Operate::Jump)) return false;
  // The platform comes first. Without one, or without room under it, the same press can still lead
  // over the edge of a wall.
  if (m_hero.GetCurrentPlatform() && HasRoomBelowPlatform()) {
    SwitchToLeavePlatform();
    return true;
  }
  if (!m_hero.OnSpeelableWall()) return false;
  const std::vector<WallHold> holds = m_hero.TryGetHoldSpeelWallPositions();
  if (holds.empty()) return false;
  // The first hold found is taken, and Status tells the next state where the hero came from.
  SwitchTo(MoveToHoldSpeel, FsmHeroMoveToHoldSpeelData{holds.front().Direction, holds.front().Position, Status});
  return true;
}

bool FsmHeroLogicBase::TryAttack(ObjectMotionStatusType punch, ObjectMotionStatusType kick) {
  return SwitchIf(WantsPunch(), punch) || SwitchIf(WantsKick(), kick);
}

bool FsmHeroLogicBase::TryAirAttack(std::optional<Vec2> startDownPosition) {
  const FsmHeroJumpPunchData punch{startDownPosition};
  // The kick's record has no empty position, so the hero's present one stands in; the punch's
  // record keeps the gap and leaves it to the next state.
  const FsmHeroJumpLegData kick{startDownPosition.value_or(m_hero.Position())};
  return SwitchIf(WantsPunch() && m_hero.AllowEnableWeaponAttackFsm(JumpPunch), JumpPunch, punch) ||
         SwitchIf(WantsKick() && m_hero.AllowEnableWeaponAttackFsm(JumpLeg), JumpLeg, kick);
}

bool FsmHeroLogicBase::TryCrouchAttack() {
  return SwitchIf(WantsPunch() && m_hero.AllowEnableWeaponAttackFsm(CrouchPunch), CrouchPunch) ||
         SwitchIf(WantsKick(), CrouchLeg);
}

bool FsmHeroLogicBase::TryDive() { return SwitchIf(IsDownHeld() && Pressed(Operate::Jump) && IsBodyFree(), Landing); }

bool FsmHeroLogicBase::TryClimb() {
  if (!IsUpHeld()) return false;
  // Tried in this order until one switches. A ladder at the head that is not upright does not
  // block the rope or the pillar. The pillar has no separate head test.
  return (m_hero.CheckSpeelableLadderByHead() && TryTakeLadder()) ||
         (m_hero.CheckSpeelableRopeByHead() && TryTakeRope()) || TryTakePillar();
}

bool FsmHeroLogicBase::TryHangUnderPlatform() {
  Collider* platform = FindPlatformToHangFrom();
  if (!platform) return false;
  // Cancels the falling speed before the switch, so the hang does not begin with a downward
  // velocity.
  Move({Steer(Data().WalkSpeed), 0});
  // Uses the facing rather than the stick, so the hang starts with a walk's speed even when no
  // direction is held.
  const Vec2 swing{m_hero.BodyDirection() * Data().WalkSpeed * FixedDeltaTime, 0};
  SwitchTo(SpeelHorizontal, FsmHeroSpeelHorizontalData{.SpeelCollider = platform, .PositionOffset = swing});
  return true;
}

bool FsmHeroLogicBase::TryTakeLadder() {
  Collider* ladder = Upright(m_hero.GetSpeelableLadderCollider());
  return SwitchIf(ladder, SpeelLadder, FsmHeroSpeelVerticalData{ladder});
}

bool FsmHeroLogicBase::TryTakeRope() {
  Collider* rope = Upright(m_hero.GetSpeelableRopeCollider());
  return SwitchIf(rope, SpeelRope, FsmHeroSpeelRopeData{rope});
}

bool FsmHeroLogicBase::TryTakePillar() {
  Collider* pillar = Upright(m_hero.GetSpeelablePillarCollider());
  return SwitchIf(pillar, SpeelPillar, FsmHeroSpeelPillarData{pillar});
}

}  // namespace qv
