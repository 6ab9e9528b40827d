// The king cobra's spit: a blob that flies in an arc, and the burst that does the harm.
#pragma once

#include "game/combat/attack_items/magic_balls.h"

namespace qv {

// It bursts on an opponent, on the ground, or when its time is up.
class KingCobraVenomItem : public ReboundOnceItem {
 public:
  void SetData(const BattleAttackData& attack, Vec2 direction, float delayTime, float buffDamageRatio);
  void Rebound(IBattleObject& defender, int attackID) override;

 private:
  void OnTriggerEnter(Collider& other) override;
  bool IsStoppedBy(Collider& other);
  void ExcuteExplosion(BattleAttackData attack);
  Routine BurstAfter(float delayTime);

  RoutineSlot m_life;
};

class KingCobraVenomExplosionItem : public AttackItem {
 public:
  void SetData(const AttackItem& blob, const BattleAttackData& attack, float delayTime, float buffDamageRatio);
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return WayTo(victim); }
};

}  // namespace qv
