// The kinds of character, by entity type id. Each folder's register function adds its own, so that the spawner never
// has to know one:
//
//   CharacterKinds::Add<ThorEntity, ThorEntityData>(20004, "Enemy");
#pragma once

#include <memory>
#include <string_view>

#include "framework/entity/entity_component.h"
#include "game/characters/base/object_base_entity_data.h"

namespace qv {

struct CharacterKind {
  EntityLogicType Logic;
  std::shared_ptr<ObjectBaseEntityData> (*MakeData)();
  std::string_view Group;  // "Player", "Enemy" or "NPC"
};

class CharacterKinds {
 public:
  // Adding an id again replaces its kind.
  template <class Logic, std::derived_from<ObjectBaseEntityData> Data>
  static void Add(int typeId, std::string_view group) {
    const auto makeData = []() -> std::shared_ptr<ObjectBaseEntityData> { return std::make_shared<Data>(); };
    Add(typeId, {EntityLogicType::Of<Logic>(), makeData, group});
  }
  static void Add(int typeId, const CharacterKind& kind);
  // Null for an unknown id.
  static const CharacterKind* Find(int typeId);
};

}  // namespace qv
