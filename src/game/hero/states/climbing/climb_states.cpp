// Ladders, ropes and pillars, and the jump off anything that the hero hangs on.
#include "game/hero/states/climbing/holding_state.h"
#include "game/hero/states/hero_states.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

constexpr float kLadderFirstStep = 0.1f;
// On a rope the hero only moves during the first part of each stride, and faster for it.
constexpr float kRopePullShare = 0.45f;
constexpr float kRopePullRatio = 1.5f;

constexpr SoundCue kJumpSound{"Sounds/Steps/Jump.mp3"};
// In body heights. Under a lower ceiling the jump is the weak one.
constexpr float kFullJumpHeadroom = 1.6f;
constexpr float kShortestJumpSeconds = 0.3f;

class VerticalClimb : public HoldingState {
 public:
  using HoldingState::HoldingState;

 protected:
  // Signed by the stick, so it is negative on the way down. LiftOffGround multiplies it by
  // FixedDeltaTime once more to get a distance.
  float ClimbSpeed() const { return Vertical() * Data().SpeelMoveSpeed * FixedDeltaTime; }
  // Two steps' worth, so that a climb that starts on the floor leaves it.
  void LiftOffGround() {
    if (OnGround()) Hero().Object().Translate(Hero().Up() * (2 * ClimbSpeed() * FixedDeltaTime));
  }
};

// A ladder or a rope. It leads through platforms.
class HandOverHand : public VerticalClimb {
 public:
  using VerticalClimb::VerticalClimb;

 protected:
  // After a false answer the switch to Idle has already been made, so the caller must return
  // without touching the hold.
  bool TryMount(Ref<Collider> climbable) {
    if (!TryTakeHold(climbable)) return false;
    Hero().OnSpeelVerticleStartCallBack();
    KeepOnAxis();
    return true;
  }

  void OnLeave(const FsmData& next) override {
    VerticalClimb::OnLeave(next);
    Hero().OnSpeelVerticleEndCallBack();
    MoveAlongGround(0);
  }

  bool TryStepOff() {
    // Down ends the climb only on plain ground and up only on a platform, so holding up at the
    // foot of a ladder does not end the climb as it begins.
    return SwitchIf((IsDownHeld() && Hero().OnOnlyGround()) || (IsUpHeld() && Hero().OnPlatform()), Idle);
  }
  // A hold that no longer passes Upright ends the climb, even while the body check still finds
  // something to climb.
  bool TrySlipOff(bool isAtBody) { return SwitchIf(!isAtBody || !Upright(m_hold.Get()), DropStart); }
  // It ends at the head.
  bool CanClimb(bool isAtHead) const { return IsDownHeld() || (IsUpHeld() && isAtHead); }
};

class FsmHeroSpeelLadder : public HandOverHand {
 public:
  using HandOverHand::HandOverHand;

 private:
  void OnEnter() override {
    if (!TryMount(EntryData<FsmHeroSpeelVerticalData>().SpeelableLadderCollider)) return;
    // A full push up starts him 0.1 higher and a full push down 0.1 lower; without a push he stays
    // level.
    Hero().Object().Translate(Hero().Up() * (Vertical() * kLadderFirstStep));
    // The clip must be chosen before StartStride, which already shows a frame of AnimationName.
    ChooseAnimation();
    StartStride();
    LiftOffGround();
  }

  void OnFixedUpdate(float step) override {
    if (TryLoseHold()) return;
    KeepOnAxis();
    // Each of these answers true once it has switched state, and the rest of the step must then
    // not move the hero for a state that he has left.
    if (TryStepOff() || TrySlipOff(Hero().CheckSpeelableLadder()) || TryClimbOntoPlatform() || TryLeapOff()) return;
    // He does not let go halfway through a platform.
    if (WantsToLetGo()) return Hero().HasPlatformByBody() ? Halt() : SwitchTo(DropStart);
    if (!TryRoll()) Climb();
  }

  bool TryClimbOntoPlatform() {
    // The top is where the body still touches the ladder, as TrySlipOff has just made sure, but
    // the head no longer does.
    const bool isAtTop = IsUpHeld() && !Hero().CheckSpeelableLadderByHead();
    if (!isAtTop || !Upright(Hero().GetSpeelableLadderCollider())) return false;
    Collider* platform = Hero().GetPlatformCollider();
    return SwitchIf(platform && Hero().CheckPlatformByHeadTopPosition(), SpeelPlatformOn,
                    FsmHeroSpeelPlatformOnData{platform});
  }

  void Climb() {
    const bool climbs = CanClimb(Hero().CheckSpeelableLadderByHead());
    Move({0, climbs ? ClimbSpeed() : 0});
    ChooseAnimation();
    // The absolute value winds the clip forwards both ways, since climbing down has a clip of its
    // own. The rope has one clip for both and winds it back instead.
    AdvanceStride(climbs ? std::abs(Vertical()) : 0);
  }

  void ChooseAnimation() {
    // With the stick at rest the last clip stays, so he stops in the pose he had reached.
    if (Vertical() != 0) AnimationName = IsUpHeld() ? "SpeelLadderUp" : "SpeelLadderDown";
  }
};

class FsmHeroSpeelRope : public HandOverHand {
 public:
  using HandOverHand::HandOverHand;

 private:
  void OnEnter() override {
    if (!TryMount(EntryData<FsmHeroSpeelRopeData>().SpeelableRopeCollider)) return;
    StartStride();
    LiftOffGround();
  }

  void OnFixedUpdate(float step) override {
    if (TryLoseHold()) return;
    KeepOnAxis();
    if (TryStepOff() || TrySlipOff(Hero().CheckSpeelableRope()) || TryLeapOff() || TryLetGo() || TryRoll()) return;
    const bool climbs = CanClimb(Hero().CheckSpeelableRopeByHead());
    // At full input a stride lasts half a second, and he moves for 0.45 of it. At 1.5 times the
    // speed that makes a mean of 0.675 of ClimbSpeed().
    const bool pulls = climbs && AnimationProgressPercent < kRopePullShare;
    Move({0, pulls ? ClimbSpeed() * kRopePullRatio : 0});
    AdvanceStride(climbs ? Vertical() : 0);
  }
};

// A pillar cannot be climbed: the hero slides down it unless up is held.
class FsmHeroSpeelPillar : public VerticalClimb {
 public:
  using VerticalClimb::VerticalClimb;

 private:
  void OnEnter() override {
    if (!TryTakeHold(EntryData<FsmHeroSpeelPillarData>().SpeelablePillarCollider)) return;
    KeepOnAxis();
    PlayAnimation(true);
    LiftOffGround();
  }

  void OnFixedUpdate(float step) override {
    if (TryLoseHold()) return;
    KeepOnAxis();
    // Unlike a ladder, a pillar is left on any ground, whichever way the stick is held.
    if (SwitchIf(OnGround(), Idle) || SwitchIf(!Hero().CheckSpeelablePillar(), DropStart)) return;
    FaceInput();
    // A leap needs a sideways push without down here. On a ladder or a rope, a jump with the stick
    // at rest leaps as well.
    if ((HasHorizontalInput() && !IsDownHeld() && TryLeapOff()) || TryLetGo() || TryRoll()) return;

    const std::string_view pose = IsUpHeld() ? "SpeelPillarHold" : "SpeelPillarRelease";
    // Starting the clip only when the pose changes keeps it from beginning anew in each step.
    if (!Animation().IsPlaying(pose)) PlayAnimation(pose, false);
    Move({0, IsUpHeld() ? 0 : step * Data().GravityPower});
  }
};

// It cannot be steered, and it passes through platforms unless it catches one.
class FsmHeroSpeelJump : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    // Kept for the whole jump: the later steps need the direction, and the collider that he leapt
    // from.
    m_data = EntryData<FsmHeroSpeelJumpData>();
    Hero().OnSpeelJumpStartCallBack();
    // For a standing height of 2 the check reaches 3.2 upwards, and ground found within that gives
    // SpeelJumpPower in place of JumpPower.
    const bool isCramped = Hero().CheckUpGroundFromHeadTop(kFullJumpHeadroom * Data().BodyStandHeight);
    Move({Across(Data().RunSpeed), isCramped ? Data().SpeelJumpPower : Data().JumpPower});
    Hero().SetBodyDirection(m_data.Direction);
    PlayAnimation(false);
    kJumpSound.Play(Hero().Position());
  }

  void OnFixedUpdate(float step) override {
    if (TryDefend() || TryRoll()) return;
    // The jump sets off at RunSpeed and goes on at WalkSpeed from the first step.
    Fall(Across(Data().WalkSpeed));
    if (TryRegrabLadder() || TryCatchPlatform() || TryFinish() || TryDive() || TryWallJump()) return;
    const bool jumpsAgain = Pressed(Operate::Jump) && MyGameEntry::MyGameData->EnableSecondsJump;
    if (!SwitchIf(jumpsAgain, JumpUp) && !TryAirAttack()) TrySkill();
  }

  void OnLeave(const FsmData& next) override { Hero().OnSpeelJumpEndCallBack(); }

  // A direction of 0, from a leap with no sideways push, gives a jump straight up.
  float Across(float speed) const { return m_data.Direction * speed * FixedDeltaTime; }

  bool TryRegrabLadder() {
    // He must have stopped rising; otherwise a leap with up held would take the same ladder again
    // at once.
    return IsUpHeld() && Hero().MoveVelocity.y <= 0 && Hero().CheckSpeelableLadderByHead() && TryTakeLadder();
  }

  bool TryCatchPlatform() {
    Collider* platform = FindPlatformToHangFrom();
    // The platform that he leapt from is refused, or he would catch it again straight away. Where
    // an upright ladder is in reach, no platform is caught either.
    if (!platform || m_data.TargetCollider == platform || Upright(Hero().GetSpeelableLadderCollider())) return false;
    SwitchTo(SpeelHorizontal, FsmHeroSpeelHorizontalData{.SpeelCollider = platform});
    return true;
  }

  bool TryFinish() {
    // Both must be true, so a clip shorter than 0.3 seconds does not cut the jump short.
    const bool isOver = IsAnimationEnd() && HasReached(kShortestJumpSeconds);
    return SwitchIf(isOver, DropStart, FsmHeroDropStartData{.AllowSecondsJump = true});
  }

  FsmHeroSpeelJumpData m_data;
};

}  // namespace

// The clips given here are only the ones to begin with: the ladder and the pillar change theirs as
// the stick moves.
void AddClimbStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroSpeelLadder>(SpeelLadder, "SpeelLadderUp");
  states.Add<FsmHeroSpeelRope>(SpeelRope, "SpeelRope");
  states.Add<FsmHeroSpeelPillar>(SpeelPillar, "SpeelPillarHold");
  states.Add<FsmHeroSpeelJump>(SpeelJump, "SpeelJump");
}

}  // namespace qv
