// The statistics book that Flamen keeps: the general figures of the save, and on four more tabs the enemies met, the
// battle maps entered, the weapons' kills and the skills owned. It only reads.
#pragma once

#include <array>
#include <map>

#include "game/tables/game_enums.h"
#include "game/ui/base/framix_form.h"

namespace qv {

// Declared, not included: the form keeps the rows by Ref, and its source file includes their
// header.
class BattleCounterItem;
class MapCounterItem;
class WeaponItem;
class SkillItem;

// BuildRows has to fill the maps before a refresh; with empty maps the pages have no rows and the
// enemy and map totals come out as 0.
class BattleCounterUIForm : public FramixForm {
 public:
  // The kinds that get a row: the two pits, every enemy and the bosses.
  static const std::array<int, 46> EnemyTypeIDSet;

 private:
  // A tab's button and the page it opens, paired so that one index into m_tabs serves both.
  struct Tab {
    Child<Button> Choice;
    Child<> Panel;
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void BuildRows();
  void OnTab(int index);
  void MarkTab();
  void RefreshAll();
  void RefreshEnemies();
  void RefreshGeneral(int totalDeadCount, int totalKillHeroCount);
  void RefreshMaps();
  void RefreshGear();
  void RefreshGameTime();

  // Filled by BuildRows and kept from then on: a refresh hides rows rather than removing them.
  std::map<int, Ref<BattleCounterItem>> m_allKillItems;
  std::map<int, Ref<MapCounterItem>> m_allMapItems;
  std::map<HeroWeaponsType, Ref<WeaponItem>> m_allWeaponItems;
  std::map<HeroSkillType, Ref<SkillItem>> m_allSkillItems;
  // Index into m_tabs, 0 to 4. Closing does not reset it, so the mark returns to the tab that was
  // left open.
  int m_cachedIndex = 0;

  Child<Button> m_btnClose{this, "Close"};
  // The first entry is the one marked at the first opening. OnOpen shows no panel, so the layout
  // itself must start with that page visible.
  std::array<Tab, 5> m_tabs{{{{this, "NormalTab"}, {this, "NormalPanel"}},
                             {{this, "KillTab"}, {this, "KillPanel"}},
                             {{this, "MapTab"}, {this, "MapPanel"}},
                             {{this, "WeaponTab"}, {this, "WeaponPanel"}},
                             {{this, "SkillTab"}, {this, "SkillPanel"}}}};
  // Parents of the cloned rows, inside the panels of tabs 1 to 4.
  Child<> m_tfParentKill{this, "KillPanel/Content"};
  Child<> m_tfParentMap{this, "MapPanel/Content"};
  Child<> m_tfParentWeapon{this, "WeaponPanel/Content"};
  Child<> m_tfParentSkill{this, "SkillPanel/Content"};
  // Templates for CopyOf; they are not in the maps, so no refresh fills them.
  Child<> m_item{this, "Rows/EnemyRow"};
  Child<> m_mapItem{this, "Rows/MapRow"};
  Child<> m_weaponItem{this, "Rows/WeaponRow"};
  Child<> m_skillItem{this, "Rows/SkillRow"};

  // This total and the next are summed by RefreshEnemies, not read from the save.
  Child<Text> m_txtTotalDeadCount{this, "TotalDeadCount/Value"};
  Child<Text> m_txtTotalKillHeroCount{this, "TotalKillHeroCount/Value"};
  Child<Text> m_txtStartGameCount{this, "StartGameCount/Value"};
  Child<Text> m_txtGameFinisedCount{this, "GameFinishedCount/Value"};
  // Rewritten on each update, unlike its neighbours.
  Child<Text> m_txtGameTotalTimeCount{this, "GameTotalTime/Value"};
  Child<Text> m_txtMaxHasGoldCount{this, "MaxHasGold/Value"};
  Child<Text> m_txtTotalGetGoldCount{this, "TotalGetGold/Value"};
  Child<Text> m_txtTotalConsumeGoldCount{this, "TotalConsumeGold/Value"};
  Child<Text> m_txtMaxHasDiamondCount{this, "MaxHasDiamond/Value"};
  Child<Text> m_txtTotalGetDiamondCount{this, "TotalGetDiamond/Value"};
  Child<Text> m_txtTotalConsumeDiamondCount{this, "TotalConsumeDiamond/Value"};
  Child<Text> m_txtMaxHasViolentSoulBallCount{this, "MaxHasViolent/Value"};
  Child<Text> m_txtMaxHasGuardSoulBallCount{this, "MaxHasGuard/Value"};
  Child<Text> m_txtMaxHasFistFightSoulBallCount{this, "MaxHasFistFight/Value"};
  Child<Text> m_txtTotalGetViolentSoulBallCount{this, "TotalGetViolent/Value"};
  Child<Text> m_txtTotalGetGuardSoulBallCount{this, "TotalGetGuard/Value"};
  Child<Text> m_txtTotalGetFistFightSoulBallCount{this, "TotalGetFistFight/Value"};
  Child<Text> m_txtTotalMapCount{this, "TotalMapCount/Value"};
  // The total that the weapon rows take their shares from.
  Child<Text> m_txtTotalKillEnemyCount{this, "TotalKillEnemyCount/Value"};
};

}  // namespace qv
