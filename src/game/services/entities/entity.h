// The base of everything that the entity manager shows, and of the data that it is shown with.
#pragma once

#include <memory>

#include "framework/entity/entity_logic.h"

namespace qv {

struct EntityData {
  virtual ~EntityData() = default;

  int Id = 0;      // the serial id of this showing
  int TypeId = 0;  // the row of the Entity table
  Vec2 Position;
  float Rotation = 0;
};

class Entity : public EntityLogic {
 protected:
  // `userData` holds a std::shared_ptr<EntityData>.
  void OnShow(const UserData& userData) override;

  const std::shared_ptr<EntityData>& ShownData() const { return m_entityData; }

 private:
  std::shared_ptr<EntityData> m_entityData;
};

}  // namespace qv
