/*
 * Picks a boss's weapon and skill as the first table row that passes the drop rules and that the
 * save does not rule out.
 */
#include "game/world/boss_maps/boss_rewards.h"

#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

bool IsDroppable(const PropDropOutData& drop) {
  const GameDataComponent& save = *MyGameEntry::MyGameData;
  return drop.DropOutFromBoss && drop.SceneID == MyGameEntry::MyGameSceneSetting->CurrentSceneID &&
         save.GameFinishedCount() >= drop.NeedFinishedGameCount &&
         save.CurrentDifficultyLevel() >= drop.NeedGameDifficultyLevel;
}

// Returns the first match in the order of the rows, not a random one, and nothing when no row
// passes.
template <class Kind, class Rows, class Skips>
std::optional<Kind> FirstDroppable(const Rows& rows, Skips skips) {
  for (const auto& [kind, row] : rows) {
    if (!skips(kind) && IsDroppable(row->DropData)) return kind;
  }
  return {};
}

}  // namespace

std::optional<HeroWeaponsType> ChooseBossWeapon(int qualityLevel) {
  const GameDataComponent& save = *MyGameEntry::MyGameData;
  const auto& rows = MyGameEntry::MyDataTable->HeroWeaponsProperty;
  const auto lacking =
      FirstDroppable<HeroWeaponsType>(rows, [&](auto weapon) { return save.HaseddHeroWeapon(weapon); });
  if (lacking) return lacking;
  // Reached only when no lacking weapon may drop. For a quality of 3, a weapon owned at level 2 is
  // taken and one at level 3 skipped.
  return FirstDroppable<HeroWeaponsType>(rows, [&](auto weapon) {
    return save.HaseddHeroWeapon(weapon) && save.GetWeaponQualityLevel(weapon) >= qualityLevel;
  });
}

std::optional<HeroSkillType> ChooseBossSkill(int qualityLevel) {
  const GameDataComponent& save = *MyGameEntry::MyGameData;
  // One pass, unlike the weapons: a skill owned below the quality wins over a lacking one later in
  // the table.
  return FirstDroppable<HeroSkillType>(MyGameEntry::MyDataTable->HeroSkillProperty, [&](auto skill) {
    return save.HasHeroSkill(skill) && save.GetSkillQualityLevel(skill) >= qualityLevel;
  });
}

}  // namespace qv
