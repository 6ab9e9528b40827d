// Fighting without a weapon. Every punch has a kick to match, and the two chain into each other.
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/guard_states.h"
#include "game/hero_combat/stances.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

// Multiplied by JumpPower: a power of 10 makes the rising kick leap at 6.5.
constexpr float kUpLegJumpShare = 0.65f;
constexpr float kAirSoundStart = 0.04f;
constexpr float kAirVolume = 0.6f;

// The attacks of one button.
struct Limb {
  InputOperateType Button;
  // kFist and kFoot fill these by position, so a change of order here must be made there too.
  ObjectMotionStatusType Combo, Up, Crouch, Spin;
};
constexpr Limb kFist{InputOperateType::Punch, Punch, UpPunch, CrouchPunch, RotatePunch};
constexpr Limb kFoot{InputOperateType::Leg, Leg, UpLeg, CrouchLeg, RotateLeg};

// An early press waits for its window. The other button, in a window of its own, spins.
class Combo : public FsmHeroWeaponBaseAttack {
 public:
  // The first limb carries the combo on, the second offers the spin. The punch and the kick combo
  // are this one class with the two swapped.
  Combo(const HeroStateSetup& setup, const Limb& limb, const Limb& other, AttackMove move)
      : FsmHeroWeaponBaseAttack(setup, std::move(move)), m_limb(limb), m_other(other) {}

 private:
  void OnEnter() override {
    FsmHeroWeaponBaseAttack::OnEnter();
    // A combo cut off inside the window may miss the event that closes it, so each entry starts
    // with the window shut.
    m_allowExtraAttack = false;
    Halt();
    BeginSeries();
  }

  void OnFixedUpdate(float step) override {
    AppressGround();
    if (TryCancel() || TryFall()) return;
    Halt();
    // The press is stored, not acted on. One made before the window opens waits in
    // NextAttackInputed until an "ExcuteNextAttack" event with a value other than 0 arrives, and
    // the step after that follows up.
    if (Pressed(m_limb.Button)) NextAttackInputed = true;
    // The spin is tried before the follow-up, so the other button wins over a stored press of the
    // combo's own.
    if (TrySpin() || TrySkill()) return;
    if (ExcuteNextAttack && NextAttackInputed) return FollowUp();
    // While the clip still runs, a jump or a turn may break in; once it is over the combo ends in
    // Idle.
    if (!SwitchIf(IsClipOver(), Idle)) TryJumpOrTurn();
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroWeaponBaseAttack::OnAnimationEventCallBack(key, value);
    // The same event opens and closes the window: 1 opens it, 0 shuts it.
    if (key == "ExcuteNextAttack") ExcuteNextAttack = value != 0;
    if (key == "AllowExtraAttack") m_allowExtraAttack = value != 0;
  }

  bool TrySpin() {
    // Both the button and the state belong to the other limb: in the punch combo the kick button
    // leads to RotateLeg, in the kick combo the punch button to RotatePunch. The state must also
    // be allowed for the hero.
    const bool isAllowed = m_allowExtraAttack && Hero().AllowEnableWeaponAttackFsm(m_other.Spin);
    return SwitchIf(isAllowed && Pressed(m_other.Button), m_other.Spin);
  }

  void FollowUp() {
    // Up is asked before down, and with neither held the series goes on to its next step.
    if (!SwitchIf(IsUpHeld(), m_limb.Up) && !SwitchIf(IsDownHeld(), m_limb.Crouch)) NextStep();
  }

  const Limb m_limb;
  const Limb m_other;
  bool m_allowExtraAttack = false;
};

// One blow, from a standstill.
class SingleBlow : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void OnEnter() override {
    FsmHeroWeaponBaseAttack::OnEnter();
    Halt();
    BeginSingle();
  }

  // True means that the state has been left, so a caller must return at once. False means the blow
  // goes on, with the hero brought to a halt for this step.
  bool TryEnd() {
    if (TryCancel() || TryFall()) return true;
    Halt();
    return SwitchIf(IsClipOver(), Idle);
  }
  // Closed until EnableMove is set. A held stick leads to Idle, not straight into a walk or a run.
  bool TryMoveOff() { return EnableMove && (TryJump() || SwitchIf(HasHorizontalInput(), Idle)); }
};

class Spin : public SingleBlow {
 public:
  using SingleBlow::SingleBlow;

 private:
  void OnFixedUpdate(float step) override {
    AppressGround();
    // A jump or a turn is tried on every step of the spin, but a new attack waits for
    // ExcuteNextAttack.
    if (TryEnd() || TryJumpOrTurn() || !ExcuteNextAttack) return;
    // Each button gets its own target. With the stick level, Vertical() is 0 and the pair is Punch
    // and Leg.
    TryAttack(AimedAttack(kFist), AimedAttack(kFoot));
  }

  ObjectMotionStatusType AimedAttack(const Limb& limb) const {
    if (IsUpHeld() && Hero().AllowEnableWeaponAttackFsm(limb.Up)) return limb.Up;
    return Vertical() == 0 ? limb.Combo : limb.Crouch;
  }
};

class FsmHeroUpPunch : public SingleBlow {
 public:
  using SingleBlow::SingleBlow;

 private:
  void OnFixedUpdate(float step) override {
    if (TryEnd() || TryMoveOff()) return;
    if (ExcuteNextAttack) TryAttack();
  }
};

// It leaps.
class FsmHeroUpLeg : public SingleBlow {
 public:
  using SingleBlow::SingleBlow;

 private:
  void OnEnter() override {
    SingleBlow::OnEnter();
    // It must follow the base entry, whose Halt would otherwise take the leap away again. The leap
    // goes straight up.
    Move({0, kUpLegJumpShare * Data().JumpPower});
  }

  void OnFixedUpdate(float step) override {
    // TryEnd is not used here: its TryFall and Halt are made for a hero who stays on the ground,
    // and this blow leaves it.
    if (TryCancel()) return;
    OnGround() ? Halt() : Fall(0);
    // The clip may end before or after the hero is down. On the ground he goes on to DropGround,
    // in the air to DropStart.
    if (IsClipOver()) return SwitchTo(OnGround() ? DropGround : DropStart);
    if (OnGround()) TryMoveOff();
  }
};

// Dereferenced without a check, so the table must be loaded before the states are added. The hit
// tables built below keep references into this row, which must stay in place as long as they are
// used.
const DRHeroBaseAttack& Row() { return *MyGameEntry::MyDataTable->HeroBaseAttack; }

}  // namespace

void AddBareHandStates(HeroStateTable& states) {
  // Feet and MaxAttackCounter are left at their defaults, Step and 3. There are sounds for the
  // events numbered 0 and 2, and none here for 1.
  states.Add<Combo>(Punch, "PunchAttack", kFist, kFoot,
                    AttackMove{.Name = "FsmHeroPunch",
                               .Hits = HitsOf(Row().SeriesAttackProperty),
                               .Sounds = {{"PunchAttack_0_Sound", "/PunchAttack_0.mp3", 0},
                                          {"PunchAttack_2_Sound", "/PunchAttack_2.mp3", 0}}});
  // The forward blows keep the default Step, whereas the rising, crouching and jumping ones set
  // None and so get no footwork from "MoveForward_X".
  states.Add<FsmHeroWeaponBaseForwardAttack>(
      ForwardPunch, "PunchForwardAttack",
      AttackMove{.Name = "FsmHeroPunchForward",
                 .Hits = HitsOf(Row().ForwardPunchProperty),
                 .Sounds = {{"ForwardPunchAttack_Sound", "/ForwardPunchAttack.mp3", 0.02f}}});
  states.Add<FsmHeroUpPunch>(UpPunch, "UpPunchAttack",
                             AttackMove{.Name = "FsmHeroUpPunch",
                                        .Hits = HitsOf(Row().UpPunchProperty),
                                        .Feet = Footwork::None,
                                        .Sounds = {{"UpPunchAttack_Sound", "/UpPunchAttack.mp3", 0}}});
  states.Add<FsmHeroWeaponBaseCrouchPunchAttack>(
      CrouchPunch, "CrouchPunchAttack",
      AttackMove{.Name = "FsmHeroCrouchPunch",
                 .Hits = HitsOf(Row().CrouchPunchProperty),
                 .Feet = Footwork::None,
                 .Sounds = {{"CrouchPunchAttack_Sound", "/CrouchPunchAttack.mp3"}}});
  // Two attacks at most in one jump, against the default of 3 that JumpLeg keeps.
  states.Add<FsmHeroWeaponBaseJumpAttack>(
      JumpPunch, "JumpPunchAttack",
      AttackMove{.Name = "FsmHeroJumpPunch",
                 .Hits = HitsOf(Row().JumpPunchProperty),
                 .MaxAttackCounter = 2,
                 .Feet = Footwork::None,
                 .Sounds = {{"JumpPunchAttack_0_Sound", "/JumpPunchAttack_0.mp3", kAirSoundStart, kAirVolume}}});
  states.Add<FsmHeroDefend>(Defend, "Defend", Guard{"FsmHeroDefend", "DefendIdle"});
  states.Add<FsmHeroDefendCounterFire>(CounterFire, "DefendCounterFire", "FsmHeroDefendCounterFire",
                                       Row().DefendCounterFireProperty);
}

void AddKickAndSpinStates(HeroStateTable& states) {
  // The limbs are passed the other way round from the punch combo, so here the kick button
  // continues and the punch button spins. The series is limited to 2 and moves by ShortStep.
  states.Add<Combo>(Leg, "LegAttack", kFoot, kFist,
                    AttackMove{.Name = "FsmHeroLeg",
                               .Hits = HitsOf(Row().SeriesLegProperty),
                               .MaxAttackCounter = 2,
                               .Feet = Footwork::ShortStep,
                               .Sounds = {{"LegAttack_0_Sound", "/LegAttack_0.mp3", 0},
                                          {"LegAttack_1_Sound", "/LegAttack_1.mp3", 0}}});
  states.Add<FsmHeroWeaponBaseForwardAttack>(
      ForwardLeg, "LegForwardAttack",
      AttackMove{.Name = "FsmHeroLegForward",
                 .Hits = HitsOf(Row().ForwardLegProperty),
                 .Sounds = {{"ForwardLegAttack_Sound", "/ForwardLegAttack.mp3", 0.04f}}});
  states.Add<FsmHeroUpLeg>(UpLeg, "UpLegAttack",
                           AttackMove{.Name = "FsmHeroUpLeg",
                                      .Hits = HitsOf(Row().UpLegProperty),
                                      .Feet = Footwork::None,
                                      .Sounds = {{"UpLegAttack_Sound", "/UpLegAttack.mp3", 0}}});
  states.Add<FsmHeroWeaponBaseCrouchLegAttack>(
      CrouchLeg, "CrouchLegAttack",
      AttackMove{.Name = "FsmHeroCrouchLeg",
                 .Hits = HitsOf(Row().CrouchLegProperty),
                 .Feet = Footwork::None,
                 .Sounds = {{"CrouchLegAttack_Sound", "/CrouchLegAttack.mp3"}}});
  // MaxAttackCounter stays at 3, and there is a sound event for each number from 0 to 2.
  states.Add<FsmHeroWeaponBaseJumpAttack>(
      JumpLeg, "JumpLegAttack",
      AttackMove{.Name = "FsmHeroJumpLeg",
                 .Hits = HitsOf(Row().JumpLegProperty),
                 .Feet = Footwork::None,
                 .Sounds = {{"JumpLegAttack_0_Sound", "/JumpLegAttack_0.mp3", kAirSoundStart, kAirVolume},
                            {"JumpLegAttack_1_Sound", "/JumpLegAttack_1.mp3", kAirSoundStart, kAirVolume},
                            {"JumpLegAttack_2_Sound", "/JumpLegAttack_2.mp3", kAirSoundStart, kAirVolume}}});
  // Entered from the kick combo, since a limb's Spin is what the other limb's combo switches to.
  states.Add<Spin>(RotatePunch, "RotatePunchAttack",
                   AttackMove{.Name = "FsmHeroRotatePunch",
                              .Hits = HitsOf(Row().RotatePunchProperty),
                              .Sounds = {{"RotatePunchAttack_Sound", "/RotatePunchAttack.mp3", 0}}});
  states.Add<Spin>(RotateLeg, "RotateLegAttack",
                   AttackMove{.Name = "FsmHeroRotateLeg",
                              .Hits = HitsOf(Row().RotateLegProperty),
                              .Sounds = {{"RotateLegAttack_Sound", "/RotateLegAttack.mp3", 0.03f}}});
}

}  // namespace qv
