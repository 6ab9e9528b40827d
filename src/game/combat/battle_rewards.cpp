#include "game/combat/battle_component.h"
#include "game/combat/reward_draws.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/food_item.h"
#include "game/items/pickups/soul_items.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kDropClearance = 0.45f;
constexpr float kLongestDropFall = 5;
// What one body drops lies in a row across the ground, a slot apart, so that each count and each name can be read and
// each pickup has ground of its own, with so many slots on either side of the first.
constexpr float kDropSpacing = 1.3f;
constexpr int kDropSlotsEachWay = 6;
// A pickup this far above the drop or below it, where the drop will fall, holds its slot.
constexpr float kSlotHeadroom = 1.5f;

// What would be lost in a wall or over a pit falls at the hero's feet.
Vec2 DropPoint(Vec2 wanted) {
  const auto& setting = MyGameEntry::MyGameSceneSetting;
  const bool isInGround = Physics::Get().Overlaps(Shape::Circle(wanted, kDropClearance), setting->AllGroundLayerMask);
  const bool isLost = isInGround || !setting->CheckDownGround(wanted, kLongestDropFall);
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  return isLost && hero ? hero->Position() : wanted;
}

bool IsFreeSlot(Vec2 slot, Vec2 from) {
  const auto& setting = MyGameEntry::MyGameSceneSetting;
  const LayerMask ground = setting->AllGroundLayerMask;
  const Vec2 way = slot - from;
  if (Length(way) > 0 && Physics::Get().Raycast(from, Normalized(way), Length(way), ground)) return false;
  if (Physics::Get().Overlaps(Shape::Circle(slot, kDropClearance), ground)) return false;
  if (!setting->CheckDownGround(slot, kLongestDropFall)) return false;
  const float depth = kSlotHeadroom + kLongestDropFall;
  const Vec2 middle = slot + WorldGravity::Down() * (depth / 2 - kSlotHeadroom);
  const Shape column = Shape::Box(middle, {kDropSpacing * 0.9f, depth}, WorldGravity::Angle());
  return !Physics::Get().Overlaps(column, ContactFilter(LayerMask(LayerId("Prop"))));
}

template <class Block>
void DropBlocks(int value, int blockLimit, Vec2 position) {
  const int most = blockLimit >= 1 ? blockLimit : value;
  for (int left = value; left > 0; left -= most)
    ShowEffect<Block>({BattleComponent::DropSpot(position)}, std::min(left, most));
}

template <class Burst>
void MaybeBurst(float probability, int count, Vec2 position) {
  if (DrawChance(probability) && count >= 1) ShowEffect<Burst>({position}, count);
}

void PayCurrency(const DREnemyBaseProperty& enemy, const DRScene& scene, float ratio, Vec2 position) {
  const int gold = DrawAmount(enemy.MinGoldCount, enemy.MaxGoldCount, ratio);
  MaybeBurst<GoldFragmentItem>(enemy.HasGoldProbability, gold, position);
  const int diamonds = DrawAmount(enemy.MinDiamondCount, enemy.MaxDiamondCount, ratio);
  MaybeBurst<DiamondFragmentItem>(enemy.HasDiamondProbability, diamonds, position);
  for (const MapEnemyRandomDropCurrencyData& drop : scene.RadomDropCurrencyDatas) {
    if (!DrawChance(drop.Probability)) continue;
    BattleComponent::DropCurrency(drop.Currency, DrawAmount(drop.MinValue, drop.MaxValue, ratio), position);
  }
}

}  // namespace

Vec2 BattleComponent::DropSpot(Vec2 wanted) {
  const Vec2 first = DropPoint(wanted);
  for (int step = 0; step <= 2 * kDropSlotsEachWay; ++step) {
    const int slot = step % 2 == 1 ? (step + 1) / 2 : -step / 2;
    const Vec2 spot = first + WorldGravity::Across() * (kDropSpacing * static_cast<float>(slot));
    if (IsFreeSlot(spot, first)) return spot;
  }
  return first;
}

void BattleComponent::DropGoldBlock(int goldValue, Vec2 position) {
  DropBlocks<GoldBlockItem>(goldValue, MyGameEntry::MyDataTable->GameConfig->OneGoldBlockMaxValue, position);
}

void BattleComponent::DropDiamondBlock(int diamondValue, Vec2 position) {
  DropBlocks<DiamondBlockItem>(diamondValue, MyGameEntry::MyDataTable->GameConfig->OneDiamondBlockMaxValue, position);
}

void BattleComponent::DropCurrency(CurrencyType currency, int value, Vec2 position) {
  if (currency == CurrencyType::Gold) DropGoldBlock(value, position);
  if (currency == CurrencyType::Diamond) DropDiamondBlock(value, position);
}

void BattleComponent::DropOutSoulBall(BattleSoulBallType soulBall, Vec2 position, float rotation) {
  ShowEffect<SoulBallItem>({DropSpot(position), rotation}, soulBall);
}

void BattleComponent::DropOutFood(const RandomFood& food, Vec2 position, float rotation) {
  ShowEffect<FoodItem>({DropSpot(position), rotation}, food.FoodIndex, food.QualityIndex, food.ValuePercent);
}

void BattleComponent::RewardKill(ObjectBaseEntity& enemy) {
  const auto& tables = MyGameEntry::MyDataTable;
  const auto& setting = MyGameEntry::MyGameSceneSetting;
  const int typeID = enemy.Data().TypeId;
  const DREnemyBaseProperty* row = tables->GetEnemyBaseProperty(typeID);
  const DRScene* scene = tables->GetCurrentScene();
  const DRGameDifficultyLevelConfig* difficulty = tables->GetCurrentDifficultyLevelDataRow();
  const bool hasRows = row && scene && difficulty;
  if (!hasRows) Log::Error("The kill of a {} lacks its enemy, scene or difficulty row", typeID);

  const bool isOrdinary = row && !row->IsBoss;
  if (hasRows && isOrdinary && setting->AllowDropOutCurrency()) {
    PayCurrency(*row, *scene, difficulty->SceneEnmeyCurrencyRatio, enemy.Position());
  }
  if (hasRows && setting->AllowDropOutSoulBall()) {
    const BattleSoulBallType kind = DrawSoulBall(*row, *scene, difficulty->DropSoulBallProbabilityRatio);
    if (kind != BattleSoulBallType::Null) DropOutSoulBall(kind, enemy.Position(), enemy.Object().Rotation());
  }
  if (isOrdinary && setting->AllowDropOutFood()) {
    if (const auto food = tables->TryGetRandomFood(/*allRandom=*/true)) DropOutFood(*food, enemy.Position());
  }
  if (scene && scene->EnableBattleCounter) AddDeadCounter(typeID);
}

}  // namespace qv
