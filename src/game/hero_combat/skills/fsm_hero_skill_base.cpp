/*
 * Runs a skill from its clip: entry announces the skill, clears both flags and starts the clip,
 * whose events then set the flags that the fixed update acts on. A skill that overrides one of
 * these steps has to call the base version or do its work itself.
 */
#include "game/hero_combat/skills/fsm_hero_skill_base.h"

#include "game/events/hero_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

FsmHeroSkillBase::FsmHeroSkillBase(const HeroStateSetup& setup, HeroSkillType skill, AttackMove move)
    : FsmHeroWeaponBaseAttack(setup, std::move(move)), m_skill(skill) {
  AttackType = BattleAttackType::PropAttack;
  AttackProperty = AttackPropertyType::IgnoreDodgeAttack;
}

void FsmHeroSkillBase::OnEnter() {
  FsmHeroWeaponBaseAttack::OnEnter();
  EnableSkill();
  // The state object is reused, so flags from the last use would let the hero fall or break off at
  // once.
  m_excuteInput = ExcuteDrop = false;
  Halt();
  PlayClip(AnimationName);
}

void FsmHeroSkillBase::OnFixedUpdate(float step) {
  if (IsClipOver()) return SwitchTo(Falls() ? DropStart : Idle);
  Falls() ? Fall(0) : Halt();
  if (m_excuteInput) TryCutShort();
}

void FsmHeroSkillBase::EnableSkill() { Fire(EnableHeroSkillEventArgs{.Skill = m_skill}, this); }

bool FsmHeroSkillBase::TryCutShort() {
  return TryAnyJump() || TryRoll() || TryDefend() || TrySkill() || (OnGround() ? TryAttack() : TryAirAttack());
}

void FsmHeroSkillBase::OnAnimationEventCallBack(std::string_view key, float value) {
  // Other events stop here and do not reach the weapon attack's handler.
  if (key == "MoveForward_X") FsmHeroWeaponBaseAttack::OnAnimationEventCallBack(key, value);
  if (key == "ExcuteInput") m_excuteInput = true;
  if (key == "Drop") ExcuteDrop = true;
}

float FsmHeroSkillBase::DamageRatio() const {
  const int quality = MyGameEntry::MyGameData->GetSkillQualityLevel(m_skill);
  return MyGameEntry::MyDataTable->GetSkillQualityDamageRatio(m_skill, quality);
}

}  // namespace qv
