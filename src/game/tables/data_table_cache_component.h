// The one way to the tuning tables once they are loaded: MyGameEntry::MyDataTable. A lookup that finds nothing answers
// null or 0. Maps and lists are in file order, and the rows live as long as the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/tables/all_rows.h"

namespace qv {

// Fired in place of CachedDataRowFinishedEventArgs when a table breaks a rule that the game relies on.
struct CacheDataRowFailureEventArgs : Event<CacheDataRowFailureEventArgs> {
  std::string DataTableName;
};

struct RandomFood {
  int FoodIndex = 0;
  int QualityIndex = 0;
  float ValuePercent = 0;  // the share of the hero's hit points that it heals
};

class DataTableCacheComponent : public FrameworkComponent {
 public:
  template <class Key, class Row>
  using RowsBy = OrderedMap<Key, const Row*>;

  // The tables of which only the first row counts. Once the rows are cached, none is null.
  const DRGameConfig* GameConfig = nullptr;
  const DRBattleConfig* BattleConfig = nullptr;
  const DRServerConfig* ServerConfig = nullptr;
  const DRDamageBuffConfig* DamageBuff = nullptr;
  const DRBloodVial* BloodVial = nullptr;
  const DRHeroBaseProperty* HeroBaseProperty = nullptr;
  const DRHeroSkill* HeroSkill = nullptr;
  const DRHeroBaseAttack* HeroBaseAttack = nullptr;
  const DRHeroDestroySwordAttack* HeroDestroySwordAttack = nullptr;
  const DRHeroHammerAttack* HeroHammerAttack = nullptr;
  const DRHeroDoubleSwordAttack* HeroDoubleSwordAttack = nullptr;
  const DRHeroShieldSwordAttack* HeroShieldSwordAttack = nullptr;
  const DRHeroSwordAttack* HeroSwordAttack = nullptr;
  const DRHeroNunchakusAttack* HeroNunchakusAttack = nullptr;
  const DRHeroThreeSticksAttack* HeroThreeSticksAttack = nullptr;
  const DRHeroMittsAttack* HeroMittsAttack = nullptr;
  const DRHeroPistolAttack* HeroPistolAttack = nullptr;
  const DRHeroBowAttack* HeroBowAttack = nullptr;

  RowsBy<int, DREntity> AllEntitys;
  std::vector<const DREntity*> AllEnemy;
  // These three by entity type id.
  RowsBy<int, DREnemyBaseProperty> EnemyBaseProperty;
  RowsBy<int, DREnemyAttack> EnemyAttack;
  RowsBy<int, DREnemyPropProperty> EnemyPropPropertys;
  RowsBy<PartnerType, DRPartnerBaseAttack> PartnerAttack;
  RowsBy<PartnerType, DRPartnerBaseProperty> PartnerProperty;
  RowsBy<HeroWeaponsType, DRHeroWeaponsBaseProperty> HeroWeaponsProperty;
  RowsBy<HeroWeaponsType, DRHeroWeaponsQualityProperty> WeaponQuality;
  RowsBy<HeroWeaponsType, DRHeroAmmunitionConfig> HeroAmmunitionConfig;
  RowsBy<HeroSkillType, DRHeroSkillQualityProperty> HeroSkillProperty;
  OrderedMap<HeroSkillType, float> HeroSkillCDTime;
  RowsBy<BattleSoulBallType, DRSoulBallProperty> SoulBallPropertys;
  std::vector<const DRStreamerBuff*> StreamerBuffs;
  RowsBy<int, DRFood> Foods;
  RowsBy<int, DRScene> Scenes;
  RowsBy<int, DRGameDifficultyLevelConfig> EnemyDifficultyLevelConfigSet;

  // For the developer tools and tests, which tune the running game.
  template <class Row>
  static Row& Editable(const Row* row) {
    return *const_cast<Row*>(row);
  }

  static std::vector<std::string_view> AllDataTableNames();
  bool IsCachedDataTableRow() const { return !AllDataTableRowCache.empty(); }
  void CacheDataTableRows();

  const std::vector<const DataRowBase*>* GetDataTableAllRows(std::string_view table) const;
  const DataRowBase* GetMaxDataRow(std::string_view table) const;
  // By position in the file, from 0.
  const DataRowBase* GetDataTableRowByID(std::string_view table, int position) const;

  // Characters, by entity type id.
  const DREntity* GetEntity(int entityID) const { return Find(AllEntitys, entityID); }
  const DREnemyBaseProperty* GetEnemyBaseProperty(int entityID) const { return Find(EnemyBaseProperty, entityID); }
  const DREnemyAttack* GetEnemyAttack(int entityID) const { return Find(EnemyAttack, entityID); }
  const DREnemyPropProperty* GetEnemyPropProperty(int entityID) const { return Find(EnemyPropPropertys, entityID); }
  const BattleFsmAttackData* GetEnemyPropAttackProperty(int entityID, std::string_view fsmType) const;
  const PropertyRatios* GetBattlePropertyRatioBySceneNumber(int sceneID, int entityID) const;
  const DRPartnerBaseProperty* GetPartnerProperty(PartnerType kind) const { return Find(PartnerProperty, kind); }
  const DRPartnerBaseAttack* GetPartnerAttack(PartnerType kind) const { return Find(PartnerAttack, kind); }

  // Scenes. The table always has a village and a battle scene.
  const DRScene* GetScene(int sceneID) const { return Find(Scenes, sceneID); }
  const DRScene* GetScene(std::string_view assetPath) const;
  int CurrentSceneID() const;
  const DRScene* GetCurrentScene() const { return GetScene(CurrentSceneID()); }
  // Null also for a scene without a row.
  MapType MapTypeOf(int sceneID) const;
  MapType CurrentMapType() const { return MapTypeOf(CurrentSceneID()); }
  bool IsMap(int sceneID) const { return MapTypeOf(sceneID) != MapType::Null; }
  const DRScene* GetVillageScene() const { return FirstSceneOf(MapType::Village); }
  int GetFirstBattleSceneID() const;
  int GetNextBattleSceneID(int sceneID) const;
  // The share of the scene's enemies that opens its portal at the current difficulty.
  float GetEnablePortalThreshold(int sceneID) const;

  // Weapons and skills. Every weapon has a base and a quality row.
  const DRHeroWeaponsBaseProperty* GetHeroWeaponProperty(HeroWeaponsType weapon) const;
  const DRHeroWeaponsBaseProperty* GetHeroWeaponBase(HeroWeaponsType weapon) const;
  const DRHeroWeaponsQualityProperty* GetHeroWeaponQuality(HeroWeaponsType weapon) const;
  const DRHeroAttackBase* GetHeroWeaponAttack(HeroWeaponsType weapon) const;
  const DRHeroAmmunitionConfig* GetHeroAmmunitionConfig(HeroWeaponsType weapon) const;
  float GetWeaponQualityDamageRatio(HeroWeaponsType weapon, int qualityLevel) const;
  const DRHeroSkillQualityProperty* GetHeroSkillDataRow(HeroSkillType skill) const;
  float GetSkillQualityDamageRatio(HeroSkillType skill, int qualityLevel) const;
  float GetHeroSkillCDTime(HeroSkillType skill) const { return Find(HeroSkillCDTime, skill); }
  // Localized, with the damage that the hero deals now.
  std::string GetSkillDescription(HeroSkillType skill) const;

  // Pickups and goods.
  const DRSoulBallProperty* GetBattlePropProperty(BattleSoulBallType kind) const;
  const DRStreamerBuff* GetStreamerDR(int streamerID) const;
  std::string GetStreamerDescription(std::string_view desKey, StreamerBuffType buff, float value, float activeCDTime,
                                     float liveTime) const;
  const DRFood* GetFood(int foodID) const { return Find(Foods, foodID); }
  // With `allRandom` the draw may also come up empty, as it does for most enemies.
  std::optional<RandomFood> TryGetRandomFood(bool allRandom) const;

  // Difficulty and traps.
  const DRGameDifficultyLevelConfig* GetDifficultyLevelDataRow(int level) const;
  const DRGameDifficultyLevelConfig* GetCurrentDifficultyLevelDataRow() const;
  int GetMaxGameDifficultyLevel() const;
  float GetPitfallDamagePercent(DmagePropType pitfall) const;

 protected:
  void OnStarted() override;

 private:
  template <class Key, class Value>
  static Value Find(const OrderedMap<Key, Value>& map, Key key) {
    const Value* value = map.Find(key);
    return value ? *value : Value{};
  }

  void CacheFirstRows();
  void CacheKeyedRows();
  void CheckRequiredRows() const;
  const DRScene* FirstSceneOf(MapType map) const;
  void OnRequestStartCacheDataTableRowEvent() { CacheDataTableRows(); }

  OrderedMap<std::string_view, std::vector<const DataRowBase*>> AllDataTableRowCache;
};

}  // namespace qv
