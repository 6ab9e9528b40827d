/*
 * Builds the gear's display lines from localized names, saved levels and table values. The
 * functions keep no state, so a caller asks again after a level changes.
 */
#include "game/ui/hero_info/gear_texts.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

std::string PropertyLine(std::string_view labelKey, std::string_view text) {
  // Nothing is put between the two, so a separator has to come with the label or the text.
  return fmt::format("{}{}", Localize(labelKey), text);
}

std::string WeaponTitle(HeroWeaponsType weapon) {
  // The weapon's formatted name is part of the localization key, so changing how it formats
  // changes the key looked up.
  std::string title = Localize(fmt::format("Weapon_{}", weapon));
  const int level = MyGameEntry::MyGameData->GetWeaponIntensifyLevel(weapon);
  if (level > 0) title += fmt::format(" Lv.{}", level);
  return title;
}

std::string WeaponDescription(HeroWeaponsType weapon) { return Localize(fmt::format("Weapon_{}_Description", weapon)); }

std::string SkillTitle(HeroSkillType skill) { return Localize(fmt::format("Skill_{}", skill)); }

std::string DamageBonusLine(float share) { return fmt::format("{}：+ {}%", Localize("Damage"), PercentNumber(share)); }

float WeaponDamageBonus(HeroWeaponsType weapon) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  // The two shares are added, not multiplied: 0.1 for quality and 0.05 for intensifying give 0.15.
  return MyGameEntry::MyDataTable->GetWeaponQualityDamageRatio(weapon, saved.GetWeaponQualityLevel(weapon)) +
         saved.GetWeaponCurrentIntensifyAdvanceDamageRatio(weapon);
}

Color QualityColor(int qualityLevel) { return MyGameEntry::MyGameSceneSetting->GetColorQuality(qualityLevel); }

void ShowOnlyChild(const SceneObject& stack, int index) {
  const std::vector<SceneObject*> icons = stack.Children();
  // Matches by position among the children, so their order has to follow the numbering that
  // callers pass.
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i == index);
}

}  // namespace qv
