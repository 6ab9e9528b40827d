/*
 * Answers lookups in the cached tables by key, by position or by a search in file order, and
 * derives values from the rows, such as skill texts, the next battle scene and a random food. Some
 * answers also depend on the running game: the current scene, the difficulty level and the hero's
 * damage bonus are read through MyGameEntry at each call. The single-row pointers, such as
 * HeroSkill and BattleConfig, are null until the rows are cached, so the methods that read through
 * them must wait for that.
 */
#include "game/tables/data_table_cache_component.h"

#include "framework/localization/localization_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/figures.h"
#include "game/services/utilities/random_tool.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// A position outside the list gives a blank value: null for a row pointer, 0 for a ratio. The
// position is 64 bits wide so that a caller can subtract from an int without overflow.
template <class T>
T AtOrBlank(const std::vector<T>& list, std::int64_t position) {
  return position >= 0 && position < std::ssize(list) ? list[position] : T{};
}

}  // namespace

const std::vector<const DataRowBase*>* DataTableCacheComponent::GetDataTableAllRows(std::string_view table) const {
  return AllDataTableRowCache.Find(table);
}

// This is the last row in file order, so it has the highest id only if the file is sorted by id.
const DataRowBase* DataTableCacheComponent::GetMaxDataRow(std::string_view table) const {
  const auto* rows = GetDataTableAllRows(table);
  return rows && !rows->empty() ? rows->back() : nullptr;
}

const DataRowBase* DataTableCacheComponent::GetDataTableRowByID(std::string_view table, int position) const {
  const auto* rows = GetDataTableAllRows(table);
  return rows ? AtOrBlank(*rows, position) : nullptr;
}

// The result points into the row's own list, so it lasts as long as that list is not changed.
const BattleFsmAttackData* DataTableCacheComponent::GetEnemyPropAttackProperty(int entityID,
                                                                               std::string_view fsmType) const {
  const DREnemyPropProperty* row = GetEnemyPropProperty(entityID);
  if (!row) return nullptr;
  const auto attack = std::ranges::find(row->BattleAttackData, fsmType, &BattleFsmAttackData::FsmType);
  return attack == row->BattleAttackData.end() ? nullptr : &*attack;
}

// Null has two meanings here: the enemy has no row, or its row lists no ratios for this scene.
const PropertyRatios* DataTableCacheComponent::GetBattlePropertyRatioBySceneNumber(int sceneID, int entityID) const {
  const DREnemyBaseProperty* row = GetEnemyBaseProperty(entityID);
  return row ? row->ScenePropertyRatioDict.Find(sceneID) : nullptr;
}

const DRScene* DataTableCacheComponent::GetScene(std::string_view assetPath) const {
  for (const auto& [id, scene] : Scenes) {
    // The row's AssetName is turned into an asset path first, since the caller passes a path and
    // not a name.
    if (AssetUtility::GetSceneAsset(scene->AssetName) == assetPath) return scene;
  }
  return nullptr;
}

int DataTableCacheComponent::CurrentSceneID() const { return MyGameEntry::MyGameSceneSetting->CurrentSceneID; }

MapType DataTableCacheComponent::MapTypeOf(int sceneID) const {
  const DRScene* scene = GetScene(sceneID);
  return scene ? scene->Map : MapType::Null;
}

// The first match in file order wins, so moving rows in the scene table can change which village
// or battle scene is found.
const DRScene* DataTableCacheComponent::FirstSceneOf(MapType map) const {
  for (const auto& [id, scene] : Scenes) {
    if (scene->Map == map) return scene;
  }
  return nullptr;
}

int DataTableCacheComponent::GetFirstBattleSceneID() const {
  const DRScene* scene = FirstSceneOf(MapType::Battle);
  return scene ? scene->Id() : 0;
}

int DataTableCacheComponent::GetNextBattleSceneID(int sceneID) const {
  // GetScene cannot be null in the first branch, because MapTypeOf answers Null for an id without
  // a row. From a village or an unknown id the way leads to the first battle scene.
  return MapTypeOf(sceneID) == MapType::Battle ? GetScene(sceneID)->LinkNextSceneMapID : GetFirstBattleSceneID();
}

float DataTableCacheComponent::GetEnablePortalThreshold(int sceneID) const {
  const DRScene* scene = GetScene(sceneID);
  if (!scene) return 0;
  const std::vector<float>& shares = scene->EnablePortalNeedKillEnemyPercent;
  const int lastLevel = static_cast<int>(shares.size()) - 1;
  // There is one share for each difficulty level, and the last also serves the levels above it:
  // with 0.5, 0.7 and 0.9, level 5 uses 0.9. The list must hold at least one share.
  return shares[Clamp(MyGameEntry::MyGameData->CurrentDifficultyLevel(), 0, lastLevel)];
}

const DRHeroWeaponsBaseProperty* DataTableCacheComponent::GetHeroWeaponProperty(HeroWeaponsType weapon) const {
  return Find(HeroWeaponsProperty, weapon);
}

const DRHeroWeaponsBaseProperty* DataTableCacheComponent::GetHeroWeaponBase(HeroWeaponsType weapon) const {
  return GetHeroWeaponProperty(weapon);
}

const DRHeroWeaponsQualityProperty* DataTableCacheComponent::GetHeroWeaponQuality(HeroWeaponsType weapon) const {
  return Find(WeaponQuality, weapon);
}

// Each weapon's attack table has its own row class, and the rows are returned through their common
// base. The switch has no default, so a compiler that checks enumerations can point out a new
// weapon without a case.
const DRHeroAttackBase* DataTableCacheComponent::GetHeroWeaponAttack(HeroWeaponsType weapon) const {
  using enum HeroWeaponsType;
  switch (weapon) {
    case GongFu: return HeroBaseAttack;
    case DestroySword: return HeroDestroySwordAttack;
    case Hammer: return HeroHammerAttack;
    case DoubleSword: return HeroDoubleSwordAttack;
    case ShieldSword: return HeroShieldSwordAttack;
    case Sword: return HeroSwordAttack;
    case Nunchakus: return HeroNunchakusAttack;
    case ThreeSticks: return HeroThreeSticksAttack;
    case Mitts: return HeroMittsAttack;
    case Pistol: return HeroPistolAttack;
    case Bow: return HeroBowAttack;
  }
  return nullptr;
}

const DRHeroAmmunitionConfig* DataTableCacheComponent::GetHeroAmmunitionConfig(HeroWeaponsType weapon) const {
  return Find(HeroAmmunitionConfig, weapon);
}

// Quality levels count from 0: with ratios 1, 1.2 and 1.5, level 1 gives 1.2. Level 3 gives 0 and
// not the last ratio, unlike the shares in GetEnablePortalThreshold.
float DataTableCacheComponent::GetWeaponQualityDamageRatio(HeroWeaponsType weapon, int qualityLevel) const {
  const DRHeroWeaponsQualityProperty* row = GetHeroWeaponQuality(weapon);
  return row ? AtOrBlank(row->QualityDamageRatios, qualityLevel) : 0;
}

const DRHeroSkillQualityProperty* DataTableCacheComponent::GetHeroSkillDataRow(HeroSkillType skill) const {
  return Find(HeroSkillProperty, skill);
}

float DataTableCacheComponent::GetSkillQualityDamageRatio(HeroSkillType skill, int qualityLevel) const {
  const DRHeroSkillQualityProperty* row = GetHeroSkillDataRow(skill);
  return row ? AtOrBlank(row->QualityDamageRatios, qualityLevel) : 0;
}

std::string DataTableCacheComponent::GetSkillDescription(HeroSkillType skill) const {
  const float bonus = MyGameEntry::MyGameData->BattleAttackPropertyAdvancePercent(BattleAttackPropertyType::Damage);
  // The bonus is a share on top of the base damage: 0.25 turns a hit of 40 into 50.
  const auto damageOf = [bonus](const BattleAttackValueData& hit) { return RoundToInt(hit.DamageValue * (1 + bonus)); };
  const std::string key = fmt::format("Skill_{0}_Description", skill);
  const LocalizationComponent& texts = *MyGameEntry::Localization;
  switch (skill) {
    case HeroSkillType::Pull: return texts.GetString(key, damageOf(HeroSkill->PullProperty));
    case HeroSkillType::Dash: return texts.GetString(key, damageOf(HeroSkill->DashProperty));
    case HeroSkillType::HitGround: return texts.GetString(key, damageOf(HeroSkill->HitGroundProperty));
    // The order of these values has to agree with the localized text: interval, damage, then
    // active time.
    case HeroSkillType::ThrowFire:
      return texts.GetString(key, PlainNumber(HeroSkill->FireAttackIntervalTime),
                             damageOf(HeroSkill->ThrowFireProperty), PlainNumber(HeroSkill->FireActiveTime));
    default: return {};
  }
}

const DRSoulBallProperty* DataTableCacheComponent::GetBattlePropProperty(BattleSoulBallType kind) const {
  return Find(SoulBallPropertys, kind);
}

const DRStreamerBuff* DataTableCacheComponent::GetStreamerDR(int streamerID) const {
  // Streamer ids count from 1 and have to follow the file order, since id 1 is read from position
  // 0. Id 0 becomes position -1 and gives null.
  return AtOrBlank(StreamerBuffs, std::int64_t{streamerID} - 1);
}

std::string DataTableCacheComponent::GetStreamerDescription(std::string_view desKey, StreamerBuffType buff, float value,
                                                            float activeCDTime, float liveTime) const {
  const LocalizationComponent& texts = *MyGameEntry::Localization;
  const std::string live = PlainNumber(liveTime);
  if (buff == StreamerBuffType::Relive) return texts.GetString(desKey, PercentNumber(value), live);
  if (buff == StreamerBuffType::ResumeHP) {
    return texts.GetString(desKey, PlainNumber(activeCDTime), PercentNumber(value), live);
  }
  // This test relies on the order of StreamerBuffType: a member placed between Attack and Critical
  // is also taken as one that adds to a value.
  const bool addsToAValue = buff >= StreamerBuffType::Attack && buff <= StreamerBuffType::Critical;
  return addsToAValue ? texts.GetString(desKey, PlainNumber(value), live) : std::string(desKey);
}

// Draws twice, first the food and then its quality, each by weight. Food 0 stands for no food, and
// an empty result of either draw also means none.
std::optional<RandomFood> DataTableCacheComponent::TryGetRandomFood(bool allRandom) const {
  constexpr int kNoFood = 0;
  std::vector<float> weights;
  // Food 0 gets weight 0 instead of being left out, because the drawn position is used as the food
  // id. The ids must therefore run 0, 1, 2 in file order. With weights 70, 20 and 10, food 1 has a
  // chance of 20 in 100 if allRandom is set, and otherwise 20 in 30.
  for (const auto& [id, food] : Foods) weights.push_back(allRandom || id != kNoFood ? food->Probability : 0);
  const int foodID = RandomTool::GetRandomIndexByWeight(weights).value_or(kNoFood);
  if (foodID == kNoFood) return std::nullopt;

  const std::vector<FoodData>& qualities = GetFood(foodID)->ProbabilityData;
  weights.clear();
  for (const FoodData& quality : qualities) weights.push_back(quality.Probability);
  const std::optional<int> drawn = RandomTool::GetRandomIndexByWeight(weights);
  if (!drawn) return std::nullopt;
  // The quality is the one written in the drawn entry, which need not equal its position in the
  // list.
  return RandomFood{foodID, qualities[*drawn].Quality, qualities[*drawn].ResumeHPPercent};
}

const DRGameDifficultyLevelConfig* DataTableCacheComponent::GetDifficultyLevelDataRow(int level) const {
  return Find(EnemyDifficultyLevelConfigSet, level);
}

// Null if the table has no row for the current level, as there is no fallback to the highest one.
const DRGameDifficultyLevelConfig* DataTableCacheComponent::GetCurrentDifficultyLevelDataRow() const {
  return GetDifficultyLevelDataRow(MyGameEntry::MyGameData->CurrentDifficultyLevel());
}

// The rows need not be sorted by level. An empty table gives 0.
int DataTableCacheComponent::GetMaxGameDifficultyLevel() const {
  int highest = 0;
  for (const auto& [level, row] : EnemyDifficultyLevelConfigSet) highest = std::max(highest, level);
  return highest;
}

float DataTableCacheComponent::GetPitfallDamagePercent(DmagePropType pitfall) const {
  switch (pitfall) {
    case DmagePropType::Spine: return BattleConfig->SpinePitfallDamagePercent;
    case DmagePropType::MoveSpine: return BattleConfig->MoveSpinePitfallDamagePercent;
    case DmagePropType::MoveSaw: return BattleConfig->MoveSawPitfallDamagePercent;
    case DmagePropType::FlySaw: return BattleConfig->FlySawPitfallDamagePercent;
    case DmagePropType::Pole: return BattleConfig->PolePitfallDamagePercent;
    case DmagePropType::Laser: return BattleConfig->LaserPitfallDamagePercent;
    case DmagePropType::Chasm: return BattleConfig->ChasmDropDamagePercent;
    // A new kind of trap without a case above ends up here and does no damage by percentage.
    default: return 0;
  }
}

}  // namespace qv
