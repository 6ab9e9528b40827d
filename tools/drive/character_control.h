// How the driver and the tests bring in characters. Whatever cannot be done throws.
#pragma once

#include "drive/harness.h"

namespace qv {

class ObjectBaseEntity;

// The type id that a number or a name of the Entity table stands for.
int CharacterTypeId(std::string_view numberOrName);
// Runs frames until the character is shown. Its feet are at `offset` from the hero's.
ObjectBaseEntity& SpawnBesideHero(Harness& game, int typeId, Vec2 offset);

}  // namespace qv
