#include <algorithm>
#include <array>
#include <limits>

#include "engine/physics/collider.h"
#include "game/characters/base/ground_places.h"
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
#include "game/world/interaction/inter_active.h"
#include "game/world/scenery/waters.h"

namespace qv {
namespace {

constexpr float kDropClearance = 0.45f;
constexpr float kLongestDropFall = 5;
// What one body drops lies in a row along the ground, a slot apart, so that each count and each name can be read and
// each pickup has ground of its own.
constexpr float kDropSpacing = 1.3f;
// The ground is followed in strides of a tenth of a slot, so that what cannot lie where its owner fell, against a
// wall, lies as near to it as it can, and the row keeps its spacing though each pickup lands a little off its place.
constexpr int kStridesPerSlot = 10;
constexpr float kStride = kDropSpacing / kStridesPerSlot;
// A floor that rises more than this from one stride to the next is a wall, and one that falls more is a gap, which
// end the row on that side: the hero should not have to jump for what he has won, but may step down a terrace.
constexpr float kHighestStep = 0.5f;
constexpr float kDeepestStep = 1.5f;
// So far along the ground either way, 32 slots: room for thirty against a wall, and not so far from where their owner
// fell. Past it, or past a wall or a gap, what finds no slot of its own lies where the others are fewest, its count
// over theirs.
constexpr int kFarthestStride = 32 * kStridesPerSlot;
// A pickup this far above the drop, or below it where it will fall, holds its slot.
constexpr float kSlotHeadroom = 1.5f;
// The widest pickup's half (a block's) and its reach, within which the hero's body takes it.
constexpr float kPickupHalfWidth = 0.3f;
constexpr float kWidestReach = 0.55f;
// A drop in a chasm, or over one, lies on the nearer bank: the harmful band lies this far below the rim, and the bank
// is looked for a little beyond the rim, from a little above it. So does a drop that would sink to the floor of water,
// the bank looked for from as far above its surface.
constexpr float kHarmBelowRim = 6;
constexpr float kBankStep = 0.5f;
constexpr float kBankProbeHeight = 1;
// Where no floor lies below the point, the nearest floor is looked for on a grid around it, so far either way. A drop
// put on a bank or such a floor appears as high above it as from a body that stood there.
constexpr float kPutAsideHeight = 1;
constexpr float kSearchStep = 0.5f;
constexpr int kSearchSteps = 24;
constexpr float kDeepestFall = 20;
// The hero's body, for when there is no hero to measure, and how far above the floor it is measured.
constexpr Vec2 kHeroSize{0.8f, 2};
constexpr float kStandingGap = 0.05f;

ContactFilter SolidGround() { return ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask); }
// What the row cannot pass: the ground, and what stops a body without being ground, such as a closed door's leaf or
// the bounds of a map.
ContactFilter Walls() {
  static const LayerMask stops(LayerId("Default"));
  return ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask | stops);
}
Vec2 Up() { return -WorldGravity::Down(); }
LayerId PickupLayer() { return LayerId("Prop"); }
// How high the rectangle reaches, along the way up.
float Top(const Rect& area) { return std::max(Dot(area.Min, Up()), Dot(area.Max, Up())); }

// Where a drop comes to rest, and how high above it the drop appears.
struct DropFloor {
  Vec2 Floor;
  float Height = 0;
};

// The floor below the point, or beside it under a body that stood at a lip with its middle over the gap; none for a
// point inside the rock or a wall, or over a pit.
std::optional<DropFloor> FloorBelow(Vec2 point, float longestFall = kLongestDropFall) {
  if (Physics::Get().Overlaps(Shape::Point(point), Walls())) return std::nullopt;
  for (int stride = 0; stride < kStridesPerSlot; ++stride) {
    for (const float side : {1.f, -1.f}) {
      const Vec2 way = WorldGravity::Across() * side;
      const Vec2 from = point + way * (kStride * static_cast<float>(stride));
      if (stride > 0 && Physics::Get().Raycast(point, way, kStride * static_cast<float>(stride), Walls())) continue;
      const auto hit = Physics::Get().Raycast(from, WorldGravity::Down(), longestFall, SolidGround());
      if (hit && hit->Distance > 0) return DropFloor{hit->Point, std::max(hit->Distance, kDropClearance)};
      if (stride == 0) break;
    }
  }
  return std::nullopt;
}

// The floor beside the span (a chasm or water) on the side nearer the point, or else on the other side, each looked
// for from `rise` above the point.
std::optional<DropFloor> NearerBank(const Rect& span, Vec2 point, float rise) {
  const float low = Dot(span.Min, WorldGravity::Across()), high = Dot(span.Max, WorldGravity::Across());
  const float along = Dot(point, WorldGravity::Across());
  const Vec2 lift = Up() * rise;
  const Vec2 lowBank = point + WorldGravity::Across() * (low - kBankStep - along) + lift;
  const Vec2 highBank = point + WorldGravity::Across() * (high + kBankStep - along) + lift;
  const bool lowIsNearer = along - low < high - along;
  for (const Vec2& bank : lowIsNearer ? std::array{lowBank, highBank} : std::array{highBank, lowBank}) {
    if (auto floor = FloorBelow(bank, rise + kDeepestFall)) {
      if (IsDryFloor(floor->Floor)) return DropFloor{floor->Floor, kPutAsideHeight};
    }
  }
  return std::nullopt;
}

std::optional<DropFloor> ChasmBank(const Rect& pit, Vec2 point) {
  const float aboveHarm = Dot(point - pit.Center(), Up());
  return NearerBank(pit, point, std::max(0.f, kHarmBelowRim - aboveHarm) + kBankProbeHeight);
}

std::optional<DropFloor> WaterBank(const Rect& water, Vec2 point) {
  return NearerBank(water, point, std::max(0.f, Top(water) - Dot(point, Up())) + kBankProbeHeight);
}

// Whether the hero's body stands on the floor with nothing in its way.
bool HasRoomToStand(Vec2 floor) {
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  const Vec2 size = hero ? Vec2{hero->Width(), hero->Height()} : kHeroSize;
  const Shape body = Shape::Box(floor + Up() * (size.y / 2 + kStandingGap), size, WorldGravity::Angle());
  return !Physics::Get().Overlaps(body, Walls());
}

// Where the point lies in the rock, over a pit or far above the ground: the nearest dry floor around it, on a grid out
// to the search's edge, where the hero has room to stand. Each is reached from the point as a drop falls to it, so
// that none lies above it, past a slab or past a wall; from a point in the rock, from the grid's own places.
std::optional<DropFloor> NearestFloor(Vec2 point) {
  const bool isBuried = Physics::Get().Overlaps(Shape::Point(point), Walls());
  std::optional<DropFloor> best;
  float nearest = std::numeric_limits<float>::infinity();
  for (int across = -kSearchSteps; across <= kSearchSteps; ++across) {
    for (int up = -kSearchSteps; up <= kSearchSteps; ++up) {
      const Vec2 from = point + WorldGravity::Across() * (kSearchStep * static_cast<float>(across)) +
                        Up() * (kSearchStep * static_cast<float>(up));
      if (Physics::Get().Overlaps(Shape::Point(from), Walls())) continue;
      const std::optional<Vec2> floor = DryGroundUnder(isBuried ? from : point, from, kDeepestFall);
      if (!floor || (!isBuried && Dot(*floor - point, Up()) > 0)) continue;
      const float distance = Distance(*floor, point);
      if (distance >= nearest || !HasRoomToStand(*floor)) continue;
      nearest = distance;
      best = DropFloor{*floor, kPutAsideHeight};
    }
  }
  return best;
}

// A stride along the ground, or none where a wall or a gap ends the way.
std::optional<Vec2> NextFloor(Vec2 floor, Vec2 way) {
  const Vec2 knee = floor + Up() * kHighestStep;
  if (Physics::Get().Raycast(knee, way, kStride, Walls())) return std::nullopt;
  const float depth = kHighestStep + kDeepestStep;
  const auto hit = Physics::Get().Raycast(knee + way * kStride, WorldGravity::Down(), depth, SolidGround());
  if (!hit || hit->Distance <= 0) return std::nullopt;
  return hit->Point;
}

// Where the hero's body would stand to take a drop there, with the reach of a pickup on either side of it.
Shape TakerAt(Vec2 floor) {
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  const Vec2 size = hero ? Vec2{hero->Width(), hero->Height()} : kHeroSize;
  return Shape::Box(floor + Up() * (size.y / 2), {size.x + 2 * kWidestReach, size.y}, WorldGravity::Angle());
}

// Off every use target and every one that the scene will show later: the hero who stands at the drop takes the drop,
// and the one who stands at a target uses the target. The pickups lying about keep their own distance, a slot.
bool IsOffUseTargets(Vec2 floor) {
  const Shape taker = TakerAt(floor);
  for (const Collider* collider : Physics::Get().OverlapAll(taker, LayerMask::All())) {
    if (collider->Layer() != PickupLayer() && collider->Object().Find<IInterActive>()) return false;
  }
  const Rect takerBounds = taker.Bounds();
  for (const Ref<SceneObject>& target : MyGameEntry::MyGameSceneSetting->UseTargetsToCome) {
    if (!target) continue;
    for (const auto& component : target->Components()) {
      const auto* area = dynamic_cast<const Collider*>(component.get());
      if (area && area->Bounds().Overlaps(takerBounds)) return false;
    }
  }
  return true;
}

// The pickups that stand within a slot of the floor's, above it or below it where the drop will fall.
ColliderList PickupsNear(Vec2 floor, float height) {
  const float depth = height + kSlotHeadroom + kPickupHalfWidth;
  const Vec2 middle = floor + Up() * (depth / 2 - kPickupHalfWidth);
  const float width = 2 * (kDropSpacing - kPickupHalfWidth) - 0.02f;
  const Shape column = Shape::Box(middle, {width, depth}, WorldGravity::Angle());
  return Physics::Get().OverlapAll(column, ContactFilter::SolidOnly(LayerMask(PickupLayer())));
}

struct Slot {
  Vec2 Floor;
  Vec2 Spot;
  // Whether another pickup stands within a slot of it.
  bool IsTaken = false;
};

// A slot above ground of its own, where the hero stands up, and clear of every use target; the drop appears there at
// its owner's height.
std::optional<Slot> SlotAt(Vec2 floor, float height) {
  const Vec2 spot = floor + Up() * height;
  if (Physics::Get().Overlaps(Shape::Circle(spot, kDropClearance), Walls())) return std::nullopt;
  if (!HasRoomToStand(floor) || !IsOffUseTargets(floor)) return std::nullopt;
  return Slot{floor, spot, !PickupsNear(floor, height).empty()};
}

// How far the nearest pickup stands from a taken slot, along the ground.
float Crowding(const Slot& slot, float height) {
  float nearest = kDropSpacing;
  for (const Collider* pickup : PickupsNear(slot.Floor, height)) {
    nearest = std::min(nearest, std::abs(Dot(pickup->Center() - slot.Floor, WorldGravity::Across())));
  }
  return nearest;
}

// What falls into a chasm or over one, or would sink to the floor of water, lies on the nearer bank; what would be lost
// in the rock, over a pit or high above the ground, on the nearest floor around.
std::optional<DropFloor> DropFloorFor(Vec2 wanted) {
  if (const std::optional<Rect> pit = ChasmAt(wanted)) {
    if (auto bank = ChasmBank(*pit, wanted)) return bank;
  } else if (auto floor = FloorBelow(wanted)) {
    if (IsDryFloor(floor->Floor)) return floor;
    const std::optional<Rect> water = WaterAt(floor->Floor + Up() * kDropClearance);
    if (auto bank = water ? WaterBank(*water, wanted) : std::nullopt) return bank;
  }
  return NearestFloor(wanted);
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

// The nearest free slot along the ground from where the owner fell, this side and that in turn; where every slot up to
// a wall, a gap or the row's end is taken, the one that lies farthest from the others.
Vec2 BattleComponent::DropSpot(Vec2 wanted) {
  const std::optional<DropFloor> start = DropFloorFor(wanted);
  if (!start) return wanted;
  std::vector<Slot> taken;
  const auto isFree = [&](Vec2 floor) {
    const std::optional<Slot> slot = SlotAt(floor, start->Height);
    if (slot && slot->IsTaken) taken.push_back(*slot);
    return slot && !slot->IsTaken;
  };
  if (isFree(start->Floor)) return start->Floor + Up() * start->Height;
  std::optional<Vec2> ends[] = {start->Floor, start->Floor};
  const Vec2 ways[] = {WorldGravity::Across(), -WorldGravity::Across()};
  for (int stride = 1; stride <= kFarthestStride && (ends[0] || ends[1]); ++stride) {
    for (int side = 0; side < 2; ++side) {
      if (ends[side]) ends[side] = NextFloor(*ends[side], ways[side]);
      if (ends[side] && isFree(*ends[side])) return *ends[side] + Up() * start->Height;
    }
  }
  if (taken.empty()) return start->Floor + Up() * start->Height;
  return std::ranges::max(taken, {}, [&](const Slot& slot) { return Crowding(slot, start->Height); }).Spot;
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
