// The show record of the characters that fight: the hero, and through it the enemies and the companion.
#pragma once

#include "game/characters/base/object_base_entity_data.h"

namespace qv {

class IInputDataBase;
struct CharacterPropertyRow;

struct HeroBaseEntityData : ObjectBaseEntityData {
  // Takes over the sizes, speeds and reaction values of the hero's or the companion's row.
  void FullDataRowPropertyData(const CharacterPropertyRow& row);

  // Only the hero has one.
  Ref<IInputDataBase> IInput;
  // The share of the damage that is taken outside and inside a guard.
  float IdleStatusDamageRatio = 1;
  float DefendStatusDamageRatio = 0.5f;
};

}  // namespace qv
