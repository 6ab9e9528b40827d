// The king cobra's spit: a blob that flies in an arc, and the burst that does the harm.
#pragma once

#include "game/combat/attack_items/magic_balls.h"

namespace qv {

// It bursts on an opponent, on the ground, or when its time is up.
class KingCobraVenomItem : public ReboundOnceItem {
 public:
  void SetData(const BattleAttackData& attack, Vec2 direction, float delayTime, float buffDamageRatio);
  void Rebound(IBattleObject& defender, int attackID) override;
  // Stops a running delayed end and, when `value`, ends the blob after `delayTime` seconds, bursting first when
  // `explosion` is set and it has not burst yet.
  void StartOrStopDelayHide(bool value, float delayTime, bool explosion);

 private:
  void OnTriggerEnter(Collider& other) override;
  bool IsStoppedBy(Collider& other);
  void ExcuteExplosion(BattleAttackData attack);
  Routine ExcuteDelayHide(float delayTime, bool explosion);

  RoutineSlot m_corDelayUnspawn;
};

class KingCobraVenomExplosionItem : public AttackItem {
 public:
  void SetData(const AttackItem& blob, const BattleAttackData& attack, float delayTime, float buffDamageRatio);
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return WayTo(victim); }
  void Describe(Fields& fields) override;
  // Each stops its routine and, when `value`, starts it anew: the end, or the damage checks.
  void StartOrStopDelayHide(bool value, float delayTime);
  void StartOrStopExplosion(bool value);

 private:
  Routine ExcuteExplosion();

  int m_checkColliderCount = 5;  // steps of damage checks
  RoutineSlot m_corDelayUnspawn;
  RoutineSlot m_corExplosion;
};

}  // namespace qv
