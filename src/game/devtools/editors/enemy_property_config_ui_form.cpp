/*
 * Edits the base values and scene ratios of one enemy, with play stopped while the form is open.
 * OnOpen picks the target; ShowTarget fills the fields from it and binds each scene row to a ratio
 * set inside the cached table row. OnApply copies the typed values to both, and SaveAttackData
 * writes the applied values to the table without reading the fields. The ten decimal values travel
 * as parallel arrays of fields, enemy members and row members, matched by index alone, so their
 * orders have to agree.
 */
#include "game/devtools/editors/enemy_property_config_ui_form.h"

#include "framework/base/base_component.h"
#include "framework/entity/entity_component.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/devtools/editor_fields.h"
#include "game/devtools/tables/table_source.h"
#include "game/events/combat_events.h"
#include "game/services/screen_effect_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/asset_rows.h"
#include "game/tables/rows/enemy_rows.h"

namespace qv {
namespace {

// The columns of a row of EnemyBaseProperty, counted from 0 after splitting on tabs.
constexpr std::size_t kHpColumn = 11;
// A row needs at least 31 cells for this index to exist, which SaveAttackData checks before it
// changes a cell.
constexpr std::size_t kScenePropertyRatioColumn = 30;

// The base values in the order of their columns, from kHpColumn + 1.
std::array<float*, 10> DecimalValues(ObjectBaseEntity& enemy) {
  // Element i goes to column 12 + i of the file: OriginAttackValue to 12,
  // OriginRepelDamageThresholdDefend() to 21. A value added in the middle would shift the columns
  // of those after it.
  return {&enemy.OriginAttackValue,
          &enemy.OriginDefendValue,
          &enemy.OriginSpasticityTimeThresholdDefend(),
          &enemy.OriginSpasticityDamageThresholdDefend(),
          &enemy.OriginBreakTimeThresholdDefend(),
          &enemy.OriginBreakDamageThresholdDefend(),
          &enemy.OriginVertigoTimeThresholdDefend(),
          &enemy.OriginVertigoDamageThresholdDefend(),
          &enemy.OriginRepelTimeThresholdDefend(),
          &enemy.OriginRepelDamageThresholdDefend()};
}

std::array<float*, 10> DecimalValues(DREnemyBaseProperty& row) {
  // Same order as the enemy's list, since OnApply copies element i of one to element i of the
  // other.
  return {&row.AttackValue,
          &row.DefendValue,
          &row.SpasticityTimeThresholdDefend,
          &row.SpasticityDamageThresholdDefend,
          &row.BreakTimeThresholdDefend,
          &row.BreakDamageThresholdDefend,
          &row.VertigoTimeThresholdDefend,
          &row.VertigoDamageThresholdDefend,
          &row.RepelTimeThresholdDefend,
          &row.RepelDamageThresholdDefend};
}

// scene|r1_..._r18/scene|...
std::string RatioCell(const OrderedMap<int, PropertyRatios>& ratios) {
  std::string cell;
  for (const auto& [scene, values] : ratios) {
    if (!cell.empty()) cell += '/';
    cell += fmt::format("{}|", scene);
    for (int i = 1; i <= PropertyRatios::kCount; ++i) {
      // The ratios are keyed from 1, so the separator is left out before key 1 and not before key
      // 0.
      cell += (i > 1 ? "_" : "") + GeneralDecimal(values[static_cast<BattleAttackPropertyType>(i)]);
    }
  }
  return cell;
}

}  // namespace

void EnemyScenePropertyConfigItem::OnCreated() {
  // The order of the children under "Fields" decides which ratio an input edits: child 0 is type
  // 1, child 1 is type 2.
  for (SceneObject* field : FindNamed(Object(), "Fields").Children()) m_inputs.push_back(&field->Get<InputField>());
}

void EnemyScenePropertyConfigItem::SetData(PropertyRatios& dict, int sceneID) {
  // Keeps the address, not a copy, so ApplyData writes straight into the set given here.
  m_dict = &dict;
  m_sceneID = sceneID;
  UpdateUIData();
}

void EnemyScenePropertyConfigItem::UpdateUIData() {
  for (std::size_t i = 0; i < m_inputs.size() && m_dict; ++i) {
    m_inputs[i]->SetValue(GeneralDecimal((*m_dict)[static_cast<BattleAttackPropertyType>(i + 1)]));
  }
  // A scene that the table does not know leaves the map name as it was.
  if (const DRScene* scene = MyGameEntry::MyDataTable->GetScene(m_sceneID)) {
    m_txtMap->Value = MyGameEntry::Localization->GetString(scene->LanguageKey);
  }
}

bool EnemyScenePropertyConfigItem::ApplyData() {
  for (std::size_t i = 0; i < m_inputs.size() && m_dict; ++i) {
    // Fields before the failing one are already stored: if the third does not read, the first two
    // have taken effect and the later ones are not looked at.
    if (!ReadDecimal(*m_inputs[i], (*m_dict)[static_cast<BattleAttackPropertyType>(i + 1)])) return false;
  }
  return true;
}

void EnemyPropertyConfigUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  m_btnApply.OnClick(&EnemyPropertyConfigUIForm::OnApply);
  m_btnSave.OnClick(&EnemyPropertyConfigUIForm::SaveAttackData);
  for (SceneObject* row : m_goScenes->Children()) {
    m_propertiConfigItemSet.push_back(&row->Get<EnemyScenePropertyConfigItem>());
  }
}

void EnemyPropertyConfigUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // Cleared first, so that the target of an earlier opening is not kept when no enemy is found
  // now.
  m_data = {};
  Fire(RequestGetEnemyAttackDataConfigEventArgs{}, this);
  CoverPlay();
  MyGameEntry::Base->StopPlay(this);
  for (const EntityGroup& group : MyGameEntry::Entity->GetAllEntityGroups()) {
    for (const Ref<EntityLogic>& entity : group.Entities) {
      // The loops run to the end, so the test on Target is what keeps the first match.
      if (auto* enemy = entity ? dynamic_cast<EnemyBaseEntity*>(entity.Get()) : nullptr; enemy && !m_data.Target) {
        m_data.Target = enemy;
      }
    }
  }
  ShowTarget();
  ScreenEffectComponent& screen = *MyGameEntry::MyScreenEffect;
  // Remembered so that OnClose switches depth back on only if it was on before.
  m_cachedDepth = screen.EnableDepth();
  if (m_cachedDepth) screen.EnableDepth(false);
}

void EnemyPropertyConfigUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  // On shutdown neither the screen effect nor the play is put back.
  if (isShutdown) return;
  if (m_cachedDepth) MyGameEntry::MyScreenEffect->EnableDepth(true);
  MyGameEntry::Base->LetPlayGo(this);
}

std::array<InputField*, 10> EnemyPropertyConfigUIForm::DecimalFields() const {
  return {&*m_inputfAttack,
          &*m_inputfDefend,
          &*m_inputfSpasticityTimeThreshold,
          &*m_inputfSpasticityDamageThreshold,
          &*m_inputfBreakTimeThreshold,
          &*m_inputfBreakDamageThreshold,
          &*m_inputfVertigoTimeThreshold,
          &*m_inputfVertigoDamageThreshold,
          &*m_inputfRepelTimeThreshold,
          &*m_inputfRepelDamageThreshold};
}

void EnemyPropertyConfigUIForm::ShowTarget() {
  EnemyBaseEntity* target = m_data.Target.Get();
  if (!target) return void(m_txtTarget->Value = Localize("EditorNoEnemy"));
  const DREntity* kind = MyGameEntry::MyDataTable->GetEntity(target->Data().TypeId);
  m_txtTarget->Value = fmt::format("{} · {}", target->Data().TypeId, kind ? Localize(kind->AssetName) : "");
  dr_ebp = &target->BaseProperty();
  m_inputfHp->SetValue(std::to_string(target->OriginHpValue));
  const std::array<InputField*, 10> fields = DecimalFields();
  const std::array<float*, 10> values = DecimalValues(*target);
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetValue(GeneralDecimal(*values[i]));
  for (EnemyScenePropertyConfigItem* item : m_propertiConfigItemSet) item->Object().SetActive(false);
  // The scene rows bind to the entries of this map, so it has to be the cached row's own and not a
  // copy.
  auto& ratios = DataTableCacheComponent::Editable(dr_ebp).ScenePropertyRatioDict;
  std::size_t i = 0;
  for (auto& [scene, dict] : ratios) {
    // Scenes beyond the rows at hand are not shown, yet they stay in the map and RatioCell still
    // saves them.
    if (i >= m_propertiConfigItemSet.size()) break;
    m_propertiConfigItemSet[i]->Object().SetActive(true);
    m_propertiConfigItemSet[i++]->SetData(dict, scene);
  }
}

// The typed values reach the enemy and its kind's row, so that enemies shown later take them too.
void EnemyPropertyConfigUIForm::OnApply() {
  EnemyBaseEntity* target = m_data.Target.Get();
  if (!target || !dr_ebp) return;
  DREnemyBaseProperty& row = DataTableCacheComponent::Editable(dr_ebp);
  // A number that does not read leaves the table row's value alone, and the fields after it are
  // still tried.
  if (ReadWhole(*m_inputfHp, target->OriginHpValue)) row.HpValue = target->OriginHpValue;
  const std::array<InputField*, 10> fields = DecimalFields();
  const std::array<float*, 10> values = DecimalValues(*target);
  const std::array<float*, 10> rowValues = DecimalValues(row);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (ReadDecimal(*fields[i], *values[i])) *rowValues[i] = *values[i];
  }
  for (EnemyScenePropertyConfigItem* item : m_propertiConfigItemSet) {
    // A hidden row may still point at the set of an earlier target, so only shown rows are
    // applied.
    if (item->Object().IsActiveSelf()) item->ApplyData();
  }
}

// The row is found by its id cell; without it nothing is written.
void EnemyPropertyConfigUIForm::SaveAttackData() {
  EnemyBaseEntity* target = m_data.Target.Get();
  if (!target || !dr_ebp) return;
  try {
    TableSource source = TableSource::Read("EnemyBaseProperty");
    std::vector<std::string> cells = source.Row(dr_ebp->Id());
    if (cells.size() <= kScenePropertyRatioColumn) {
      return Log::Error("{} has no full row {}.", source.Path().string(), dr_ebp->Id());
    }
    cells[kHpColumn] = std::to_string(target->OriginHpValue);
    const std::array<float*, 10> values = DecimalValues(*target);
    for (std::size_t i = 0; i < values.size(); ++i) cells[kHpColumn + 1 + i] = GeneralDecimal(*values[i]);
    // The ratios come from the table row, the other values from the enemy, because ApplyData
    // stores ratios only in the row.
    cells[kScenePropertyRatioColumn] = RatioCell(dr_ebp->ScenePropertyRatioDict);
    // Cells other than 11 to 21 and 30 go back as they were read.
    source.SetRow(dr_ebp->Id(), cells);
    source.Write();
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace qv
