// Holds the object pools by name, runs their release passes and empties them at shutdown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/pool/object_pool.h"

namespace qv {

class ObjectPoolComponent : public FrameworkModule {
 public:
  // Answers the pool that already has this name, if one does. A pool lives as long as this component.
  ObjectPool& CreateSingleSpawnObjectPool(const std::string& name, ObjectPoolSettings settings);
  // Null when there is none of that name.
  ObjectPool* GetObjectPool(std::string_view name) const;
  const std::vector<std::unique_ptr<ObjectPool>>& GetAllObjectPools() const { return m_pools; }

 private:
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  std::vector<std::unique_ptr<ObjectPool>> m_pools;
};

}  // namespace qv
