// The probes of walls, ledges, platforms overhead, ladders, ropes and pillars.
#include <algorithm>

#include "game/characters/base/character_probes.h"
#include "game/services/world_gravity.h"
#include "game/world/map/map_bounds.h"

namespace qv {
namespace {

// In body widths: how far beside the head a wall is looked for, and how far out a ledge must drop away.
constexpr float kWallReach = 1.5f;
constexpr float kLedgeReach = 3;
constexpr float kFloorClearance = 0.02f;

bool IsFunction(const Collider& collider, FunctionColliderType kind) {
  const auto* label = collider.Object().Find<FunctionColliderBase>();
  return label && label->FunctionType == kind;
}

// A bound stands where nothing is drawn, and a fight's barrier is a glow: neither gives a hold. They are no wall to
// jump off, to hang from or to stand on top of. As free space, though, they count as taken.
bool IsClimbable(const Collider& wall) { return !GivesNoHold(wall); }

std::optional<CastHit> ClimbableHit(std::optional<CastHit> hit) {
  return hit && IsClimbable(*hit->Target) ? hit : std::nullopt;
}

}  // namespace

Collider* CharacterProbes::FindFunction(const Shape& shape, FunctionColliderType kind) const {
  for (const auto& collider : Touching(shape, Data().FunctionLayerMask)) {
    if (IsFunction(*collider, kind)) return collider;
  }
  return nullptr;
}

Collider* CharacterProbes::FindSpeelablePlatform(Vec2 center) const {
  for (const auto& platform : Touching(BodyCircle(center), Data().SpeelablePlatformMask)) {
    if (&platform->Object() != &Object()) return platform;
  }
  return nullptr;
}

bool CharacterProbes::CheckPlatformByHeadTopPosition() const {
  return Physics::Get().Overlaps(BodyCircle(HeadTopPoint()), Data().SpeelablePlatformMask);
}

bool CharacterProbes::OnSpeelableWall() const {
  return Physics::Get().Overlaps(BodyCircle(FootPoint() - Up() * (Width() / 2)), Data().SpeelableWallLayerMask,
                                 IsClimbable);
}

bool CharacterProbes::HasSpeelableWall(float direction) const {
  return direction != 0 && ClimbableHit(Physics::Get().Raycast(BodyCenter(), Right() * direction, Width(),
                                                               Data().SpeelableWallLayerMask));
}

bool CharacterProbes::CheckSpeelableWallByHeadPosition() const {
  return Physics::Get().Overlaps(BodyCircle(HeadCenter()), Data().SpeelableWallLayerMask, IsClimbable);
}

bool CharacterProbes::CheckSpeelableWallByHeadTopPosition(float offset) const {
  return Physics::Get().Raycast(BodyCenter(), Up(), Height() / 2 + offset, Data().SpeelableWallLayerMask).has_value();
}

bool CharacterProbes::CheckWallTopSpace(float direction) const {
  const Vec2 overhead = HeadTopPoint() + Up() * (Width() / 2);
  return direction != 0 &&
         !Physics::Get().Raycast(overhead, Right() * direction, kWallReach * Width(), Data().SpeelableWallLayerMask);
}

std::optional<Vec2> CharacterProbes::GetSpeelableWallCornerPoint(Vec2 direction) const {
  const LayerMask walls = Data().SpeelableWallLayerMask;
  const Vec2 overhead = HeadTopPoint() + Up() * (Width() / 2);
  if (Physics::Get().Raycast(overhead, direction, kWallReach * Width(), walls)) return std::nullopt;
  const auto top =
      ClimbableHit(Physics::Get().Raycast(overhead + Normalized(direction) * Width(), -Up(), Width(), walls));
  if (!top) return std::nullopt;
  return BodyCenter() + WorldGravity::VerticalPart(top->Point - HeadTopPoint());
}

std::vector<WallHold> CharacterProbes::TryGetHoldSpeelWallPositions() const {
  std::vector<WallHold> holds;
  if (!OnSpeelableWall()) return holds;
  for (const float facing : {1.f, -1.f}) {
    if (const auto place = HoldBelowLedge(Right() * -facing)) holds.push_back({facing, *place});
  }
  return holds;
}

// Feels out over the edge, down beside it, and back in to the wall's face.
std::optional<Vec2> CharacterProbes::HoldBelowLedge(Vec2 outward) const {
  const float reach = kLedgeReach * Data().BodyStandWidth;
  const Vec2 beyond = BodyCenter() + outward * reach;
  if (!CapsuleCheckHorizontalDirection(outward, reach, BodyCenter() + Up() * kFloorClearance)) return std::nullopt;
  if (!CapsuleCheckHorizontalDirection(-Up(), Data().BodyStandHeight, beyond)) return std::nullopt;

  const Vec2 below = beyond - Up() * ((Height() + Data().BodyStandHeight) / 2);
  const auto face = ClimbableHit(Physics::Get().Raycast(below, -outward, reach, Data().SpeelableWallLayerMask));
  return face ? std::optional(face->Point + outward * (Data().BodyStandWidth / 2)) : std::nullopt;
}

bool CharacterProbes::CheckDownLadder(float maxDownDistance) const {
  return std::ranges::any_of(
      Sweep(BodyCircle(BodyCenter()), -Up(), maxDownDistance, Data().FunctionLayerMask),
      [](const CastHit& hit) { return IsFunction(*hit.Target, FunctionColliderType::SpeelableLadder); });
}

}  // namespace qv
