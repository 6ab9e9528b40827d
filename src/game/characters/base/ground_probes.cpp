// The probes of floors, ceilings and the way ahead.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/characters/base/character_probes.h"
#include "game/characters/base/ground_places.h"
#include "game/services/world_gravity.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_bounds.h"
#include "game/world/scenery/waters.h"

namespace qv {
namespace {

// Keeps a step that the feet have sunk into, or a low kerb, from counting as a floor.
constexpr float kCheckGroundBoxOffset = 0.08f;
constexpr float kGroundTypeRadius = 0.1f;
// Narrower than the body, so that a wall beside it is not taken for a ceiling.
constexpr float kStandProbeShare = 0.98f;
// A body that rests against rock overlaps it by a hair; one that has sunk into it by more than this share of its size
// is inside. The rings of the search for a free place are this far apart, up to the reach, in body heights.
constexpr float kInsideShare = 0.9f;
constexpr float kFreeRingGap = 0.05f;
constexpr float kFreeReach = 3;
constexpr int kFreeRingDirections = 16;
// A chasm's harmful band is looked for so far under a point, and so far over it from the chasm's floor, where it
// begins 4.5 up.
constexpr float kDeepestChasm = 20;
constexpr float kChasmFloorToHarm = 5;
// A floor is wet where water stands this far over it.
constexpr float kWetDepth = 0.05f;
// What meets a wall stops this far short of its face, and falls from there; the fall is looked at from as far above,
// so that a floor which the point lies on is met.
constexpr float kShortOfWall = 0.05f;
// What is sent along the ground goes at this height over its floor, which a kerb or a floor's skin does not stop, and
// starts on a floor no lower than this under the one it was sent from.
constexpr float kKneeHeight = 0.25f;
constexpr float kStartStepDown = 0.5f;

// What no body may end inside: the rock of the level and the solid bounds of the map. Platforms are passed from below.
const ContactFilter& SolidGround() {
  static const ContactFilter filter = ContactFilter::SolidOnly(LayerMask{"Ground", "Default"});
  return filter;
}

// What can be stood on: the rock and the platforms.
ContactFilter Floors() { return ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask); }

// The pit of a chasm that lies straight along the way from the point within the reach, with no rock between.
// Most places have no pit near them at all, which is cheap to see; the rock in the way is looked for only then.
std::optional<Rect> ChasmAlong(Vec2 point, Vec2 way, float reach) {
  static const LayerMask pits(LayerId("Chasm"));
  const auto pitAlong = [&](float length) -> std::optional<Rect> {
    const Shape column = Shape::Box(point + way * (length / 2), {0.02f, length}, WorldGravity::Angle());
    for (const Collider* pit : Physics::Get().OverlapAll(column, pits)) {
      if (pit->IsTrigger()) return pit->Bounds();
    }
    return std::nullopt;
  };
  if (!pitAlong(reach)) return std::nullopt;
  const auto rock = Physics::Get().Raycast(point, way, reach, Floors());
  return rock ? pitAlong(rock->Distance) : pitAlong(reach);
}

bool Holds(const ColliderList& colliders, const Ref<Collider>& collider) {
  return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

std::optional<Rect> ChasmAt(Vec2 point) {
  if (auto below = ChasmAlong(point, WorldGravity::Down(), kDeepestChasm)) return below;
  return ChasmAlong(point, -WorldGravity::Down(), kChasmFloorToHarm);
}

bool IsDryFloor(Vec2 floor, Pits pits) {
  const Vec2 above = floor - WorldGravity::Down() * kWetDepth;
  return !WaterAt(above) && (pits == Pits::Ignored || !ChasmAt(above));
}

Vec2 ShortOfRock(Vec2 from, Vec2 point, float clearance) {
  const Vec2 line = point - from;
  const float length = Length(line);
  if (length <= 0) return point;
  const auto wall = Physics::Get().Raycast(from, line, length, SolidGround());
  return wall ? from + line / length * std::max(0.f, wall->Distance - clearance) : point;
}

std::optional<Vec2> DryGroundUnder(Vec2 from, Vec2 point, float deepest) {
  Vec2 start = ShortOfRock(from, point, kShortOfWall);
  if (Physics::Get().Overlaps(Shape::Point(start), SolidGround())) return std::nullopt;
  const Vec2 lifted = start - WorldGravity::Down() * kShortOfWall;
  if (!Physics::Get().Overlaps(Shape::Point(lifted), SolidGround())) start = lifted;
  const auto floor = Physics::Get().Raycast(start, WorldGravity::Down(), deepest, Floors());
  if (!floor || !IsDryFloor(floor->Point)) return std::nullopt;
  return floor->Point;
}

float DryFloorAhead(Vec2 origin, Vec2 way, float stride, float reach) {
  const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
  float run = 0;
  for (float offset = 0; offset <= reach; offset += stride) {
    const Vec2 point = origin + way * offset;
    const auto floor = Physics::Get().Raycast(point, WorldGravity::Down(), stride, ground);
    if (!floor || !IsDryFloor(floor->Point) || Physics::Get().Raycast(point, way, stride, ground)) break;
    run = offset;
  }
  return run;
}

std::optional<Vec2> StartAlongGround(Vec2 ground, Vec2 ahead, float lift) {
  const Vec2 up = -WorldGravity::Down();
  const Vec2 from = ground + up * kKneeHeight;
  const std::optional<Vec2> floor = DryGroundUnder(from, from + ahead, kKneeHeight + kStartStepDown);
  return floor ? std::optional(*floor + up * lift) : std::nullopt;
}

const ColliderList& CharacterProbes::Touching(const Shape& shape, LayerMask layers) const {
  Physics::Get().OverlapAll(shape, layers, m_touching);
  return m_touching;
}

const CastHitList& CharacterProbes::Sweep(const Shape& shape, Vec2 direction, float length, LayerMask layers) const {
  Physics::Get().CastAll(shape, direction, length, layers, m_hits);
  return m_hits;
}

std::optional<float> CharacterProbes::FirstHitBeyond(const CastHitList& hits, const Shape& ignored,
                                                     LayerMask layers) const {
  const ColliderList& touched = Touching(ignored, layers);
  for (const CastHit& hit : hits) {
    if (!Holds(touched, hit.Target)) return hit.Distance;
  }
  return std::nullopt;
}

bool CharacterProbes::StandsOn(LayerMask layers, float extraBoxHeight) const {
  Physics::Get().OverlapAll(BodyCircle(FootCenter()), layers, m_underfoot);
  if (m_underfoot.empty()) return false;
  const ColliderList& beside = Touching(BodyBox(extraBoxHeight), layers);
  return std::ranges::any_of(m_underfoot, [&](const Ref<Collider>& floor) { return !Holds(beside, floor); });
}

bool CharacterProbes::OnAllGround() {
  const bool grounded = StandsOn(Data().AllGroundLayerMask, kCheckGroundBoxOffset);
  if (grounded) CachedMultiJump = 0;
  return grounded;
}

SceneObject* CharacterProbes::GetCurrentPlatform() const {
  const Collider* platform = Physics::Get().Overlap(BodyCircle(FootCenter()), Data().PlatformMask);
  return platform ? &platform->Object() : nullptr;
}

Collider* CharacterProbes::GetPlatformCollider() const {
  return Physics::Get().Overlap(BodyCapsule(BodyCenter()), Data().PlatformMask);
}

GroundType CharacterProbes::GetGroundType() const {
  GroundType tagged = GroundType::Null;
  for (const auto& floor : Touching(Shape::Circle(FootPoint(), kGroundTypeRadius), Data().AllStepGroundLayerMask)) {
    if (const auto* label = floor->Object().Find<GroundBase>()) return label->Ground;
    const GroundType kind = ParseEnum<GroundType>(floor->Object().Tag).value_or(GroundType::Null);
    if (tagged == GroundType::Null || kind == GroundType::Water) tagged = kind;
  }
  return tagged;
}

bool CharacterProbes::OnWaterSwim() const {
  const Vec2 chest = HeadTopPoint() - Up() * Width();
  return Physics::Get().Overlaps(BodyCapsule(BodyCenter()), Data().WaterLayerMask) &&
         Physics::Get().Overlaps(BodyCircle(chest), Data().WaterLayerMask);
}

bool CharacterProbes::HeadOnWater() const {
  return !Physics::Get().Overlaps(Shape::Point(HeadTopPoint()), Data().WaterLayerMask);
}

bool CharacterProbes::OnPortal() const { return FindFunction(BodyCapsule(Position()), FunctionColliderType::Portal); }

std::optional<float> CharacterProbes::CheckGroundDistance(Vec2 origin, Vec2 direction) const {
  const LayerMask ground = Data().AllGroundLayerMask;
  return FirstHitBeyond(Sweep(BodyCircle(origin), direction, kUnlimited, ground), BodyBox(), ground);
}

std::optional<CastHit> CharacterProbes::RayToGround(Vec2 position, float length) const {
  return Physics::Get().Raycast(position, WorldGravity::Down(), length, Data().AllGroundLayerMask);
}

bool CharacterProbes::RayCheckDownGround(Vec2 position, float minDownDistance, float maxDownDistance) const {
  const auto floor = RayToGround(position, maxDownDistance);
  return floor && floor->Distance >= minDownDistance;
}

float CharacterProbes::RayCheckDownGroundDistance(Vec2 position) const {
  const auto floor = RayToGround(position);
  return floor ? floor->Distance - Length(WorldGravity::VerticalPart(Up() * (Height() / 2))) : -1;
}

std::optional<Vec2> CharacterProbes::TryGetGroundPoint(Vec2 position) const {
  const auto floor = RayToGround(position);
  return floor ? std::optional(floor->Point) : std::nullopt;
}

std::optional<Vec2> CharacterProbes::TryCircleCastCheckGround(Vec2 position, Vec2 direction, float radius,
                                                              float maxDistance) const {
  const auto hit =
      Physics::Get().Cast(Shape::Circle(position, radius), direction, maxDistance, Data().AllGroundLayerMask);
  return hit ? std::optional(hit->Point) : std::nullopt;
}

bool CharacterProbes::CheckDownGround(float distance) const {
  const LayerMask ground = Data().AllGroundLayerMask;
  const Vec2 start = FootPoint() - Up() * (GameSceneSettingComponent::PlatformThickness / 2);
  return FirstHitBeyond(Sweep(Shape::Point(start), -Up(), distance, ground), BodyCircle(FootCenter()), ground)
      .has_value();
}

bool CharacterProbes::CheckUpGroundFromHeadTop(float distance) const {
  const LayerMask ground = Data().AllGroundLayerMask;
  const Shape body = BodyCapsule(BodyCenter());
  return FirstHitBeyond(Sweep(body, Up(), distance, ground), body, ground).has_value();
}

bool CharacterProbes::CheckHeight(Vec2 position, Vec2 target, float height) {
  return Length(WorldGravity::VerticalPart(position - target)) <= height;
}

// The sweep starts a little above the floor, which it would otherwise touch.
bool CharacterProbes::CapsuleCheckDirectionGround(Vec2 direction, float distance) const {
  return CapsuleCheckHorizontalDirection(direction, distance, BodyCenter() + Up() * (Width() / 2));
}

bool CharacterProbes::CapsuleCheckHorizontalDirection(Vec2 direction, float distance, Vec2 position) const {
  return !Physics::Get().Cast(BodyCapsule(position), direction, distance, Data().AllGroundLayerMask);
}

bool CharacterProbes::CapsuleCheckHorizontalDirectionEnemy(Vec2 direction, float distance, Vec2 position) const {
  return !Physics::Get().Cast(BodyCapsule(position), direction, distance, Data().EnemyMask);
}

std::optional<Vec2> CharacterProbes::GetHorizontalDownGround(Vec2 direction, float distance, float downDistance) const {
  if (!CapsuleCheckDirectionGround(direction, distance)) return std::nullopt;
  const float tolerance = Width() / 2;
  const auto floor = RayToGround(Position() + Normalized(direction) * distance, downDistance + tolerance);
  return floor && floor->Distance >= downDistance - tolerance ? std::optional(floor->Point) : std::nullopt;
}

bool CharacterProbes::SeriesCheckHorizontalDownGround(Vec2 direction, float forwardDistance, float downDistance) const {
  for (float distance = 1; distance <= forwardDistance; ++distance) {
    if (!CheckHorizontalDownGround(direction, distance, downDistance)) return false;
  }
  return forwardDistance >= 1;
}

bool CharacterProbes::CheckInternalBody(Vec2 position, float bodyPercent) const {
  return !Physics::Get().Overlaps(BodyCapsule(position, bodyPercent), Data().AllGroundLayerMask);
}

bool CharacterProbes::AllowStand() const {
  const float side = Width() * kStandProbeShare;
  const Shape probe = Shape::Box(BodyCenter(), {side, side}, WorldGravity::Angle());
  const auto ceiling = Physics::Get().Cast(probe, Up(), Data().BodyStandHeight, Data().AllGroundLayerMask);
  if (!ceiling) return true;
  const auto floor = Physics::Get().Cast(probe, -Up(), Data().BodyStandHeight, Data().AllGroundLayerMask);
  return !floor || ceiling->Distance + side + floor->Distance >= Data().BodyStandHeight;
}

bool CharacterProbes::CheckDownGroundSpace(float downDistance, float checkDownScaleRatio) const {
  const LayerMask ground = Data().GroundLayerMask;
  const Shape feet = Shape::Circle(FootCenter(), Width() / 2 * checkDownScaleRatio);
  const auto obstacle = FirstHitBeyond(Sweep(feet, WorldGravity::Down(), downDistance, ground), BodyBox(), ground);
  return !obstacle || *obstacle >= downDistance;
}

bool CharacterProbes::IsInsideGround(Vec2 center) const {
  return Physics::Get().Overlaps(BodyCapsule(center, kInsideShare), SolidGround());
}

// Ring by ring outwards, so the first free place found is the nearest; straight up comes first in each ring, as a body
// pushed out of the floor should stand on it. Places on the side that the body came from are tried first, and none
// outside the world is taken.
std::optional<Vec2> CharacterProbes::NearestFreePlace(Vec2 cameFrom) const {
  const Vec2 center = BodyCenter();
  const int rings = static_cast<int>(std::max(Width(), Height()) * kFreeReach / kFreeRingGap);
  const bool hasSide = Length(cameFrom) > 0;
  const Vec2 back = hasSide ? Normalized(cameFrom) : Vec2(0);
  WorldBounds bounds;
  for (const bool anySide : {!hasSide, true}) {
    for (int ring = 1; ring <= rings; ++ring) {
      const float radius = kFreeRingGap * static_cast<float>(ring);
      for (int turn = 0; turn < kFreeRingDirections; ++turn) {
        const float angle = kPi / 2 + 2 * kPi * static_cast<float>(turn) / kFreeRingDirections;
        const Vec2 way = Object().DirectionToWorld({std::cos(angle), std::sin(angle)});
        if (!anySide && Dot(way, back) <= 0) continue;
        const Vec2 place = center + way * radius;
        if (Physics::Get().Overlaps(BodyCapsule(place), SolidGround()) || bounds.IsOutside(place)) continue;
        return place - center + Position();
      }
    }
    if (anySide) break;
  }
  return std::nullopt;
}

std::optional<float> CharacterProbes::GroundAhead(Vec2 center, Vec2 direction, float length) const {
  const auto hit = Physics::Get().Cast(BodyCapsule(center), direction, length, SolidGround());
  return hit ? std::optional(hit->Distance) : std::nullopt;
}

std::optional<Vec2> CharacterProbes::CheckTopGroundSpace() const {
  const Vec2 above =
      HeadTopPoint() + Up() * (Data().BodyStandHeight / 2 + GameSceneSettingComponent::PlatformThickness);
  if (Physics::Get().Overlaps(BodyCapsule(above), Data().GroundLayerMask)) return std::nullopt;
  return above;
}

}  // namespace qv
