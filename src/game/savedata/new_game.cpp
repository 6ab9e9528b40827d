#include "game/savedata/new_game.h"

#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kNoStreamer = -1;

void FillWeaponDefaultData(HeroWeaponDatas& weapons, const DataTableCacheComponent& tables) {
  for (const auto& [weapon, row] : tables.HeroWeaponsProperty) {
    HeroWeaponData& record = weapons.AllWeapons[weapon];
    record.Weapon = weapon;
    record.Hased |= row->DefaultHas;
  }
  if (!tables.GetHeroWeaponBase(weapons.CurrentWeapon)) weapons.CurrentWeapon = HeroWeaponsType::GongFu;
}

void FillSkillDefaultData(HeroSKillDatas& skills, const DataTableCacheComponent& tables) {
  for (const auto& [skill, row] : tables.HeroSkillProperty) {
    HeroSKillData& record = skills.AllSkillDatas[skill];
    record.Skill = skill;
    record.Hased |= row->DefaultHas;
  }
  if (EnumName(skills.CurrentSkill).empty()) skills.CurrentSkill = HeroSkillType::Null;
}

void FillStocks(GameData& data, const DataTableCacheComponent& tables) {
  for (const CurrencyType currency : {CurrencyType::Gold, CurrencyType::Diamond}) {
    data.MyCurrency[currency].Currency = currency;
  }
  for (const HeroWeaponsType weapon : GameDataComponent::HeroAmmunitionSet) {
    if (data.Ammunitions.Contains(weapon)) continue;
    data.Ammunitions[weapon] = {.Weapon = weapon,
                                .CurrentSurplus = tables.GetHeroAmmunitionConfig(weapon)->OriginCapacity};
  }
  for (const BattleSoulBallType kind : EnumValues<BattleSoulBallType>()) {
    if (kind != BattleSoulBallType::Null) data.SoulBallSet[kind].SoulBall = kind;
  }
}

void FillInputPanel(OrderedMap<int, Vec2>& panel) {
  for (int index = 0; index < std::ssize(kNewInputPanelPlaces); ++index) {
    if (!panel.Contains(index)) panel[index] = kNewInputPanelPlaces[index];
  }
}

void KeepProgressWithinTables(GameData& data, const DataTableCacheComponent& tables) {
  if (!tables.IsMap(data.CurrentSceneID)) data.CurrentSceneID = tables.GetVillageScene()->Id();
  if (!tables.IsMap(data.MainPortalTargetSceneID)) data.MainPortalTargetSceneID = tables.GetFirstBattleSceneID();
  for (int* level : {&data.CurrentDifficultyLevel, &data.CurrentMaxDifficultyLevel}) {
    *level = Clamp(*level, 0, tables.GetMaxGameDifficultyLevel());
  }
}

}  // namespace

GameData NewGameData(const DataTableCacheComponent& tables) {
  GameData data;
  data.CachedVillageHP = 0;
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
