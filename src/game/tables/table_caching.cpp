// Filling the table cache from the loaded tables, and checking what the rest of the game takes for granted.
#include "game/events/startup_events.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/table_kinds.h"

namespace qv {
namespace {

// Carries the name of the failing table up to CacheDataTableRows. Table is only a view; it points
// at a name in the static list of table kinds, so it outlives the throw.
struct BrokenTable : DataError {
  BrokenTable(std::string_view table, const std::string& reason) : DataError(reason), Table(table) {}
  std::string_view Table;
};

template <class Row>
[[noreturn]] void Refuse(const std::string& reason) {
  // Row must be one of the classes in AllTableKinds, since the name is taken straight from the
  // search result.
  throw BrokenTable(std::ranges::find(AllTableKinds(), typeid(Row), &TableKind::RowClass)->Name, reason);
}

template <class Row>
std::vector<const Row*> RowsOf() {
  const DataTable<Row>* table = MyGameEntry::DataTable->GetDataTable<Row>();
  // Only a missing table is refused here; one that loaded without rows gives an empty list.
  if (!table) Refuse<Row>("it was not loaded");
  return table->GetAllDataRows();
}

template <class Row>
void TakeFirst(const Row*& first) {
  const std::vector<const Row*> rows = RowsOf<Row>();
  if (rows.empty()) Refuse<Row>("it has no row");
  first = rows.front();
}

template <class Key, class Row>
void TakeBy(OrderedMap<Key, const Row*>& map, auto keyOf) {
  // Without this, a second caching run would meet its own old rows and report them as duplicates.
  map.clear();
  for (const Row* row : RowsOf<Row>()) {
    // std::invoke takes a method such as Id as well as a field such as EntityID.
    const Key key = std::invoke(keyOf, row);
    // The test comes before the store, since map[key] would silently replace the first row.
    if (map.Contains(key)) Refuse<Row>(fmt::format("it has two rows for {}", key));
    map[key] = row;
  }
}

template <class Key, class Row>
void RequireRows(const OrderedMap<Key, const Row*>& map, const std::vector<Key>& keys) {
  for (const Key key : keys) {
    if (!map.Contains(key)) Refuse<Row>(fmt::format("it has no row for {}", key));
  }
}

// For the tables whose rows are found by their position.
template <class Row>
void RequireIdsCountingFrom(int id) {
  // Starting from 1, the ids 1, 2, 4 fail at the third row, which must have 3. An empty table
  // passes.
  for (const Row* row : RowsOf<Row>()) {
    if (row->Id() != id) Refuse<Row>(fmt::format("the row with id {} must have id {}", row->Id(), id));
    ++id;
  }
}

// An enemy files its attacks by state class.
template <class Entry>
void RequireDistinctStates(const DREnemyAttack& row, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    // Each entry counts itself, so 1 means unique. Entries without a state are skipped and may
    // repeat.
    if (entry.FsmType.empty() || std::ranges::count(entries, entry.FsmType, &Entry::FsmType) == 1) continue;
    Refuse<DREnemyAttack>(fmt::format("row {} lists {} twice", row.Id(), entry.FsmType));
  }
}

}  // namespace

void DataTableCacheComponent::OnStarted() {
  Subscribe<RequestStartCacheDataTableRowEventArgs>(this,
                                                    &DataTableCacheComponent::OnRequestStartCacheDataTableRowEvent);
}

std::vector<std::string_view> DataTableCacheComponent::AllDataTableNames() {
  const auto names = std::views::transform(AllTableKinds(), &TableKind::Name);
  return {names.begin(), names.end()};
}

void DataTableCacheComponent::CacheDataTableRows() {
  // Cleared first, so that after a failure it stays empty and holds no rows of an earlier run.
  AllDataTableRowCache.clear();
  try {
    CacheFirstRows();
    CacheKeyedRows();
    // Must come last, because it looks into the maps that the calls above fill.
    CheckRequiredRows();
  } catch (const BrokenTable& error) {
    Log::Error("Can not use data table '{}': {}.", error.Table, error.what());
    return Fire(CacheDataRowFailureEventArgs{.DataTableName = std::string(error.Table)}, this);
  }
  // Tables that no step above asks for, such as Music, are not refused when absent; they get an
  // empty list here.
  for (const TableKind& kind : AllTableKinds()) AllDataTableRowCache[kind.Name] = kind.Rows(*MyGameEntry::DataTable);
  Fire(CachedDataRowFinishedEventArgs{}, this);
}

void DataTableCacheComponent::CacheFirstRows() {
  // The fold runs from left to right, and the type of each pointer picks its table.
  const auto take = [](auto&... firstRows) { (TakeFirst(firstRows), ...); };
  take(GameConfig, BattleConfig, ServerConfig, DamageBuff, BloodVial, HeroBaseProperty, HeroSkill);
  take(HeroBaseAttack, HeroDestroySwordAttack, HeroHammerAttack, HeroDoubleSwordAttack, HeroShieldSwordAttack,
       HeroSwordAttack, HeroNunchakusAttack, HeroThreeSticksAttack, HeroMittsAttack, HeroPistolAttack, HeroBowAttack);
  // HeroSkill is dereferenced here, so it has to be taken first.
  HeroSkillCDTime = {{HeroSkillType::Pull, HeroSkill->PullCDTime},
                     {HeroSkillType::Dash, HeroSkill->DashCDTime},
                     {HeroSkillType::ThrowFire, HeroSkill->ThrowFireCDTime},
                     {HeroSkillType::HitGround, HeroSkill->HitGroundCDTime}};
}

void DataTableCacheComponent::CacheKeyedRows() {
  TakeBy(AllEntitys, &DREntity::Id);
  TakeBy(EnemyBaseProperty, &DREnemyBaseProperty::EntityID);
  TakeBy(EnemyAttack, &DREnemyAttack::EntityID);
  TakeBy(EnemyPropPropertys, &DREnemyPropProperty::EntityID);
  TakeBy(PartnerAttack, &DRPartnerBaseAttack::Partner);
  TakeBy(PartnerProperty, &DRPartnerBaseProperty::Partner);
  TakeBy(HeroWeaponsProperty, &DRHeroWeaponsBaseProperty::Weapon);
  TakeBy(WeaponQuality, &DRHeroWeaponsQualityProperty::Weapon);
  TakeBy(HeroAmmunitionConfig, &DRHeroAmmunitionConfig::Weapon);
  TakeBy(HeroSkillProperty, &DRHeroSkillQualityProperty::Skill);
  TakeBy(SoulBallPropertys, &DRSoulBallProperty::Prop);
  TakeBy(Foods, &DRFood::Id);
  TakeBy(Scenes, &DRScene::Id);
  TakeBy(EnemyDifficultyLevelConfigSet, &DRGameDifficultyLevelConfig::DifficultyLevel);

  StreamerBuffs = RowsOf<DRStreamerBuff>();
  AllEnemy = RowsOf<DREntity>();
  // AllEnemy starts as every entity row and keeps those of the enemy camp, in their old order.
  std::erase_if(AllEnemy, [](const DREntity* entity) { return entity->Camp != CampType::Enemy; });
}

void DataTableCacheComponent::CheckRequiredRows() const {
  RequireRows(HeroWeaponsProperty, EnumValues<HeroWeaponsType>());
  RequireRows(WeaponQuality, EnumValues<HeroWeaponsType>());
  RequireRows(HeroAmmunitionConfig, {HeroWeaponsType::Mitts, HeroWeaponsType::Pistol, HeroWeaponsType::Bow});
  RequireRows(PartnerAttack, {PartnerType::SnowMan});
  RequireRows(PartnerProperty, {PartnerType::SnowMan});
  // The streamer with id n thus sits at index n - 1 of StreamerBuffs, while a food's id equals its
  // position.
  RequireIdsCountingFrom<DRStreamerBuff>(1);
  RequireIdsCountingFrom<DRFood>(0);
  // The highest level is included: a maximum of 3 needs rows for 0, 1, 2 and 3.
  for (int level = 0; level <= GetMaxGameDifficultyLevel(); ++level) {
    RequireRows(EnemyDifficultyLevelConfigSet, {level});
  }
  for (const MapType map : {MapType::Village, MapType::Battle}) {
    if (!FirstSceneOf(map)) Refuse<DRScene>(fmt::format("it has no {} scene", map));
  }
  // With the check in the next loop this covers both directions, so the two tables hold the same
  // entity ids.
  for (const auto& [entityID, row] : EnemyBaseProperty) RequireRows(EnemyAttack, {entityID});
  for (const auto& [entityID, row] : EnemyAttack) {
    RequireRows(EnemyBaseProperty, {entityID});
    // The two lists are checked apart, so one state may stand in both.
    RequireDistinctStates(*row, row->BattlePropertyData);
    RequireDistinctStates(*row, row->BattleAttackData);
  }
}

}  // namespace qv
