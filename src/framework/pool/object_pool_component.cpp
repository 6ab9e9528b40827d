/*
 * Owns the pools in a list sorted by ascending priority and passes updates and shutdown on to them
 * in that order.
 */
#include "framework/pool/object_pool_component.h"

namespace qv {

ObjectPool& ObjectPoolComponent::CreateSingleSpawnObjectPool(const std::string& name, ObjectPoolSettings settings) {
  // The settings passed in are ignored when the pool exists already.
  if (ObjectPool* pool = GetObjectPool(name)) return *pool;
  const auto priorityOf = [](const std::unique_ptr<ObjectPool>& pool) { return pool->Settings().Priority; };
  // Equal priorities keep their order of creation: a new 0 among 0, 0, 5 goes in before the 5. The
  // pools sit behind pointers, so references to them survive the shift.
  const auto place = std::ranges::upper_bound(m_pools, settings.Priority, {}, priorityOf);
  return **m_pools.insert(place, std::make_unique<ObjectPool>(name, settings));
}

ObjectPool* ObjectPoolComponent::GetObjectPool(std::string_view name) const {
  const auto pool = std::ranges::find(m_pools, name, &ObjectPool::Name);
  return pool == m_pools.end() ? nullptr : pool->get();
}

void ObjectPoolComponent::UpdateModule(float, float realElapseSeconds) {
  for (std::size_t i = 0; i < m_pools.size(); ++i) m_pools[i]->Update(realElapseSeconds);
}

void ObjectPoolComponent::Shutdown() {
  // The pools are emptied but not destroyed, so references held elsewhere stay valid as long as
  // this component.
  for (std::size_t i = 0; i < m_pools.size(); ++i) m_pools[i]->Shutdown();
}

}  // namespace qv
