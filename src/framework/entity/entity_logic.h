// The behaviour of an entity: initialised once per instance, then shown and hidden any number of times. Overrides
// of OnShow and OnHide call the base.
#pragma once

#include <string>
#include <vector>

#include "framework/pool/instance_pool.h"

namespace qv {

class EntityLogic;

struct EntityGroup {
  std::string Name;
  Ref<SceneObject> Holder;
  // In the order they were shown.
  std::vector<Ref<EntityLogic>> Entities;
};

class EntityLogic : public InstanceLogic {
 public:
  // The serial id of its current, or else its last, showing.
  int Id() const { return m_id; }
  const EntityGroup& Group() const { return *m_group; }

 protected:
  virtual void OnShow(const UserData& userData) { MakeAvailable(); }
  virtual void OnHide(bool isShutdown, const UserData& userData) { MakeUnavailable(); }
  // Every frame while it is shown, also when it is invisible.
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}

  // On the parent.
  virtual void OnAttached(EntityLogic& child, SceneObject& parentTransform, const UserData& userData) {}
  virtual void OnDetached(EntityLogic& child, const UserData& userData) {}
  // On the child, which has been moved already.
  virtual void OnAttachTo(EntityLogic& parent, SceneObject& parentTransform, const UserData& userData) {}
  virtual void OnDetachFrom(EntityLogic& parent, const UserData& userData) {}

 private:
  friend class EntityComponent;

  int m_id = 0;
  EntityGroup* m_group = nullptr;
  Ref<EntityLogic> m_parent;
  bool m_hiding = false;
};

}  // namespace qv
