// All that a kind's file needs. A kind derives from StandardEnemy and lists its states; see docs/enemies.md.
#pragma once

#include "game/characters/character_kinds.h"
#include "game/enemies/standard/battle_states.h"
#include "game/enemies/standard/event_actions.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/enemies/standard/reaction_states.h"

namespace qv {

// Answers hits with its hit and stun states, if it has them, and vanishes when it dies.
class StandardEnemy : public EnemyBaseEntity {
 protected:
  // Whether the attack needs no line of sight, or has one.
  bool IsExposedTo(const IBattleObject& attacker, AttackPropertyType property) const;

  void OnBattleOnHit(const OnHitData& hit) override;
  void OnBattleBreak(const OnHitData& hit) override;
  void OnBattleVertigo(const OnHitData& hit) override;
  void OnWithstand(IBattleObject& defender, int attackID, int attackLevel) override;
  void OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) override;
  void OnDeath(const OnHitData& hit) override;

 private:
  void Reel(const FsmEnemyOnHitBaseData& how);
  void Stun();
};

// Takes every hit that it is exposed to, whatever its battle property.
class SightOnlyEnemy : public StandardEnemy {
 public:
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    return IsExposedTo(attacker, property);
  }
};

template <std::derived_from<EnemyBaseEntity> Logic, std::derived_from<EnemyBaseEntityData> Data>
void AddEnemyKind(int typeId, std::string_view showOperation) {
  CharacterKinds::Add<Logic, Data>(typeId, "Enemy", showOperation);
}

}  // namespace qv
