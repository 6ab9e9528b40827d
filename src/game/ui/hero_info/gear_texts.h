// The lines that the character sheet, the pickups' popups and the statistics book write about the hero's gear, so that
// a weapon reads the same wherever it is shown.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "game/services/utilities/figures.h"
#include "game/tables/game_enums.h"

namespace qv {

// "Label：text"
std::string PropertyLine(std::string_view labelKey, std::string_view text);

// "Hammer", or "Hammer Lv.3" once it has been intensified.
std::string WeaponTitle(HeroWeaponsType weapon);
std::string WeaponDescription(HeroWeaponsType weapon);
std::string SkillTitle(HeroSkillType skill);

// "Damage：+ 12.5%", from a share.
std::string DamageBonusLine(float share);
// What quality and intensifying add to the weapon's damage, as a share.
float WeaponDamageBonus(HeroWeaponsType weapon);
Color QualityColor(int qualityLevel);

// Shows the child at `index` of a stack of icons and hides the others; an index outside the stack hides them all.
void ShowOnlyChild(const SceneObject& stack, int index);

}  // namespace qv
