// The base of every state in which the hero can hurt. On each step it draws the frame's smear and strikes whatever the
// frame's hit box touches; it also keeps the series, and answers the clip events that most attacks share.
// Unlike those of other states, overrides of OnEnter and OnLeave call their base.
#pragma once

#include "game/combat/battle_attack_data.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero_combat/attack_move.h"

namespace qv {

// From the folder of the weapon in hand. Answers the sound's serial id.
int PlayWeaponSound(const HeroBaseEntity& hero, const AttackSound& sound);

class FsmHeroWeaponBaseAttack : public FsmHeroLogicBase {
 public:
  FsmHeroWeaponBaseAttack(const HeroStateSetup& setup, AttackMove move);

  std::string Name() const override { return std::string(m_move.Name); }
  // Loads the values of the present step and hit.
  void UpdateBattlePropertyValue();

 protected:
  void OnEnter() override;
  void OnLeave(const FsmData& next) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

  // Starting

  // Each plays its clip and tells the enemies of the attack. A series goes on if it was left a moment ago.
  void BeginSingle();
  void BeginSeries();
  // Inside the state, under a new attack id and facing the input.
  void NextStep();
  void Repeat();
  void PlayClip(std::string clip, bool loop = false);
  const std::string& Clip() const { return m_clip; }
  bool IsClipOver() const { return Animation().IsPlayEnd(m_clip); }

  // Rules

  // A guard or a roll, while the clip allows it.
  bool TryCancel() { return EnableMove && (TryDefend() || TryRoll()); }
  // While the clip allows it: a jump off the ground, or else a turn.
  bool TryJumpOrTurn();
  // A jump, a dive or a jump in the air.
  bool TryAnyJump();
  void SwitchToRest() { SwitchTo(OnGround() ? Idle : DropStart); }

  // Hitting

  // The present values with the player's bonuses, which are read anew for each hit.
  BattleAttackData MakeAttack(IBattleObject& attackerChild) const;
  // The hero's facing, at a point given in a frame in which +x is ahead.
  Pose PoseAt(Vec2 local) const;
  void PlaySound(const AttackSound& sound) { AttackSoundID = PlayWeaponSound(Hero(), sound); }
  // What quality and forging add to the damage.
  virtual float DamageRatio() const;

  bool EnableAttack = true;
  // The windows that the clip's events open.
  bool EnableMove = true;
  bool ExcuteNextAttack = false;
  bool EnableNextAttackInput = false;
  // A press that came before its window.
  bool NextAttackInputed = false;

  int AttackID = 0;
  BattleAttackType AttackType = BattleAttackType::SelfAttack;
  AttackPropertyType AttackProperty = AttackPropertyType::GenericAttack;
  bool ContinueDamage = false;
  // It is cut off when the state is left.
  int AttackSoundID = 0;

 private:
  void Announce();
  void PlayStep();
  void ResetForFollowUp();
  void AddAttackCounter();
  void ResetAttackCounter();
  void AddAttackIndex();
  void MoveFeet(float pace);
  bool HasRoomToStep(Vec2 direction, float bodyWidths) const;
  void OnAnimationStartUpdateEventCallBack(std::string_view animation, std::string_view frame);
  void ExcuteBattleAttack(std::string_view animation, std::string_view frame);

  const AttackMove m_move;
  BattleAttackValueData m_battleValues{.DamageValue = 10,
                                       .SpasticityValue = 10,
                                       .BreakValue = 40,
                                       .VertigoValue = 20,
                                       .RepelValue = 20,
                                       .BattleAttackLevel = 1};
  // The step of the series, and the hit within it.
  int m_attackCounter = 0;
  int m_attackIndex = 0;
  std::string m_clip;
  std::string m_effectObject;
  bool m_isAnnounced = false;
};

}  // namespace qv
