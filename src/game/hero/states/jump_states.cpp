// The rise and the fall of a jump, the jump off a wall, and the hop down through a platform.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/savedata/game_data_component.h"
#include "game/services/sound_cue.h"
#include "game/services/world_gravity.h"
#include "game/shell/game_manager_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Each state here sets the velocity in every fixed step and tries its exits in a fixed order,
// where the first success ends the step. The rise hands over to the fall once the local vertical
// speed turns negative, and passes on where the fall began, a spring's velocity and whether a
// second jump is left. The fall ends on the ground, or in a long drop when its clip runs out or
// the hero has gone too far. The wall jump and the hop through a platform stand apart and share no
// data with those two.
constexpr SoundCue kJumpSound{.Path = "Sounds/Steps/Jump.mp3", .StartTime = 0.03f};
constexpr SoundCue kWallJumpSound{.Path = kJumpSound.Path};
constexpr SoundCue kSpringSound{.Path = "Sounds/Common/Spring.mp3", .StartTime = 0.05f};
constexpr float kCarriedRiseRatio = 1.5f;
// A wall jump leaves faster than a run, and its first step is a kick that clears the wall.
constexpr float kWallJumpSpeedRatio = 1.6f;
constexpr float kWallJumpKickRatio = 5;

// Sideways movement does not count, and the result has no sign: a rise of 2 and a drop of 2 both
// give 2.
float HeightBetween(Vec2 from, Vec2 to) { return Length(WorldGravity::VerticalPart(to - from)); }

// The two halves of a jump. There is no momentum: the stick sets the sideways speed, on top of a spring's push.
class SteeredJump : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void Fly() {
    // With a spring's push of 3 and a stick that gives -1, the hero still moves at 2. He faces the
    // way he moves, not the way the stick points, so the direction is set after the velocity.
    Fall(OriginDirection.x + Steer(Hero().CurrentJumpMoveSpeed()), MaxJumpValue);
    Hero().SetBodyDirection(Hero().MoveVelocity.x);
  }

  Vec2 OriginDirection{0, 0};
  float MaxJumpValue = 0;
};

class FsmHeroJumpUp : public SteeredJump {
 public:
  using SteeredJump::SteeredJump;

 private:
  void OnEnter() override {
    const auto* record = FindEntryData<FsmHeroJumpUpData>();
    m_fromRun = Hero().HasFsmInCached(Run);
    // The record is null for an entry without data. This flag implies that it exists, so Launch
    // may dereference it.
    m_fromSpring = record && record->OnSpring;
    StartJumpPosition = Hero().Position();
    PlayAnimation(false);
    m_fromSpring ? Launch(*record) : Leap();
    Hero().OnJumpUpStartCallBack();
    m_soundID = kJumpSound.Play(Hero().Position());

    // A second jump is left only to a jump that did not itself come out of a jump. The counter
    // goes up when a rise is left, so it reads 0 during the first rise and at least 1 on entry to
    // the next. It also catches a jump that comes by way of another state such as DropStart, which
    // the CameFrom test lets through.
    const bool isFirstJump = Hero().PreviouMontionFsm && !CameFrom({JumpUp, JumpDown}) && Hero().CachedMultiJump < 1;
    AllowSecondJump = isFirstJump && (!record || record->AllowSecondsJump);
    // Off the ground at the start means a jump in mid-air, which gets the smoke.
    if (!OnGround()) {
      ShowEffect<SecondsJumpSmokeItem>({Hero().FootPoint(), Hero().Object().Rotation()});
    }
    MyGameEntry::MyGameManager->Physics2DSyncTransforms();
  }

  void OnFixedUpdate(float step) override {
    MyGameEntry::MyGameManager->Physics2DSyncTransforms();
    Fly();
    if (TryDefend() || TryRoll() || TryDive()) return;
    if (SwitchIf(WantsKick() && IsUpHeld(), UpLeg) || TryAirAttack() || TrySkill()) return;
    if (TryWallJump() || (AllowSecondJump && TryAirJump())) return;
    if (TryHoldLedge() || TryClimb() || TryReachPlatform()) return;
    // Last in the chain, so a ledge, a climb or a platform within reach at the top of the rise
    // wins over the fall.
    if (Hero().LocalVelocity().y < 0) SwitchToJumpDown();
  }

  void OnLeave(const FsmData& next) override {
    ++Hero().CachedMultiJump;
    Hero().OnJumpUpEndCallBack();
    SoundCue::Stop(m_soundID);
  }

  void Leap() {
    // Clears the push of an earlier spring, which Fly would otherwise add to the stick in every
    // step.
    OriginDirection = {0, 0};
    MaxJumpValue = Data().JumpPower;
    Move({Hero().MoveVelocity.x, Data().JumpPower});
  }

  void Launch(const FsmHeroJumpUpData& spring) {
    // The length of the given direction does not matter. A local direction of (3, 4) with a power
    // of 10 becomes (6, 8), and the 6 stays as the sideways push for the whole rise.
    OriginDirection =
        Normalized(Hero().ConverWorldDirectionToLocalDirection(spring.Direction)) * spring.SpringPowerValue;
    MaxJumpValue = spring.SpringPowerValue;
    Move(OriginDirection);
    kSpringSound.Play(Hero().Position());
  }

  // A platform that is met early in the rise is passed through, to be landed on.
  bool TryReachPlatform() {
    if (HeightBetween(StartJumpPosition, Hero().Position()) < Data().JumpSpeelHorizontalHeight) return false;
    Collider* platform = FindPlatformToHangFrom();
    return SwitchIf(platform, SpeelHorizontal, FsmHeroSpeelHorizontalData{.SpeelCollider = platform});
  }

  void SwitchToJumpDown() {
    // Only a spring's velocity is carried into the fall, where it becomes the new push. A plain
    // jump passes zero and is steered by the stick alone.
    SwitchTo(JumpDown, FsmHeroJumpDownData{.StartDownPosition = Hero().Position(),
                                           .Direction = m_fromSpring ? Hero().MoveVelocity : Vec2(0),
                                           .FromSpring = m_fromSpring,
                                           .FromRun = m_fromRun && !m_fromSpring,
                                           .AllowSecondsJump = AllowSecondJump});
  }

  Vec2 StartJumpPosition{0, 0};
  bool m_fromRun = false;
  bool m_fromSpring = false;
  bool AllowSecondJump = false;
  int m_soundID = 0;
};

class FsmHeroJumpDown : public SteeredJump {
 public:
  using SteeredJump::SteeredJump;

 private:
  void OnEnter() override {
    if (TrySwim()) return;
    m_data = EntryData<FsmHeroJumpDownData>();
    OriginDirection = m_data.Direction;
    StartDropPosition = m_data.StartDownPosition.value_or(Hero().Position());
    PlayAnimation(false);

    const float horizontal = Steer(m_data.FromRun && !m_data.FromSpring ? Data().RunSpeed : Data().WalkSpeed);
    // The fall can also be entered without data. It then starts with Fall and the plain JumpPower
    // as its limit; with data it takes over the vertical speed, and a JumpPower of 10 gives a
    // limit of 15.
    const bool carriesSpeed = FindEntryData<FsmHeroJumpDownData>();
    MaxJumpValue = Data().JumpPower * (carriesSpeed ? kCarriedRiseRatio : 1);
    carriesSpeed ? Move({horizontal, m_data.Direction.y}) : Fall(horizontal);
  }

  void OnFixedUpdate(float step) override {
    if (TrySpring() || TrySwim() || TryDefend() || TryRoll() || TryHangUnderPlatform()) return;
    const bool airborne = !OnGround();
    // Tested before the player's attacks and jumps, so a long fall turns into DropStart first, and
    // the second jump is handed on with it.
    if (airborne && (IsAnimationEnd() || HasFallenFar())) {
      return SwitchTo(DropStart, FsmHeroDropStartData{.AllowSecondsJump = m_data.AllowSecondsJump});
    }
    Fly();
    if ((airborne && TryDive()) || TryAirAttack(StartDropPosition) || TrySkill() || TryWallJump()) return;
    if (SwitchIf(m_data.AllowSecondsJump && WantsAirJump(), JumpUp, FsmHeroJumpUpData{})) return;
    // Whoever is still in the air stops here, so the next line is reached only on landing.
    if ((airborne && TryHoldLedge()) || TryClimb() || airborne) return;
    // A hero who lands while moving skips DropGround, so the landing sound is played here.
    TryMove() ? Hero().PlayDropGroundSound() : SwitchTo(DropGround);
  }

  bool HasFallenFar() const {
    // Measured in a straight line, so 3 across and 4 down count as 5. Without a recorded start
    // only the end of the clip leads to the drop.
    return m_data.StartDownPosition && Distance(StartDropPosition, Hero().Position()) > Data().SafeHeight;
  }

  FsmHeroJumpDownData m_data;
  Vec2 StartDropPosition{0, 0};
};

// The stick does not steer a wall jump.
class FsmHeroReverseJump : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    // The turn must come first, because Push reads the body direction and would otherwise drive
    // him back into the wall.
    Hero().SetBodyDirection(-Hero().BodyDirection());
    Move({Push(), Data().JumpPower * kWallJumpKickRatio});
    PlayAnimation(false);
    Hero().OnJumpUpStartCallBack();
    kWallJumpSound.Play(Hero().Position());
  }

  void OnFixedUpdate(float step) override {
    if (TrySpring() || TrySwim() || TryDefend() || TryRoll() || TryHoldLedge() || TryWallJump()) return;
    if (!OnGround() && TryDive()) return;
    const bool jumpsAgain = Pressed(Operate::Jump) && MyGameEntry::MyGameData->EnableSecondsJump;
    if (SwitchIf(jumpsAgain, JumpUp, FsmHeroJumpUpData{}) || TryAttack(JumpPunch, Leg) || TrySkill()) return;
    Fall(Push());
    // Until the clip has ended, touching the ground does not end the jump. After that he stands in
    // Idle, or drops with a second jump still allowed.
    if (!IsAnimationEnd()) {
      TryClimb();
    } else if (OnGround()) {
      SwitchTo(Idle);
    } else {
      SwitchTo(DropStart, FsmHeroDropStartData{.AllowSecondsJump = true});
    }
  }

  void OnLeave(const FsmData& next) override { Hero().OnJumpUpEndCallBack(); }

  // The distance of one step, not a speed per second: a RunSpeed of 10 with a step of 0.02 gives
  // 10 * 0.02 * 1.6 = 0.32.
  float Push() const { return Hero().BodyDirection() * Data().RunSpeed * FixedDeltaTime * kWallJumpSpeedRatio; }
};

class FsmHeroHopOut : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    Hero().SetUntouchable(true);
    DropPosition = Hero().Position();
    // How far the centre must sink before the body is clear of the platform. With a height of 1, a
    // standing height of 2 and a thickness of 0.5 it is 1.5 + 0.5 = 2.
    m_hopOutHeight = (Hero().Height() + Data().BodyStandHeight) / 2 + GameSceneSettingComponent::PlatformThickness;
    Hero().OnHopOutStartCallBack();
    PlayAnimation(false);
    Halt();
  }

  void OnFixedUpdate(float step) override {
    Fall(0);
    const bool isThrough = HeightBetween(DropPosition, Hero().Position()) >= m_hopOutHeight;
    // Runs again in every later step of the hop and once more on leaving, so the callback must
    // bear repeated calls.
    if (isThrough) Hero().OnHopOutEndCallBack();

    // This landing counts at once, while the one further down waits until he is through, or the
    // platform he is leaving would catch him.
    if (SwitchIf(Hero().OnOnlyGround(), DropGround)) return;
    const bool airborne = !OnGround();
    // A jump needs Down released and the body free, so it cannot start while he is still inside
    // the platform.
    if (airborne && (TryDive() || (!IsDownHeld() && IsBodyFree() && TryAirJump()))) return;
    if (TryRoll() || TryDefend() || TryAirAttack(DropPosition) || TrySkill()) return;
    if (SwitchIf(isThrough && !airborne, DropGround)) return;
    if (SwitchIf(IsAnimationEnd() && Distance(DropPosition, Hero().Position()) > Data().SafeHeight, Droping)) return;
    TryDive();
  }

  void OnLeave(const FsmData& next) override {
    Hero().SetUntouchable(false);
    // Needed here too, as a roll, an attack or a landing can end the hop before he is through.
    Hero().OnHopOutEndCallBack();
  }

  Vec2 DropPosition{0, 0};
  float m_hopOutHeight = 0;
};

}  // namespace

void AddJumpStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroJumpUp>(JumpUp, "JumpUp");
  states.Add<FsmHeroJumpDown>(JumpDown, "JumpDown");
}

void AddJumpOffStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroReverseJump>(ReverseJump, "ReverseJump");
  states.Add<FsmHeroHopOut>(HopOut, "DropStart");
}

}  // namespace qv
