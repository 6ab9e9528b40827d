// Landing lightly or heavily, and getting up from the ground. No landing hurts.
#include "game/events/hero_events.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/hero/states/landing_sound.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

constexpr SoundCue kHeavyLandingSound{.Path = "Sounds/Steps/DropEnd.mp3"};

// It acts on input from its first step, so a landing can be cut short at once by a guard, an
// attack, a skill, a roll or a jump. Left alone, it runs to the end of its clip and goes to Idle.
class FsmHeroDropGround : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    AppressGround();
    // Springs and water are tried before the clip and the sound, so bouncing off or dropping in
    // makes no landing noise. Once a switch is made, the rest of the entry must not run.
    if (TrySpring() || TrySwim()) return;
    PlayAnimation(false);
    m_landingSound.Play(Hero());
    Halt();
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TryFall()) return;
    Halt();
    // Lack of room to stand is tested ahead of every action below, so none of them starts from a
    // standing pose under a low ceiling.
    if (SwitchIf(!Hero().AllowStand(), CrouchLoop) || TrySpring() || TrySwim()) return;
    if (TryDefend() || TryAttack() || TrySkill() || TryRoll() || TryLeavePlatform() || TryJump()) return;
    if (SwitchIf(IsDownHeld() && !Upright(Hero().GetSpeelableLadderCollider()), Crouch)) return;
    if (IsAnimationEnd()) SwitchTo(Idle);
  }

  LandingSound m_landingSound;
};

class FsmHeroDropEnd : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    PlayAnimation(false);
    Fall(0);
    kHeavyLandingSound.Play(Hero().Position());
  }

  void OnFixedUpdate(float step) override {
    // A hero who loses the ground keeps this state and drops straight down. The early return also
    // skips the clip test, so GetUpBack begins on the ground.
    if (!OnGround()) return Fall(0);
    Halt();
    if (IsAnimationEnd()) SwitchTo(GetUpBack);
  }
};

// It reads no input: a fall or the end of the clip is the way out. ShelteredGetUp inherits this
// update and adds to the entry and the exit.
class FsmHeroGetUp : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void OnEnter() override {
    PlayAnimation(false);
    MoveAlongGround(0);
  }

  void OnFixedUpdate(float step) override {
    if (TryFall()) return;
    Halt();
    if (IsAnimationEnd()) SwitchTo(Idle);
  }
};

// Nothing hits a hero who is getting up from lying flat.
class ShelteredGetUp : public FsmHeroGetUp {
 public:
  using FsmHeroGetUp::FsmHeroGetUp;

 private:
  void OnEnter() override {
    Hero().SetUntouchable(true);
    FsmHeroGetUp::OnEnter();
  }

  // Leaving by a fall passes through here as well as leaving by the clip's end, so the protection
  // is lifted and the event fired in both cases.
  void OnLeave(const FsmData& next) override {
    Hero().SetUntouchable(false);
    Fire(HeroGetUpFinishedEventArgs{}, this);
  }
};

using FsmHeroGetUpBack = ShelteredGetUp;
using FsmHeroGetUpFront = ShelteredGetUp;

}  // namespace

void AddDropGroundState(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroDropGround>(DropGround, "DropGround");
}

void AddLandingStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroDropEnd>(DropEnd, "DropEnd");
  states.Add<FsmHeroGetUp>(GetUp, "GetUp");
  // GetUpBack and GetUpFront share one class; the status and the name given here tell them apart.
  states.Add<FsmHeroGetUpBack>(GetUpBack, "GetUpBack");
  states.Add<FsmHeroGetUpFront>(GetUpFront, "GetUpFront");
}

}  // namespace qv
