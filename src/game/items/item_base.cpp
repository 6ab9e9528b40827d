/*
 * Sends an item back to its pool, at once or after a delay.
 */
#include "game/items/item_base.h"

#include "game/items/item_object_pool_component.h"

namespace qv {

void ItemBase::Describe(Fields& fields) { fields("EnableEventUnspawn", m_enableEventUnspawn); }

void ItemBase::Unspawn() {
  // The flag falls before the pool is told, so an Unspawn made from a callback on the way back
  // does nothing.
  if (!IsAlive() || !std::exchange(m_isSpawned, false)) return;
  Object().SetParent(&MyGameEntry::MyItemObjectPool->Parent());
  m_pool->Unspawn(this);
}

Routine ItemBase::UnspawnAfter(float seconds) {
  co_await Seconds(seconds);
  Unspawn();
}

}  // namespace qv
