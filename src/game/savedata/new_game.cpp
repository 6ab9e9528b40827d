/*
 * Builds the progress record for a new game and brings a stored one into line with the tables.
 * NewGameData sets the starting values and then calls CompleteGameData, so new and stored records
 * pass through the same steps. Those steps first add missing weapons, skills, stocks and control
 * places, then check the saved scenes and difficulty levels. Running them again with the same
 * tables changes no value.
 */
#include "game/savedata/new_game.h"

#include "engine/core/log.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/save_data_support.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kNoStreamer = -1;

void FillWeaponDefaultData(HeroWeaponDatas& weapons, const DataTableCacheComponent& tables) {
  for (const auto& [weapon, row] : tables.HeroWeaponsProperty) {
    // Creates the record if the save has none, and MakeOwned relies on this: it refuses a weapon
    // without a record.
    HeroWeaponData& record = weapons.AllWeapons[weapon];
    record.Weapon = weapon;
    // Possession is only ever switched on: a weapon earned earlier stays when the row says false,
    // and one that is now a default reaches old saves too.
    record.Hased |= row->DefaultHas;
  }
  if (!tables.GetHeroWeaponBase(weapons.CurrentWeapon)) {
    Log::Warning("The saved weapon {} has no table row, so the fists are taken up.",
                 static_cast<int>(weapons.CurrentWeapon));
    weapons.CurrentWeapon = HeroWeaponsType::GongFu;
  }
}

void FillSkillDefaultData(HeroSKillDatas& skills, const DataTableCacheComponent& tables) {
  for (const auto& [skill, row] : tables.HeroSkillProperty) {
    HeroSKillData& record = skills.AllSkillDatas[skill];
    record.Skill = skill;
    record.Hased |= row->DefaultHas;
  }
  // Tested against the names of the enum and not the table, unlike the weapon.
  if (EnumName(skills.CurrentSkill).empty()) {
    Log::Warning("The saved skill {} is none that there is, so none is chosen.", static_cast<int>(skills.CurrentSkill));
    skills.CurrentSkill = HeroSkillType::Null;
  }
}

void FillStocks(GameData& data, const DataTableCacheComponent& tables) {
  for (const CurrencyType currency : {CurrencyType::Gold, CurrencyType::Diamond}) {
    data.MyCurrency[currency].Currency = currency;
  }
  for (const HeroWeaponsType weapon : GameDataComponent::HeroAmmunitionSet) {
    // Stored ammunition is left alone, even when it is down to 0; only a weapon with no entry gets
    // its starting amount.
    if (data.Ammunitions.Contains(weapon)) continue;
    // Each weapon in HeroAmmunitionSet needs a configuration row, as the result is used unchecked.
    data.Ammunitions[weapon] = {.Weapon = weapon,
                                .CurrentSurplus = tables.GetHeroAmmunitionConfig(weapon)->OriginCapacity};
  }
  for (const BattleSoulBallType kind : EnumValues<BattleSoulBallType>()) {
    if (kind != BattleSoulBallType::Null) data.SoulBallSet[kind].SoulBall = kind;
  }
}

void FillInputPanel(OrderedMap<int, Vec2>& panel) {
  for (int index = 0; index < std::ssize(kNewInputPanelPlaces); ++index) {
    // Keeps the places the player has moved: a panel with 0 to 5 gains only 6 and 7.
    if (!panel.Contains(index)) panel[index] = kNewInputPanelPlaces[index];
  }
}

void KeepProgressWithinTables(GameData& data, const DataTableCacheComponent& tables) {
  if (!tables.IsMap(data.CurrentSceneID)) {
    Log::Warning("The saved scene {} is no map, so the hero is in the village.", data.CurrentSceneID);
    data.CurrentSceneID = tables.GetVillageScene()->Id();
  }
  if (!tables.IsMap(data.MainPortalTargetSceneID)) {
    Log::Warning("The saved portal's scene {} is no map, so it leads to the first level.",
                 data.MainPortalTargetSceneID);
    data.MainPortalTargetSceneID = tables.GetFirstBattleSceneID();
  }
  // Each level is held on its own: with a maximum of 10, a saved 14 becomes 10 and a saved -3
  // becomes 0.
  for (int* level : {&data.CurrentDifficultyLevel, &data.CurrentMaxDifficultyLevel}) {
    savedata::HoldStored("difficulty", *level, 0, tables.GetMaxGameDifficultyLevel());
  }
}

}  // namespace

GameData NewGameData(const DataTableCacheComponent& tables) {
  GameData data;
  data.CachedVillageHP = 0;
  // Both scenes are set before CompleteGameData, which checks them against the maps.
  data.CurrentSceneID = tables.GetVillageScene()->Id();
  data.MainPortalTargetSceneID = tables.GetFirstBattleSceneID();
  data.CurrentBloodVialSurplus = tables.BloodVial->OriginBloodVialSurplus;
  data.CurrentStreamerID = kNoStreamer;
  data.StartGameCount = 1;
  CompleteGameData(data, tables);
  return data;
}

void CompleteGameData(GameData& data, const DataTableCacheComponent& tables) {
  FillWeaponDefaultData(data.MyWeapons, tables);
  FillSkillDefaultData(data.MySkills, tables);
  FillStocks(data, tables);
  FillInputPanel(data.InputPanel);
  KeepProgressWithinTables(data, tables);
}

}  // namespace qv
