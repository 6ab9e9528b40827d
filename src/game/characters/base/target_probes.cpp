// The probes that look for others, and for places to stand beside them.
#include <algorithm>
#include <array>
#include <utility>

#include "game/characters/base/object_base_entity.h"
#include "game/services/world_gravity.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/scenery/waters.h"

namespace qv {
namespace {

constexpr float kFollowDistance = 2;
// Where the places beside a body are walled, under water or bottomless, the floor is looked for farther out, in these
// strides up to this reach; and from the floor below a body that climbs, hangs or leaps, so far down.
constexpr float kBesideStride = 0.5f;
constexpr float kBesideReach = 10;
constexpr float kDeepestBeside = 12;
constexpr float kStepDown = 3;
// Farther out, a floor up to a step above him counts too, as a bank over a swimmer.
constexpr std::array kBesideRises{0.f, 1.5f, 3.f, 4.5f};
// A body's feet this far in water are in it.
constexpr float kWaterDepth = 0.05f;
// A bank is looked for from these heights over the water's surface, in strides out from its edge up to the reach.
constexpr std::array kBankRises{0.5f, 1.5f, 2.5f, 3.5f};
constexpr float kBankStride = 0.25f;
constexpr float kBankReach = 2;
// A capsule that rests on a floor overlaps it, and lifted by this much it does not.
constexpr float kRestingTolerance = 0.01f;
// No one is set down nearer to another body than this, across gravity.
constexpr float kBodyRoom = 0.9f;
// A place to strike from lies this far inside the reach, so that a foe's step back does not take it out of reach.
constexpr float kStrikeMargin = 0.2f;
constexpr float kStrikeStride = 0.25f;

// What a body bumps into on its way along a floor: the rock, the bounds and the doors. Platforms are passed from below.
const ContactFilter& Walls() {
  static const ContactFilter filter = ContactFilter::SolidOnly(LayerMask{"Ground", "Default"});
  return filter;
}

}  // namespace

bool CharacterProbes::CheckTargetDirectionGround(Vec2 position, Vec2 direction, const SceneObject& target,
                                                 float distance) const {
  const ColliderTest isTarget = [&target](const Collider& collider) { return &collider.Object() == &target; };
  for (float step = 0; step <= std::trunc(distance + 1); ++step) {
    const Vec2 place = position + Normalized(direction) * step;
    if (Physics::Get().Overlaps(BodyCapsule(place), Data().EnemyMask, isTarget)) return true;
    const bool floorEnds = CheckInternalBody(place + WorldGravity::Down() * (Width() / 2), 1);
    if (floorEnds || direction == Vec2{}) break;
  }
  return false;
}

bool CharacterProbes::SweepMeets(const SceneObject& target, Vec2 direction) const {
  const float distance = Distance(Position(), target.Position());
  return Physics::Get().CastMeets(BodyCapsule(BodyCenter()), direction, distance, LayerMask::All(), target);
}

std::vector<ObjectBaseEntity*> CharacterProbes::CheckHorizontalDirectionEnemy(float distance) const {
  std::vector<ObjectBaseEntity*> opponents;
  const Shape band = Shape::Box(BodyCenter(), {2 * distance, Height()}, WorldGravity::Angle());
  for (const auto& collider : Touching(band, Data().EnemyMask)) {
    auto* opponent = collider->Object().Find<ObjectBaseEntity>();
    if (opponent && std::ranges::count(opponents, opponent) == 0) opponents.push_back(opponent);
  }
  return opponents;
}

bool CharacterProbes::IsVisibleTargetToSelf(const SceneObject& target) const {
  const Vec2 eye = target.Position();
  const Vec2 line = Position() - eye;
  return Physics::Get().CastMeets(Shape::Point(eye), line, Length(line), Data().CheckSelfVisibleMask, Object()) &&
         !Physics::Get().Raycast(eye, line, Length(line), Data().AllGroundLayerMask);
}

// The one that he stands at: nearest along the ground, and only then nearest in height, so that a portal's or a
// door's raised middle does not win over a pickup at his feet.
IInterActive* CharacterProbes::GetOperableFunctionObject() const {
  IInterActive* nearest = nullptr;
  std::pair<float, float> nearestDistance{kUnlimited, kUnlimited};
  for (const auto& collider : Touching(BodyCapsule(BodyCenter()), LayerMask::All())) {
    auto* candidate = collider->Object().Find<IInterActive>();
    const Vec2 offset = collider->Center() - Position();
    const std::pair distance{Length(WorldGravity::HorizontalPart(offset)), Length(WorldGravity::VerticalPart(offset))};
    if (!candidate || distance >= nearestDistance) continue;
    nearest = candidate;
    nearestDistance = distance;
  }
  return nearest;
}

// Two units to the follower's side or the other; where neither has room, the places beside him farther in or out, and
// only where there is none at all the floor under his feet.
Vec2 CharacterProbes::GetFollowPoint(const SceneObject& follower) const {
  // A follower right above or below him, or inside him, is taken to his back.
  const Vec2 offset = WorldGravity::HorizontalPart(follower.Position() - Position());
  const Vec2 towards = Length(offset) > kRestingTolerance ? Normalized(offset) : -Facing();
  if (auto place = PlaceAt(Position(), towards, kFollowDistance, true)) return *place;
  if (auto place = PlaceAt(Position(), -towards, kFollowDistance, true)) return *place;
  if (auto place = GetPlaceBeside(towards)) return *place;
  const std::optional<Vec2> floor = TryGetGroundPoint(Position());
  return floor ? *floor + Up() * (Height() * 0.48f) : Position();
}

bool CharacterProbes::IsWalledOffFrom(const CharacterProbes& other) const {
  const Vec2 line = other.BodyCenter() - BodyCenter();
  return Physics::Get().Raycast(BodyCenter(), line, Length(line), Walls()).has_value();
}

bool CharacterProbes::WayIsFree(Vec2 from, Vec2 way, float distance) const {
  return !Physics::Get().Cast(BodyCapsule(from), way, distance, Walls());
}

// Only the bodies of those who stand their ground count: this one's own and a companion's, which would step aside, do
// not.
bool CharacterProbes::HasRoomAt(Vec2 place) const {
  const Vec2 across = WorldGravity::Across();
  const Shape room = Shape::Box(place, {2 * kBodyRoom, Height()}, WorldGravity::Angle());
  for (const auto& collider : Touching(room, Data().SelfMask)) {
    const auto* body = collider->Object().FindInParents<ObjectBaseEntity>();
    if (!body || body == this || body->Data().Camp == CampType::Partner) continue;
    if (std::abs(Dot(collider->Center() - place, across)) < kBodyRoom) return false;
  }
  return true;
}

std::optional<Vec2> CharacterProbes::GetPlaceToStrike(const CharacterProbes& foe, const CharacterProbes& ally,
                                                      float reach) const {
  const Vec2 offset = WorldGravity::HorizontalPart(foe.Position() - ally.Position());
  const Vec2 away = Length(offset) > kRestingTolerance ? Normalized(offset) : foe.Facing();
  const Vec2 origin = foe.FootPoint() + Up() * (Height() * 0.48f);
  for (const Vec2& way : {away, -away}) {
    for (float distance = reach - kStrikeMargin; distance >= kBodyRoom; distance -= kStrikeStride) {
      if (auto place = PlaceAt(origin, way, distance, true)) return place;
    }
  }
  return std::nullopt;
}

// The floor level with his first, then one a little below it; the far place before the near one, and the given side
// before the other.
std::optional<Vec2> CharacterProbes::GetPlaceBeside(Vec2 side) const {
  const Vec2 away = Normalized(WorldGravity::HorizontalPart(side));
  if (auto place = PlaceBesideFrom(Position(), away)) return place;
  // A swimmer's banks are looked for as if he stood on the water.
  if (const std::optional<Rect> water = WaterAt(BodyCenter())) {
    const float surface = std::max(Dot(water->Min, Up()), Dot(water->Max, Up()));
    const Vec2 afloat = Position() + Up() * (surface - Dot(FootPoint(), Up()) + kRestingTolerance);
    if (auto place = PlaceBesideFrom(afloat, away)) return place;
    if (auto bank = WaterBank()) return bank;
  }
  const std::optional<CastHit> below = RayToGround(Position(), kDeepestBeside);
  if (!below || below->Distance <= 0) return std::nullopt;
  return PlaceBesideFrom(below->Point + Up() * (Height() * 0.48f), away);
}

// The sweep to a place runs a little above the floor, which it would otherwise touch, unless the roof is so low that
// it would start in it; a floor a step up counts only where nothing overhead shuts it off.
std::optional<Vec2> CharacterProbes::PlaceAt(Vec2 origin, Vec2 way, float distance, bool level, float rise) const {
  const float floorDepth = Height() * 0.51f;
  const Vec2 center = origin + BodyCenter() - Position();
  const Vec2 raised = center + Up() * (Width() / 2);
  const bool roofed = Physics::Get().Overlaps(BodyCapsule(raised), Walls()) ||
                      Physics::Get().Overlaps(BodyCapsule(raised), ContactFilter::SolidOnly(Data().AllGroundLayerMask));
  const Vec2 sweepFrom = roofed ? center : raised;
  if (rise > 0 && !WayIsFree(sweepFrom, Up(), rise)) return std::nullopt;
  if (!CapsuleCheckHorizontalDirection(way, distance, sweepFrom + Up() * rise)) return std::nullopt;
  if (!WayIsFree(sweepFrom + Up() * rise, way, distance)) return std::nullopt;
  const Vec2 place = origin + way * distance + Up() * rise;
  const std::optional<CastHit> floor = RayToGround(place, floorDepth + (level ? Width() / 2 : kStepDown + rise));
  if (!floor || floor->Distance <= 0 || (level && floor->Distance < floorDepth - Width() / 2)) return std::nullopt;
  if (!IsDryFloor(floor->Point)) return std::nullopt;
  const Vec2 standing = floor->Point + Up() * (Height() * 0.48f);
  return HasRoomAt(standing) ? std::optional(standing) : std::nullopt;
}

std::optional<Vec2> CharacterProbes::PlaceBesideFrom(Vec2 origin, Vec2 away) const {
  for (const bool level : {true, false}) {
    for (const Vec2& way : {away, -away}) {
      for (const float distance : {kFollowDistance, kFollowDistance / 2}) {
        if (auto place = PlaceAt(origin, way, distance, level)) return place;
      }
    }
  }
  for (float distance = kFollowDistance + kBesideStride; distance <= kBesideReach; distance += kBesideStride) {
    for (const Vec2& way : {away, -away}) {
      for (const float rise : kBesideRises) {
        if (auto place = PlaceAt(origin, way, distance, false, rise)) return place;
      }
    }
  }
  return std::nullopt;
}

std::optional<Vec2> CharacterProbes::WaterBank() const {
  const std::optional<Rect> water = WaterAt(FootPoint() + Up() * kWaterDepth);
  if (!water) return std::nullopt;
  const Vec2 across = WorldGravity::Across();
  const float low = std::min(Dot(water->Min, across), Dot(water->Max, across));
  const float high = std::max(Dot(water->Min, across), Dot(water->Max, across));
  const float surface = std::max(Dot(water->Min, Up()), Dot(water->Max, Up()));
  const float along = Dot(Position(), across);
  const float lowSide = along - low < high - along ? -1.f : 1.f;
  const ContactFilter solid = ContactFilter::SolidOnly(Data().GroundLayerMask);
  for (const float side : {lowSide, -lowSide}) {
    const float edge = side < 0 ? low : high;
    for (float out = Width() / 2 + kBankStride; out <= Width() / 2 + kBankReach; out += kBankStride) {
      for (const float rise : kBankRises) {
        const Vec2 from = across * (edge + side * out) + Up() * (surface + rise);
        if (Physics::Get().Overlaps(Shape::Point(from), solid)) continue;
        const std::optional<CastHit> floor = RayToGround(from, rise + Height());
        if (!floor || floor->Distance <= 0 || !IsDryFloor(floor->Point)) continue;
        const Vec2 center = floor->Point + Up() * (Height() / 2 + kRestingTolerance);
        if (IsInsideGround(center)) continue;
        return center - BodyCenter() + Position();
      }
    }
  }
  return std::nullopt;
}

std::optional<Vec2> CharacterProbes::GetEnemyBodyBackFollowPoint(const IBattleObject& opponent) const {
  constexpr float kSnugFit = 0.95f;
  for (const float side : {-1.f, 1.f, 0.f}) {
    const Vec2 place = opponent.Self().Position() + Normalized(opponent.Forward()) * side;
    if (RayCheckDownGround(place, 0, Height()) && CheckInternalBody(place, kSnugFit)) return place;
  }
  return std::nullopt;
}

std::optional<Vec2> CharacterProbes::TryGetFlashPoint(Vec2 origin, int minDistance, int maxDistance,
                                                      std::span<const Vec2> directions) const {
  for (const Vec2& direction : directions) {
    for (float distance = maxDistance; distance >= minDistance; --distance) {
      if (IsFlashPoint(origin, direction, distance)) return origin + Normalized(direction) * distance;
    }
  }
  return std::nullopt;
}

bool CharacterProbes::IsFlashPoint(Vec2 origin, Vec2 direction, float distance) const {
  const Vec2 place = origin + Normalized(direction) * distance;
  const bool restsOnFloor =
      !CheckInternalBody(place, 1) && CheckInternalBody(place - WorldGravity::Down() * kRestingTolerance, 1);
  return restsOnFloor && !Physics::Get().Overlaps(BodyCapsule(place), Data().EnemyMask) &&
         !Physics::Get().Raycast(origin, direction, distance, Data().AllGroundLayerMask);
}

}  // namespace qv
