// Timed effects that their creator varies, by size or by style, and the windstorm with its two stages.
#pragma once

#include "game/items/effects/timed_effect_item.h"
#include "game/world/interaction/function_collider.h"

namespace qv {

// Where one of the hero's shots meets a wall.
class ShotExplosionItem : public TimedEffectItem {
 public:
  void SetData(float delayTime, bool playSound, Vec2 effectSize);
};

class MittsLaserExplosionItem : public ShotExplosionItem {};
class PistolBulletExplosionItem : public ShotExplosionItem {};

// Its effect has a child for each kind of ground that gives dust, named after it.
class RunDustItem : public TimedEffectItem {
 public:
  void SetData(float delayTime, GroundType ground);

 private:
  void HideAllEffect();
};

// Its effect has a child for each style of water: 0 is clear, 1 murky, 2 icy and 3 molten.
class WaterEffectItem : public TimedEffectItem {
 public:
  void SetData(int styleIndex);
};

// The splash of a body that falls in, and the ripple of a step.
class SprayItem : public WaterEffectItem {};
class WaveItem : public WaterEffectItem {};

// It blows for a while, and then its snow settles.
class SnowGirlWindstormItem : public TimedEffectItem {
 public:
  void Describe(Fields& fields) override;
  void SetData();

 private:
  void OnSpawn() override;
  Routine Blow();

  Ref<SceneObject> m_goForce;
  float m_forceDelayTime = 1;
  float m_DelayUnSpawnTime = 1;
};

}  // namespace qv
