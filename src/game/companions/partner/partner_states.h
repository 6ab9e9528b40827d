// What every state of a companion can do: keep to the ground, follow its master, and pick a fight. The kinds' states
// derive from the bases here, which only set the clip they play.
#pragma once

#include "game/combat/battle_attack_data.h"
#include "game/companions/partner/partner_base_entity.h"

namespace qv {

// The base of the records that a partner's state is entered with.
struct FsmPartnerBaseData : FsmDataBase {};

class FsmPartnerBase : public FsmWalkerLogicBase {
 public:
  FsmPartnerBase(PartnerBaseEntity& partner, std::string_view animation = {});

  // The way to the current enemy, across gravity.
  Vec2 EnemyHorizontalDirection;

 protected:
  PartnerBaseEntity& Partner() const { return static_cast<PartnerBaseEntity&>(ObjectEntity()); }
  const PartnerBaseEntityData& Data() const { return Partner().Data(); }
  HeroBaseEntity* Master() const { return Partner().Master.Get(); }

  template <class State>
  void SwitchTo(FsmData data = {}) {
    Partner().SetOperateAndFsm<State>(std::move(data));
  }

  // Pressed to a floor at most half a unit below; answers whether it stands on one.
  bool PressToGround();
  bool MasterIsAlive() const;
  bool MayFight() const;
  float MasterDistance() const { return Partner().GetMasterDistance(); }
  float HorizontalDistanceTo(Vec2 point) const;
  // One body width ahead there is still a floor, and no wall or door before it.
  bool GroundAhead() const;
  // Along the facing at the run speed, playing the state's clip when `animate`.
  void RunStep(bool animate = true);
  void PlayLooped(std::string_view animation);
  // Stands still, playing the state's clip from its start.
  void EnterStanding() {
    StandStill();
    PlayAnimation(true);
  }
  // Answers the sound's serial id.
  int PlaySound(std::string_view name) const;
  // Answers whether an enemy in reach took it into battle.
  template <class BattleIdle>
  bool TryBattle() {
    if (!AimAtEnemy()) return false;
    SwitchTo<BattleIdle>();
    return true;
  }

 private:
  bool AimAtEnemy();
};

class FsmPartnerIdleBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerIdleBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner, "Idle") {}
};
class FsmPartnerDropBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerDropBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner) {}
};
class FsmPartnerFollowRunBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerFollowRunBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner) {}
};
class FsmPartnerFollowJumpBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerFollowJumpBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner, "Jump") {}
};
class FsmPartnerFollowFlashBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerFollowFlashBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner) {}
};
class FsmPartnerBattleIdleBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerBattleIdleBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner, "Idle") {}
};
class FsmPartnerBattleTrackRunBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerBattleTrackRunBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner, "Run") {}
};

// Turns the frames of its clip that have hit boxes into hit requests, with the values of the current punch.
class FsmPartnerBattleAttackBase : public FsmPartnerBase {
 public:
  explicit FsmPartnerBattleAttackBase(PartnerBaseEntity& partner) : FsmPartnerBase(partner, "Attack") {}

  bool EnableAttack = true;
  BattleAttackData BattleData;
  int AttackID = 0;
  float AttackDamageRatio = 1;
  // The current punch, before the attacker's buffs.
  float BattleDamageValue = 10;
  float BattleSpasticityValue = 10;
  float BattleBreakValue = 40;
  float BattleVertigoValue = 20;
  float BattleRepelValue = 20;
  Vec2 BattleRepelDirectionValue{0, 0};
  float BattleCriticalProbability = 0;
  int BattleAttackLevel = 1;
  AttackPropertyType AttackProperty = AttackPropertyType::GenericAttack;
  BattleAttackType AttackType = BattleAttackType::SelfAttack;
  bool ContinueDamage = false;
  ColliderList CachedEnemyColliders;
  int AttackSoundID = 0;

  // Answers whether a request was made: only for a frame that has a hit box, while attacks are enabled.
  virtual bool ExcuteBattleAttack(std::string_view animation, std::string_view frame, float attackRatio, int attackID);

  // With the attacker's buffs.
  float SpasticityValue() const;
  float BreakValue() const;
  float VertigoValue() const;
  float RepelValue() const;
  float CriticalProbabilityValue() const;

 protected:
  // Leaving forgets both frame handlers by itself.
  void OnEnter() override;
  void LoadPunch(const BattleAttackValueData& punch);

 private:
  void OnFrameEnd(std::string_view animation, std::string_view frame) {
    ExcuteBattleAttack(animation, frame, AttackDamageRatio, AttackID);
  }
  void OnFrameStart(std::string_view animation, std::string_view frame);
};

}  // namespace qv
