/*
 * Drives the attack stances step by step: a cancel is tried first, then the hero is held or moved,
 * and then the ways out are tried in order. In the series, ExcuteNextAttack opens the window for a
 * skill or the next blow, and the clip's end leads back to a resting or falling state. OnEnter
 * must run before the steps, since it starts the series and the hanging clock.
 */
#include "game/hero_combat/stances.h"

#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// The share of the run's speed that a forward attack loses per second, until its first step stops the hero.
constexpr float kForwardBraking = 3;

const DRBattleConfig& Config() { return *MyGameEntry::MyDataTable->BattleConfig; }

}  // namespace

// The timer restarts on each entry, so a new hanging attack gets its full waitTime again.
void HangingSeries::BeginHanging(float waitTime, float dropSpeed) {
  GravityTime.Reset();
  WaitTime = waitTime;
  DropSpeed = dropSpeed;
  Halt();
  BeginSeries();
}

// With a WaitTime of 0.2 the hero is held still for his first 0.2 seconds and then falls; on the
// ground he is halted however long the state has lasted.
void HangingSeries::HangAndFall(float step) {
  GravityTime.Tick();
  const bool sinks = !OnGround() && GravityTime.HasPassed(WaitTime);
  sinks ? Fall(0, Data().JumpPower, DropSpeed) : Halt();
}

void FsmHeroWeaponBaseIdleAttack::OnEnter() {
  HangingSeries::OnEnter();
  BeginHanging(Config().AttackFsmWaitDropTime, Config().AttackFsmDropSpeed);
}

void FsmHeroWeaponBaseIdleAttack::OnFixedUpdate(float step) {
  AppressGround();
  if (TryCancel()) return;
  HangAndFall(step);
  if (ExcuteNextAttack && TrySkill()) return;
  if (ExcuteNextAttack && WantsPunch()) {
    if (!TrySwim()) NextStep();
  } else if (IsClipOver()) {
    if (!TrySwim()) SwitchTo(Idle);
  } else {
    TryJumpOrTurn();
  }
}

void FsmHeroWeaponBaseForwardAttack::OnEnter() {
  FsmHeroWeaponBaseAttack::OnEnter();
  EnableMove = false;
  AppressGround();
  // A step of 0.02 seconds gives a factor of 3 * 0.02 = 0.06, so 94% of the run's speed is kept.
  MoveAlongGround(Lerp(Hero().MoveVelocity.x, 0.f, kForwardBraking * DeltaTime));
  BeginSingle();
}

void FsmHeroWeaponBaseForwardAttack::OnFixedUpdate(float step) {
  AppressGround();
  if (TryCancel()) return;
  Halt();
  if (TryFall() || SwitchIf(IsClipOver(), Idle)) return;
  if (EnableNextAttackInput && (SwitchIf(WantsPunch(), Punch) || TrySkill())) return;
  if (EnableMove && !TryJump()) SwitchIf(HasHorizontalInput(), Idle);
}

void FsmHeroWeaponBaseCrouchPunchAttack::OnEnter() {
  FsmHeroWeaponBaseAttack::OnEnter();
  EnableMove = false;
  Halt();
  BeginSingle();
}

void FsmHeroWeaponBaseCrouchPunchAttack::OnFixedUpdate(float step) {
  if (TryCancel()) return;
  Halt();
  if (TryFall()) return;
  // The press is remembered until the window opens, so an early one still counts, provided down is
  // held with it.
  if (IsDownHeld() && WantsRepeat()) NextAttackInputed = true;
  if (ExcuteNextAttack && TrySkill()) return;
  if (ExcuteNextAttack && NextAttackInputed) {
    if (!TrySink()) Repeat();
  } else if (IsClipOver()) {
    // Without room to stand the hero stays crouched, even if down has been released.
    if (!TrySink()) SwitchTo(IsDownHeld() || !Hero().AllowStand() ? CrouchLoop : Idle);
  } else if (EnableMove) {
    FaceInput();
  }
}

bool FsmHeroWeaponBaseCrouchPunchAttack::TrySink() { return !Hero().HeadOnWater() && TrySwim(); }

FsmHeroWeaponBaseJumpAttack::FsmHeroWeaponBaseJumpAttack(const HeroStateSetup& setup, AttackMove move)
    : HangingSeries(setup, std::move(move)), InputAttack(Status == JumpLeg ? Operate::Leg : Operate::Punch) {}

void FsmHeroWeaponBaseJumpAttack::OnEnter() {
  HangingSeries::OnEnter();
  BeginHanging(Config().JumpAttackFsmWaitDropTime, Config().JumpAttackFsmDropSpeed);
}

void FsmHeroWeaponBaseJumpAttack::OnFixedUpdate(float step) {
  if (TryCancel()) return;
  HangAndFall(step);
  // After landing no further blow chains; apart from a cancel, the state just waits for its clip
  // to end.
  if (OnGround()) {
    SwitchIf(IsClipOver(), Idle);
    return;
  }
  if (WantsNextStep()) NextAttackInputed = true;
  if (ExcuteNextAttack && TrySkill()) return;
  if (ExcuteNextAttack && NextAttackInputed) {
    if (!TrySwim()) NextStep();
  } else if (IsClipOver()) {
    if (!TrySwim()) SwitchTo(DropStart);
  } else if (EnableMove) {
    FaceInput();
  }
}

void FsmHeroWeaponBaseDefendCountFireAttack::OnEnter() {
  FsmHeroWeaponBaseAttack::OnEnter();
  Parry = EntryData<FsmHeroWeaponBaseDefendCountFireAttackData>();
  EnableAttack = Parry.EnableAttack;
  if (Parry.Enemy && !Hero().HasIgnoreDamageObject(Parry.Enemy)) Hero().AddIgnoreDamageObject(*Parry.Enemy);
}

void FsmHeroWeaponBaseDefendCountFireAttack::OnLeave(const FsmData& next) {
  FsmHeroWeaponBaseAttack::OnLeave(next);
  if (Parry.Enemy) Hero().RemoveIgnoreDamageObject(*Parry.Enemy);
}

}  // namespace qv
