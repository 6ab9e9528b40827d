// Standing still: the hub from which most of what the hero does begins.
#include "game/hero/states/camera_look.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"

namespace qv {
namespace {

// Runs one ordered chain of checks in every fixed step, and the first check that succeeds ends the
// chain. Losing the ground comes first, then surroundings that force a change, then the pressed
// actions, then climbing and hiding, and last moving and crouching. The camera look steps after
// the chain whatever it decided, and leaving resets the battle property and the view.
class FsmHeroIdle : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    Hero().BattleProperty = EntryData<FsmHeroIdleData>().Property;
    m_look.Restart();
    Halt();
    PlayAnimation(true);
  }

  void OnFixedUpdate(float step) override {
    UpdateStatus();
    // Also on the step that switched away, after the leave has put the view back.
    m_look.Step(IsUpHeld() ? 1 : 0, step);
  }

  void OnLeave(const FsmData& next) override {
    Hero().BattleProperty = BattlePropertyType::Idle;
    CameraLook::LookAhead();
  }

  void UpdateStatus() {
    AppressGround();
    if (TryFall()) return;
    Halt();
    // These come before the player's actions, so no attack or roll begins here while there is no
    // room to stand.
    if (TrySpring() || TrySwim() || SwitchIf(!Hero().AllowStand(), Crouch)) return;
    if (TryJump() || TryDefend() || TryAimedAttack() || TryRoll() || TrySkill()) return;
    // Up and Down also aim attacks, so climbing and hiding wait for a step with no press and no
    // sideways input.
    if (!HasHorizontalInput() && NothingPressed() && (TryStartClimbing() || TryHide())) return;
    if (TryMove()) return;
    if (IsDownHeld()) SwitchTo(Crouch);
  }

  bool TryAimedAttack() { return TryAttack(Aimed(UpPunch, CrouchPunch, Punch), Aimed(UpLeg, CrouchLeg, Leg)); }

  ObjectMotionStatusType Aimed(ObjectMotionStatusType up, ObjectMotionStatusType low, ObjectMotionStatusType level) {
    if (IsUpHeld() && Hero().AllowEnableWeaponAttackFsm(up)) return up;
    return Vertical() != 0 ? low : level;
  }

  bool TryStartClimbing() {
    if (TryClimb()) return true;
    return IsDownHeld() && Hero().OnPlatform() && (TryTakeLadder() || TryTakeRope() || TryTakePillar());
  }

  bool TryHide() {
    // Unless Up is held the pointer stays null, and then there is no switch.
    Collider* hidePoint = IsUpHeld() ? Hero().GetWallHideCollider() : nullptr;
    return SwitchIf(hidePoint, EnterIn, FsmHeroEnterData{.Enter = EnterType::HidePoint, .Collider = hidePoint});
  }

  CameraLook m_look;
};

}  // namespace

void AddIdleState(HeroStateTable& states) { states.Add<FsmHeroIdle>(ObjectMotionStatusType::Idle, "Idle"); }

}  // namespace qv
