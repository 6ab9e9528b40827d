#include "game/world/random_map/random_map_channel.h"

#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

using enum RandomMapChannelType;

constexpr float kParallel = 0.999f;

// Whether the point lies along the edge that runs from `corner` to `end`. The corner itself does not.
bool IsOnEdge(Vec2 point, Vec2 corner, Vec2 end) {
  const float lengths = Distance(corner, point) * Distance(corner, end);
  return lengths > 0 && Dot(corner - point, corner - end) >= kParallel * lengths;
}

RandomMapChannelType EdgeOf(Vec2 point, const Rect& box) {
  const Vec2 leftUp{box.Min.x, box.Max.y};
  const Vec2 rightDown{box.Max.x, box.Min.y};
  if (IsOnEdge(point, leftUp, box.Min)) return Left;
  if (IsOnEdge(point, leftUp, box.Max)) return Up;
  if (IsOnEdge(point, box.Max, rightDown)) return Right;
  if (IsOnEdge(point, box.Min, rightDown)) return Down;
  return Null;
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
  const RandomMapChannelType edge = EdgeOf(ChannelPoint(), owner.Bounds());
  if (edge == Null) return Log::Error("无法判断通道方向！{0}", owner.Index);
  Channel = edge;
}

RandomMapPieceSpaceType RandomMapChannelFsmBase::GetLinkMapSpaceType() const {
  const bool leavesGround = m_pieceOwner->Space == RandomMapPieceSpaceType::Ground;
  if (leavesGround && Channel == Up) return RandomMapPieceSpaceType::Sky;
  if (leavesGround && Channel == Down) return RandomMapPieceSpaceType::UnderGround;
  return m_pieceOwner->Space;
}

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
  LinkChannel = m_tempPiece->GetChannel(MatchChannel());
  LinkChannel->LinkChannel = this;
  return true;
}

void RandomMapChannelFsmBase::ExcuteEnterMapPiece() {
  if (m_tempPiece) m_tempPiece->Enter(Channel);
}

}  // namespace qv
