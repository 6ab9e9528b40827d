// The shots of the hero's pistol and mitts. They hurt the first opponent, burst on a wall, or fade away.
#pragma once

#include "game/combat/attack_items/attack_item.h"

namespace qv {

class StraightShotItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  void SetData(float flyTime, float hideTime, Vec2 velocity, Vec2 effectSize, const BattleAttackData& attack);

  bool Reboundable(IBattleObject& victim, int attackID) override { return true; }
  void Rebound(IBattleObject& defender, int attackID) override { Unspawn(); }

 protected:
  virtual void ShowExplosion(Vec2 position, Vec2 size) const = 0;

  bool m_skipsDead = true;
  bool m_playExplosionSound = true;

 private:
  void OnTriggerEnter(Collider& other) override { CheckTrigger(); }
  void CheckTrigger();
  Vec2 PointOfImpact() const;
  void SetOpacity(float opacity);
  Routine ExcuteFlyAndDrop(float flyTime, float hideTime);

  // What meets walls. The hit shape reaches lower, for small opponents.
  Ref<Collider> m_core;
};

class PistolBulletItem : public StraightShotItem {
  void ShowExplosion(Vec2 position, Vec2 size) const override;
};

// A corpse swallows it too. Once it has passed an opponent, it bursts silently.
class MittsLaserItem : public StraightShotItem {
 public:
  MittsLaserItem() { m_skipsDead = false; }

 private:
  void OnOpponentMet() override { m_playExplosionSound = false; }
  void ShowExplosion(Vec2 position, Vec2 size) const override;
};

}  // namespace qv
