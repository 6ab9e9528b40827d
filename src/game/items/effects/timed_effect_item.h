// Effects that play for a while and then go back to their pool. Their kinds differ only in their templates, which
// hold the looks, the sound and the usual lifetime.
#pragma once

#include "game/items/item_object_pool_component.h"

namespace qv {

// A SoundCue as a template writes it.
struct EffectSound {
  std::string Path;  // empty is silence
  float StartTime = 0;
  float Volume = 1;
  float SpatialBlend = 0;

  void Describe(Fields& fields);
  void Play(Vec2 position) const;
};

class TimedEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;

  // Shows the effect for that long, or for the template's time. A second call starts the time anew.
  void SetData(std::optional<float> delayTime = {});

 protected:
  void OnSpawn() override;
  // SetData without the sound.
  void Show(std::optional<float> delayTime);
  // Ends the pending return, if any, and for true lets the item go back after `delayTime` seconds.
  void StartOrStopDelayUnspawn(bool value, float delayTime);

  // It is switched on only once the item is in place, so that its particles start from there.
  Ref<SceneObject> m_goEffect;
  EffectSound m_sound;

 private:
  float m_autoDelayUnspawnTime = 1;
  RoutineSlot m_delayUnspawn;
};

// Plays an effect that stays where it is put. The arguments are those of its SetData.
template <std::derived_from<ItemBase> Effect, class... Data>
void ShowEffect(PoolCreator<Effect> create, const Pose& pose, Data&&... data) {
  if (Effect* effect = CreateWith(create, pose)) effect->SetData(std::forward<Data>(data)...);
}
template <std::derived_from<ItemBase> Effect, class... Data>
void ShowEffect(const Pose& pose, Data&&... data) {
  ShowEffect(&ItemObjectPoolComponent::CreateAs<Effect>, pose, std::forward<Data>(data)...);
}

// On a character that is hit, critically hit, stunned, or breaks out of ice; and where a guard turns a blow aside.
class HitItem : public TimedEffectItem {};
class HeroOnHitEffectItem : public TimedEffectItem {};
class BloodItem : public TimedEffectItem {};
class BloodInJectItem : public TimedEffectItem {};
class VertigoHitEffectItem : public TimedEffectItem {};
class IceExplosionItem : public TimedEffectItem {};
class LightPointJetItem : public TimedEffectItem {};

// Parts of an enemy's death burst.
class BloodExplosionItem : public TimedEffectItem {};
class BloodPointJetItem : public TimedEffectItem {};

// These stand on a character's feet: a blink, a healing draught, a revival and a jump in mid-air.
class FlashItem : public TimedEffectItem {};
class BloodVialBuffEffectItem : public TimedEffectItem {};
class ReliveEffectItem : public TimedEffectItem {};
class SecondsJumpSmokeItem : public TimedEffectItem {};

// Where a shot gathers, and where it leaves.
class StorageForceItem : public TimedEffectItem {};
class SnowGirlStorageForceItem : public TimedEffectItem {};
class PistolBulletFireItem : public TimedEffectItem {};
class RobotWhiteBallFireItem : public TimedEffectItem {};
class FirePoisonFogItem : public TimedEffectItem {};

// Where a shot or a blow lands.
class RobotWhiteBallExplosionItem : public TimedEffectItem {};
class SnowGirlBallExplosionItem : public TimedEffectItem {};
class ThorHammerExplosionItem : public TimedEffectItem {};
class RedRobeSwordGroundAttackEffectItem : public TimedEffectItem {};

// A puff of no particular meaning.
class CommonItem : public TimedEffectItem {};
// A bare rectangle for a form to fill.
class UIItem : public ItemBase {};

}  // namespace qv
