// Falling. A short fall can be steered and fought from; a long one cannot, and ends flat on the ground.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/landing_sound.h"

namespace qv {
namespace {

// This is the part of a fall that can still be steered. Each test in OnFixedUpdate that switches
// also ends the step, because by then another state is running and a further Drift would overwrite
// its velocity.
class FsmHeroDropStart : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    AnimationName = CameFrom({ReverseJump, JumpDown, SpeelJump}) ? "DropStart" : "JumpDown";
    PlayAnimation(false);
    // Kept for the whole fall, since the platform has to be recognised in later steps too. Entered
    // without a record, the reference is empty and excludes nothing.
    m_letGoOf = EntryData<FsmHeroDropStartData>().LetGoOf;
    Drift();
  }

  void OnFixedUpdate(float step) override {
    if (OnGround()) return Land();
    if (TrySwim() || TryDefend() || TryRoll()) return;
    Drift();
    FaceInput();
    // Both must hold: with the animation over but the ground nearer than DropHeight below the
    // body's centre, the hero stays here and keeps control.
    if (SwitchIf(IsAnimationEnd() && IsHighUp(), Droping) || TryHoldLedge()) return;
    // An upright ladder at hand rules out the platform overhead, but it is taken only while up is
    // held, which TryClimb tests.
    if ((!Upright(Hero().GetSpeelableLadderCollider()) && !HangsFromWhatItLetGoOf() && TryHangUnderPlatform()) ||
        TryClimb())
      return;
    if (TryDive() || TryAirJump() || TryAirAttack()) return;
    TrySkill();
  }

  void Drift() { Fall(Steer(Hero().HasFsmInCached(Run) ? Data().RunSpeed : Data().WalkSpeed)); }

  bool IsHighUp() const { return Hero().RayCheckDownGroundDistance(Hero().BodyCenter()) >= Data().DropHeight; }
  // A platform let go of is still at the head as the fall begins.
  bool HangsFromWhatItLetGoOf() const { return m_letGoOf && FindPlatformToHangFrom() == m_letGoOf.Get(); }

  void Land() {
    // With down held and no direction, this test and TryMove both refuse, so the hero ends in
    // Idle. DropGround is entered without the landing sound.
    if (SwitchIf(!HasHorizontalInput() && !IsDownHeld(), DropGround)) return;
    if (!TryMove()) SwitchTo(Idle);
    m_landingSound.Play(Hero());
  }

  LandingSound m_landingSound;
  Ref<Collider> m_letGoOf;
};

class FsmHeroDroping : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    PlayAnimation(false);
    Fall(0);
  }

  void OnFixedUpdate(float step) override {
    if (OnGround()) return Land();
    Fall(0);
    if (IsAnimationEnd()) SwitchTo(DropLoop);
  }

  void Land() {
    if (TrySpring() || TrySwim()) return;
    // DropStart switches here without a record, so FromRun is false after it and TryMove alone
    // picks Run or Walk.
    const bool runsOn = EntryData<FsmHeroDropingData>().FromRun && HasHorizontalInput() && !IsDownHeld();
    if (!SwitchIf(runsOn, Run) && !TryMove()) SwitchTo(Idle);
  }
};

class FsmHeroDropLoop : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    PlayAnimation(true);
    // Drops any sideways speed but keeps the vertical speed reached so far, which Fall then builds
    // on.
    Move({0, Hero().MoveVelocity.y});
  }

  void OnFixedUpdate(float step) override {
    Fall(0);
    if (!SwitchIf(OnGround(), DropEnd)) TrySwim();
  }
};

}  // namespace

void AddFallStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroDropStart>(DropStart, "DropStart");
  states.Add<FsmHeroDroping>(Droping, "Droping");
  states.Add<FsmHeroDropLoop>(DropLoop, "DropLoop");
}

}  // namespace qv
