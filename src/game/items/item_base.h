// The base of everything that comes from an item pool: effects, projectiles, pickups and markers.
#pragma once

#include "engine/scene/component.h"
#include "framework/event/event.h"

namespace qv {

class ObjectPool;

// An item is handed out (OnSpawn, then activation), placed and given its data by its creator, and returned by
// Unspawn. Returning deactivates it, which ends its routines. A Ref to it stops being IsSameUse then.
class ItemBase : public Component {
 public:
  // Runs once, as the item goes back, while it is still active.
  Callback<void(ItemBase&)> DOnUnspawnCallBack;

  // A subclass that overrides this calls it too.
  void Describe(Fields& fields) override;

  bool IsSpawned() const { return m_isSpawned; }
  // Returns the item to its pool. It does nothing to one that is not out.
  void Unspawn();

 protected:
  // A reused item is still inactive here.
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}

  Routine UnspawnAfter(float seconds);

  // These end when the item goes back.
  Subscriptions m_subscriptions;
  // Whether a scene change sends the item back.
  bool m_enableEventUnspawn = true;

 private:
  friend class ItemBaseObject;

  // A scene change sends every item back.
  void OnRequestUnspawnAllObjectPoolEvent() { Unspawn(); }

  ObjectPool* m_pool = nullptr;
  bool m_isSpawned = false;
};

// Returns the item that a handle was made for, unless it has gone back already, and forgets it.
template <class Item>
void UnspawnIfHeld(Ref<Item>& handle) {
  const Ref<Item> held = std::exchange(handle, nullptr);
  if (held.IsSameUse()) held->Unspawn();
}

}  // namespace qv
