// The rows of the statistics book: an enemy kind, a battle map, a weapon and a skill.
#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/tables/game_enums.h"
#include "game/ui/base/child.h"

namespace qv {

class BattleCounterItem : public Component {
 public:
  void SetData(int entityTypeID, int deadCount, int killHeroCount);

 private:
  void OnCreated() override;

  // By entity type id: kinds with a picture of their own, such as a pit. The others show their portrait.
  std::map<int, Ref<Image>> m_dict;
  Child<> m_entityIcon{this, "Icons"};
  Child<Image> m_imgPortrait{this, "Icons/Portrait"};
  Child<Text> m_txtName{this, "Name"};
  Child<Text> m_txtDeadCount{this, "Kills/Label"};
  Child<Text> m_txtKillHeroCount{this, "Deaths/Label"};
};

class MapCounterItem : public Component {
 public:
  void SetData(std::string mapName, std::string mapCount, std::string_view assetsName);

 private:
  Child<> m_goMaps{this, "Maps"};  // named after the scenes
  Child<Text> m_txtMap{this, "Name"};
  Child<Text> m_txtMapCount{this, "Trips/Label"};
};

class WeaponItem : public Component {
 public:
  void SetData(HeroWeaponsType weapon, int killEnemyTotalCount);

 private:
  Child<> m_goWeaponIcons{this, "Icons"};
  Child<Text> m_txtWeaponName{this, "Name"};
  Child<Text> m_txtWeaponDescription{this, "Description"};
  Child<Text> m_txtKillEnemyCount{this, "Kills/Label"};
  Child<Text> m_txtKillEnemyPercent{this, "Share"};
};

class SkillItem : public Component {
 public:
  void SetData(HeroSkillType skill);

 private:
  Child<> m_goSkills{this, "Icons"};
  Child<Text> m_txtSkillName{this, "Name"};
  Child<Text> m_txtSkillDescription{this, "Description"};
};

}  // namespace qv
