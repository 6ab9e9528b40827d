// The cells of an area of a level, one a unit, for the hero's reach over them (hero_reach.h): its ground, decks,
// holds and exits, laid from the colliders that are on.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/world/hero_reach.h"
#include "game/world/interaction/function_collider.h"
#include "game/world/random_map/random_map_piece.h"

namespace qv {

// Pieces meet along their edges, and so do the colliders at them.
constexpr float kTouch = 0.01f;
// A cell is ground when a collider covers its middle, and a deck when it reaches into the cell at all.
constexpr float kMiddle = 0.25f;
constexpr float kEdge = 0.05f;

inline bool IsOn(const SceneObject& object) { return object.IsActiveInHierarchy(); }

// What the ground that is on covers, between the walls that bound the world and under its sky.
inline Rect GroundArea() {
  std::optional<Rect> area;
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    if (collider->IsTrigger() || !collider->IsEnabled() || !collider->Object().IsActiveInHierarchy() ||
        collider->Layer() != LayerId("Ground"))
      continue;
    const Rect box = collider->Bounds();
    Extend(area, box);
  }
  Rect ground = area.value_or(Rect{});
  // Between the walls that bound the world and under its sky, where there are any.
  std::vector<Rect> bounds;
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    const Rect box = collider->Bounds();
    if (collider->Object().Tag != "Bound") continue;
    if (box.Size().y > box.Size().x)
      bounds.push_back(box);
    else
      ground.Max.y = std::min(ground.Max.y, box.Min.y);
  }
  if (bounds.size() >= 2) {
    const auto byMiddle = [](const Rect& box) { return box.Center().x; };
    ground.Min.x = std::max(ground.Min.x, std::ranges::min(bounds, {}, byMiddle).Max.x);
    ground.Max.x = std::min(ground.Max.x, std::ranges::max(bounds, {}, byMiddle).Min.x);
  }
  return ground;
}

// The cells of an area of the map, one a unit, on the lattice on which all pieces are laid.
class Area {
 public:
  explicit Area(Rect room) : m_origin(room.Min), m_footings(RoundToInt(room.Size().x), RoundToInt(room.Size().y)) {}

  const FootingGrid& Footings() const { return m_footings; }
  FootingGrid& Footings() { return m_footings; }
  Cell CellAt(Vec2 point) const { return {FloorToInt(point.x - m_origin.x), FloorToInt(point.y - m_origin.y)}; }
  Vec2 PointOf(Cell c) const { return m_origin + Vec2(c.x, c.y) + Vec2(0.5f); }

  // Ground and decks stop the hero; ladders, ropes, pillars and water hold him, and so does the row of air over water.
  void Lay(const std::vector<Collider*>& colliders) {
    std::vector<Cell> water;
    const auto footingOf = [](const Collider& collider) -> std::optional<Footing> {
      const LayerId layer = collider.Layer();
      if (!collider.IsTrigger() && layer == LayerId("Ground")) return Footing::Solid;
      if (!collider.IsTrigger() && layer == LayerId("Platform")) return Footing::Deck;
      if (layer == LayerId("Water")) return Footing::Hold;
      const auto* function = collider.Object().Find<FunctionColliderBase>();
      using enum FunctionColliderType;
      if (function && (function->FunctionType == SpeelableLadder || function->FunctionType == SpeelableRope ||
                       function->FunctionType == SpeelablePillar))
        return Footing::Hold;
      return {};
    };
    // Later kinds win a cell: a ladder reaches into the deck at its top.
    for (const Footing kind : {Footing::Hold, Footing::Deck, Footing::Solid}) {
      for (const Collider* collider : colliders) {
        if (!IsOn(collider->Object()) || !collider->IsEnabled() || footingOf(*collider) != kind) continue;
        const float inset = kind == Footing::Deck ? kEdge : kMiddle;
        const Rect box = collider->Bounds();
        const Cell low = CellAt(box.Min), high = CellAt(box.Max);
        for (int y = low.y; y <= high.y; ++y) {
          for (int x = low.x; x <= high.x; ++x) {
            const Vec2 middle = PointOf({x, y});
            if (!box.Grown(Vec2(-kTouch)).Overlaps(Rect::Around(middle, Vec2(1 - 2 * inset)))) continue;
            m_footings.Set({x, y}, kind);
            if (kind == Footing::Hold && collider->Layer() == LayerId("Water")) water.push_back({x, y});
          }
        }
      }
    }
    for (const Cell c : water) {
      const Cell above{c.x, c.y + 1};
      if (m_footings.At(above) == Footing::Air) m_footings.Set(above, Footing::Hold);
    }
  }

  // The cell inside the piece beside each of its exits.
  std::vector<Cell> Exits(const RandomMapPieceFsmBase& piece) const {
    using enum RandomMapChannelType;
    std::vector<Cell> exits;
    for (const auto& exit : piece.Channels()) {
      const Vec2 inward = exit->Channel == Left    ? Vec2(0.5f, 0.5f)
                          : exit->Channel == Right ? Vec2(-0.5f, 0.5f)
                          : exit->Channel == Up    ? Vec2(0, -0.5f)
                                                   : Vec2(0, 0.5f);
      exits.push_back(CellAt(exit->ChannelPoint() + inward));
    }
    return exits;
  }
  void MarkExits(const RandomMapPieceFsmBase& piece) {
    for (const Cell exit : Exits(piece)) m_footings.Set(exit, Footing::Exit);
  }

 private:
  Vec2 m_origin;
  FootingGrid m_footings;
};

}  // namespace qv
