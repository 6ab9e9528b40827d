// An exit on the edge of a piece, and the choice of the neighbour that is joined to it.
#pragma once

#include <set>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class RandomMapPieceFsmBase;

QV_ENUM(RandomMapPieceType, Null, Start, Middle, End);
QV_ENUM(RandomMapPieceSpaceType, Null, Sky, Ground, UnderGround);
QV_ENUM(RandomMapChannelType, Null = 0, Left = 2, Right = 4, Up = 8, Down = 16);

RandomMapChannelType GetMatchChannel(RandomMapChannelType channel);

// Its object lies two levels below the root of its piece.
class RandomMapChannelFsmBase : public Component {
 public:
  RandomMapChannelType Channel = RandomMapChannelType::Null;
  Ref<RandomMapChannelFsmBase> LinkChannel;

  void Describe(Fields& fields) override { fields("Channel", Channel); }

  // Finds the edge that the channel lies on.
  void InitData(RandomMapPieceFsmBase& owner);
  RandomMapChannelType MatchChannel() const { return GetMatchChannel(Channel); }
  Vec2 ChannelPoint() const { return Position(); }
  // The corners of the owner's bounds box, around the owner's root.
  Vec2 LeftUpPoint() const;
  Vec2 LeftDownPoint() const;
  Vec2 RightUpPoint() const;
  Vec2 RightDownPoint() const;
  RandomMapPieceSpaceType GetLinkMapSpaceType() const;

  // Lists the templates that may be joined here, and answers whether there are any.
  bool TryLinkRandomPiece(const std::set<int>& ignoreIndexSet);
  // Places one of them. False when none fits any more.
  bool SpawnRandomMapPiece();
  // Lets that neighbour grow.
  void ExcuteEnterMapPiece();

 private:
  Vec2 PlaceFor(const RandomMapPieceFsmBase& neighbour) const;
  Vec2 OwnerHalfSize() const;
  RandomMapChannelType FindEdge() const;

  RandomMapPieceFsmBase* m_pieceOwner = nullptr;
  Vec2 m_offsetValue;  // from the piece's root
  std::vector<RandomMapPieceFsmBase*> m_linkRandomPieceResult;
  Ref<RandomMapPieceFsmBase> m_tempPiece;
};

}  // namespace qv
