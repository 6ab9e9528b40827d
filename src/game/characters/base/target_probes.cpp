// The probes that look for others, and for places to stand beside them.
#include <algorithm>
#include <utility>

#include "game/characters/base/object_base_entity.h"
#include "game/services/world_gravity.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

constexpr float kFollowDistance = 2;
// A capsule that rests on a floor overlaps it, and lifted by this much it does not.
constexpr float kRestingTolerance = 0.01f;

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

Vec2 CharacterProbes::GetFollowPoint(const SceneObject& follower) const {
  const Vec2 towards = Normalized(WorldGravity::HorizontalPart(follower.Position() - Position()));
  const float floorDepth = Height() * 0.51f;
  std::optional<Vec2> floor = GetHorizontalDownGround(towards, kFollowDistance, floorDepth);
  if (!floor) floor = GetHorizontalDownGround(-towards, kFollowDistance, floorDepth);
  if (!floor) floor = TryGetGroundPoint(Position());
  return floor ? *floor + Up() * (Height() * 0.48f) : Position();
}

// The floor level with his first, then one a little below it; the far place before the near one, and the given side
// before the other.
std::optional<Vec2> CharacterProbes::GetPlaceBeside(Vec2 side) const {
  constexpr float kStepDown = 3;
  const Vec2 away = Normalized(WorldGravity::HorizontalPart(side));
  const float floorDepth = Height() * 0.51f;
  for (const bool level : {true, false}) {
    for (const Vec2& way : {away, -away}) {
      for (const float distance : {kFollowDistance, kFollowDistance / 2}) {
        if (!CapsuleCheckDirectionGround(way, distance)) continue;
        const Vec2 place = Position() + way * distance;
        const std::optional<CastHit> floor = RayToGround(place, floorDepth + (level ? Width() / 2 : kStepDown));
        if (floor && (!level || floor->Distance >= floorDepth - Width() / 2))
          return floor->Point + Up() * (Height() * 0.48f);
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
