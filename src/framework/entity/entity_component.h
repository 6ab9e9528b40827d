// Shows entities under serial ids, in groups, and reuses their instances. Showing completes in a later update; hiding
// is immediate.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object_tree.h"
#include "framework/base/framework_component.h"
#include "framework/entity/entity_logic.h"

namespace qv {

struct ShowEntitySuccessEventArgs : Event<ShowEntitySuccessEventArgs> {
  Ref<EntityLogic> Entity;
};

// The failure has been logged as well.
struct ShowEntityFailureEventArgs : Event<ShowEntityFailureEventArgs> {
  int EntityId = 0;
  std::string ErrorMessage;
};

// A logic class as a value. The template's root may carry the logic, to give it fields; otherwise it is added.
struct EntityLogicType {
  template <class Logic>
  static EntityLogicType Of() {
    return {typeid(Logic).name(), [](SceneObject& object) -> EntityLogic& { return object.GetOrAdd<Logic>(); }};
  }

  const char* Name;
  EntityLogic& (*PutOn)(SceneObject&);
};

class EntityComponent : public FrameworkModule {
 public:
  void Describe(Fields& fields) override;

  // An id that is in use, or an unknown group, is logged as an error.
  void ShowEntity(int entityId, EntityLogicType logic, const std::string& assetName, std::string_view groupName,
                  UserData userData = {}, int priority = 0);
  // Also hides what is attached to it, and drops an entity that is still loading. An unknown id does nothing.
  void HideEntity(int entityId, const UserData& userData = {});
  void HideAllLoadedEntities();
  void HideAllLoadingEntities() { m_loading.clear(); }

  bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
  bool IsLoadingEntity(int entityId) const { return m_loading.contains(entityId); }
  // Null when it is not shown.
  EntityLogic* GetEntity(int entityId) const;
  // Group by group.
  std::vector<Ref<EntityLogic>> GetAllLoadedEntities() const;
  const std::vector<EntityGroup>& GetAllEntityGroups() const { return m_groups; }

  // Moves the child below the parent's object at that path, or below the parent itself if there is none.
  void AttachEntity(int childId, int parentId, std::string_view parentTransformPath, const UserData& userData = {});
  void DetachEntity(int childId, const UserData& userData = {});

 private:
  struct Loading {
    int Ticket;  // tells a request from an earlier, dropped one with the same id
    EntityLogicType Logic;
    EntityGroup* Group;
    UserData Data;
  };

  void OnStarted() override;
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  std::optional<Loading> TakeLoading(int entityId, int ticket);
  void Show(int entityId, const Loading& loading, const std::string& assetName, const Template& asset);
  void Detach(EntityLogic& child, const UserData& userData);

  std::vector<std::string> m_groupNames;
  std::vector<EntityGroup> m_groups;
  std::optional<InstancePool> m_instances;
  std::map<int, Loading> m_loading;
  std::map<int, Ref<EntityLogic>> m_shown;
  std::vector<Ref<EntityLogic>> m_updating;
  int m_lastTicket = 0;
  bool m_isShutdown = false;
};

}  // namespace qv
