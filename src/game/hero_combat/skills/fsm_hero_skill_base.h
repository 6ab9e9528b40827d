// What the four skills share. Each starts its cool-down at once, holds the hero in the air until its clip says "Drop",
// and can be cut short from "ExcuteInput" on. Its damage grows with its own quality, whatever the weapon.
#pragma once

#include "game/hero_combat/fsm_hero_weapon_base_attack.h"

namespace qv {

class FsmHeroSkillBase : public FsmHeroWeaponBaseAttack {
 public:
  FsmHeroSkillBase(const HeroStateSetup& setup, HeroSkillType skill, AttackMove move);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

  bool Falls() const { return ExcuteDrop && !OnGround(); }
  bool TryCutShort();

  bool ExcuteDrop = false;
  bool m_excuteInput = false;

 private:
  // Starts the cool-down, whatever happens next.
  void EnableSkill();
  float DamageRatio() const override;

  const HeroSkillType m_skill;
};

}  // namespace qv
