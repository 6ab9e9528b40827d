// Going down into a crouch, staying there, and standing up again.
#include "game/hero/states/camera_look.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/services/utilities/extend_tool.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// How far below the platform underfoot a ladder may start and still be climbed down to.
constexpr float kLadderReach = 0.5f;

class Crouching : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  // The hero can crouch in the shallows.
  bool TrySpringOrDeepWater() { return TrySpring() || (!Hero().HeadOnWater() && TrySwim()); }

  void HoldStill() {
    Halt();
    FaceInput();
  }
};

class FsmHeroCrouchDown : public Crouching {
 public:
  using Crouching::Crouching;

 private:
  void OnEnter() override {
    Halt();
    PlayAnimation(false);
  }

  void OnFixedUpdate(float step) override {
    // The roll is tried here only with room to stand. The second try, after HoldStill has turned
    // him to the input, also covers a low ceiling.
    if (TrySpringOrDeepWater() || TryDefend() || (Hero().AllowStand() && TryRoll()) || TryFall()) return;
    HoldStill();
    if (TryRoll()) return;
    if (IsDownHeld()) {
      if (!TryCrouchAttack() && !TrySkill() && !TrySettle()) TryCrouchDrop();
    } else if (!Hero().AllowStand()) {
      // With down released but no room to stand he settles into the crouch just as if it were
      // held.
      TrySettle();
    } else if (!TryAttack()) {
      SwitchTo(Idle);
    }
  }

  // Waits for the end of the clip, so the way down is always shown in full before the loop.
  bool TrySettle() { return SwitchIf(IsAnimationEnd(), CrouchLoop); }
};

class FsmHeroCrouchLoop : public Crouching {
 public:
  using Crouching::Crouching;

 private:
  void OnEnter() override {
    // The table keeps this object from one crouch to the next, so time held in an earlier crouch
    // must not count.
    m_look.Restart();
    PlayAnimation(true);
    Halt();
  }

  void OnFixedUpdate(float step) override {
    UpdateStatus();
    // UpdateStatus may have switched state. Moving the camera after that would undo the LookAhead
    // made on leaving.
    if (IsCurrent()) m_look.Step(ExtendTool::GetNormal(Vertical()), step);
  }

  void OnLeave(const FsmData& next) override { CameraLook::LookAhead(); }

  void UpdateStatus() {
    if (TrySpringOrDeepWater() || TryFall()) return;
    HoldStill();
    if (TryDefend() || TryRoll()) return;
    // Under a low ceiling the release is ignored, and the moves below stay open to him as if down
    // were still held.
    if (!IsDownHeld() && Hero().AllowStand()) {
      if (!TryAttack()) SwitchTo(CrouchUp);
      return;
    }
    if (TryCrouchAttack() || TrySkill() || TryCrouchDrop()) return;
    if (!Pressed(Operate::Jump)) TryClimbDownToLadder();
  }

  bool TryClimbDownToLadder() {
    Collider* platform = Hero().GetSpeelablePlatformByFootCenter();
    if (!platform || Hero().CheckSpeelableLadder() || !HasRoomBelowPlatform()) return false;
    // Measured from the middle of the body. With a height of 2 and a platform 0.5 thick, that is 1
    // to the feet, 0.5 through the platform and 0.5 beyond, so 2 in all.
    const float reach = Hero().Height() / 2 + GameSceneSettingComponent::PlatformThickness + kLadderReach;
    return SwitchIf(Hero().CheckDownLadder(reach), SpeelPlatformDown, FsmHeroDropToSpeelHorizontalData{platform});
  }

  CameraLook m_look;
};

class FsmHeroCrouchUp : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    AppressGround();
    Halt();
    PlayAnimation(false);
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TryFall()) return;
    Halt();
    // If the room above is lost while he rises he goes back to the loop, before any move that
    // needs him upright is tried.
    if (SwitchIf(!Hero().AllowStand(), CrouchLoop) || TrySpring()) return;
    // Down is tested last, so an attack, a skill, a roll or a jump still wins while it is held.
    if (TryAttack() || TrySkill() || TryRoll() || TryJump() || SwitchIf(IsDownHeld(), CrouchLoop)) return;
    if (IsAnimationEnd()) SwitchTo(Idle);
  }
};

}  // namespace

void AddCrouchStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  // The way down is filed under Crouch, so switching to Crouch shows it first, while CrouchLoop
  // goes straight to the crouched pose.
  states.Add<FsmHeroCrouchDown>(Crouch, "CrouchDown");
  states.Add<FsmHeroCrouchLoop>(CrouchLoop, "CrouchLoop");
  states.Add<FsmHeroCrouchUp>(CrouchUp, "CrouchUp");
}

}  // namespace qv
