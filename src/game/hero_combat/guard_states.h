// The guard, and the counter that follows a parry. Whether a blow is parried is decided in ArdunEntity::RequestAttack.
#pragma once

#include "game/hero_combat/fsm_hero_weapon_base_attack.h"

namespace qv {

struct Guard {
  std::string_view Name;
  std::string_view DefendIdleAnimation;  // loops once the guard is up
  float DefendSoundStartTime = 0.05f;
};

class FsmHeroDefend : public FsmHeroLogicBase {
 public:
  FsmHeroDefend(const HeroStateSetup& setup, const Guard& guard) : FsmHeroLogicBase(setup), m_guard(guard) {}

  std::string Name() const override { return std::string(m_guard.Name); }

 private:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

  const Guard m_guard;
  int DefendSoundID = 0;
};

class FsmHeroDefendCounterFire : public FsmHeroWeaponBaseAttack {
 public:
  FsmHeroDefendCounterFire(const HeroStateSetup& setup, std::string_view name, const BattleAttackPropertyData& hit);

 private:
  // Once, as a real counter starts.
  virtual void OnAttackEvent() {}

  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;
  void ShowParry();
  void ChooseNextState();

  static constexpr float DefendCounterFireStartTime = 0.05f;

  // It cannot hurt the hero while the counter lasts.
  Ref<IBattleObject> m_enemy;
  bool m_isRealCounter = false;
  // On a fall after "Drop".
  float GravityRatio = 1;
  // Whether the button was down at the last step.
  bool CachedDenfendStatus = true;
  bool m_drop = false;
};

}  // namespace qv
