/*
 * Turns a class into an active item. Create looks the type up among the registered kinds, and Take
 * reuses an idle item from that kind's pool or instantiates the template and registers the new
 * one. ItemBaseObject stands between the pool and the item: it marks the item as out, wires its
 * scene-change subscription, and undoes both on the way back.
 */
#include "game/items/item_object_pool_component.h"

#include <algorithm>

#include "engine/scene/object_tree.h"
#include "framework/pool/object_pool_component.h"
#include "game/events/scene_events.h"
#include "game/shell/assets_conponent.h"

namespace qv {
namespace {

// Items are reused within a burst of one kind, and let go a second or two later.
constexpr ObjectPoolSettings kPoolSettings{
    .AutoReleaseInterval = 1, .Capacity = 100, .ExpireTime = 1, .Priority = 1000};

std::vector<ItemKind> g_kinds;

}  // namespace

// What the framework's pool holds for an item.
class ItemBaseObject : public ObjectBase {
 public:
  // Gives the item the way back to its pool that ItemBase::Unspawn uses.
  ItemBaseObject(ItemBase& item, ObjectPool& pool) : ObjectBase(&item), m_item(&item) { item.m_pool = &pool; }

 private:
  void OnSpawn() override {
    m_item->m_isSpawned = true;
    m_item->DOnUnspawnCallBack = {};
    if (m_item->m_enableEventUnspawn) {
      m_item->m_subscriptions.Add<RequestUnspawnAllObjectPoolEventArgs>(m_item.Get(),
                                                                        &ItemBase::OnRequestUnspawnAllObjectPoolEvent);
    }
    // Last use's callback is gone and the subscription stands before the subclass prepares itself;
    // activation comes last, so the item is not seen half prepared.
    m_item->OnSpawn();
    m_item->Object().SetActive(true);
  }

  void OnUnspawn() override {
    ItemBase& item = *m_item;
    // The callback is emptied before it runs, and runs ahead of OnUnspawn: a listener on a
    // currency block can still read its Count(), which OnUnspawn sets to 0.
    std::exchange(item.DOnUnspawnCallBack, {})(item);
    item.m_subscriptions.Clear();
    item.OnUnspawn();
    item.Object().SetActive(false);
  }

  void Release(bool isShutdown) override {
    if (m_item) m_item->Object().Destroy();
  }

  Ref<ItemBase> m_item;
};

const std::vector<ItemKind>& ItemKinds::All() { return g_kinds; }

void ItemKinds::Add(ItemKind kind) {
  // The first registration of a type wins; a repeated one is dropped, whatever its name or path.
  if (std::ranges::count(g_kinds, kind.Type, &ItemKind::Type) == 0) g_kinds.push_back(std::move(kind));
}

ItemBase* ItemObjectPoolComponent::Create(std::type_index type, const Pose& pose) {
  const auto kind = std::ranges::find(g_kinds, type, &ItemKind::Type);
  ItemBase* item = kind == g_kinds.end() ? nullptr : Take(*kind);
  if (item) {
    pose.ApplyTo(item->Object());
    // A reused item may still have the depth and scale of its last use, so both are set again
    // after the pose.
    item->Object().SetLocalZ(0);
    item->Object().SetLocalScale({1, 1});
  } else if (std::ranges::count(m_reportedMissing, type) == 0) {
    m_reportedMissing.push_back(type);
    Log::Error("The item {} has no template", kind == g_kinds.end() ? type.name() : kind->Name);
  }
  return item;
}

ItemBase* ItemObjectPoolComponent::Take(const ItemKind& kind) {
  // A missing template ends here, before any pool is asked for, and Create reports it.
  const TemplatePtr source = MyGameEntry::MyAssets->GetTemplate(kind.TemplatePath);
  if (!source) return nullptr;
  ObjectPool& pool = MyGameEntry::ObjectPool->CreateSingleSpawnObjectPool(kind.Name + "ObjectPool", kPoolSettings);
  if (const ObjectBase* idle = pool.Spawn()) return static_cast<ItemBase*>(idle->Target());

  ItemBase& item = source->Instantiate(&Parent()).Get<ItemBase>();
  pool.Register(std::make_unique<ItemBaseObject>(item, pool), /*spawned=*/true);
  return &item;
}

}  // namespace qv
