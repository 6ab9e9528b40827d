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
  // As the damage phase ends.
  virtual void OnDyingDown() = 0;
  // The particles of the fire or bubbles stop repeating, so what is shown dies out; or they repeat again.
  void HideFire() { SetLooping(false); }
  void ResetFireData() { SetLooping(true); }
  void SetLooping(bool loop);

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

 private:
  void OnDyingDown() override { HidePS(); }
  // The fog stops repeating and thins out; or repeats again.
  void HidePS() { SetLooping(false); }
  void ResetPSData() { SetLooping(true); }
};

class GroundPoisonBubbleAttackItem : public GroundAreaItem {
 public:
  void SetData(float delayTime, const BattleAttackData& attack);

 private:
  void OnDyingDown() override { HideFire(); }
};

}  // namespace qv
