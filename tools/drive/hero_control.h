// What the driver and the tests do to the hero other than by playing. Each throws when it cannot be done.
#pragma once

#include "engine/core/math.h"
#include "game/tables/game_enums.h"

namespace qv {

class ArdunEntity;

ArdunEntity& ShownHero();
// Puts the centre of his body there, at rest, and the camera on him. He drops from there.
void PlaceHero(Vec2 position);
// Grants it and takes it up, as a pickup does.
void GiveHero(HeroWeaponsType weapon);
void GiveHero(HeroSkillType skill);

}  // namespace qv
