// The kinds of character, by entity type id. Each folder's register function adds its own, so that the spawner never
// has to know one:
//
//   CharacterKinds::Add<ThorEntity, ThorEntityData>(20004, "Enemy", "ShowThorEntity");
//
// The last is the name under which a hot-fix script shows one: MyGameEntry.Entity.ShowThorEntity(x, y).
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "framework/entity/entity_component.h"
#include "game/characters/base/object_base_entity_data.h"

namespace qv {

struct CharacterKind {
  EntityLogicType Logic;
  std::shared_ptr<ObjectBaseEntityData> (*MakeData)();
  std::string_view Group;  // "Player", "Enemy" or "NPC"
  std::string_view ShowOperation;
};

class CharacterKinds {
 public:
  // Adding an id again replaces its kind.
  template <class Logic, std::derived_from<ObjectBaseEntityData> Data>
  static void Add(int typeId, std::string_view group, std::string_view showOperation) {
    const auto makeData = []() -> std::shared_ptr<ObjectBaseEntityData> { return std::make_shared<Data>(); };
    Add(typeId, {EntityLogicType::Of<Logic>(), makeData, group, showOperation});
  }
  static void Add(int typeId, const CharacterKind& kind);
  // Null for an unknown id.
  static const CharacterKind* Find(int typeId);
  // By type id.
  static const std::map<int, CharacterKind>& All();
};

}  // namespace qv
