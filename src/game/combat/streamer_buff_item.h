// The banner that the hero plants. For a while it strengthens, heals or revives those of his side who stand near it.
// It comes from and goes back to "StreamerBuffItemObjectPool".
#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/buff_data.h"
#include "game/items/effects/electric_line.h"

namespace qv {

class ObjectBaseEntity;
struct DRStreamerBuff;
struct HeroDeadStartEventArgs;

class StreamerBuffItem : public ItemBase, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  void SetData(const DRStreamerBuff& data);
  // Stops the running life and, when `value` and the banner is out, starts one: it buffs for `delayTime` seconds,
  // once every `activeTime`, then fades over `hideTime` and goes back to its pool.
  void StartOrStopDelayUnspawn(bool value, float delayTime, float activeTime, float hideTime);

 private:
  // Someone who has the banner's buff. Whoever has it when the banner starts to fade keeps it to the end.
  struct Blessed {
    Ref<ObjectBaseEntity> Character;
    Ref<ElectricLineItem> Line;
  };

  void OnUnspawn() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnHeroDeadEvent(const HeroDeadStartEventArgs& death);

  ObjectBaseEntity* CharacterOf(const Collider& collider) const;
  bool IsBlessed(const ObjectBaseEntity* character) const;
  void AddFixedBuff(ObjectBaseEntity& target);
  void RemoveAllBuff(Blessed& blessed);
  void RemoveAllBuffData();
  void UnSpawnAllLineEffect();
  void ExcuteUpdateBuff();
  Routine ExcuteDelayUnspawn(float delayTime, float activeTime, float hideTime);

  Ref<SpriteRenderer> m_spr;
  std::vector<SpritePtr> m_buffIcons;  // in the order of the rows
  std::vector<Ref<SceneObject>> m_facadeSet;
  Ref<SceneObject> m_tfCenter;
  std::vector<std::string> m_linstenerColliderTags{"Player"};
  float m_hideTime = 1;

  const DRStreamerBuff* m_data = nullptr;
  BuffData m_buff;
  std::vector<Blessed> m_bufferSet;
  bool m_enable = false;
  RoutineSlot m_corDelayUnspawn;
};

}  // namespace qv
