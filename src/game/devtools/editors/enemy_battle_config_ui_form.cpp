/*
 * Edits the hit values of enemy attack states in the cached tables and saves them. On opening, a
 * request goes out, and each state that announces itself is matched with its table entries and
 * gets rows on the form. Apply passes the shown rows' fields on, and save writes the entries table
 * by table. FsmSet and m_tuned run in parallel: index i in both means the same state.
 */
#include "game/devtools/editors/enemy_battle_config_ui_form.h"

#include "framework/base/base_component.h"
#include "game/devtools/editor_fields.h"
#include "game/devtools/tables/state_hits_source.h"
#include "game/enemies/standard/attack_state.h"
#include "game/events/combat_events.h"
#include "game/services/screen_effect_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr std::string_view kHitsColumn = "BattleAttackData";

// Gives write access to the cached table entry itself, not to a copy; null stays null, for a state
// without such an entry.
BattleFsmAttackData* Editable(const BattleFsmAttackData* hits) {
  return hits ? &DataTableCacheComponent::Editable(hits) : nullptr;
}

}  // namespace

void EnemyBattleConfigItem::OnCreated() {
  m_btnCopy.OnClick([] {});
}

// The row keeps the addresses of both values, so it must be set again if either vector behind them
// is reallocated.
void EnemyBattleConfigItem::SetData(int number, int index, bool multi, bool attackOrProp, FsmEnemyAttackBase& fsm,
                                    BattleAttackValueData& data, BattleAttackValueData& cachedData) {
  Fsm = &fsm;
  Data = &data;
  CachedData = &cachedData;
  m_txtNumber->Value = std::to_string(number);
  std::string name = fsm.RegisteredName;
  // With two hits the rows read <0> and <1>; a single hit goes without an index.
  if (multi) name += fmt::format("     <{}>", index);
  if (!attackOrProp) name += "     [道具]";
  m_txtName->Value = name;
  ShowValues(data);
}

void EnemyBattleConfigUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  m_btnApply.OnClick(&EnemyBattleConfigUIForm::OnApply);
  m_btnSave.OnClick(&EnemyBattleConfigUIForm::OnSave);
  // The rows in the scene are all there are: their number limits how many hits can be shown.
  for (SceneObject* row : m_goConfigItems->Children()) ConfigItems.push_back(&row->Get<EnemyBattleConfigItem>());
}

void EnemyBattleConfigUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen(&EnemyBattleConfigUIForm::OnAnnounced);
  CoverPlay();
  for (EnemyBattleConfigItem* item : ConfigItems) item->Object().SetActive(false);
  FsmSet.clear();
  m_tuned.clear();
  // Listening has to start before this, or the answers would be missed. The empty notice below
  // counts just the rows that are shown by the time Fire returns.
  Fire(RequestGetEnemyAttackDataConfigEventArgs{}, this);
  m_goEmpty.Show(ShownItems().empty());
  ScreenEffectComponent& screen = *MyGameEntry::MyScreenEffect;
  // Remembers whether depth was on, so that closing does not turn on what was off before.
  m_cachedDepth = screen.EnableDepth();
  if (m_cachedDepth) screen.EnableDepth(false);
  MyGameEntry::Base->StopPlay(this);
}

void EnemyBattleConfigUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (isShutdown) return;
  if (m_cachedDepth) MyGameEntry::MyScreenEffect->EnableDepth(true);
  MyGameEntry::Base->LetPlayGo(this);
}

void EnemyBattleConfigUIForm::OnAnnounced(const RequestSetEnemyAttackDataConfigEventArgs& announcement) {
  auto* state = dynamic_cast<FsmEnemyAttackBase*>(announcement.UserData);
  // Drops an announcement that carries no attack state, and a state already listed, which would
  // otherwise get its rows twice.
  if (!state || std::ranges::find(FsmSet, Ref<FsmEnemyAttackBase>(state)) != FsmSet.end()) return;
  const int kind = state->ObjectEntity().Data().TypeId;
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  Tuned tuned;
  if (const DREnemyAttack* row = tables.GetEnemyAttack(kind)) {
    // Entries are matched by the state's registered name. A kind may have a row but no entry for
    // this state; the pointer then stays null, and both the rows and the save pass over it.
    const auto hits = std::ranges::find(row->BattleAttackData, state->RegisteredName, &BattleFsmAttackData::FsmType);
    if (hits != row->BattleAttackData.end()) tuned.BattleAttackData = Editable(&*hits);
    tuned.AttackRow = row->Id();
  }
  if (const DREnemyPropProperty* row = tables.GetEnemyPropProperty(kind)) {
    tuned.BattlePropData = Editable(tables.GetEnemyPropAttackProperty(kind, state->RegisteredName));
    tuned.PropRow = row->Id();
  }
  // Copies of the values as they stand now, with one element for each hit; RebuildRows indexes
  // them with the same k.
  if (tuned.BattleAttackData) tuned.CachedBattleAttackData = tuned.BattleAttackData->AttackValueSet;
  if (tuned.BattlePropData) tuned.CachedBattlePropData = tuned.BattlePropData->AttackValueSet;
  // Both lists must grow together, and before the rows are rebuilt: growing m_tuned may move its
  // elements, and the rows are then set afresh.
  FsmSet.emplace_back(state);
  m_tuned.push_back(std::move(tuned));
  RebuildRows();
}

// Fills the rows from the top, each state's attack hits before its projectile hits. Two attack
// hits and one projectile hit take rows 0, 1 and 2, and the next state starts at 3. Hits beyond
// the last row are not shown, though a save still includes them.
void EnemyBattleConfigUIForm::RebuildRows() {
  for (EnemyBattleConfigItem* item : ConfigItems) item->Object().SetActive(false);
  std::size_t p = 0;
  const auto show = [&](FsmEnemyAttackBase& state, BattleFsmAttackData* hits,
                        std::vector<BattleAttackValueData>& cached, bool attackOrProp) {
    if (!hits) return;
    const int count = static_cast<int>(hits->AttackValueSet.size());
    for (int k = 0; k < count && p < ConfigItems.size(); ++k, ++p) {
      ConfigItems[p]->Object().SetActive(true);
      ConfigItems[p]->SetData(static_cast<int>(p), k, count > 1, attackOrProp, state, hits->AttackValueSet[k],
                              cached[k]);
    }
  };
  for (std::size_t i = 0; i < FsmSet.size(); ++i) {
    // An empty reference is skipped but keeps its place, so the indices of the two lists still
    // agree.
    if (!FsmSet[i]) continue;
    show(*FsmSet[i], m_tuned[i].BattleAttackData, m_tuned[i].CachedBattleAttackData, true);
    show(*FsmSet[i], m_tuned[i].BattlePropData, m_tuned[i].CachedBattlePropData, false);
  }
}

std::vector<EnemyBattleConfigItem*> EnemyBattleConfigUIForm::ShownItems() const {
  std::vector<EnemyBattleConfigItem*> shown;
  for (EnemyBattleConfigItem* item : ConfigItems) {
    if (item->Object().IsActiveSelf()) shown.push_back(item);
  }
  return shown;
}

void EnemyBattleConfigUIForm::OnApply() {
  for (EnemyBattleConfigItem* item : ShownItems()) item->ApplyData();
}

// The values last applied are written. A table that fails stops the save there, and a state counts as saved only once
// its entry has been written.
void EnemyBattleConfigUIForm::OnSave() {
  try {
    SaveAttackData();
    SavePropData();
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
  }
}

void EnemyBattleConfigUIForm::SaveAttackData() {
  Save("EnemyAttack", &Tuned::BattleAttackData, &Tuned::AttackRow, &Tuned::CachedBattleAttackData);
}

void EnemyBattleConfigUIForm::SavePropData() {
  Save("EnemyPropProperty", &Tuned::BattlePropData, &Tuned::PropRow, &Tuned::CachedBattlePropData);
}

// The member pointers choose which half of Tuned is saved, so one routine serves both tables.
void EnemyBattleConfigUIForm::Save(std::string_view table, BattleFsmAttackData* Tuned::*hits, int Tuned::*row,
                                   std::vector<BattleAttackValueData> Tuned::*cached) {
  std::vector<StateHits> states;
  // Skipped states make the indices differ from those of m_tuned, so this list remembers which
  // entry stands behind each element of states.
  std::vector<Tuned*> takingPart;
  for (std::size_t i = 0; i < FsmSet.size(); ++i) {
    Tuned& tuned = m_tuned[i];
    if (!FsmSet[i] || !(tuned.*hits)) continue;
    states.push_back({tuned.*row, FsmSet[i]->RegisteredName, (tuned.*hits)->AttackValueSet});
    takingPart.push_back(&tuned);
  }
  // The attack table is read and written back even with nothing to change; the projectile table only with something.
  if (states.empty() && hits == &Tuned::BattlePropData) return;
  const std::vector<bool> written = WriteStateHits(table, kHitsColumn, states);
  for (std::size_t i = 0; i < written.size(); ++i) {
    // The cached copy moves up to the written values for these states alone; the others keep their
    // earlier copy.
    if (written[i]) takingPart[i]->*cached = (takingPart[i]->*hits)->AttackValueSet;
  }
}

}  // namespace qv
