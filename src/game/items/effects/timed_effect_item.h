// Effects that play for a while and then go back to their pool. Their kinds differ only in their templates.
#pragma once

#include "game/items/item_object_pool_component.h"

namespace qv {

class TimedEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;

  // Shows the effect for that long, or for the template's time.
  void SetData(std::optional<float> delayTime = {});

 protected:
  void OnSpawn() override;

 private:
  // It is switched on only once the item is in place, so that its particles start from there.
  Ref<SceneObject> m_goEffect;
  float m_autoDelayUnspawnTime = 1;
  RoutineSlot m_delayUnspawn;
};

// Plays an effect that stays where it is put.
template <std::derived_from<TimedEffectItem> Effect>
void ShowEffect(const Pose& pose, std::optional<float> seconds = {}) {
  if (Effect* effect = CreateItem<Effect>(pose)) effect->SetData(seconds);
}

// On a character that is hit, critically hit, stunned, or breaks out of ice.
class BloodItem : public TimedEffectItem {};
class BloodInJectItem : public TimedEffectItem {};
class VertigoHitEffectItem : public TimedEffectItem {};
class IceExplosionItem : public TimedEffectItem {};

}  // namespace qv
