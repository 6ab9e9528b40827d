// The four ways to attack that the weapons share: standing, out of a run, crouching and in the air.
#pragma once

#include "game/hero_combat/fsm_hero_weapon_base_attack.h"

namespace qv {

// A series that holds the hero in the air for a moment, and then lets him sink.
class HangingSeries : public FsmHeroWeaponBaseAttack {
 public:
  using FsmHeroWeaponBaseAttack::FsmHeroWeaponBaseAttack;

 protected:
  void BeginHanging(float waitTime, float dropSpeed);
  void HangAndFall(float step);

 private:
  float m_gravityTime = 0;
  float m_waitTime = 0;
  float m_dropSpeed = 0;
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
  using HangingSeries::HangingSeries;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  bool WantsNextStep() const { return Status == JumpLeg ? WantsKick() : WantsPunch(); }
};

}  // namespace qv
