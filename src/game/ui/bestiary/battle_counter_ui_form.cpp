/*
 * Runs a book of counters with five tabs. Rows are cloned once at init; afterwards they are filled
 * again and shown or hidden, not rebuilt. Opening the form or choosing a tab refreshes all the
 * pages from the battle, map and save components, while the game time is rewritten on each update.
 * The enemy refresh also sums two totals for the general page, so that page is written from there.
 */
#include "game/ui/bestiary/battle_counter_ui_form.h"

#include "game/combat/battle_component.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/save_data_support.h"
#include "game/services/timer_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/bestiary/battle_counter_items.h"
#include "game/world/map/map_component.h"

namespace qv {
namespace {

// Scale and active state are set outright, so that a copy does not depend on how its template or
// its new parent left them.
template <class Row>
Row& CopyOf(const SceneObject& row, SceneObject& parent) {
  SceneObject& copy = row.Clone(&parent);
  copy.SetLocalScale(Vec2(1));
  copy.SetActive(true);
  return copy.Get<Row>();
}

void Write(const Child<Text>& text, int value) { text->Value = std::to_string(value); }

}  // namespace

const std::array<int, 46> BattleCounterUIForm::EnemyTypeIDSet = [] {
  // Places 0 and 1 hold the pits, the loop fills 2 to 40 with 20000 to 20038, and the last five go
  // to 41 to 45: 2 + 39 + 5 = 46. A new kind needs the size and these offsets changed together.
  std::array<int, 46> ids{11, 12};
  for (int i = 0; i <= 38; ++i) ids[2 + i] = 20000 + i;
  const int last[] = {30001, 30002, 40001, 40002, 40003};
  std::ranges::copy(last, ids.begin() + 41);
  return ids;
}();

void BattleCounterUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  for (int index = 0; index < std::ssize(m_tabs); ++index) {
    // The index is captured by value, since the handler outlives the loop.
    m_tabs[index].Choice.OnClick([this, index] { OnTab(index); }, UISoundID::Select);
  }
  BuildRows();
}

void BattleCounterUIForm::BuildRows() {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  // Rows are made in the table's order; a listed id that the table lacks gets no row.
  for (const DREntity* kind : tables.AllEnemy) {
    if (std::ranges::find(EnemyTypeIDSet, kind->Id()) == EnemyTypeIDSet.end()) continue;
    m_allKillItems[kind->Id()] = &CopyOf<BattleCounterItem>(*m_item, *m_tfParentKill);
  }
  for (const auto& [id, scene] : tables.Scenes) {
    // Scenes of other types get no row, and so do not count in the total of RefreshMaps either.
    if (scene->Map == MapType::Battle) m_allMapItems[id] = &CopyOf<MapCounterItem>(*m_mapItem, *m_tfParentMap);
  }
  for (const HeroWeaponsType weapon : EnumValues<HeroWeaponsType>()) {
    m_allWeaponItems[weapon] = &CopyOf<WeaponItem>(*m_weaponItem, *m_tfParentWeapon);
  }
  for (const HeroSkillType skill : EnumValues<HeroSkillType>()) {
    m_allSkillItems[skill] = &CopyOf<SkillItem>(*m_skillItem, *m_tfParentSkill);
  }
  m_cachedIndex = 0;
}

void BattleCounterUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  MarkTab();
  RefreshAll();
  CoverPlay();
  PlayButtonSound(UISoundID::Open);
}

void BattleCounterUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The other figures keep their values until the form is opened again or a tab is chosen.
  RefreshGameTime();
}

void BattleCounterUIForm::OnTab(int index) {
  // All panels are hidden first, so it does not matter which one was open.
  for (const Tab& tab : m_tabs) tab.Panel.Hide();
  m_tabs[index].Panel.Show();
  m_cachedIndex = index;
  MarkTab();
  RefreshAll();
}

// Only the tabs' marks: the page shown is the one that was left open.
void BattleCounterUIForm::MarkTab() {
  for (int index = 0; index < std::ssize(m_tabs); ++index) {
    FindNamed(m_tabs[index].Choice.Object(), "Mark").SetActive(index == m_cachedIndex);
  }
}

void BattleCounterUIForm::RefreshAll() {
  RefreshEnemies();
  RefreshMaps();
  RefreshGear();
}

void BattleCounterUIForm::RefreshEnemies() {
  const BattleComponent& battle = *MyGameEntry::MyBattle;
  int totalDeadCount = 0, totalKillHeroCount = 0;
  for (const auto& [id, row] : m_allKillItems) {
    const int dead = battle.GetDeadCount(id);
    const int killedHero = battle.GetKillHeroCount(id);
    // A hidden row is still filled, and comes back at the first refresh after one of its counts
    // rises above 0.
    row->Object().SetActive(dead > 0 || killedHero > 0);
    row->SetData(id, dead, killedHero);
    // The totals cover the rows alone: a kind outside EnemyTypeIDSet does not enter them.
    savedata::Increase(totalDeadCount, dead);
    savedata::Increase(totalKillHeroCount, killedHero);
  }
  RefreshGeneral(totalDeadCount, totalKillHeroCount);
}

void BattleCounterUIForm::RefreshGeneral(int totalDeadCount, int totalKillHeroCount) {
  const GameDataComponent& saved = Saved();
  Write(m_txtTotalDeadCount, totalDeadCount);
  Write(m_txtTotalKillHeroCount, totalKillHeroCount);
  Write(m_txtStartGameCount, saved.StartGameCount());
  Write(m_txtGameFinisedCount, saved.GameFinishedCount());
  RefreshGameTime();
  Write(m_txtMaxHasGoldCount, saved.MaxHasGold());
  Write(m_txtTotalGetGoldCount, saved.TotalGetGold());
  Write(m_txtTotalConsumeGoldCount, saved.TotalConsumeGold());
  Write(m_txtMaxHasDiamondCount, saved.MaxHasDiamond());
  Write(m_txtTotalGetDiamondCount, saved.TotalGetDiamond());
  Write(m_txtTotalConsumeDiamondCount, saved.TotalConsumeDiamond());
  using enum BattleSoulBallType;
  Write(m_txtMaxHasViolentSoulBallCount, saved.MaxHasSoulBallCount(Violent));
  Write(m_txtMaxHasGuardSoulBallCount, saved.MaxHasSoulBallCount(Guard));
  Write(m_txtMaxHasFistFightSoulBallCount, saved.MaxHasSoulBallCount(FistFight));
  Write(m_txtTotalGetViolentSoulBallCount, saved.TotalGetSoulBallCount(Violent));
  Write(m_txtTotalGetGuardSoulBallCount, saved.TotalGetSoulBallCount(Guard));
  Write(m_txtTotalGetFistFightSoulBallCount, saved.TotalGetSoulBallCount(FistFight));
}

void BattleCounterUIForm::RefreshGameTime() {
  m_txtGameTotalTimeCount->Value = TimerComponent::GetTimeFormat(Saved().TotalGameTime());
}

void BattleCounterUIForm::RefreshMaps() {
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  int totalMapCount = 0;
  for (const auto& [sceneID, row] : m_allMapItems) {
    // The ids were taken from this same table in BuildRows.
    const DRScene& scene = *tables.GetScene(sceneID);
    const int count = MyGameEntry::MyMap->GetMapCounter(sceneID);
    // The asset name selects the picture, by the name of the row's map child.
    row->SetData(Localize(scene.LanguageKey), std::to_string(count), scene.AssetName);
    row->Object().SetActive(count > 0);
    savedata::Increase(totalMapCount, count);
  }
  Write(m_txtTotalMapCount, totalMapCount);
}

void BattleCounterUIForm::RefreshGear() {
  // Read once before the loop, so that the shares of all weapons are taken from the same total.
  const int totalKills = Saved().GetWeaponKillEnemyTotalCount();
  Write(m_txtTotalKillEnemyCount, totalKills);
  for (const auto& [weapon, row] : m_allWeaponItems) {
    row->SetData(weapon, totalKills);
    // Ownership decides here, not the kills: an owned weapon with 0 kills is listed.
    row->Object().SetActive(Saved().HaseddHeroWeapon(weapon));
  }
  for (const auto& [skill, row] : m_allSkillItems) {
    row->SetData(skill);
    row->Object().SetActive(Saved().HasHeroSkill(skill));
  }
}

}  // namespace qv
