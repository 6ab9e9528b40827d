// Walking, running, turning round and coming to a stop.
#include "game/events/hero_events.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// What the four states share: they remember which way the hero faced, to know a turn when they see one.
class GroundMove : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  // A stick at 1 against a cached -1 gives -1, a turn. A stick at rest gives 0 and is no turn.
  bool IsTurning() const { return Horizontal() * CachedBodyDirection < 0; }
  // The next state has a cached direction of its own, which it refills on entry, so a turn seen
  // here travels with the switch.
  void SwitchToRun() { SwitchTo(Run, FsmHeroRunData{.PlayRunTurn = IsTurning()}); }
  void SwitchToWalk() { SwitchTo(Walk, FsmHeroWalkData{.PlayWalkTurn = IsTurning()}); }

  float CachedBodyDirection = 1;
};

// A walk or a run: a looping clip that a turn interrupts.
class Stride : public GroundMove {
 public:
  Stride(const HeroStateSetup& setup, std::string_view turnAnimation)
      : GroundMove(setup), m_turnAnimation(turnAnimation) {}

 protected:
  // The cached direction is refreshed first, because IsTurning compares the stick with it and may
  // otherwise see the facing of an earlier visit. The looping clip starts here if there is no
  // turn; otherwise FollowStick starts the turn's clip, and its "End" event brings the loop back.
  void Start(bool playTurn, float speed) {
    CachedBodyDirection = Hero().BodyDirection();
    if (!playTurn && !IsTurning()) PlayAnimation(true);
    FollowStick(playTurn);
    MoveAlongGround(Steer(speed));
  }

  void FollowStick(bool playTurn = false) {
    // The test must come before the cache is renewed below. With a cached 1 and the stick at -1
    // the clip starts, the body turns and the cache becomes -1; on the next step the product is 1,
    // so the clip is not started afresh.
    if (playTurn || IsTurning()) PlayAnimation(m_turnAnimation, false);
    FaceInput();
    CachedBodyDirection = Hero().BodyDirection();
  }

  void Stop(ObjectMotionStatusType stopping) {
    Halt();
    SwitchTo(stopping);
  }

  // The turn's clip has events of its own.
  bool IsPlayingTurn() const { return Animation().IsPlaying(m_turnAnimation); }

 private:
  // A view, not a copy: the name must outlive the state. Those registered below are string
  // literals, which do.
  std::string_view m_turnAnimation;
};

class FsmHeroWalk : public Stride {
 public:
  using Stride::Stride;

 private:
  void OnEnter() override { Start(EntryData<FsmHeroWalkData>().PlayWalkTurn, Data().WalkSpeed); }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (IsPlayingTurn()) OnAnimationWalkTurnEventCallBack(key, value);
  }

  void OnAnimationWalkTurnEventCallBack(std::string_view key, float value) {
    if (key == "End") PlayAnimation(true);
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    MoveAlongGround(Steer(Data().WalkSpeed));
    if (TryFall() || TryDefend() || TryRoll() || SwitchIf(!Hero().AllowStand(), Crouch)) return;
    if (TrySpring() || TrySwim() || SwitchIf(IsDownHeld(), Crouch)) return;
    // With the stick held and no button pressed, the step ends here, either in a run or in a
    // further stride. The lines below therefore see a pressed button or a released stick.
    if (HasHorizontalInput() && NothingPressed()) return Hero().IsRun() ? SwitchToRun() : FollowStick();
    if (TryJump() || (HasHorizontalInput() && TryAttack()) || TrySkill()) return;
    // Reached with the stick still held when no action took the press; the walk then simply goes
    // on.
    if (!HasHorizontalInput()) Stop(WalkEnd);
  }
};

class FsmHeroRun : public Stride {
 public:
  using Stride::Stride;

 private:
  void OnEnter() override {
    m_subscriptions.Add(this, &FsmHeroRun::OnEnableRunFastEvent);
    m_subscriptions.Add(this, &FsmHeroRun::OnDisableRunFastEvent);
    // Speed and clip name must be set before Start, which moves the hero at the one and plays the
    // other.
    UpdateRunSpeed(Hero().RunFast);
    UpdateRunAnimation(Hero().RunFast);
    Start(EntryData<FsmHeroRunData>().PlayRunTurn, RunSpeed);
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    MoveAlongGround(Steer(RunSpeed));
    if (TryDefend() || TryRoll() || TrySpring() || TrySwim() || TryFall()) return;
    if (SwitchIf(!Hero().AllowStand() || IsDownHeld(), Crouch)) return;
    if (HasHorizontalInput() && NothingPressed()) return Hero().IsWalk() ? SwitchToWalk() : FollowStick();
    if (TryJump() || (HasHorizontalInput() && TryRunningAttack()) || TrySkill()) return;
    if (!HasHorizontalInput()) Stop(RunEnd);
  }

  // Without this, the pace events would still reach a run that is over, and the next entry would
  // subscribe a second time.
  void OnLeave(const FsmData& next) override { m_subscriptions.Clear(); }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (IsPlayingTurn()) return OnAnimationRunTurnEventCallBack(key, value);
    if (key == "StepSound") Hero().PlayStepGroundSound();
  }

  void OnAnimationRunTurnEventCallBack(std::string_view key, float value) {
    if (key == "StepSound") Hero().PlayStepGroundSound();
    if (key == "End") PlayAnimation(true);
  }

  // A forward attack needs a run-up.
  bool TryRunningAttack() {
    const bool hasRunUp = HasReached(MyGameEntry::MyDataTable->GameConfig->ForwardAttackCDTime);
    // Each button is judged by itself: after a run-up, if ForwardPunch is allowed and ForwardLeg
    // is not, the pair is ForwardPunch and Leg. Before the run-up it is Punch and Leg.
    const auto choose = [&](ObjectMotionStatusType forward, ObjectMotionStatusType plain) {
      return hasRunUp && Hero().AllowEnableWeaponAttackFsm(forward) ? forward : plain;
    };
    return TryAttack(choose(ForwardPunch, Punch), choose(ForwardLeg, Leg));
  }

  // RunFast sets the pace as the run starts; the two events change it while he runs, and leave RunFast alone.
  void UpdateRunSpeed(bool fast) { RunSpeed = fast ? Data().RunFastSpeed : Data().RunSpeed; }
  void UpdateRunAnimation(bool fast) { AnimationName = fast ? "RunFast" : "Run"; }
  void OnEnableRunFastEvent(const EnableRunFastEventArgs&) { ChangePace(true); }
  void OnDisableRunFastEvent(const DisableRunFastEventArgs&) { ChangePace(false); }

  // A turn in progress ends in the new pace.
  void ChangePace(bool fast) {
    UpdateRunSpeed(fast);
    UpdateRunAnimation(fast);
    // During a turn only the speed and the name change; the turn's "End" event then plays the clip
    // under the new name. Outside a turn, a clip that already runs is left alone, so a repeated
    // event does not restart it.
    if (!IsPlayingTurn() && !Animation().IsPlaying(AnimationName)) PlayAnimation(true);
  }

  float RunSpeed = 0;
  Subscriptions m_subscriptions;
};

// One class serves the end of a walk and of a run. The stick takes the hero back into either gait
// before the clip is over; with the stick at rest the clip plays out.
class Stopping : public GroundMove {
 public:
  using GroundMove::GroundMove;

 private:
  void OnEnter() override {
    CachedBodyDirection = Hero().BodyDirection();
    Halt();
    PlayAnimation(false);
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TryFall()) return;
    Halt();
    // A press or a held down key ends the stop on this step: Act falls back to Idle if no action
    // accepts it.
    if (IsDownHeld() || !NothingPressed()) return Act();
    if (!HasHorizontalInput()) {
      if (IsAnimationEnd()) SwitchTo(Idle);
    } else if (Hero().IsRun()) {
      SwitchToRun();
    } else if (Hero().IsWalk()) {
      SwitchToWalk();
    }
  }

  void Act() {
    if ((!IsDownHeld() && TryJump()) || TryRoll() || TryDefend() || TrySkill()) return;
    // Holding up swaps the plain attacks for the rising pair.
    if (IsUpHeld() ? TryAttack(UpPunch, UpLeg) : TryAttack()) return;
    SwitchTo(Idle);
  }
};

using FsmHeroWalkEnd = Stopping;
using FsmHeroRunEnd = Stopping;

}  // namespace

void AddWalkAndRunStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  // The last argument goes to Stride's constructor as the turn's clip.
  states.Add<FsmHeroWalk>(Walk, "Walk", "WalkTurn");
  states.Add<FsmHeroRun>(Run, "Run", "RunTurn");
}

void AddStoppingStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroWalkEnd>(WalkEnd, "WalkEnd");
  states.Add<FsmHeroRunEnd>(RunEnd, "RunEnd");
}

}  // namespace qv
