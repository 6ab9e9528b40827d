/*
 * Takes entities from request to showing to hiding. ShowEntity records a Loading under the id and
 * asks for the asset; when that arrives, Show reuses or instantiates an instance, lists it in
 * m_shown and in its group, and fires the success event. HideEntity undoes this, attached entities
 * first, and gives the instance back for reuse. m_shown answers lookups by id, while the groups
 * keep the order that updates follow. Overrides in the entities may call back into this class, so
 * the loops that run them walk copies of the lists.
 */
#include "framework/entity/entity_component.h"

#include "engine/core/scope_exit.h"
#include "framework/resource/resource_component.h"

namespace qv {
namespace {

void ReportFailure(int entityId, const std::string& assetName, const std::string& error) {
  Log::Error("Can not show entity {} from '{}': {}", entityId, assetName, error);
  Fire(ShowEntityFailureEventArgs{.EntityId = entityId, .ErrorMessage = error});
}

}  // namespace

void EntityComponent::Describe(Fields& fields) { fields("Groups", m_groupNames); }

void EntityComponent::OnStarted() {
  m_instances.emplace("Entity instances");
  // Loading and EntityLogic keep pointers to elements of m_groups, so it must not grow after this.
  for (const std::string& name : m_groupNames) m_groups.push_back({name, &SceneObject::Create(name, &Object())});
}

void EntityComponent::ShowEntity(int entityId, EntityLogicType logic, const std::string& assetName,
                                 std::string_view groupName, UserData userData, int priority) {
  const auto group = std::ranges::find(m_groups, groupName, &EntityGroup::Name);
  if (group == m_groups.end()) return Log::Error("There is no entity group '{}'.", groupName);
  // An id is taken from the request on, not just from the showing, so both maps are asked.
  if (HasEntity(entityId) || IsLoadingEntity(entityId)) return Log::Error("The entity id {} is in use.", entityId);

  const int ticket = ++m_lastTicket;
  // Recorded before LoadAsset is called, so that either callback can find the entry.
  m_loading.emplace(entityId, Loading{ticket, logic, &*group, std::move(userData)});
  const auto loaded = [this, entityId, ticket](const std::string& name, const std::shared_ptr<Template>& asset) {
    if (const auto loading = TakeLoading(entityId, ticket)) Show(entityId, *loading, name, *asset);
  };
  const auto failed = [this, entityId, ticket](const std::string& name, const std::string& error) {
    if (TakeLoading(entityId, ticket)) ReportFailure(entityId, name, error);
  };
  ComponentRegistry::Find<ResourceComponent>()->LoadAsset<Template>(assetName, priority, {this, loaded},
                                                                    {this, failed});
}

// Showing 7 (ticket 1), hiding it and showing 7 again (ticket 2) leaves two loads under way. When
// the first one finishes, TakeLoading(7, 1) meets ticket 2 and returns nothing, so only the second
// request is shown.
std::optional<EntityComponent::Loading> EntityComponent::TakeLoading(int entityId, int ticket) {
  const auto loading = m_loading.find(entityId);
  if (loading == m_loading.end() || loading->second.Ticket != ticket) return std::nullopt;
  // The entry leaves m_loading before Show runs, so the id no longer counts as loading when OnShow
  // or an event handler asks.
  return std::move(m_loading.extract(loading).mapped());
}

void EntityComponent::Show(int entityId, const Loading& loading, const std::string& assetName, const Template& asset) {
  // The key joins asset and logic class, so an instance returns only for the same pair. The cast
  // below relies on m_instances being filled here alone, with EntityLogic objects.
  const std::string kind = assetName + loading.Logic.Name;
  auto* reused = static_cast<EntityLogic*>(m_instances->Reuse(kind));
  EntityLogic& entity = reused ? *reused : loading.Logic.PutOn(asset.Instantiate(loading.Group->Holder));
  entity.m_id = entityId;
  entity.m_group = loading.Group;
  // Listed before OnShow is called, so that code run from there can already find the entity by its
  // id.
  m_shown[entityId] = &entity;
  loading.Group->Entities.push_back(&entity);
  try {
    if (!reused) m_instances->Add(entity, kind, assetName, loading.Data);
    entity.OnShow(loading.Data);
  } catch (const std::exception& error) {
    // A failed instance is destroyed instead of being given back for reuse. UpdateModule later
    // sweeps its emptied references out of m_shown and the group.
    entity.Object().Destroy();
    return ReportFailure(entityId, assetName, error.what());
  }
  Fire(ShowEntitySuccessEventArgs{.Entity = &entity});
}

void EntityComponent::HideEntity(int entityId, const UserData& userData) {
  // Erasing the entry is enough to cancel a load, because its callbacks then find nothing to take.
  m_loading.erase(entityId);
  EntityLogic* entity = GetEntity(entityId);
  // An entity that is asked to hide from inside its own OnHide is on its way already.
  if (!entity || std::exchange(entity->m_hiding, true)) return;

  // Runs however the function is left, so an exception from OnHide or from an attached entity
  // still frees the id and returns the instance. Until then the entity can be looked up as usual.
  const ScopeExit forget([&] {
    entity->m_hiding = false;
    m_shown.erase(entityId);
    std::erase(entity->m_group->Entities, entity);
    m_instances->GiveBack(*entity);
    entity->Object().SetParent(entity->m_group->Holder);
  });
  // Attached entities go first, level by level: with C on B and B on A, hiding A calls OnHide on
  // C, then B, then A.
  for (const Ref<EntityLogic>& other : GetAllLoadedEntities()) {
    if (other && other->m_parent == entity) HideEntity(other->Id(), userData);
  }
  Detach(*entity, userData);
  entity->OnHide(m_isShutdown, userData);
}

void EntityComponent::HideAllLoadedEntities() {
  for (const Ref<EntityLogic>& entity : GetAllLoadedEntities()) {
    // Hiding one entity can hide others further along in the copy, so each is checked again.
    // Guarded is applied per entity, so that one failure does not keep the rest from being hidden.
    if (entity.IsSameUse()) Guarded(entity->AssetName(), [&] { HideEntity(entity->Id()); });
  }
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
  const auto entity = m_shown.find(entityId);
  return entity == m_shown.end() ? nullptr : entity->second.Get();
}

std::vector<Ref<EntityLogic>> EntityComponent::GetAllLoadedEntities() const {
  std::vector<Ref<EntityLogic>> entities;
  for (const EntityGroup& group : m_groups) {
    std::ranges::copy_if(group.Entities, std::back_inserter(entities), &Ref<EntityLogic>::IsSameUse);
  }
  return entities;
}

void EntityComponent::AttachEntity(int childId, int parentId, std::string_view parentTransformPath,
                                   const UserData& userData) {
  EntityLogic* child = GetEntity(childId);
  EntityLogic* parent = GetEntity(parentId);
  // A parent that sits below the child is refused, as the move would close the hierarchy into a
  // loop.
  if (!child || !parent || parent->Object().IsInside(child->Object())) {
    return Log::Error("Can not attach entity {} to entity {}.", childId, parentId);
  }
  SceneObject* named = parent->Object().Find(parentTransformPath);
  SceneObject& place = named ? *named : parent->Object();
  // The old parent is left, with its callbacks, before the new link is made.
  Detach(*child, userData);
  child->m_parent = parent;
  child->Object().SetParent(&place);
  parent->OnAttached(*child, place, userData);
  child->OnAttachTo(*parent, place, userData);
}

void EntityComponent::DetachEntity(int childId, const UserData& userData) {
  if (EntityLogic* child = GetEntity(childId)) Detach(*child, userData);
}

void EntityComponent::Detach(EntityLogic& child, const UserData& userData) {
  // The link is cleared before the callbacks run, so a nested Detach finds no parent and returns.
  EntityLogic* parent = std::exchange(child.m_parent, nullptr);
  if (!parent) return;
  child.Object().SetParent(child.m_group->Holder);
  parent->OnDetached(child, userData);
  child.OnDetachFrom(*parent, userData);
}

void EntityComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
  m_instances->Recycle();
  // An entity's object can be destroyed under it, with whatever it was parented to.
  std::erase_if(m_shown, [](const auto& entry) { return !entry.second; });
  for (EntityGroup& group : m_groups) {
    std::erase(group.Entities, nullptr);
    // An entity shown into this group during the loop is not in the copy and waits for the next
    // update; one hidden meanwhile is skipped by the check below.
    m_updating = group.Entities;
    for (const Ref<EntityLogic>& entity : m_updating) {
      if (entity.IsSameUse()) entity->OnUpdate(elapseSeconds, realElapseSeconds);
    }
  }
}

void EntityComponent::Shutdown() {
  // Set first, because HideEntity passes it to OnHide.
  m_isShutdown = true;
  HideAllLoadedEntities();
  // Comes last, so that it also drops requests made from within OnHide.
  HideAllLoadingEntities();
}

}  // namespace qv
