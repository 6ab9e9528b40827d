/*
 * Joins a new map piece to an exit of one that already stands. InitData comes first, since the
 * later steps rely on the edge and the offset that it records. The owner's growth routine then
 * calls TryLinkRandomPiece to list the templates that fit, SpawnRandomMapPiece to place one of
 * them and link the two exits to each other, and ExcuteEnterMapPiece to let it grow.
 */
#include "game/world/random_map/random_map_channel.h"

#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

using enum RandomMapChannelType;

// The cosine of about 2.6 degrees: 10 units from the corner, a point may stray some 0.45 units
// from the edge.
constexpr float kParallel = 0.999f;

// Whether the point lies along the edge that runs from `corner` to `end`. The corner itself does not.
bool IsOnEdge(Vec2 point, Vec2 corner, Vec2 end) {
  const float lengths = Distance(corner, point) * Distance(corner, end);
  // With a zero length both sides of the comparison would be 0 and it would hold, so that case is
  // ruled out first.
  return lengths > 0 && Dot(corner - point, corner - end) >= kParallel * lengths;
}

}  // namespace

RandomMapChannelType GetMatchChannel(RandomMapChannelType channel) {
  switch (channel) {
    case Left: return Right;
    case Right: return Left;
    case Up: return Down;
    case Down: return Up;
    default: return Null;
  }
}

void RandomMapChannelFsmBase::InitData(RandomMapPieceFsmBase& owner) {
  m_pieceOwner = &owner;
  m_offsetValue = ChannelPoint() - owner.Position();
  const RandomMapChannelType edge = FindEdge();
  if (edge == Null) return Log::Error("无法判断通道方向！{0}", owner.Index);
  Channel = edge;
}

Vec2 RandomMapChannelFsmBase::OwnerHalfSize() const { return m_pieceOwner->Bounds().Size() / 2.f; }

Vec2 RandomMapChannelFsmBase::LeftUpPoint() const {
  return m_pieceOwner->Position() + Vec2(-OwnerHalfSize().x, OwnerHalfSize().y);
}

Vec2 RandomMapChannelFsmBase::LeftDownPoint() const { return m_pieceOwner->Position() - OwnerHalfSize(); }

Vec2 RandomMapChannelFsmBase::RightUpPoint() const { return m_pieceOwner->Position() + OwnerHalfSize(); }

Vec2 RandomMapChannelFsmBase::RightDownPoint() const {
  return m_pieceOwner->Position() + Vec2(OwnerHalfSize().x, -OwnerHalfSize().y);
}

// The first edge, in this order, along which the channel point lies.
RandomMapChannelType RandomMapChannelFsmBase::FindEdge() const {
  // A point exactly on the lower left corner counts as Left. One on the upper left corner gives
  // Null, because both edges that meet there are measured from it.
  const Vec2 point = ChannelPoint();
  if (IsOnEdge(point, LeftUpPoint(), LeftDownPoint())) return Left;
  if (IsOnEdge(point, LeftUpPoint(), RightUpPoint())) return Up;
  if (IsOnEdge(point, RightUpPoint(), RightDownPoint())) return Right;
  if (IsOnEdge(point, LeftDownPoint(), RightDownPoint())) return Down;
  return Null;
}

// Only a Ground piece leads into another space; an Up exit of an UnderGround piece asks for
// UnderGround again.
RandomMapPieceSpaceType RandomMapChannelFsmBase::GetLinkMapSpaceType() const {
  const bool leavesGround = m_pieceOwner->Space == RandomMapPieceSpaceType::Ground;
  if (leavesGround && Channel == Up) return RandomMapPieceSpaceType::Sky;
  if (leavesGround && Channel == Down) return RandomMapPieceSpaceType::UnderGround;
  return m_pieceOwner->Space;
}

// Puts the neighbour's root where the two exits coincide: with this exit at (20, 3) and the
// neighbour's matching one at offset (-10, 1), the root goes to (30, 2). The neighbour must have a
// matching channel.
Vec2 RandomMapChannelFsmBase::PlaceFor(const RandomMapPieceFsmBase& neighbour) const {
  return ChannelPoint() - neighbour.GetChannel(MatchChannel())->m_offsetValue;
}

bool RandomMapChannelFsmBase::TryLinkRandomPiece(const std::set<int>& ignoreIndexSet) {
  const RandomMapPieceController& map = m_pieceOwner->Map();
  m_linkRandomPieceResult =
      map.GetRandomMaps(RandomMapPieceType::Middle, GetLinkMapSpaceType(), MatchChannel(), ignoreIndexSet);
  std::erase_if(m_linkRandomPieceResult, [&](const RandomMapPieceFsmBase* candidate) {
    return !map.SuitsPieceCount(*candidate) || !candidate->CheckMapBounds(PlaceFor(*candidate));
  });
  return !m_linkRandomPieceResult.empty();
}

bool RandomMapChannelFsmBase::SpawnRandomMapPiece() {
  RandomMapPieceController& map = m_pieceOwner->Map();
  // Since the listing, other branches may have taken the room or used the template up.
  std::erase_if(m_linkRandomPieceResult, [&](const RandomMapPieceFsmBase* candidate) {
    return map.IsUsedUp(*candidate) || !candidate->CheckMapBounds(PlaceFor(*candidate));
  });
  const RandomMapPieceFsmBase* drawn = map.GetRandomMapPiece(m_linkRandomPieceResult);
  if (!drawn) return false;

  m_tempPiece = &map.GetRandomMapInstace(*drawn, PlaceFor(*drawn));
  m_tempPiece->BeforeMapPiece = m_pieceOwner;
  m_pieceOwner->AddNextMapPiece(*m_tempPiece);
  // Looked up on the placed instance, not on the template it was drawn from, so that the link
  // joins two exits in the map.
  LinkChannel = m_tempPiece->GetChannel(MatchChannel());
  LinkChannel->LinkChannel = this;
  return true;
}

void RandomMapChannelFsmBase::ExcuteEnterMapPiece() {
  if (m_tempPiece) m_tempPiece->Enter(Channel);
}

}  // namespace qv
