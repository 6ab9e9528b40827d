/*
 * Grows a random map out of template pieces and gives the placed pieces the means to extend it.
 * InitData collects the templates and has to run before GrowMap, which places a start piece and
 * then only waits until no exit is open. AllSpawnedMaps is the shared state: repeat limits,
 * weights, piece counts and the closed test are all read from it, so placing or removing a piece
 * affects the next choice at once.
 */
#include "game/world/random_map/random_map_piece_controller.h"

#include <algorithm>
#include <cmath>

#include "game/services/utilities/random_tool.h"
#include "game/world/map/random_map_mask.h"
#include "game/world/portals/portal_controller.h"

namespace qv {
namespace {

constexpr float kPollSeconds = 0.5f;

}  // namespace

void RandomMapPieceController::Describe(Fields& fields) {
  fields("SpawnMapParent", m_spawnMapParent);
  fields("CheckMap", CheckMap);
  fields("MinMapPieceCount", MinMapPieceCount);
  fields("MaxMapPieceCount", MaxMapPieceCount);
  fields("OriginRandomMapPieceWeightValue", m_originRandomMapPieceWeightValue);
  fields("RandomMapPieceWeightValueRatio", m_randomMapPieceWeightValueRatio);
  fields("MinRandomMapPieceWeightValue", m_minRandomMapPieceWeightValue);
  fields("MapMask", m_mapMask);
  fields("MaxMiniMapOffsetValue", m_maxMiniMapOffsetValue);
}

void RandomMapPieceController::OnCreated() {
  // The base subscribes to the scene's events here; without this call the start and end hooks
  // would not run.
  SceneBehaviour::OnCreated();
  s_instace = this;
}

void RandomMapPieceController::OnDestroyed() {
  // A newer controller may have taken the pointer already, and that entry must survive the end of
  // this one.
  if (s_instace == this) s_instace = nullptr;
}

void RandomMapPieceController::InitData() {
  m_allMapPieces = Object().FindAllInChildren<RandomMapPieceFsmBase>();
  for (RandomMapPieceFsmBase* original : m_allMapPieces) {
    // Templates are only copied from; GetRandomMapInstace switches each clone on.
    original->Object().SetActive(false);
    original->TryInitData();
  }
}

// The routine holds `end` by reference across its waits, so the caller's variable must outlive it.
// If no start piece could be placed, the loop is skipped and `end` becomes null.
Routine RandomMapPieceController::GrowMap(Ref<RandomMapPieceFsmBase>& end) {
  if (!AllSpawnedMaps.empty()) AllSpawnedMaps.front()->DestroyChilds();
  StartSpawnRandomMap();
  // A roll-back that reaches the start leaves nothing.
  while (!AllSpawnedMaps.empty() && !CheckCloseRing()) co_await Seconds(kPollSeconds);
  end = FindEndPiece();
}

void RandomMapPieceController::StartSpawnRandomMap() {
  const auto original = std::ranges::find(m_allMapPieces, RandomMapPieceType::Start, &RandomMapPieceFsmBase::Piece);
  if (original == m_allMapPieces.end()) return;
  RandomMapPieceFsmBase& start = GetRandomMapInstace(**original, {0, 0});
  // They were made too late to hear of it.
  for (SceneBehaviour* object : start.Object().FindAllInChildren<SceneBehaviour>()) object->JoinStartedScene();
  start.Enter(RandomMapChannelType::Null);
}

bool RandomMapPieceController::CheckCloseRing() const {
  const auto isLinked = [](const auto& channel) { return channel->LinkChannel != nullptr; };
  return std::ranges::all_of(AllSpawnedMaps,
                             [&](const auto& piece) { return std::ranges::all_of(piece->Channels(), isLinked); });
}

RandomMapPieceFsmBase* RandomMapPieceController::FindEndPiece() const {
  RandomMapPieceFsmBase* end = nullptr;
  int longestWay = 1;  // the start alone is no map
  for (const auto& piece : AllSpawnedMaps) {
    if (piece->NextPieceCount() > 0 || !piece->Portal) continue;
    // A piece that finds no way to the start counts as 0 and is passed over. With ways of 4, 7 and
    // 7 the first 7 wins, as a tie does not replace it.
    const int way = piece->FindStartMapPiece().value_or(0);
    if (way <= longestWay) continue;
    longestWay = way;
    end = piece;
  }
  return end;
}

Rect RandomMapPieceController::CalculateSize() const {
  // Needs at least one placed piece, since front() of an empty list is undefined.
  Rect whole = AllSpawnedMaps.front()->Bounds();
  for (const auto& piece : AllSpawnedMaps) whole = whole.Including(piece->Bounds());
  return whole;
}

RandomMapPieceController::Templates RandomMapPieceController::GetRandomMaps(RandomMapPieceType piece,
                                                                            RandomMapPieceSpaceType space,
                                                                            RandomMapChannelType channel,
                                                                            const std::set<int>& ignoreIndexSet) const {
  Templates candidates;
  for (RandomMapPieceFsmBase* original : m_allMapPieces) {
    if (original->Piece != piece || original->Space != space) continue;
    if (ignoreIndexSet.contains(original->Index) || IsUsedUp(*original)) continue;
    for (const auto& exit : original->Channels()) {
      // The loop goes on after a match, so a template with two fitting exits gets twice the share
      // in the draw.
      if (exit->Channel == channel) candidates.push_back(original);
    }
  }
  return candidates;
}

// With counts of 15 and 20, a dead end is allowed once 15 pieces are placed, and other pieces
// while no more than 18 are; at 19 only dead ends remain.
bool RandomMapPieceController::SuitsPieceCount(const RandomMapPieceFsmBase& candidate) const {
  const int count = CurrentMapPieceCount();
  return candidate.IsDeadEnd() ? count >= MinMapPieceCount : count < MaxMapPieceCount - 1;
}

int RandomMapPieceController::CountOf(int index) const {
  return static_cast<int>(
      std::ranges::count_if(AllSpawnedMaps, [index](const auto& piece) { return piece->Index == index; }));
}

bool RandomMapPieceController::IsUsedUp(const RandomMapPieceFsmBase& candidate) const {
  return CountOf(candidate.Index) >= candidate.MaxRepeatCount;
}

float RandomMapPieceController::GetRandomMapPieceWeightValue(int index) const {
  // With 100, 0.5 and 25, having 0, 1, 2 or 3 copies in the map gives 100, 50, 25 and 12.5, the
  // last of which is raised to 25.
  const float share = std::pow(m_randomMapPieceWeightValueRatio, static_cast<float>(CountOf(index)));
  return Clamp(m_originRandomMapPieceWeightValue * share, m_minRandomMapPieceWeightValue,
               m_originRandomMapPieceWeightValue);
}

RandomMapPieceFsmBase* RandomMapPieceController::GetRandomMapPiece(const Templates& candidates) const {
  if (candidates.empty()) return nullptr;
  std::vector<float> weights;
  for (const RandomMapPieceFsmBase* candidate : candidates) {
    // One weight per entry in the same order, so the drawn index fits both lists.
    weights.push_back(GetRandomMapPieceWeightValue(candidate->Index));
  }
  const std::optional<int> drawn = RandomTool::GetRandomIndexByWeight(weights);
  return drawn ? candidates[*drawn] : nullptr;
}

RandomMapPieceFsmBase& RandomMapPieceController::GetRandomMapInstace(const RandomMapPieceFsmBase& original,
                                                                     Vec2 position) {
  SceneObject& clone = original.Object().Clone(m_spawnMapParent);
  clone.SetPosition(position);
  auto& piece = clone.Get<RandomMapPieceFsmBase>();
  piece.Number = InstantiateID();
  // Done before the piece is listed, because the checks over AllSpawnedMaps read its channels.
  piece.TryInitData();
  AllSpawnedMaps.push_back(&piece);
  clone.SetActive(true);
  return piece;
}

void RandomMapPieceController::DestroeyMap(RandomMapPieceFsmBase& piece) {
  // Taken off the list first, so that no count or closed test meets a destroyed piece. The caller
  // must not use the reference afterwards.
  std::erase(AllSpawnedMaps, &piece);
  piece.Object().Destroy();
}

}  // namespace qv
