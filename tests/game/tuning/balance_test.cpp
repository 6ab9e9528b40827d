// The balance of the tables, reckoned through the game's own damage code: how many blows an enemy of the first level
// takes and deals, how long a boss holds out, what a level pays, and that all of it rises along the route and with
// the difficulty. Critical hits are left out.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <ranges>

#include "drive/character_control.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/hero_combat/sparring_fixture.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/boss_maps/boss_rewards.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {
namespace {

using Property = BattleAttackPropertyType;

constexpr int kForest = 3;
// The battle scenes in the order of play.
constexpr int kRoute[] = {3, 4, 5, 6, 7, 8};
// How long the series is kept up to measure its damage per second.
constexpr int kSeriesFrames = 50 * 8;

struct Boss {
  int Scene;
  int TypeId;
  // The share of the fight in which the player lands his series: the rest goes on closing in, on getting out of the
  // way of its attacks and on waiting while it cannot be hurt. These are the shares that the scripted player of the
  // journeys finds.
  float ShareSpentHitting;
};
// Each scene's boss, in the order of play. IronFist stands and trades blows; the Brawler leaps away and rushes in.
constexpr Boss kBosses[] = {{4, 40001, 0.5f}, {7, 40002, 0.3f}, {8, 40003, 0.6f}};

// The ordinary enemies of the scene that has loaded. The birds that spawners send later are left out.
struct Enemies {
  // Each kind that the scene can place, with the number of places that name it.
  std::map<int, int> Kinds;
  // Those that stand in it now.
  int Placed = 0;
};

Enemies Survey() {
  Enemies enemies;
  for (const SceneObjectEntityID* marker : World::Get().Root().FindAllInChildren<SceneObjectEntityID>()) {
    const DREnemyBaseProperty* row = MyGameEntry::MyDataTable->GetEnemyBaseProperty(marker->SceneEntityID);
    if (row && !row->IsBoss) ++enemies.Kinds[marker->SceneEntityID];
  }
  for (const EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
    enemies.Placed += enemy->IsActive() && !enemy->IsDeath() && !enemy->Data().IsBoss;
  }
  return enemies;
}

class Tuning : public Sparring {
 protected:
  void SetUp() override {
    Game().ChangeScene(kForest);
    TheForest = Survey();
    Sparring::SetUp();
    m_luck = {Rules().CalculateDamageMinRandomRatio, Rules().CalculateDamageMaxRandomRatio};
    Subscribe<RequestExcuteAttackEventArgs>(&m_recorder, [this](const RequestExcuteAttackEventArgs& request) {
      if (!request.NeedExcuteColliders.empty()) m_latest = *request.BattleData;
    });
  }

  static DRBattleConfig& Rules() { return DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->BattleConfig); }
  static const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }

  Enemies TheForest;
  static void SetLuck(float luck) {
    Rules().CalculateDamageMinRandomRatio = Rules().CalculateDamageMaxRandomRatio = luck;
  }
  // The least and the most luck of the table.
  std::pair<float, float> LuckRange() const { return m_luck; }

  // The blows of the weapon's basic series, kept up against the puppet for kSeriesFrames, in the order they landed.
  std::vector<BattleAttackData> RecordSeries(HeroWeaponsType weapon) {
    GiveHero(weapon);
    KeepTargetAhead(1);
    std::vector<BattleAttackData> blows;
    for (int frame = 0; frame < kSeriesFrames; frame += 2) {
      const size_t before = Hits.size();
      Hold(Key::J);
      Play();
      Release(Key::J);
      Play();
      if (Hits.size() > before) blows.push_back(m_latest);
    }
    Finish();
    KeepTargetAhead(std::nullopt);
    for (BattleAttackData& blow : blows) blow.OriginCriticalProbability = 0;
    return blows;
  }

  // The hit points that each blow takes from the victim, which is healed after each.
  static std::vector<int> Costs(std::vector<BattleAttackData> blows, ObjectBaseEntity& victim) {
    std::vector<int> costs;
    for (BattleAttackData& blow : blows) {
      blow.ResetAttackID(MyGameEntry::MyBattle->AttackID());
      const int before = victim.CurrentHp();
      blow.Strike(ColliderList{victim.MainCollider});
      costs.push_back(before - victim.CurrentHp());
      victim.SetCurrentHp(victim.HpValue());
    }
    return costs;
  }

  // Shown as it would be in that scene, at arm's length ahead of the hero.
  EnemyBaseEntity& SpawnAsIn(int scene, int typeId) {
    int& current = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
    const int here = std::exchange(current, scene);
    EnemyBaseEntity& enemy = Spawn<EnemyBaseEntity>(typeId, {Hero().Facing().x * 1.5f, 0});
    current = here;
    return enemy;
  }

  // The enemy's blows, as they reach the hero: its attacks' and those of the things it throws.
  static std::vector<std::pair<std::string, BattleAttackData>> BlowsOf(EnemyBaseEntity& enemy) {
    std::vector<std::pair<std::string, BattleAttackData>> blows;
    const auto add = [&](const std::vector<BattleFsmAttackData>& attacks, bool thrown) {
      for (const BattleFsmAttackData& attack : attacks) {
        for (const BattleAttackValueData& hit : attack.AttackValueSet) {
          blows.emplace_back(
              attack.FsmType,
              BattleAttackData{.AttackerChild = &enemy, .AttackerOwner = &enemy, .AttackDamageRatio = 1}.WithOrigin(
                  thrown ? enemy.ScaleShot(hit) : enemy.ScaleBlow(hit)));
        }
      }
    };
    if (const DREnemyAttack* row = Tables().GetEnemyAttack(enemy.Data().TypeId)) add(row->BattleAttackData, false);
    if (const DREnemyPropProperty* const* props = Tables().EnemyPropPropertys.Find(enemy.Data().TypeId))
      add((*props)->BattleAttackData, true);
    return blows;
  }

  // The number of blows of the series, from its first step, that bring the victim down.
  static int BlowsToFall(const std::vector<int>& costs, int hp) {
    int blows = 0;
    for (int left = hp; left > 0 && blows < 100; ++blows) left -= costs[blows % costs.size()];
    return blows;
  }

 private:
  struct Recorder : Tracked {};
  Recorder m_recorder;
  BattleAttackData m_latest;
  std::pair<float, float> m_luck;
};

TEST_F(Tuning, AnEnemyOfTheFirstLevelFallsToThreeToSixBlowsAndTakesATenthOfTheHero) {
  const std::vector<BattleAttackData> series = RecordSeries(HeroWeaponsType::GongFu);
  ASSERT_GE(series.size(), 6u);
  const int heroHp = Hero().HpValue();
  const auto [leastLuck, mostLuck] = LuckRange();
  ASSERT_FALSE(TheForest.Kinds.empty());
  for (const int kind : std::views::keys(TheForest.Kinds)) {
    EnemyBaseEntity& enemy = SpawnAsIn(kForest, kind);
    const std::string name(enemy.AssetName());
    for (const float luck : {leastLuck, mostLuck}) {
      SetLuck(luck);
      const int blows = BlowsToFall(Costs(series, enemy), enemy.HpValue());
      EXPECT_THAT(blows, testing::AllOf(testing::Ge(3), testing::Le(6))) << name << " at luck " << luck;
      for (const auto& [attack, blow] : BlowsOf(enemy)) {
        const float share = static_cast<float>(Costs({blow}, Hero()).front()) / heroHp;
        EXPECT_THAT(share, testing::AllOf(testing::Ge(0.08f), testing::Le(0.15f)))
            << name << " " << attack << " at luck " << luck;
        Hero().SetCurrentHp(heroHp);
      }
    }
    enemy.HideSelf();
    Step();
  }
}

// A boss's fight lasts its hit points over the damage per second of the best series that the player has by then, at the
// share of the fight that he spends hitting, with the luck of so many blows evened out. He has what a new save has
// and what each earlier boss granted, at the least quality that the drop can roll for the longest fight, and at the
// most for the shortest.
TEST_F(Tuning, ABossHoldsOutOneToThreeMinutes) {
  const DRGameDifficultyLevelConfig& easiest = *Tables().GetDifficultyLevelDataRow(0);
  std::vector<HeroWeaponsType> owned;
  for (const auto& [weapon, row] : Tables().HeroWeaponsProperty) {
    if (row->DefaultHas) owned.push_back(weapon);
  }
  std::vector<std::vector<HeroWeaponsType>> ownedAt;
  for (const Boss& boss : kBosses) {
    ownedAt.push_back(owned);
    int& current = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
    const int here = std::exchange(current, boss.Scene);
    const std::optional<HeroWeaponsType> prize = ChooseBossWeapon(easiest.MinDropHeroWeaponQualityLevel);
    current = here;
    if (prize && std::ranges::count(owned, *prize) == 0) {
      Fire(RequestAddHeroWeaponEventArgs{.Weapon = *prize});
      owned.push_back(*prize);
    }
  }
  const int ends[] = {easiest.MinDropHeroWeaponQualityLevel, easiest.MaxDropHeroWeaponQualityLevel};
  // By weapon, the series at each end.
  std::map<HeroWeaponsType, std::vector<std::vector<BattleAttackData>>> series;
  for (const HeroWeaponsType weapon : owned) {
    for (const int quality : ends) {
      // What a new save starts with has no quality to roll.
      const bool isDefault = std::ranges::count(ownedAt.front(), weapon) > 0;
      Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = weapon, .QualityLevel = isDefault ? 0 : quality});
      series[weapon].push_back(RecordSeries(weapon));
    }
  }
  const float seriesSeconds = kSeriesFrames * Harness::kFrameSeconds;
  SetLuck((LuckRange().first + LuckRange().second) / 2);
  float shortestBefore = 0;
  for (size_t i = 0; i < std::size(kBosses); ++i) {
    EnemyBaseEntity& boss = SpawnAsIn(kBosses[i].Scene, kBosses[i].TypeId);
    boss.BattleProperty = BattlePropertyType::Idle;  // as once the fight has begun
    std::vector<float> seconds;
    for (size_t end = 0; end < std::size(ends); ++end) {
      float bestPerSecond = 0;
      for (const HeroWeaponsType weapon : ownedAt[i]) {
        const std::vector<int> costs = Costs(series[weapon][end], boss);
        bestPerSecond = std::max(bestPerSecond, std::accumulate(costs.begin(), costs.end(), 0.f) / seriesSeconds);
      }
      ASSERT_GT(bestPerSecond, 0) << boss.AssetName();
      seconds.push_back(boss.HpValue() / (bestPerSecond * kBosses[i].ShareSpentHitting));
    }
    fmt::print("{} in scene {}: {} hp, {:.0f} to {:.0f} s\n", boss.AssetName(), kBosses[i].Scene, boss.HpValue(),
               seconds.back(), seconds.front());
    EXPECT_LE(seconds.front(), 180) << boss.AssetName() << " at the least quality";
    EXPECT_GE(seconds.back(), 60) << boss.AssetName() << " at the most quality";
    EXPECT_GE(seconds.back(), std::exchange(shortestBefore, seconds.back())) << boss.AssetName() << " is over sooner";
    boss.HideSelf();
    Step();
  }
}

// What a kill pays in gold on average, in that scene and at that difficulty: the pieces that fly to the hero by
// themselves, and with `withBlocks` the blocks that wait for his touch.
float GoldOfAKill(const DREnemyBaseProperty& enemy, const DRScene& scene, const DRGameDifficultyLevelConfig& difficulty,
                  bool withBlocks) {
  const float ratio = difficulty.SceneEnmeyCurrencyRatio;
  float gold = enemy.HasGoldProbability * ratio * (enemy.MinGoldCount + enemy.MaxGoldCount) / 2;
  for (const MapEnemyRandomDropCurrencyData& drop : scene.RadomDropCurrencyDatas) {
    const bool counts = withBlocks && drop.Currency == CurrencyType::Gold;
    if (counts) gold += drop.Probability * ratio * (drop.MinValue + drop.MaxValue) / 2;
  }
  return gold;
}

// The kills that open the portal, weighed by how often the pieces place each kind, and only what they pay for
// certain: the blocks may be left lying, and the boxes passed by or found full of diamonds.
TEST_F(Tuning, TheKillsOfAForestRunPayForAFirstUpgrade) {
  const GameDataComponent& saved = Saved();
  int cheapest = std::numeric_limits<int>::max();
  for (const UpgradePath& path : {saved.WeaponIntensifyPath(Hero().CurrentWeapon()), saved.BloodVialCapacityPath(),
                                  saved.BloodVialResumePath(), saved.BloodVialDrinkSpeedPath()}) {
    if (path.Currency == CurrencyType::Gold) cheapest = std::min(cheapest, path.PriceOf(1));
  }
  float gold = 0;
  int places = 0;
  for (const auto& [kind, count] : TheForest.Kinds) {
    places += count;
    gold += count * GoldOfAKill(*Tables().GetEnemyBaseProperty(kind), *Tables().GetScene(kForest),
                                *Tables().GetDifficultyLevelDataRow(0), /*withBlocks=*/false);
  }
  const int kills = static_cast<int>(std::ceil(Tables().GetEnablePortalThreshold(kForest) * TheForest.Placed));
  gold *= static_cast<float>(kills) / places;
  fmt::print("{} kills of a forest run pay {:.0f} gold; the cheapest upgrade costs {}\n", kills, gold, cheapest);
  EXPECT_GE(gold, cheapest);
}

// Each scene of the route, as the game loads it.
class Route : public GameTest {
 protected:
  static const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }
};

// Each difficulty makes the enemies stronger and richer than the one below, and the enemies of a scene, weighed by
// how often it places each kind, are stronger and pay more than those of the scene before.
TEST_F(Route, EnemiesAndTheirPayRiseAlongTheRouteAndWithTheDifficulty) {
  Game().ChangeScene(kRoute[0]);
  const auto& difficulties = Tables().EnemyDifficultyLevelConfigSet;
  const auto rises = [](float& last, float now) { return std::exchange(last, now) <= now; };
  for (const Property property : {Property::Hp, Property::Attack, Property::Damage, Property::Defend}) {
    float last = 0;
    for (const auto& [level, row] : difficulties) {
      EXPECT_TRUE(rises(last, row->DifficultyLevelRatio[property])) << EnumName(property) << " at " << level;
    }
  }
  float lastPay = 0, lastBoxes = 0;
  for (const auto& [level, row] : difficulties) {
    EXPECT_TRUE(rises(lastPay, row->SceneEnmeyCurrencyRatio)) << "pay at " << level;
    EXPECT_TRUE(rises(lastBoxes, row->SceneCurrencyBoxRatio)) << "boxes at " << level;
  }

  // By scene, the average enemy's hit points, attack (with the damage ratio of its blows) and pay.
  std::vector<float> hp, attack, gold;
  const DRGameDifficultyLevelConfig& easiest = *Tables().GetDifficultyLevelDataRow(0);
  for (const int scene : kRoute) {
    Game().ChangeScene(scene);
    const Enemies placed = Survey();
    ASSERT_FALSE(placed.Kinds.empty()) << "scene " << scene;
    float places = 0;
    hp.push_back(0);
    attack.push_back(0);
    gold.push_back(0);
    for (const auto& [kind, count] : placed.Kinds) {
      const DREnemyBaseProperty& enemy = *Tables().GetEnemyBaseProperty(kind);
      const PropertyRatios* ratios = enemy.ScenePropertyRatioDict.Find(scene);
      ASSERT_NE(ratios, nullptr) << kind << " in scene " << scene;
      places += count;
      hp.back() += count * enemy.HpValue * (*ratios)[Property::Hp];
      attack.back() += count * enemy.AttackValue * (*ratios)[Property::Attack] * (*ratios)[Property::Damage];
      gold.back() += count * GoldOfAKill(enemy, *Tables().GetScene(scene), easiest, /*withBlocks=*/true);
    }
    for (std::vector<float>* average : {&hp, &attack, &gold}) average->back() /= places;
    fmt::print("scene {}: {:.0f} hp, {:.0f} attack, {:.0f} gold\n", scene, hp.back(), attack.back(), gold.back());
  }
  EXPECT_TRUE(std::ranges::is_sorted(hp)) << testing::PrintToString(hp);
  EXPECT_TRUE(std::ranges::is_sorted(attack)) << testing::PrintToString(attack);
  EXPECT_TRUE(std::ranges::is_sorted(gold)) << testing::PrintToString(gold);
}

}  // namespace
}  // namespace qv
