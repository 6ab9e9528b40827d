// An enemy's values: those of its table rows, times the ratios of the scene and the difficulty.
#include <algorithm>

#include "game/characters/enemy/enemy_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using Property = BattleAttackPropertyType;

// Asks at every call and keeps nothing, so a value worked out through it follows the difficulty of
// the moment.
float DifficultyRatio(Property property) { return MyGameEntry::MyBattle->GetCurrentDifficultyLevelData(property); }

// Stands in for a missing row: the enemy fights at the usual pace, and falls to the first blow.
const DREnemyBaseProperty& FallbackRow() {
  // Built once, at the first call, and static because FullBaseProperty keeps a pointer to it in
  // m_baseProperty.
  static const DREnemyBaseProperty kRow = [] {
    DREnemyBaseProperty row;
    row.HpValue = 1;
    row.MinNeedWaitAttackCDTime = 0.2f;
    row.MaxNeedWaitAttackCDTime = 0.5f;
    row.NeedWaitPatrollCDTime = 2;
    return row;
  }();
  return kRow;
}

// Raises each damage threshold by its ratio times the row's value.
BuffData DefendBuff(const DREnemyBaseProperty& row, auto ratio) {
  // The ratio here yields an amount to add, not a factor on the whole: a row value of 10 at a
  // ratio of 0.5 gives a buff of 5, and a ratio of 0 gives none.
  return {
      .ID = MyGameEntry::MyBattle->BuffID(),
      .SpasticityDamageThresholdDefendBuff = ratio(Property::SpasticityDefend) * row.SpasticityDamageThresholdDefend,
      .BreakDamageThresholdDefendBuff = ratio(Property::BreakDefend) * row.BreakDamageThresholdDefend,
      .VertigoDamageThresholdDefendBuff = ratio(Property::VertigoDefend) * row.VertigoDamageThresholdDefend,
      .RepelDamageThresholdDefendBuff = ratio(Property::RepelDefend) * row.RepelDamageThresholdDefend};
}

// Takes the hit by value, so the table's own entry keeps its numbers and can be scaled afresh for
// the next blow.
BattleAttackValueData Scaled(BattleAttackValueData hit, auto ratio) {
  hit.DamageValue *= ratio(Property::Damage);
  hit.SpasticityValue *= ratio(Property::SpasticityAttack);
  hit.BreakValue *= ratio(Property::BreakAttack);
  hit.VertigoValue *= ratio(Property::VertigoAttack);
  hit.RepelValue *= ratio(Property::RepelAttack);
  hit.CriticalProbability *= ratio(Property::Critical);
  return hit;
}

}  // namespace

// Picks the row first, since all later steps read it, then copies the unscaled numbers. The Origin
// values stay without ratios, because HpValue, AttackValue and DefendValue multiply them at each
// call.
void EnemyBaseEntity::FullBaseProperty() {
  m_baseProperty = MyGameEntry::MyDataTable->GetEnemyBaseProperty(Data().TypeId);
  if (!m_baseProperty) {
    Log::Error("Enemy {} has no row in EnemyBaseProperty.", Data().TypeId);
    m_baseProperty = &FallbackRow();
  }
  const DREnemyBaseProperty& row = *m_baseProperty;
  OriginHpValue = row.HpValue;
  OriginAttackValue = row.AttackValue;
  OriginDefendValue = row.DefendValue;
  // Pairs of time and damage, in the order spasticity, break, vertigo, repel. Readers by index
  // depend on that order.
  OriginThresholds = {{{row.SpasticityTimeThresholdDefend, row.SpasticityDamageThresholdDefend},
                       {row.BreakTimeThresholdDefend, row.BreakDamageThresholdDefend},
                       {row.VertigoTimeThresholdDefend, row.VertigoDamageThresholdDefend},
                       {row.RepelTimeThresholdDefend, row.RepelDamageThresholdDefend}}};

  const PropertyRatios* ratios = row.ScenePropertyRatioDict.Find(Data().SpawnSceneID);
  if (!ratios) Log::Error("Enemy {} has no ratios for scene {}.", Data().TypeId, Data().SpawnSceneID);
  // A copy of the ratios for the scene the enemy was spawned in. Ratio goes on using them even
  // when the current scene is another one.
  BattleAttackPropertyRatio = ratios ? *ratios : PropertyRatios();
  // Must follow the assignment above, as the lambda reads the member. Scene and difficulty give a
  // buff each instead of one product: a row value of 10 with ratios of 0.5 and 0.2 yields buffs of
  // 5 and 2.
  AddBuffData(DefendBuff(row, [this](Property property) { return BattleAttackPropertyRatio[property]; }));
  // Worked out once, here, so unlike Ratio this buff keeps the difficulty that held when it was
  // made.
  AddBuffData(DefendBuff(row, DifficultyRatio));
}

// Both ratios multiply: 1.5 for the spawn scene and 2 for the difficulty make 3.
float EnemyBaseEntity::Ratio(Property property) const {
  return BattleAttackPropertyRatio[property] * DifficultyRatio(property);
}

// Looks up the current scene in the row, where Ratio uses the copy made for the spawn scene. A
// scene without an entry counts as 1, which leaves the value as it is.
float EnemyBaseEntity::GetSceneProperRatio(Property property) const {
  const int scene = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  const PropertyRatios* ratios = BaseProperty().ScenePropertyRatioDict.Find(scene);
  return ratios ? (*ratios)[property] : 1;
}

// Rounds the scaled value before the buff is added: 105 at a ratio of 1.25 is 131.25, so 131, and
// a buff of 10 makes 141.
int EnemyBaseEntity::HpValue() const { return RoundToInt(OriginHpValue * Ratio(Property::Hp)) + Buffs().HpValueBuff; }

// The buff is added after the scaling, so no ratio touches it: 20 at a ratio of 1.5 with a buff of
// 5 is 35.
float EnemyBaseEntity::AttackValue() const {
  return OriginAttackValue * Ratio(Property::Attack) + Buffs().AttackValueBuff;
}

float EnemyBaseEntity::DefendValue() const {
  return OriginDefendValue * Ratio(Property::Defend) + Buffs().DefendValueBuff;
}

DamageBuffRatios EnemyBaseEntity::BuffDamageRatios() const {
  return {.BuffBleedDamageRatio = Ratio(Property::BuffBleed),
          .BuffIceDamageRatio = Ratio(Property::BuffIce),
          .BuffFireDamageRatio = Ratio(Property::BuffFire),
          .BuffPoisonDamageRatio = Ratio(Property::BuffPoison),
          .BuffElectricDamageRatio = Ratio(Property::BuffElectric)};
}

// The entries stay the table's own, so that the attack editor's changes reach the shown enemies at once.
void EnemyBaseEntity::FullDataRowAttackData() {
  // Cleared before the lookup, so an enemy type without a row ends up with no attacks instead of
  // those of an earlier fill.
  BattlAttackDataSet.clear();
  const DREnemyAttack* row = MyGameEntry::MyDataTable->GetEnemyAttack(Data().TypeId);
  if (!row) return;
  for (const BattleFsmAttackData& hits : row->BattleAttackData) BattlAttackDataSet.emplace(hits.FsmType, &hits);
}

const BattleFsmAttackData* EnemyBaseEntity::GetBattleAttackData(std::string_view state) const {
  const auto hits = BattlAttackDataSet.find(state);
  return hits == BattlAttackDataSet.end() ? nullptr : hits->second;
}

// Ratios first, then the buffs as flat amounts: a critical probability of 0.1 at a ratio of 2 with
// a buff of 0.05 becomes 0.25. DamageValue gets its ratio only.
BattleAttackValueData EnemyBaseEntity::ScaleBlow(const BattleAttackValueData& hit) const {
  BattleAttackValueData blow = Scaled(hit, [this](Property property) { return Ratio(property); });
  const BuffData buffs = Buffs();
  blow.SpasticityValue += buffs.SpasticityDamageThresholdAttackBuff;
  blow.BreakValue += buffs.BreakDamageThresholdAttackBuff;
  blow.VertigoValue += buffs.VertigoDamageThresholdAttackBuff;
  blow.RepelValue += buffs.RepelDamageThresholdAttackBuff;
  blow.CriticalProbability += CriticalBuffValue();
  return blow;
}

// Differs from ScaleBlow in two ways: the scene ratio is that of the current scene, and no buffs
// are added.
BattleAttackValueData EnemyBaseEntity::ScaleShot(const BattleAttackValueData& hit) const {
  return Scaled(hit, [this](Property property) { return GetSceneProperRatio(property) * DifficultyRatio(property); });
}

}  // namespace qv
