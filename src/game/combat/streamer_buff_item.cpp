/*
 * Runs a planted banner from its start to its return to the pool. SetData chooses the look and
 * starts ExcuteDelayUnspawn, which switches m_enable on, admits those already in reach, sends out
 * the healing pulses, then switches m_enable off and fades. Meanwhile the trigger callbacks hand
 * out and take back buff records and lines, and the hero's death can end the life early. Three
 * containers are kept in step: m_bufferSet for who is blessed now, AllBuffs for the records given
 * so far, and AllLineEffect for the lines still shown.
 */
#include "game/combat/streamer_buff_item.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/services/tween.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kBlessingLine = 1;

// The record's field that each buff of a row adds to. Relive and ResumeHP act otherwise, and their records stay empty.
float* FieldOf(BuffData& buff, StreamerBuffType kind) {
  using enum StreamerBuffType;
  static constexpr std::pair<StreamerBuffType, float BuffData::*> kFields[] = {
      {Attack, &BuffData::AttackValueBuff},
      {Defend, &BuffData::DefendValueBuff},
      {SpasticityDefend, &BuffData::SpasticityDamageThresholdDefendBuff},
      {BreakDefend, &BuffData::BreakDamageThresholdDefendBuff},
      {VertigoDefend, &BuffData::VertigoDamageThresholdDefendBuff},
      {RepelDefend, &BuffData::RepelDamageThresholdDefendBuff},
      {SpasticityAttack, &BuffData::SpasticityDamageThresholdAttackBuff},
      {BreakAttack, &BuffData::BreakDamageThresholdAttackBuff},
      {VertigoAttack, &BuffData::VertigoDamageThresholdAttackBuff},
      {RepelAttack, &BuffData::RepelDamageThresholdAttackBuff},
      {Critical, &BuffData::CriticalValueBuff},
  };
  const auto* field = std::ranges::find(kFields, kind, &std::pair<StreamerBuffType, float BuffData::*>::first);
  return field == std::end(kFields) ? nullptr : &(buff.*field->second);
}

}  // namespace

void StreamerBuffItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Icon", m_spr);
  fields("Icons", m_buffIcons);
  fields("Facades", m_facadeSet);
  fields("Center", m_tfCenter);
  fields("ColliderTags", m_linstenerColliderTags);
  fields("HideTime", m_hideTime);
}

void StreamerBuffItem::SetData(const DRStreamerBuff& data) {
  m_data = &data;
  // Ids start at 1 and the list at 0, so row 3 shows m_buffIcons[2]. A row outside the list is
  // logged and shown without a sprite.
  const bool hasIcon = data.Id() >= 1 && data.Id() <= std::ssize(m_buffIcons);
  if (!hasIcon) Log::Error("The streamer {} has no icon", data.Id());
  m_spr->Sprite = hasIcon ? m_buffIcons[data.Id() - 1] : nullptr;
  ShowOnly(m_facadeSet, data.FacadeIndex);
  m_subscriptions.Add(this, &StreamerBuffItem::OnHeroDeadEvent);
  // Comes last, because the life it starts reads m_data.
  StartOrStopDelayUnspawn(true, data.LiveTime, data.ActiveCDTime, m_hideTime);
}

void StreamerBuffItem::StartOrStopDelayUnspawn(bool value, float delayTime, float activeTime, float hideTime) {
  m_corDelayUnspawn.StartOrStop(*this, value && IsSpawned(), ExcuteDelayUnspawn(delayTime, activeTime, hideTime));
}

void StreamerBuffItem::OnUnspawn() {
  // Goes off before the cleanup, so that a trigger callback from here on touches neither the buffs
  // nor m_data, which is about to be null.
  m_enable = false;
  RemoveAllBuffData();
  m_bufferSet.clear();
  UnSpawnAllLineEffect();
  m_data = nullptr;
}

Routine StreamerBuffItem::ExcuteDelayUnspawn(float delayTime, float activeTime, float hideTime) {
  m_enable = true;
  // Brings back the alpha that an earlier fade has taken away.
  m_spr->Color = kWhite;
  const std::int64_t start = Clock::StepCount();
  // A delayTime of 0 admits nobody and sends no pulse, but goes straight to the fade;
  // OnHeroDeadEvent uses this to end the banner early.
  if (!Clock::HasReachedSince(start, delayTime)) AdmitThoseInside();
  // A pulse at every interval that begins within its life, counted in whole steps: 3 s at 0.5 s are six pulses. The
  // first comes at once, to whoever stands in its reach.
  while (!Clock::HasReachedSince(start, delayTime)) {
    ExcuteUpdateBuff();
    co_await Seconds(activeTime);
  }
  // During the fade newcomers get nothing, and the buffs already given stay until OnUnspawn.
  m_enable = false;
  UnSpawnAllLineEffect();
  co_await Tween(hideTime, [this](float done) { m_spr->Color.a = 1 - done; });
  Unspawn();
}

void StreamerBuffItem::AddFixedBuff(ObjectBaseEntity& target) {
  for (const auto& [kind, value] : m_data->BuffValues) {
    OrderedMap<StreamerBuffType, BuffData>& buffs = AllBuffs[&target];
    BuffData* buff = buffs.Find(kind);
    if (!buff) {
      buff = &buffs[kind];
      // The id is drawn only when the record is made. One who comes back is given the same id, and
      // RemoveAllBuff finds it again.
      buff->ID = MyGameEntry::MyBattle->BuffID();
    }
    // Set, not added: a buff of 5 is still 5 after leaving and coming back, not 10.
    if (float* field = FieldOf(*buff, kind)) *field = value;
    target.AddBuffData(*buff);
  }
}

void StreamerBuffItem::RemoveAllBuff(ObjectBaseEntity& target) {
  OrderedMap<StreamerBuffType, BuffData>* buffs = AllBuffs.Find(&target);
  if (!buffs) return;
  for (const auto& [kind, value] : m_data->BuffValues) {
    // Only the character loses the buff; the record stays in AllBuffs for a possible return.
    if (const BuffData* buff = buffs->Find(kind)) target.RemoveBuffData(buff->ID);
  }
}

void StreamerBuffItem::RemoveAllBuffData() {
  // Goes by the records and not by m_bufferSet, so nobody who was ever given one is missed. A
  // character that no longer exists is skipped.
  for (auto& [character, buffs] : AllBuffs) {
    if (!character) continue;
    for (const auto& [kind, buff] : buffs) character->RemoveBuffData(buff.ID);
  }
  AllBuffs.clear();
}

void StreamerBuffItem::UnSpawnAllLineEffect() {
  // Unspawning a line calls OnUnspawnLineEffect, which removes entries from AllLineEffect. The
  // lines are therefore copied out and the map emptied first, so that the callback finds nothing
  // and no loop runs over a changing map.
  std::vector<Ref<ElectricLineItem>> lines;
  for (const auto& [character, line] : AllLineEffect) lines.push_back(line);
  AllLineEffect.clear();
  for (Ref<ElectricLineItem>& line : lines) UnspawnIfHeld(line);
}

void StreamerBuffItem::OnUnspawnLineEffect(ItemBase& line) {
  const auto entry = std::ranges::find_if(AllLineEffect, [&line](const auto& it) { return it.second == &line; });
  if (entry == AllLineEffect.end()) return;
  // Copied, because the key inside the entry goes away with the entry while Remove is still using
  // it.
  const Ref<ObjectBaseEntity> character = entry->first;
  AllLineEffect.Remove(character);
}

void StreamerBuffItem::ExcuteUpdateBuff() {
  const float* share = m_data->BuffValues.Find(StreamerBuffType::ResumeHP);
  // Only a row with ResumeHP heals; for other rows the pulses do nothing.
  if (!share) return;
  for (const Ref<ObjectBaseEntity>& character : m_bufferSet) {
    // A character that has been reused since it came in is no longer the one that was blessed, so
    // it gets no healing.
    if (character.IsSameUse() && !character->IsDeath()) character->AddHPPercentBuff(*share);
  }
}

ObjectBaseEntity* StreamerBuffItem::CharacterOf(const Collider& collider) const {
  const bool isListed = std::ranges::count(m_linstenerColliderTags, collider.Object().Tag) > 0;
  return isListed ? collider.Object().Find<ObjectBaseEntity>() : nullptr;
}

bool StreamerBuffItem::IsBlessed(const ObjectBaseEntity* character) const {
  return std::ranges::count(m_bufferSet, character) > 0;
}

// Its trigger tells of those who stand in its reach only after the next step, and they are blessed from the start.
void StreamerBuffItem::AdmitThoseInside() {
  // Calls OnTriggerEnter by hand, which needs m_enable to be on already. When the trigger reports
  // the same characters later, the checks there keep them from being blessed or linked twice.
  const Collider* area = Object().Find<Collider>();
  if (!area || !area->IsEnabled()) return;
  for (const Ref<Collider>& inside : area->Overlapping(LayerMask::All())) {
    if (inside) OnTriggerEnter(*inside);
  }
}

void StreamerBuffItem::OnTriggerEnter(Collider& other) {
  ObjectBaseEntity* character = CharacterOf(other);
  if (!m_enable || !character) return;
  if (character->Camp() != CampType::Hero && character->Camp() != CampType::Partner) return;
  if (!IsBlessed(character)) {
    m_bufferSet.emplace_back(character);
    AddFixedBuff(*character);
  }
  // Checked apart from the blessing: one who is blessed but whose line has ended gets a new line
  // on entering again. If no line can be had, the buffs still hold.
  if (AllLineEffect.Contains(character)) return;
  auto* line = MyGameEntry::MyItemObjectPool->CreateElectricLineItem();
  if (!line) return;
  line->SetData(m_data->LiveTime, *m_tfCenter, other.Object(), kBlessingLine);
  line->DOnUnspawnCallBack = {this, &StreamerBuffItem::OnUnspawnLineEffect};
  AllLineEffect[character] = line;
}

// One who leaves while the banner fades keeps the buffs.
void StreamerBuffItem::OnTriggerExit(Collider& other) {
  ObjectBaseEntity* character = CharacterOf(other);
  if (!character) return;
  if (m_enable && IsBlessed(character)) {
    std::erase(m_bufferSet, character);
    RemoveAllBuff(*character);
  }
  if (Ref<ElectricLineItem>* held = AllLineEffect.Find(character)) {
    // Holds the line while its entry is removed. The entry has to go first, so that the callback
    // from unspawning finds nothing left to remove.
    Ref<ElectricLineItem> line = *held;
    AllLineEffect.Remove(character);
    UnspawnIfHeld(line);
  }
}

void StreamerBuffItem::OnHeroDeadEvent(const HeroDeadStartEventArgs& death) {
  const float* share = m_data->BuffValues.Find(StreamerBuffType::Relive);
  // Helps only a hero who is blessed at that moment, and only while the banner is active.
  if (!m_enable || !share || !IsBlessed(death.Hero)) return;
  Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = *share}, this);
  // Cuts the life short after one revival: the fade begins with m_enable off, so a second death
  // during it gets no help.
  StartOrStopDelayUnspawn(true, 0, 0, m_hideTime);
}

}  // namespace qv
