#include "game/combat/streamer_buff_item.h"

#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/services/tween.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kBlessingLine = 1;

BuffData StatBuffOf(const DRStreamerBuff& row) {
  using enum StreamerBuffType;
  const auto valueOf = [&row](StreamerBuffType kind) {
    const float* value = row.BuffValues.Find(kind);
    return value ? *value : 0;
  };
  return {.ID = MyGameEntry::MyBattle->BuffID(),
          .AttackValueBuff = valueOf(Attack),
          .DefendValueBuff = valueOf(Defend),
          .SpasticityDamageThresholdDefendBuff = valueOf(SpasticityDefend),
          .BreakDamageThresholdDefendBuff = valueOf(BreakDefend),
          .VertigoDamageThresholdDefendBuff = valueOf(VertigoDefend),
          .RepelDamageThresholdDefendBuff = valueOf(RepelDefend),
          .CriticalValueBuff = valueOf(Critical),
          .SpasticityDamageThresholdAttackBuff = valueOf(SpasticityAttack),
          .BreakDamageThresholdAttackBuff = valueOf(BreakAttack),
          .VertigoDamageThresholdAttackBuff = valueOf(VertigoAttack),
          .RepelDamageThresholdAttackBuff = valueOf(RepelAttack)};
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
  m_buff = StatBuffOf(data);
  const bool hasIcon = data.Id() >= 1 && data.Id() <= std::ssize(m_buffIcons);
  if (!hasIcon) Log::Error("The streamer {} has no icon", data.Id());
  m_spr->Sprite = hasIcon ? m_buffIcons[data.Id() - 1] : nullptr;
  ShowOnly(m_facadeSet, data.FacadeIndex);
  m_subscriptions.Add(this, &StreamerBuffItem::OnHeroDeadEvent);
  StartOrStopDelayUnspawn(true, data.LiveTime, data.ActiveCDTime, m_hideTime);
}

void StreamerBuffItem::StartOrStopDelayUnspawn(bool value, float delayTime, float activeTime, float hideTime) {
  m_corDelayUnspawn.Stop();
  if (value && IsSpawned()) m_corDelayUnspawn.Start(*this, ExcuteDelayUnspawn(delayTime, activeTime, hideTime));
}

void StreamerBuffItem::OnUnspawn() {
  m_enable = false;
  RemoveAllBuffData();
}

Routine StreamerBuffItem::ExcuteDelayUnspawn(float delayTime, float activeTime, float hideTime) {
  m_enable = true;
  m_spr->Color = kWhite;
  for (const float start = Clock::Time(); Clock::Time() - start < delayTime;) {
    ExcuteUpdateBuff();
    co_await Seconds(activeTime);
  }
  m_enable = false;
  UnSpawnAllLineEffect();
  co_await Tween(hideTime, [this](float done) { m_spr->Color.a = 1 - done; });
  Unspawn();
}

void StreamerBuffItem::AddFixedBuff(ObjectBaseEntity& target) { target.AddBuffData(m_buff); }

void StreamerBuffItem::RemoveAllBuffData() {
  for (Blessed& blessed : m_bufferSet) RemoveAllBuff(blessed);
  m_bufferSet.clear();
}

void StreamerBuffItem::UnSpawnAllLineEffect() {
  for (Blessed& blessed : m_bufferSet) UnspawnIfHeld(blessed.Line);
}

void StreamerBuffItem::ExcuteUpdateBuff() {
  const float* share = m_data->BuffValues.Find(StreamerBuffType::ResumeHP);
  if (!share) return;
  for (const Blessed& blessed : m_bufferSet) {
    if (blessed.Character.IsSameUse() && !blessed.Character->IsDeath()) blessed.Character->AddHPPercentBuff(*share);
  }
}

ObjectBaseEntity* StreamerBuffItem::CharacterOf(const Collider& collider) const {
  const bool isListed = std::ranges::count(m_linstenerColliderTags, collider.Object().Tag) > 0;
  return isListed ? collider.Object().Find<ObjectBaseEntity>() : nullptr;
}

bool StreamerBuffItem::IsBlessed(const ObjectBaseEntity* character) const {
  return std::ranges::any_of(m_bufferSet, [character](const Blessed& it) { return it.Character.Get() == character; });
}

void StreamerBuffItem::OnTriggerEnter(Collider& other) {
  ObjectBaseEntity* character = CharacterOf(other);
  if (!m_enable || !character || IsBlessed(character)) return;
  if (character->Camp() != CampType::Hero && character->Camp() != CampType::Partner) return;
  AddFixedBuff(*character);
  auto* line = MyGameEntry::MyItemObjectPool->CreateElectricLineItem();
  if (line) line->SetData(m_data->LiveTime, *m_tfCenter, other.Object(), kBlessingLine);
  m_bufferSet.push_back({character, line});
}

void StreamerBuffItem::OnTriggerExit(Collider& other) {
  const ObjectBaseEntity* character = CharacterOf(other);
  if (!m_enable || !character) return;
  const auto leaver = std::ranges::find(m_bufferSet, character, [](const Blessed& it) { return it.Character.Get(); });
  if (leaver == m_bufferSet.end()) return;
  RemoveAllBuff(*leaver);
  m_bufferSet.erase(leaver);
}

void StreamerBuffItem::RemoveAllBuff(Blessed& blessed) {
  if (blessed.Character) blessed.Character->RemoveBuffData(m_buff.ID);
  UnspawnIfHeld(blessed.Line);
}

void StreamerBuffItem::OnHeroDeadEvent(const HeroDeadStartEventArgs& death) {
  const float* share = m_data->BuffValues.Find(StreamerBuffType::Relive);
  if (!m_enable || !share || !IsBlessed(death.Hero)) return;
  Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = *share}, this);
  StartOrStopDelayUnspawn(true, 0, 0, m_hideTime);
}

}  // namespace qv
