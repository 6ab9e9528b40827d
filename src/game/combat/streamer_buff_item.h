// The banner that the hero plants. For a while it strengthens, heals or revives those of his side who stand near it.
// It comes from and goes back to "StreamerBuffItemObjectPool".
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/buff_data.h"
#include "game/items/effects/electric_line.h"
#include "game/tables/game_enums.h"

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
  void OnUnspawn() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnHeroDeadEvent(const HeroDeadStartEventArgs& death);

  void AdmitThoseInside();
  ObjectBaseEntity* CharacterOf(const Collider& collider) const;
  bool IsBlessed(const ObjectBaseEntity* character) const;
  // Gives, or takes away, the character's records of the row's buffs.
  void AddFixedBuff(ObjectBaseEntity& target);
  void RemoveAllBuff(ObjectBaseEntity& target);
  // Takes every record from everyone who has one, and forgets them all.
  void RemoveAllBuffData();
  void UnSpawnAllLineEffect();
  // A line that has ended its life is forgotten.
  void OnUnspawnLineEffect(ItemBase& line);
  void ExcuteUpdateBuff();
  Routine ExcuteDelayUnspawn(float delayTime, float activeTime, float hideTime);

  Ref<SpriteRenderer> m_spr;
  std::vector<SpritePtr> m_buffIcons;  // in the order of the rows
  std::vector<Ref<SceneObject>> m_facadeSet;
  Ref<SceneObject> m_tfCenter;
  std::vector<std::string> m_linstenerColliderTags{"Player"};
  float m_hideTime = 1;

  const DRStreamerBuff* m_data = nullptr;
  // Those who have the buffs, in the order they came. Whoever has them when the banner starts to fade keeps them to
  // the end.
  std::vector<Ref<ObjectBaseEntity>> m_bufferSet;
  // One record per buff and character, kept for the banner's life, so that one who leaves and comes back gets the
  // same records again.
  OrderedMap<Ref<ObjectBaseEntity>, OrderedMap<StreamerBuffType, BuffData>> AllBuffs;
  OrderedMap<Ref<ObjectBaseEntity>, Ref<ElectricLineItem>> AllLineEffect;
  bool m_enable = false;
  RoutineSlot m_corDelayUnspawn;
};

}  // namespace qv
