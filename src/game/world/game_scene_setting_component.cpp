#include "game/world/game_scene_setting_component.h"

#include <algorithm>

#include "framework/localization/localization_component.h"
#include "framework/scene/scene_component.h"
#include "game/characters/base/ground_places.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/camera_events.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/scene_events.h"
#include "game/events/ui_events.h"
#include "game/items/effects/blood_items.h"
#include "game/services/camera/camera_component.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/map/map_bounds.h"

namespace qv {
namespace {

constexpr float kStainSeconds = 3;
constexpr float kStainLift = 0.01f;  // toward the camera
constexpr float kPortalArrowSeconds = 3;

// The search for safe ground drops rays from high above, a unit apart; a stretch of ground is one that enough rays in a
// row meet, each no more than a step above or below the last. Its distance is weighed to this grain.
constexpr float kSearchHeight = 500;
constexpr int kSearchReach = 30;
constexpr int kSafeGroundRays = 3;
constexpr float kStretchStep = 1;
constexpr float kDistanceGrain = 0.01f;
constexpr float kSafePointHeight = 3;
// Where a body that stands on the ground is seen, over its top.
constexpr float kShownHeight = 1;
constexpr float kOpenProbe = 0.1f;

const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }

}  // namespace

void GameSceneSettingComponent::Describe(Fields& fields) {
  fields("CurveSet", m_curveSet);
  fields("ColorQualitys", m_colorQualitys);
}

void GameSceneSettingComponent::OnStarted() {
  Subscribe(this, &GameSceneSettingComponent::OnObjectEntityDropTriggerBoundsEvent);
  Subscribe(this, &GameSceneSettingComponent::OnObjectEntityDropCollisionBoundsEvent);
  Subscribe(this, &GameSceneSettingComponent::OnResetObjectEntitySafePointSuccessEvent);
  Subscribe(this, &GameSceneSettingComponent::OnHideObjectBaseEntitySuccessEvent);
  Subscribe(this, &GameSceneSettingComponent::OnRequestSpawnRandomMapObjectEntityEvent);
  Subscribe<RedSoulEnterPortalSuccessEventArgs>(this, &GameSceneSettingComponent::OnRedSoulEnterPortalSuccessEvent);
  Subscribe(this, &GameSceneSettingComponent::OnReadySpawnBattleSceneEnemyEvent);
  Subscribe(this, &GameSceneSettingComponent::OnEnablePortalSuccessEvent);
  Subscribe(this, &GameSceneSettingComponent::OnRequestCachedLastEnterPortalDataEvent);
  Subscribe<RequestChangeSceneEventArgs>(this, [this] { Portal = nullptr; });
  // Releasing assets makes a frame stutter, which only the village can afford.
  Subscribe<LoadSceneSuccessEventArgs>(this,
                                       [this] { MyGameEntry::Resource->AllowUnloadUnusedAssets = CurrentVillage(); });
  Subscribe(this, &GameSceneSettingComponent::OnReadyLoadSceneEvent);
}

void GameSceneSettingComponent::OnResetObjectEntitySafePointSuccessEvent(
    const ResetObjectEntitySafePointSuccessEventArgs& reset) {
  SetCameraFollow(*reset.Target, true);
}

void GameSceneSettingComponent::OnHideObjectBaseEntitySuccessEvent(const HideObjectBaseEntitySuccessEventArgs& hide) {
  RemoveObjectDepth(hide.Target->Id());
}

void GameSceneSettingComponent::OnRequestCachedLastEnterPortalDataEvent(
    const RequestCachedLastEnterPortalDataEventArgs& entered) {
  LastEnterPortalDataCached = entered.Data;
}

void GameSceneSettingComponent::OnReadyLoadSceneEvent(const ReadyLoadSceneEventArgs& load) {
  CachedPreviousSceneID = load.CurrentSceneID;
  TotalRedSoulCount = RedSoulCount = 0;
  UseTargetsToCome.clear();
}

bool GameSceneSettingComponent::CurrentVillage() const {
  return Tables().MapTypeOf(CurrentSceneID) == MapType::Village;
}

bool GameSceneSettingComponent::AllowDropOutCurrency() const {
  return Tables().MapTypeOf(CurrentSceneID) == MapType::Battle;
}

bool GameSceneSettingComponent::AllowDropOutSoulBall() const {
  const DRScene* scene = Tables().GetScene(CurrentSceneID);
  return scene && scene->DropOutSoulBall;
}

float GameSceneSettingComponent::AddOrGetObjectDepth(int entityID, int kind) {
  const auto& kinds = Tables().AllEntitys;
  const auto row = std::ranges::find(kinds, kind, [](const auto& entry) { return entry.first; });
  return ObjectDepth.AddOrGet(entityID, static_cast<int>(row - kinds.begin()));
}

bool GameSceneSettingComponent::CheckDownGround(Vec2 position, float distance) const {
  return Physics::Get().Raycast(position, WorldGravity::Down(), distance, AllGroundLayerMask).has_value();
}

std::optional<CastHit> GameSceneSettingComponent::RayCheckDownGroundDistance(Vec2 position) const {
  return Physics::Get().Raycast(position, WorldGravity::Down(), kUnlimited, AllGroundLayerMask);
}

// The bounds and a fight's barriers are nothing to stand on, and ground outside the world is not safe, nor ground that
// the view cannot show, as the top of the rock over a room, nor ground under water or in a chasm's pit: each ray
// passes the roofs, walls and barriers of the world, and meets every dry top of ground inside it that the view shows,
// also under the foot of a wall, where a cave may run on beneath it. Whatever stands on a top covers it.
std::vector<Vec2> GameSceneSettingComponent::SafeTopsUnder(Vec2 origin, WorldBounds& world, CastHitList& hits) const {
  const Vec2 down = WorldGravity::Down();
  const ContactFilter rock = ContactFilter::SolidOnly(AllGroundLayerMask);
  std::vector<Vec2> tops;
  Physics::Get().RaycastAll(origin, down, 2 * kSearchHeight, AllGroundLayerMask, hits);
  for (const CastHit& hit : hits) {
    if (GivesNoHold(*hit.Target) || !MyGameEntry::MyCamera->CanShow(hit.Point - down * kShownHeight) ||
        world.IsOutside(hit.Point - down * kSafePointHeight))
      continue;
    // Where two boxes of rock meet, the lower one's top lies inside the rock.
    const bool isOpen = !Physics::Get().Overlaps(Shape::Circle(hit.Point - down * kOpenProbe, kOpenProbe / 2), rock);
    if (isOpen && IsDryFloor(hit.Point)) tops.push_back(hit.Point);
  }
  return tops;
}

// The rays drop a unit apart, outwards from the position to either side; a top counts where enough rays in a row have
// met the same stretch of ground, and of those the one nearest the position wins: in a tie the first found on its side,
// and between the sides the one to the west (under the normal gravity). A side stops where no ray farther out could
// meet a top nearer than one that it found already, or as near as the other side's best.
std::optional<Vec2> GameSceneSettingComponent::GetSafeGroundPoint(Vec2 position) const {
  const Vec2 down = WorldGravity::Down();
  struct Run {
    Vec2 Top;
    int Rays = 0;
  };
  struct Side {
    Vec2 Stride;
    std::vector<Run> Runs;
    std::optional<Vec2> Nearest;
  };
  const auto distanceTo = [&](Vec2 ground) { return RoundToInt(Distance(ground, position) / kDistanceGrain); };
  WorldBounds world;
  CastHitList hits;
  Side sides[] = {{WorldGravity::Across()}, {-WorldGravity::Across()}};
  const Vec2 sky = position - down * kSearchHeight;
  const std::vector<Vec2> under = SafeTopsUnder(sky, world, hits);
  for (float ray = 0; ray <= kSearchReach; ++ray) {
    for (Side& side : sides) {
      const Side& other = &side == &sides[0] ? sides[1] : sides[0];
      // No ground that a ray farther out meets lies nearer.
      if ((side.Nearest && ray > Distance(*side.Nearest, position)) ||
          (other.Nearest && ray > Distance(*other.Nearest, position) + 2 * kDistanceGrain))
        continue;
      std::vector<Run> next;
      for (const Vec2& top : ray == 0 ? under : SafeTopsUnder(sky + side.Stride * ray, world, hits)) {
        const auto before = std::ranges::find_if(
            side.Runs, [&](const Run& run) { return std::abs(Dot(run.Top - top, down)) <= kStretchStep; });
        next.push_back({top, before == side.Runs.end() ? 1 : before->Rays + 1});
        if (next.back().Rays >= kSafeGroundRays && (!side.Nearest || distanceTo(top) < distanceTo(*side.Nearest)))
          side.Nearest = top;
      }
      side.Runs = std::move(next);
    }
  }
  const std::optional<Vec2>& right = sides[0].Nearest;
  const std::optional<Vec2>& left = sides[1].Nearest;
  if (!right && !left) return {};
  // Rounding keeps a tie between the two sides a tie.
  const Vec2 nearest = !left || (right && distanceTo(*right) < distanceTo(*left)) ? *right : *left;
  return nearest - down * kSafePointHeight;
}

void GameSceneSettingComponent::RescueHero(ObjectBaseEntity& hero) {
  const Vec2 safePoint = GetSafeGroundPoint(hero.Position()).value_or(hero.Data().Position);
  Fire(RequestResetObjectEntitySafePointEventArgs{.Target = &hero, .SafePoint = safePoint}, this);
}

void GameSceneSettingComponent::SetCameraFollow(ObjectBaseEntity& hero, bool enabled) {
  Fire(
      SetCameraFollowEventArgs{
          .Enabled = enabled, .Body = &hero.Object(), .BodyForwardCursor = &hero.BodyForwardCursor()},
      this);
}

void GameSceneSettingComponent::OnObjectEntityDropTriggerBoundsEvent(
    const ObjectEntityDropTriggerBoundsEventArgs& drop) {
  if (drop.Target->Camp() == CampType::Hero) SetCameraFollow(*drop.Target, false);
}

void GameSceneSettingComponent::OnObjectEntityDropCollisionBoundsEvent(
    const ObjectEntityDropCollisionBoundsEventArgs& drop) {
  if (drop.Target->Camp() == CampType::Hero) RescueHero(*drop.Target);
}

float GameSceneSettingComponent::GetRedSoulPercent() const {
  return TotalRedSoulCount < 1 ? 0 : static_cast<float>(RedSoulCount) / TotalRedSoulCount;
}

bool GameSceneSettingComponent::EnabledPortal() const {
  return TotalRedSoulCount < 1 || GetRedSoulPercent() >= Tables().GetEnablePortalThreshold(CurrentSceneID);
}

float GameSceneSettingComponent::GetPortalPercent() const {
  if (TotalRedSoulCount < 1) return 0;
  const float threshold = Tables().GetEnablePortalThreshold(CurrentSceneID);
  return threshold > 0 ? GetRedSoulPercent() / threshold : 1;
}

void GameSceneSettingComponent::OnReadySpawnBattleSceneEnemyEvent(const ReadySpawnBattleSceneEnemyEventArgs& ready) {
  TotalRedSoulCount = ready.Count;
  RedSoulCount = 0;
  Fire(PortalProgressChangedEventArgs{}, this);
}

void GameSceneSettingComponent::OnRedSoulEnterPortalSuccessEvent() {
  ++RedSoulCount;
  if (EnabledPortal()) Fire(RequestEnablePortalEventArgs{}, this);
  Fire(PortalProgressChangedEventArgs{}, this);
}

void GameSceneSettingComponent::OnEnablePortalSuccessEvent(const EnablePortalSuccessEventArgs& opened) {
  Fire(RequestShowTipArrowEventArgs{.TipTarget = opened.Target,
                                    .TipTime = kPortalArrowSeconds,
                                    .TipContent = MyGameEntry::Localization->GetString("The portal is open")},
       this);
}

void GameSceneSettingComponent::AddPortalDataCached(const PortalData& portal) {
  const auto isTwin = [&portal](const PortalData& known) {
    return known.SceneID == portal.SceneID && known.LinkTargetSceneID == portal.LinkTargetSceneID &&
           known.Number == portal.Number;
  };
  if (std::ranges::none_of(PortalDataSet, isTwin)) PortalDataSet.push_back(portal);
}

std::optional<Vec2> GameSceneSettingComponent::GetLinkPortalPosition(int fromSceneID, int linkTargetSceneID,
                                                                     int number) const {
  const bool fromBattle = Tables().MapTypeOf(fromSceneID) == MapType::Battle;
  const int leadsTo = fromBattle ? Tables().GetNextBattleSceneID(fromSceneID) : fromSceneID;
  for (const PortalData& portal : PortalDataSet) {
    if (portal.SceneID == linkTargetSceneID && portal.LinkTargetSceneID == leadsTo && portal.Number == number) {
      return portal.Position;
    }
  }
  return {};
}

std::optional<Vec2> GameSceneSettingComponent::LastPortalArrivalPoint() const {
  const std::optional<PortalData>& entered = LastEnterPortalDataCached;
  // Only a portal of the scene just left, into this one, leads to its twin; whoever came another way arrives as if new
  // to the scene, also when the last portal taken left this very scene for another.
  if (!entered || entered->SceneID != CachedPreviousSceneID || entered->LinkTargetSceneID != CurrentSceneID) return {};
  return GetLinkPortalPosition(entered->SceneID, entered->LinkTargetSceneID, entered->Number);
}

float GameSceneSettingComponent::GetCurveValue(std::string_view curveName, float time) const {
  const Curve* curve = GetCurve(curveName);
  return curve ? curve->Evaluate(time) : 1;
}

Color GameSceneSettingComponent::GetColorQuality(int quality) const {
  const bool isKnown = quality >= 0 && quality < std::ssize(m_colorQualitys);
  return m_colorQualitys.at(isKnown ? quality : 0);
}

void GameSceneSettingComponent::ShowRandomBackGroundWallDeathBlood(const SceneObject& target) const {
  const ColliderList near = Physics::Get().OverlapAll(Shape::Circle(target.Position(), 1), LayerMask::All());
  const auto wall =
      std::ranges::find(near, "BackGroundWall", [](const Collider* found) { return found->Object().Tag; });
  if (wall == near.end()) return;
  if (auto* stain = MyGameEntry::MyItemObjectPool->CreateWallBloodItem({target.Position() + target.Up()})) {
    stain->Object().SetZ((*wall)->Object().Z() - kStainLift);
    stain->SetData(kStainSeconds);
  }
}

}  // namespace qv
