/*
 * Tunes the hits of the hero's current combo. OnOpen takes his attack row and weapon,
 * UpdateAttackData deals the hits out to the rows under "Rows", Apply writes the shown rows back
 * into the cached series, and SaveAttackData turns that series into one cell of the weapon's
 * table. The rows point into the step vectors of the series, so these have to stay in place while
 * the rows are in use.
 */
#include "game/devtools/editors/hero_weapon_attack_config_ui_form.h"

#include "framework/base/base_component.h"
#include "game/devtools/editor_fields.h"
#include "game/devtools/tables/state_hits_source.h"
#include "game/devtools/tables/table_source.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr std::string_view kComboColumn = "SeriesAttackProperty";
constexpr std::string_view kTitles[] = {kComboColumn};

// GongFu does not follow the naming pattern of the other weapons, so its table is named outright.
std::string TableOf(HeroWeaponsType weapon) {
  return weapon == HeroWeaponsType::GongFu ? "HeroBaseAttack" : fmt::format("Hero{}Attack", weapon);
}

// damage_spasticity_break_vertigo_repel_x,y_critical_level; "|" between the hits of a step, "/" between steps.
std::string ComboCell(const AttackSeries& series) {
  std::string cell;
  for (const auto& step : series) {
    if (!cell.empty()) cell += '/';
    for (std::size_t i = 0; i < step.size(); ++i) cell += (i ? "|" : "") + AttackTuple(step[i], ',');
  }
  return cell;
}

}  // namespace

void HeroWeaponAttackItem::SetData(int attackCount, int childAttackCount, int attackIndex, int dataIndex,
                                   int titleIndex, std::vector<BattleAttackPropertyData>& bapd,
                                   std::span<const std::string_view> titles) {
  m_data = &bapd;
  m_dataIndex = dataIndex;
  m_titleIndex = titleIndex;
  std::string name(titles[titleIndex]);
  // Indices count from 0 and are added only where there is more than one to tell apart: with three
  // steps, the second hit of the last reads SeriesAttackProperty_2_1, and a lone hit of the first
  // SeriesAttackProperty_0.
  if (attackCount > 1) name += fmt::format("_{}", attackIndex);
  if (childAttackCount > 1) name += fmt::format("_{}", dataIndex);
  m_txtName->Value = name;
  ShowValues(bapd[dataIndex]);
}

void HeroWeaponAttackItem::ApplyData() {
  // The index dates from SetData, so it is checked against the present size of the step.
  if (m_data && m_dataIndex < std::ssize(*m_data)) ApplyValues((*m_data)[m_dataIndex]);
}

void HeroWeaponAttackConfigUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  m_btnApply.OnClick([this] {
    for (HeroWeaponAttackItem* item : m_attackItems) {
      // A hidden row can still be bound to a hit of an earlier fill, which must not be
      // overwritten.
      if (item->Object().IsActiveSelf()) item->ApplyData();
    }
  });
  m_btnSave.OnClick(&HeroWeaponAttackConfigUIForm::SaveAttackData);
  for (SceneObject* row : m_goAttackItems->Children()) m_attackItems.push_back(&row->Get<HeroWeaponAttackItem>());
}

void HeroWeaponAttackConfigUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  CoverPlay();
  MyGameEntry::Base->StopPlay(this);
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // Without a hero this is null, which brings up the empty notice and makes SaveAttackData return
  // at once.
  m_drHeroAttack = hero ? hero->DRCurrentWeaponAttack : nullptr;
  m_weapon = hero ? hero->CurrentWeapon() : HeroWeaponsType::GongFu;
  UpdateAttackData();
}

void HeroWeaponAttackConfigUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (!isShutdown) MyGameEntry::Base->LetPlayGo(this);
}

void HeroWeaponAttackConfigUIForm::UpdateAttackData() {
  for (HeroWeaponAttackItem* item : m_attackItems) item->Object().SetActive(false);
  m_goEmpty.Show(!m_drHeroAttack);
  if (!m_drHeroAttack) return;
  AttackSeries& series = DataTableCacheComponent::Editable(m_drHeroAttack).SeriesAttackProperty;
  std::size_t row = 0;
  for (std::size_t step = 0; step < series.size(); ++step) {
    // The row number runs on across steps: steps of 1, 2 and 1 hits take row 0, rows 1 and 2, and
    // row 3. Hits past the last row are not shown but stay in the series and are saved.
    for (std::size_t hit = 0; hit < series[step].size() && row < m_attackItems.size(); ++hit, ++row) {
      m_attackItems[row]->Object().SetActive(true);
      m_attackItems[row]->SetData(static_cast<int>(series.size()), static_cast<int>(series[step].size()),
                                  static_cast<int>(step), static_cast<int>(hit), 0, series[step], kTitles);
    }
  }
}

// The row is found by its id cell; without it nothing is written.
void HeroWeaponAttackConfigUIForm::SaveAttackData() {
  if (!m_drHeroAttack) return;
  try {
    TableSource source = TableSource::Read(TableOf(m_weapon));
    std::vector<std::string> cells = source.Row(m_drHeroAttack->Id());
    // Looked up by title, so the column may stand anywhere in the table.
    const auto column = source.Column(kComboColumn);
    if (!column || cells.size() <= *column) {
      return Log::Error("{} has no {} in row {}.", source.Path().string(), kComboColumn, m_drHeroAttack->Id());
    }
    cells[*column] = ComboCell(m_drHeroAttack->SeriesAttackProperty);
    source.SetRow(m_drHeroAttack->Id(), cells);
    source.Write();
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace qv
