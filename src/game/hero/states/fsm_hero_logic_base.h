// The base of the hero's states, with the input readings, the motion and the transitions that they share.
//
//   void FsmHeroRun::OnFixedUpdate(float step) {
//     if (TryFall() || TryJump() || TryRoll()) return;
//
// A switch leaves this state and enters the next inside the call, so a state returns as soon as it has switched.
// The hero shapes its colliders and announces the status before OnEnter runs; no override calls this base.
#pragma once

#include "game/hero/entity/hero_base_entity.h"
#include "game/hero/states/hero_state_data.h"

namespace qv {

class FsmHeroLogicBase : public FsmLogicBase {
 public:
  using enum ObjectMotionStatusType;

  explicit FsmHeroLogicBase(const HeroStateSetup& setup);

  // The status it was made for, also when it serves others.
  const ObjectMotionStatusType Status;

 protected:
  using Operate = InputOperateType;

  // A walking body is pulled down onto a floor that is no farther than this.
  static constexpr float kGroundReach = 0.5f;

  HeroBaseEntity& Hero() const { return m_hero; }
  HeroBaseEntityData& Data() const { return m_hero.Data(); }
  bool CameFrom(std::initializer_list<ObjectMotionStatusType> statuses) const;

  // The input of this step

  IInputDataBase& InputData() const { return m_hero.InputData(); }
  float Horizontal() const { return InputData().InputHorizontalRawValue(); }
  float Vertical() const { return InputData().InputVerticalRawValue(); }
  bool HasHorizontalInput() const { return Horizontal() != 0; }
  bool IsUpHeld() const { return Vertical() > 0; }
  bool IsDownHeld() const { return Vertical() < 0; }
  bool Pressed(Operate operate) const { return InputData().CurrentInputOperate() == operate; }
  bool NothingPressed() const { return Pressed(Operate::Idle); }
  // Pressed, and the weapon has a shot left.
  bool WantsPunch() const;
  // Pressed, with bare hands.
  bool WantsKick() const;

  // Motion, in the hero's own frame. Each of these sets MoveVelocity and hands it to the body.

  void Move(Vec2 velocity);
  void Halt() { Move({0, 0}); }
  // Adds one step of gravity, keeping the vertical speed between MaxDropSpeed and the ceiling.
  void Fall(float horizontal, float ceiling, float gravityRatio = 1);
  void Fall(float horizontal) { Fall(horizontal, Data().JumpPower); }
  // Moves along the floor, pressed onto it by one step of gravity.
  void MoveAlongGround(float horizontal) { Move({horizontal, FixedDeltaTime * Data().GravityPower}); }
  // The velocity that the stick asks for at one of the data's speeds.
  float Steer(float speed) const { return Horizontal() * speed * FixedDeltaTime; }
  void FaceInput() { Hero().SetBodyDirection(Horizontal()); }
  void AppressGround(float maxDistance = kGroundReach);

  // Probes

  bool OnGround() const { return m_hero.OnAllGround(); }
  bool IsBodyFree() const;
  // The collider, if there is one and it stands upright like the hero.
  Collider* Upright(Collider* climbable) const;
  // The platform that the head could hang from.
  Collider* FindPlatformToHangFrom() const;
  bool CanHoldLedge() const;
  // Whether a body would fit below the platform underfoot.
  bool HasRoomBelowPlatform() const;

  // Switching

  void SwitchTo(ObjectMotionStatusType status) { m_hero.SetOperateAndFsm(status); }
  template <class Record>
  void SwitchTo(ObjectMotionStatusType status, Record record) {
    m_hero.SetOperateAndFsm(status, MakeHeroData(std::move(record)));
  }
  // Answers the condition.
  template <class... Record>
  bool SwitchIf(bool condition, ObjectMotionStatusType status, Record... record) {
    if (condition) SwitchTo(status, std::move(record)...);
    return condition;
  }
  // Run or Walk, as the stick asks.
  void SwitchToMove();
  // Through the platform underfoot: down to a hang when it is high up, else with a hop.
  void SwitchToLeavePlatform();

  // Each of these switches when its rule applies, and answers whether it did.

  // DropStart when off the ground.
  bool TryFall() { return SwitchIf(!OnGround(), DropStart); }
  bool TrySpring();
  bool TrySwim() { return SwitchIf(m_hero.OnWaterSwim(), SwimIdle); }
  // A direction is held, and down is not.
  bool TryMove();
  bool TryJump() { return SwitchIf(Pressed(Operate::Jump), JumpUp); }
  // Jump is pressed and fewer than two jumps were made since the ground.
  bool WantsAirJump() const;
  bool TryAirJump() { return SwitchIf(WantsAirJump(), JumpUp); }
  bool TryWallJump();
  // Down and Jump on a platform.
  bool TryLeavePlatform();
  // Jump in a crouch: through a platform that has room below, or over the edge of a wall.
  bool TryCrouchDrop();

  bool TryDefend() { return SwitchIf(m_hero.AllowEnableDefend(), Defend); }
  bool TryRoll() { return SwitchIf(m_hero.AllowEnableRoll(), Roll); }
  bool TrySkill() { return SwitchIf(Pressed(Operate::Skill) && m_hero.AllowEnableSkill(), Skill); }
  // The punch button enters one status and the kick button the other.
  bool TryAttack(ObjectMotionStatusType punch = Punch, ObjectMotionStatusType kick = Leg);
  // JumpPunch or JumpLeg, as far as the weapon allows them.
  bool TryAirAttack(std::optional<Vec2> startDownPosition = {});
  // CrouchPunch or CrouchLeg, likewise.
  bool TryCrouchAttack();
  // Down and Jump, with the body clear of the ground.
  bool TryDive();

  bool TryHoldLedge() { return SwitchIf(CanHoldLedge(), HoldSpeelWall, FsmHeroHoldSpeelData{.FromStatus = Status}); }
  // Up, with the head at a ladder, a rope or a pillar.
  bool TryClimb();
  // From a fall, keeping a walk's speed.
  bool TryHangUnderPlatform();
  // Each takes the climbable at hand, whatever the input.
  bool TryTakeLadder();
  bool TryTakeRope();
  bool TryTakePillar();

 private:
  HeroBaseEntity& m_hero;
};

}  // namespace qv
