// Which weapon and which skill a boss grants, by the drop rules of their tables.
#pragma once

#include <optional>

#include "game/tables/game_enums.h"

namespace qv {

// One the hero lacks first; else one he owns below that quality.
std::optional<HeroWeaponsType> ChooseBossWeapon(int qualityLevel);
// The first one that he lacks or owns below that quality.
std::optional<HeroSkillType> ChooseBossSkill(int qualityLevel);

}  // namespace qv
