// A hand-made room of a random level. Once placed, it grows a neighbour on each of its exits; where that cannot be
// done it takes itself away again, and the piece that it grew from tries another.
#pragma once

#include <limits>
#include <map>

#include "engine/physics/collider.h"
#include "framework/event/event.h"
#include "game/world/random_map/random_map_channel.h"

namespace qv {

class MapBackGroundAutoFill;
class PortalController;
class RandomMapObjectEntitySpawner;
class RandomMapPieceController;

class RandomMapPieceFsmBase : public Component {
 public:
  int Index = 0;   // of its template
  int Number = 0;  // in the order of placing
  RandomMapPieceType Piece = RandomMapPieceType::Middle;
  RandomMapPieceSpaceType Space = RandomMapPieceSpaceType::Ground;
  int MaxRepeatCount = std::numeric_limits<int>::max();
  // Without it, an end piece hands its spawner to the boss arena.
  bool EnableSpawner = true;

  Ref<RandomMapPieceFsmBase> BeforeMapPiece;
  // The direction of the exit of BeforeMapPiece that leads here; Null for the start.
  RandomMapChannelType BeforeChannel = RandomMapChannelType::Null;
  std::vector<Ref<RandomMapPieceFsmBase>> NextMapPieces;
  // The templates that have failed, for each direction.
  std::map<RandomMapChannelType, std::set<int>> IgnoreMapIndexSet;
  // The camera's view overlaps the piece.
  bool IsTrriggerMainCamera = false;
  Ref<RandomMapObjectEntitySpawner> RandomObjectSpawner;
  Ref<PortalController> Portal;
  // May be missing.
  Ref<MapBackGroundAutoFill> AutoFill;

  void Describe(Fields& fields) override;

  // Finds the piece's parts. It need not be active.
  void InitData(RandomMapPieceController& map);
  RandomMapPieceController& Map() const { return *m_map; }
  Rect Bounds() const { return Rect::Around(m_colliderPreceBounds->Center(), m_colliderPreceBounds->Size()); }
  // The corners of the bounds box.
  Vec2 LeftUpPoint() const { return {Bounds().Min.x, Bounds().Max.y}; }
  Vec2 LeftDownPoint() const { return Bounds().Min; }
  Vec2 RightUpPoint() const { return Bounds().Max; }
  Vec2 RightDownPoint() const { return {Bounds().Max.x, Bounds().Min.y}; }
  // Whether no other piece is in the way of this one at that position.
  bool CheckMapBounds(Vec2 position) const;
  const std::vector<Ref<RandomMapChannelFsmBase>>& Channels() const { return m_mapChannels; }
  RandomMapChannelFsmBase* GetChannel(RandomMapChannelType direction) const;
  int GetChannelCount() const { return static_cast<int>(m_mapChannels.size()); }
  bool IsDeadEnd() const { return GetChannelCount() == 1; }

  // Growth

  // `beforeChannel` is the direction in which the piece before leads here.
  void Enter(RandomMapChannelType beforeChannel);
  void AddNextMapPiece(RandomMapPieceFsmBase& piece) { NextMapPieces.emplace_back(&piece); }
  void RemoveNextPiece(const RandomMapPieceFsmBase& piece) { std::erase(NextMapPieces, &piece); }
  int NextPieceCount() const { return static_cast<int>(NextMapPieces.size()); }
  // Takes away this piece and all that has grown from it.
  void DestroyChilds();
  // The pieces on the way back, this one and the start included. Nothing when the way ends elsewhere.
  std::optional<int> FindStartMapPiece() const;

  // Finishing

  void ExcuteBackGroundFill();
  // Each box of the kind keeps or removes itself by chance, and fills itself.
  void ExcuteRandomSoulBallBox();
  void ExcuteRandomFoodBox();
  void ExcuteRandomCurrencyBox();
  // Only the end piece keeps its reward box.
  void ExcuteRandomRewardBox();
  void SetActiveAllDamageProp(bool value);
  std::vector<Ref<SceneObject>> PlacedTraps() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  void StartOrStopEnter(bool value);
  Routine ExcuteEnter();
  void ReEnter(RandomMapChannelType channel, int index);
  // The template will not be tried again on that exit.
  void AddIgnoreList(RandomMapChannelType channel, int index) { IgnoreMapIndexSet[channel].insert(index); }
  void RollBack();
  void OnEnterMapCollider(Collider& other) { NoticeCamera(other, true); }
  void OnExitMapCollider(Collider& other) { NoticeCamera(other, false); }
  void NoticeCamera(const Collider& other, bool isInside);
  void OnEnterBossMapEvent() { SetEndWall(true); }
  void OnHideMapEndWallEvent() { SetEndWall(false); }
  void UpdateShadow();
  void OnRequestUpdateLightShadowEffectEvent() { UpdateShadow(); }
  void UpdatePlantAnimation();
  void SetEndWall(bool closed);

  bool m_enableSelfShadows = true;
  bool m_useRendererSilhouette = true;
  std::vector<Ref<SceneObject>> m_damageProp;  // off until the hero is shown

  RandomMapPieceController* m_map = nullptr;
  Ref<BoxCollider> m_colliderPreceBounds;
  std::vector<Ref<RandomMapChannelFsmBase>> m_mapChannels;
  RoutineSlot m_corEnter;
  // Tells a growth routine that is still on the stack that it was stopped or replaced.
  int m_growth = 0;
  Subscriptions m_subscriptions;
};

}  // namespace qv
