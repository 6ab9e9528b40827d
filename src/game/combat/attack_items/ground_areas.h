// Strips of fire, fog or bubbles that hurt what stands in them at intervals, and then die down. Place them on the
// floor.
#pragma once

#include "game/combat/attack_items/attack_item.h"

namespace qv {

class Light2DFade;

class GroundAreaItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  Vec2 Forward() const override { return Object().Up(); }

 protected:
  void Begin(float delayTime, const BattleAttackData& attack);
  // Half the width of the strip. A strip of no width hurts nobody.
  void SetRadius(float radius);
  virtual void OnDyingDown() {}

  Ref<Light2DFade> m_lightFade;
  float m_attackCDTime = 0.3f;

 private:
  Routine ExcuteDelayUnSpawn(float delayTime);

  bool m_hasArea = true;
  float m_hideDelayTime = 2;
  float m_particlesPerUnit = 10;  // a second, for each of its particle systems
};

class GroundFireAttackItem : public GroundAreaItem {
 public:
  void SetData(float radius, float delayTime, float attackInterval, float buffDamageRatio,
               const BattleAttackData& attack, const ContactFilter& filter, bool enableLight);

 private:
  void OnDyingDown() override;
  void OnUnspawn() override;

  int m_soundID = 0;
};

class GroundPoisonFogAttackItem : public GroundAreaItem {
 public:
  void SetData(float radius, float buffDamageRatio, const BattleAttackData& attack, const ContactFilter& filter);
};

class GroundPoisonBubbleAttackItem : public GroundAreaItem {
 public:
  void SetData(float delayTime, const BattleAttackData& attack) { Begin(delayTime, attack); }
};

}  // namespace qv
