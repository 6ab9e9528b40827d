// The ways to attack that the weapons share: standing, out of a run, crouching, in the air and after a parry.
#pragma once

#include "engine/core/step_timer.h"
#include "game/hero_combat/fsm_hero_weapon_base_attack.h"

namespace qv {

// A series that holds the hero in the air for a moment, and then lets him sink.
class HangingSeries : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void BeginHanging(float waitTime, float dropSpeed);
  void HangAndFall(float step);

  // Seconds in the state; the hero hangs for WaitTime of them, and then sinks with gravity times DropSpeed.
  StepTimer GravityTime;
  float WaitTime = 0.2f;
  float DropSpeed = 0.2f;
};

// A weapon's plain series. A press before its window is lost.
class FsmHeroWeaponBaseIdleAttack : public HangingSeries {
 public:
  using HangingSeries::HangingSeries;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

class FsmHeroWeaponBaseForwardAttack : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
};

// It repeats for as long as its button is pressed with down held.
class FsmHeroWeaponBaseCrouchPunchAttack : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  virtual bool WantsRepeat() const { return WantsPunch(); }
  bool TrySink();
};

class FsmHeroWeaponBaseCrouchLegAttack : public FsmHeroWeaponBaseCrouchPunchAttack {
 public:
  using FsmHeroWeaponBaseCrouchPunchAttack::FsmHeroWeaponBaseCrouchPunchAttack;

 private:
  bool WantsRepeat() const override { return Pressed(Operate::Leg); }
};

class FsmHeroWeaponBaseJumpAttack : public HangingSeries {
 public:
  FsmHeroWeaponBaseJumpAttack(const HeroStateSetup& setup, AttackMove move);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

  // The button that chains the next air attack: the kick's for the air kicks, else the punch's.
  const InputOperateType InputAttack;

 private:
  bool WantsNextStep() const { return InputAttack == Operate::Leg ? WantsKick() : WantsPunch(); }
};

// The counter after a parry, entered with the parry's record. The parried enemy cannot hurt the hero until it ends.
class FsmHeroWeaponBaseDefendCountFireAttack : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void OnEnter() override;
  void OnLeave(const FsmData& next) override;
  // Once, as a counter with a blow starts.
  virtual void OnAttackEvent() {}

  FsmHeroWeaponBaseDefendCountFireAttackData Parry;
};

}  // namespace qv
