/*
 * Builds the one list that joins each table name to its row class and to the functions that work
 * on it. Kind fills an entry from the row type and the name, so code that knows only a name can
 * create a table or fetch its rows without naming the type. AllTableKinds hands out the whole
 * list, and FindTableKind searches it by name.
 */
#include "game/tables/table_kinds.h"

#include "game/tables/all_rows.h"

namespace qv {
namespace {

template <class Row>
DataTableBase& CreateTable(DataTableComponent& store, const std::string& tableName) {
  return store.CreateDataTable<Row>(tableName);
}

template <class Row>
std::vector<const DataRowBase*> LoadedRows(const DataTableComponent& store) {
  const DataTable<Row>* table = store.GetDataTable<Row>();
  if (!table) return {};
  const std::vector<const Row*> rows = table->GetAllDataRows();
  // The rows are not copied: each pointer becomes a DataRowBase pointer to the same row.
  return {rows.begin(), rows.end()};
}

template <class Row>
TableKind Kind(std::string_view name) {
  // CreateTable<Row> and LoadedRows<Row> become plain function pointers, one pair for each row
  // type.
  return {name, typeid(Row), CreateTable<Row>, LoadedRows<Row>};
}

}  // namespace

std::span<const TableKind> AllTableKinds() {
  // Built on the first call and kept for the whole run, so the spans and the pointers from
  // FindTableKind stay valid. A new table needs an entry here, at its place in the loading order.
  static const TableKind kinds[] = {
      Kind<DREntity>("Entity"),
      Kind<DRMusic>("Music"),
      Kind<DRScene>("Scene"),
      Kind<DRSound>("Sound"),
      Kind<DRUIForm>("UIForm"),
      Kind<DRUISound>("UISound"),
      Kind<DRHeroBaseAttack>("HeroBaseAttack"),
      Kind<DRHeroDestroySwordAttack>("HeroDestroySwordAttack"),
      Kind<DRHeroHammerAttack>("HeroHammerAttack"),
      Kind<DRHeroDoubleSwordAttack>("HeroDoubleSwordAttack"),
      Kind<DRHeroShieldSwordAttack>("HeroShieldSwordAttack"),
      Kind<DRHeroSwordAttack>("HeroSwordAttack"),
      Kind<DRHeroNunchakusAttack>("HeroNunchakusAttack"),
      Kind<DRHeroMittsAttack>("HeroMittsAttack"),
      Kind<DRHeroPistolAttack>("HeroPistolAttack"),
      Kind<DRHeroBowAttack>("HeroBowAttack"),
      Kind<DRHeroBaseProperty>("HeroBaseProperty"),
      Kind<DRHeroSkill>("HeroSkill"),
      Kind<DREnemyBaseProperty>("EnemyBaseProperty"),
      Kind<DREnemyAttack>("EnemyAttack"),
      Kind<DRHeroThreeSticksAttack>("HeroThreeSticksAttack"),
      Kind<DRPartnerBaseAttack>("PartnerBaseAttack"),
      Kind<DRPartnerBaseProperty>("PartnerBaseProperty"),
      Kind<DRServerConfig>("ServerConfig"),
      Kind<DRSoulBallProperty>("SoulBallProperty"),
      Kind<DRBattleConfig>("BattleConfig"),
      Kind<DREnemyPropProperty>("EnemyPropProperty"),
      Kind<DRHeroAmmunitionConfig>("HeroAmmunitionConfig"),
      Kind<DRHeroWeaponsBaseProperty>("HeroWeaponsBaseProperty"),
      Kind<DRGameConfig>("GameConfig"),
      Kind<DRDamageBuffConfig>("DamageBuffConfig"),
      Kind<DRBloodVial>("BloodVial"),
      Kind<DRStreamerBuff>("StreamerBuff"),
      Kind<DRFood>("Food"),
      Kind<DRHeroSkillQualityProperty>("HeroSkillQualityProperty"),
      Kind<DRGameDifficultyLevelConfig>("GameDifficultyLevelConfig"),
      Kind<DRHeroWeaponsQualityProperty>("HeroWeaponsQualityProperty"),
  };
  return kinds;
}

const TableKind* FindTableKind(std::string_view name) {
  const auto kind = std::ranges::find(AllTableKinds(), name, &TableKind::Name);
  // Both calls give a span over the same array, so the iterators can be compared.
  return kind == AllTableKinds().end() ? nullptr : &*kind;
}

}  // namespace qv
