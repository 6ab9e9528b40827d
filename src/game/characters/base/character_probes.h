// How a character feels the world around it. Probes only ask the physics: they never move the character.
// Those about free space answer true when it is free; those about floors, walls and holds when there is one.
#pragma once

#include <optional>
#include <span>

#include "game/characters/base/character_body.h"
#include "game/characters/base/ground_places.h"
#include "game/world/interaction/function_collider.h"

namespace qv {

class IBattleObject;
class IInterActive;
class ObjectBaseEntity;

// Where a character can hang on the side of a wall, and which way it then faces.
struct WallHold {
  float Direction;
  Vec2 Position;
};

class CharacterProbes : public CharacterBody {
 public:
  // Standing. What also touches the straight part of the body, such as a wall, is no floor.

  // Also forgets the jumps taken since the last ground contact.
  bool OnAllGround();
  bool OnOnlyGround() const { return StandsOn(Data().GroundLayerMask, 0); }
  bool OnPlatform() const { return StandsOn(Data().PlatformMask, 0); }
  SceneObject* GetCurrentPlatform() const;
  Collider* GetPlatformCollider() const;
  bool HasPlatformByBody() const { return GetPlatformCollider() != nullptr; }
  GroundType GetGroundType() const;
  bool OnWaterSwim() const;
  // True whenever the top of the head is out of the water.
  bool HeadOnWater() const;
  bool OnPortal() const;
  bool OnSpring() const { return GetSpringCollider() != nullptr; }
  Collider* GetSpringCollider() const { return FindFunction(BodyCircle(FootCenter()), FunctionColliderType::Spring); }

  // The floor below

  // How far one of the body's round ends can travel before it meets a floor.
  std::optional<float> CheckGroundDistance(Vec2 origin, Vec2 direction) const;
  std::optional<CastHit> RayToGround(Vec2 position, float length = kUnlimited) const;
  bool RayCheckDownGround(Vec2 position, float minDownDistance, float maxDownDistance) const;
  // The height of the feet of a body centred there, or -1 without a floor.
  float RayCheckDownGroundDistance(Vec2 position) const;
  std::optional<Vec2> TryGetGroundPoint(Vec2 position) const;
  std::optional<Vec2> TryCircleCastCheckGround(Vec2 position, Vec2 direction, float radius, float maxDistance) const;
  // A floor other than the one underfoot.
  bool CheckDownGround(float distance) const;
  bool CheckUpGroundFromHeadTop(float distance) const;
  // Whether two points are within that height of each other.
  static bool CheckHeight(Vec2 position, Vec2 target, float height);

  // The way ahead

  bool CapsuleCheckDirectionGround(Vec2 direction, float distance) const;
  bool CapsuleCheckHorizontalDirection(Vec2 direction, float distance, Vec2 position) const;
  bool CapsuleCheckHorizontalDirectionEnemy(Vec2 direction, float distance, Vec2 position) const;
  // Where a free step of that length lands, if there is a floor about `downDistance` below.
  std::optional<Vec2> GetHorizontalDownGround(Vec2 direction, float distance, float downDistance) const;
  bool CheckHorizontalDownGround(Vec2 direction, float distance, float downDistance) const {
    return GetHorizontalDownGround(direction, distance, downDistance).has_value();
  }
  // The same for every whole unit up to `forwardDistance`, which must be at least 1.
  bool SeriesCheckHorizontalDownGround(Vec2 direction, float forwardDistance, float downDistance) const;

  // Others

  // Whether the target is met before the floor ends.
  bool CheckTargetDirectionGround(Vec2 position, Vec2 direction, const SceneObject& target, float distance) const;
  // Whether the target is level with the body, whatever stands between them.
  bool IsForwardHorizontalDirection(const SceneObject& target) const { return SweepMeets(target, Facing()); }
  bool IsHorizontalDirection(const SceneObject& target) const {
    return SweepMeets(target, Facing()) || SweepMeets(target, -Facing());
  }
  // The opponents within that distance on either side.
  std::vector<ObjectBaseEntity*> CheckHorizontalDirectionEnemy(float distance) const;
  bool IsVisibleTargetToSelf(const SceneObject& target) const;
  // Whether rock, a bound or a shut door stands between the two bodies, so that neither can walk to the other.
  bool IsWalledOffFrom(const CharacterProbes& other) const;
  // Whether a body centred at `from` can travel that far that way without meeting rock, a bound or a door.
  bool WayIsFree(Vec2 from, Vec2 way, float distance) const;
  // The nearest usable thing that the body touches.
  IInterActive* GetOperableFunctionObject() const;

  // Room for the body

  bool CheckInternalBody(float bodyPercent) const { return CheckInternalBody(BodyCenter(), bodyPercent); }
  bool CheckInternalBody(Vec2 position, float bodyPercent) const;
  bool AllowStand() const;
  // Whether the character could drop that far through the platform underfoot.
  bool CheckDownGroundSpace(float downDistance, float checkDownScaleRatio) const;
  // Where the body would stand on a platform just above the head.
  std::optional<Vec2> CheckTopGroundSpace() const;
  // Whether the body is sunk into rock or a bound of the map, deeper than the skin in which it rests against them.
  bool IsInsideGround() const { return IsInsideGround(BodyCenter()); }
  bool IsInsideGround(Vec2 center) const;
  // The nearest place for the body that is clear of them and inside the world's bounds, within a few bodies' reach;
  // on the side that `cameFrom` points to, where there is one.
  std::optional<Vec2> NearestFreePlace(Vec2 cameFrom = {}) const;
  // How far the body can travel that way before it meets them.
  std::optional<float> GroundAhead(Vec2 direction, float length) const {
    return GroundAhead(BodyCenter(), direction, length);
  }
  // The same for the body put with its centre there.
  std::optional<float> GroundAhead(Vec2 center, Vec2 direction, float length) const;

  // Places to go

  // Where a follower should stand: two units towards it, else two units away, else the nearest place beside this one,
  // else right here. Never in another body, nor past a wall or a door.
  Vec2 GetFollowPoint(const SceneObject& follower) const;
  // Where another body can stand beside this one, clear of it, of every other body but a companion's and of the ground,
  // on a floor no lower than a short drop that no water covers, with no wall or door between: two units, or one, to
  // `side`, else to the other side; else the nearest such floor farther out, or a step above, first at this height,
  // then from the water's surface for a swimmer, or a bank of his water, and then from the floor below; nothing where
  // all are walled or bottomless.
  std::optional<Vec2> GetPlaceBeside(Vec2 side) const;
  // Whether a body centred there would stand clear of every other body but this one's and a companion's.
  bool HasRoomAt(Vec2 place) const;
  // Where this body can strike a foe from, beside it on its floor within `reach` and clear of every body that
  // `HasRoomAt` counts: on the foe's side away from `ally` first, so as not to stand in him, else on his side; the
  // farther of the places on a side first. None where every such place is walled, bottomless, wet or taken.
  std::optional<Vec2> GetPlaceToStrike(const CharacterProbes& foe, const CharacterProbes& ally, float reach) const;

  // Water. No body but a swimming hero stays in it.

  bool FeetInWater() const { return !IsDryFloor(FootPoint(), Pits::Ignored); }
  // Where the body stands on the nearer bank of the water that its feet are in, else on the farther one; none out of
  // the water or where neither bank has room for it.
  std::optional<Vec2> WaterBank() const;
  // Behind the opponent, else in front of it, else on its very spot.
  std::optional<Vec2> GetEnemyBodyBackFollowPoint(const IBattleObject& opponent) const;
  // The farthest free spot on the floor at the origin's height, trying each direction in turn.
  std::optional<Vec2> TryGetFlashPoint(Vec2 origin, int minDistance, int maxDistance,
                                       std::span<const Vec2> directions) const;

  // Climbing ("Speel"). A direction given as a number is a side: 1, -1, or 0 for none.

  Collider* GetSpeelablePlatformByHeadCenter() const { return FindSpeelablePlatform(HeadCenter()); }
  Collider* GetSpeelablePlatformByFootCenter() const { return FindSpeelablePlatform(FootCenter()); }
  bool CheckHeadCenterSpeelablePlatform() const { return GetSpeelablePlatformByHeadCenter() != nullptr; }
  bool CheckPlatformByHeadTopPosition() const;

  // Whether it stands on top of a wall.
  bool OnSpeelableWall() const;
  bool HasSpeelableWall(float direction) const;
  bool CheckSpeelableWallByHeadPosition() const;
  bool CheckSpeelableWallByHeadTopPosition(float offset) const;
  bool CheckWallTopSpace(float direction) const;
  // Where the body centre goes to hang from the top corner of the wall in that direction.
  std::optional<Vec2> GetSpeelableWallCornerPoint(Vec2 direction) const;
  // The holds below the ledge underfoot, the left one first.
  std::vector<WallHold> TryGetHoldSpeelWallPositions() const;

  // Ladders and ropes are taken by the whole body, pillars only by the head.
  Collider* GetSpeelableLadderCollider() const { return FindByBody(FunctionColliderType::SpeelableLadder); }
  Collider* GetSpeelableRopeCollider() const { return FindByBody(FunctionColliderType::SpeelableRope); }
  Collider* GetSpeelablePillarCollider() const { return FindByHead(FunctionColliderType::SpeelablePillar); }
  Collider* GetWallHideCollider() const { return FindByBody(FunctionColliderType::WallHidePoint); }
  bool CheckSpeelableLadder() const { return GetSpeelableLadderCollider(); }
  bool CheckSpeelableRope() const { return GetSpeelableRopeCollider(); }
  bool CheckSpeelablePillar() const { return GetSpeelablePillarCollider(); }
  bool CheckSpeelableLadderByHead() const { return FindByHead(FunctionColliderType::SpeelableLadder); }
  bool CheckSpeelableRopeByHead() const { return FindByHead(FunctionColliderType::SpeelableRope); }
  // Whether a ladder starts within that distance below the body centre.
  bool CheckDownLadder(float maxDownDistance) const;

 protected:
  // The lists are reused, so each answer lasts until the next call of the same function.
  const ColliderList& Touching(const Shape& shape, LayerMask layers) const;
  const CastHitList& Sweep(const Shape& shape, Vec2 direction, float length, LayerMask layers) const;

 private:
  bool StandsOn(LayerMask layers, float extraBoxHeight) const;
  // The distance of the nearest hit on something that `ignored` does not touch.
  std::optional<float> FirstHitBeyond(const CastHitList& hits, const Shape& ignored, LayerMask layers) const;
  bool SweepMeets(const SceneObject& target, Vec2 direction) const;
  bool IsFlashPoint(Vec2 origin, Vec2 direction, float distance) const;
  Collider* FindSpeelablePlatform(Vec2 center) const;
  std::optional<Vec2> HoldBelowLedge(Vec2 outward) const;
  std::optional<Vec2> PlaceBesideFrom(Vec2 origin, Vec2 away) const;
  // Where this body, from a place of its own, stands that far that way on a floor level with it (or lower, by a short
  // drop, unless `level`), lifted by `rise` first.
  std::optional<Vec2> PlaceAt(Vec2 origin, Vec2 way, float distance, bool level, float rise = 0) const;
  Collider* FindFunction(const Shape& shape, FunctionColliderType kind) const;
  Collider* FindByBody(FunctionColliderType kind) const { return FindFunction(BodyCapsule(BodyCenter()), kind); }
  Collider* FindByHead(FunctionColliderType kind) const { return FindFunction(BodyCircle(HeadCenter()), kind); }

  mutable ColliderList m_touching;
  mutable ColliderList m_underfoot;
  mutable CastHitList m_hits;
};

}  // namespace qv
