/*
 * Deals damage to one victim at intervals. SetData starts the buff afresh on an item that may have
 * served before; from then on the fixed steps advance two timers, one for the whole life and one
 * for the gap between ticks, and ExcuteDamage strikes when the gap is full. The item goes back to
 * its pool when its time is up or the victim is gone.
 */
#include "game/combat/damage_buff_item.h"

#include "game/combat/battle_component.h"
#include "game/items/item_object_pool_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

DamageBuffRule RuleOf(DamageBuffType kind) { return MyGameEntry::MyDataTable->DamageBuff->RuleOf(kind); }

}  // namespace

DamageBuffItem* DamageBuffItem::Create(DamageBuffType kind) {
  switch (kind) {
    case DamageBuffType::Bleed: return CreateItem<BuffBleedIconItem>();
    case DamageBuffType::Ice: return CreateItem<BuffIceIconItem>();
    case DamageBuffType::Fire: return CreateItem<BuffFireIconItem>();
    case DamageBuffType::Poison: return CreateItem<BuffPoisonIconItem>();
    case DamageBuffType::Electric: return CreateItem<BuffElectricIconItem>();
    default: return nullptr;
  }
}

void DamageBuffItem::SetData(DamageBuffType kind, IBattleObject& enemy, IBattleObject* owner, float damageRatio) {
  m_kind = kind;
  m_enemy = &enemy;
  // SetOwner leaves the notes alone when the owner is null or gone, so without this a reused item
  // would strike with the values of its last owner.
  ForgetOwner();
  SetOwner(owner);
  m_damageRatio = damageRatio;
  m_active.Reset();
  m_sinceTick.Reset();
}

void DamageBuffItem::OnFixedStep() {
  if (m_active.HasPassed(RuleOf(m_kind).ActiveTime) || !m_enemy) return Unspawn();
  // The buff waits out a spell of invulnerability.
  if (m_enemy->IsUnhurtable()) return;

  m_active.Tick();
  if (m_sinceTick.HasReached(RuleOf(m_kind).TriggerIntervalTime)) {
    m_sinceTick.Reset();
    ExcuteDamage();
  }
  // Comes after the reset, so that this step already counts towards the next interval.
  m_sinceTick.Tick();
}

void DamageBuffItem::ExcuteDamage() {
  // A dead victim takes no more damage, but the buff runs on until its time is up.
  if (m_enemy->IsDeath()) return;
  const BattleAttackValueData tick = RuleOf(m_kind).AttackData;
  m_enemy->ApplyDamage({.Attacker = this,
                        .AttackID = MyGameEntry::MyBattle->AttackID(),
                        .DamageValue = tick.DamageValue * m_damageRatio,
                        .BattleAttackLevel = tick.BattleAttackLevel});
}

}  // namespace qv
