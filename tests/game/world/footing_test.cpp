// Everything that is set down in a world, in every scene and in 256 maps of each random level, stands on or hangs from
// something drawn and solid, and grows through nothing over it: the props that a terrain's letters stamp, those that
// stand as sprites of their own, the traps and the ladders, ropes and poles. What lies under water is drawn as a basin.
#include <glm/common.hpp>
#include <map>
#include <regex>
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "game/world/every_world.h"
#include "game/world/interaction/function_collider.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/mechanisms/laser_trap.h"
#include "game/world/mechanisms/saws.h"
#include "game/world/mechanisms/traps.h"
#include "game/world/prop_looks.h"
#include "game/world/random_map/random_map_piece.h"

namespace qv {
namespace {

constexpr float kTexel = 1.f / 32;
// How far past its foot, or its hanging point, a thing is asked about what holds it.
constexpr float kProbe = 0.1f;
// What a thing touches within this of its foot holds it rather than stands over it.
constexpr float kRoot = 0.25f;
// A pole or a ladder leads to a floor or a deck within this, sideways, of its top.
constexpr float kStepOff = 1.5f;
constexpr float kLeeway = 0.05f;
constexpr float kHalfCell = 0.5f;
// How far under its top a deck is drawn.
constexpr float kDeckDepth = 0.4f;

// What the ground tiles show solid: the terrain's colliders, and each deck as the whole cell that it is drawn in.
// Those of the decks alone go to `decks`, if it is given, as they are drawn.
std::vector<Rect> DrawnSolids(std::vector<Rect>* decks = nullptr) {
  std::vector<Rect> solids;
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    const SceneObject* folder = collider->Object().Parent();
    if (collider->IsTrigger() || !collider->IsEnabled() || !collider->Object().IsActiveInHierarchy() || !folder ||
        folder->Name != "Colliders" || !folder->Parent() || !folder->Parent()->FindInChildren<TileMap>())
      continue;
    Rect box = collider->Bounds();
    if (LayerMask{"Platform"}.Contains(collider->Layer())) {
      box.Min.y = box.Max.y - 1;
      if (decks) decks->push_back({{box.Min.x, box.Max.y - kDeckDepth}, box.Max});
    }
    solids.push_back(box);
  }
  return solids;
}

bool IsIn(const std::vector<Rect>& solids, Vec2 point) {
  return std::ranges::any_of(solids, [&](const Rect& solid) { return solid.Contains(point); });
}

std::string At(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

// A piece's faults come back in every map that has it: each is told once, from the first map that shows it.
class Faults {
 public:
  void Add(const std::string& where, const std::string& what) {
    static const std::regex kMapAndPlace(R"( with seed \d+|\(-?[\d.]+, -?[\d.]+\))");
    const std::string told = fmt::format("{}: {}", where, what);
    auto [at, isNew] = m_told.try_emplace(std::regex_replace(told, kMapAndPlace, ""), told, 0);
    ++at->second.second;
  }
  bool IsEmpty() const { return m_told.empty(); }
  std::string Report() const {
    std::string report;
    for (const auto& [kind, told] : m_told) report += fmt::format("{} (in {} places)\n", told.first, told.second);
    return report;
  }

 private:
  std::map<std::string, std::pair<std::string, int>> m_told;
};

class Footing : public EveryWorld {
 protected:
  // A prop that stands on its foot or hangs from its top, with solid ground there and none painted over by it.
  void CheckProp(const PropLook& prop, const std::vector<Rect>& solids, const std::vector<Rect>& decks,
                 std::vector<std::string>& faults) {
    const Rect bounds = prop.Picture->Bounds();
    const bool stands = bounds.Min.y > -kTexel;
    const bool hangs = bounds.Max.y < kTexel;
    if (!stands && !hangs) return;
    ++m_props;
    const float x = prop.Area.Center().x;
    const float root = stands ? prop.Area.Min.y : prop.Area.Max.y;
    const Vec2 hold(x, stands ? root - kProbe : root + kProbe);
    if (!IsIn(solids, hold) && !IsHeldByItsWhole(prop, hold)) {
      faults.push_back(fmt::format("{} {} nothing", prop.Name, stands ? "stands on" : "hangs from"));
    }
    // What is drawn before the ground shows wherever it lies in it; what is drawn behind may reach into what stands
    // over it, as a column carries a lintel, but not come out on its far side.
    const bool isInFront = prop.Layer > SortingLayerId("Terrain");
    const auto counts = [&](Vec2 point) { return isInFront || !IsIn(solids, point); };
    for (const Rect& solid : solids) {
      // Only what lies over, or under, the cell that it is set down in: it may reach behind a wall beside it.
      const bool isOver = (stands ? solid.Min.y > root + kRoot : solid.Max.y < root - kRoot) &&
                          solid.Min.x < x + kHalfCell - kLeeway && solid.Max.x > x - kHalfCell + kLeeway;
      if (!isOver) continue;
      Rect past = solid;
      if (!isInFront && stands) past = {{solid.Min.x, solid.Max.y}, {solid.Max.x, prop.Area.Max.y}};
      if (!isInFront && hangs) past = {{solid.Min.x, prop.Area.Min.y}, {solid.Max.x, solid.Min.y}};
      const Rect common{glm::max(past.Min, prop.Area.Min), glm::min(past.Max, prop.Area.Max)};
      if (common.Min.x >= common.Max.x || common.Min.y >= common.Max.y) continue;
      if (const std::optional<Vec2> painted = m_painted.FirstPaintedIn(prop, common, counts)) {
        faults.push_back(
            fmt::format("{} {} the ground at {}", prop.Name, stands ? "grows through" : "hangs through", At(*painted)));
        return;
      }
    }
    // A deck beside it that is drawn across it cuts it, as a tree's crown shows above and under a deck that runs
    // past its trunk.
    const auto any = [](Vec2) { return true; };
    for (const Rect& deck : decks) {
      const bool isBeside = deck.Min.x >= x + kHalfCell - kLeeway || deck.Max.x <= x - kHalfCell + kLeeway;
      if (!isBeside || (stands ? deck.Max.y <= root + kRoot : deck.Min.y >= root - kRoot)) continue;
      const Rect common{glm::max(deck.Min, prop.Area.Min), glm::min(deck.Max, prop.Area.Max)};
      if (common.Min.x >= common.Max.x || common.Min.y >= common.Max.y) continue;
      if (const std::optional<Vec2> painted = m_painted.FirstPaintedIn(prop, common, any)) {
        faults.push_back(fmt::format("{} is cut by a deck at {}", prop.Name, At(*painted)));
        return;
      }
    }
  }

  // A trap is set down on its foot, or hung by it when it is turned over, as a laser is. Each of a row of spikes stands
  // on its own.
  void CheckTraps(const std::vector<Rect>& solids, std::vector<std::string>& faults) {
    std::set<const SceneObject*> placed;
    const auto add = [&](const Component* trap) {
      if (!trap->Object().FindInParents<MagicSquarePitfallItem>()) placed.insert(&PlacedOf(trap->Object()));
    };
    const SceneObject& root = World::Get().Root();
    for (const AreaTrap* trap : root.FindAllInChildren<AreaTrap>()) add(trap);
    for (const MoveSawItem* saw : root.FindAllInChildren<MoveSawItem>()) add(saw);
    for (const FlySawItem* launcher : root.FindAllInChildren<FlySawItem>()) add(launcher);
    for (const LaserTrap* laser : root.FindAllInChildren<LaserTrap>()) add(laser);
    for (const SceneObject* trap : placed) {
      // A generated map's traps rest until the level is complete, and its spare pieces wait out of sight.
      if (!trap->IsActiveInHierarchy() && !(trap->Parent() && trap->Parent()->IsActiveInHierarchy())) continue;
      ++m_traps;
      const Vec2 hold = trap->Position() - Normalized(trap->Up()) * kProbe;
      if (!IsIn(solids, hold)) {
        faults.push_back(fmt::format("the trap {} at {} is held by nothing", trap->Path(), At(trap->Position())));
      }
      CheckCourse(*trap, solids, faults);
    }
  }

  // A saw runs along the ground under it from end to end, and a launcher's blades end in its own piece, however the
  // piece is turned.
  static void CheckCourse(const SceneObject& trap, const std::vector<Rect>& solids, std::vector<std::string>& faults) {
    const SceneObject* end = trap.Find("End");
    if (!end) return;
    const Vec2 from = trap.Position();
    const Vec2 to = end->Position();
    if (trap.Find<MoveSawItem>()) {
      for (float share = 0; share <= 1; share += 1.f / 16) {
        const Vec2 hold = Lerp(from, to, share) - Normalized(trap.Up()) * kProbe;
        if (IsIn(solids, hold)) continue;
        faults.push_back(fmt::format("the saw {} runs off its ground at {}", trap.Path(), At(hold)));
        return;
      }
    }
    const RandomMapPieceFsmBase* piece = trap.FindInParents<RandomMapPieceFsmBase>();
    if (trap.Find<FlySawItem>() && piece && !piece->Bounds().Contains(to)) {
      faults.push_back(fmt::format("the blades of {} fly out of their piece to {}", trap.Path(), At(to)));
    }
  }

  // A ladder, a rope or a pole reaches up to the deck or the floor that it serves, or to the rock that it hangs from,
  // as it is drawn: a rope is drawn into what it hangs from.
  void CheckClimbs(const std::vector<Rect>& solids, std::vector<std::string>& faults) {
    const std::vector<PropLook> ground = StampLooks("GroundTiles");
    for (const FunctionColliderBase* climb : World::Get().Root().FindAllInChildren<FunctionColliderBase>()) {
      using enum FunctionColliderType;
      const FunctionColliderType type = climb->FunctionType;
      const Collider* box = climb->Object().Find<Collider>();
      // A ladder that is drawn up out of reach is climbed by nobody.
      if ((type != SpeelableLadder && type != SpeelableRope && type != SpeelablePillar) || !box || !box->IsEnabled() ||
          !climb->Object().IsActiveInHierarchy())
        continue;
      ++m_climbs;
      const SpriteRenderer* look = climb->Object().Find<SpriteRenderer>();
      const Rect area = look ? look->WorldBounds() : box->Bounds();
      const Rect top{{area.Center().x - kStepOff, area.Max.y - 1}, {area.Center().x + kStepOff, area.Max.y + kProbe}};
      const Vec2 knot(area.Center().x, area.Max.y - kTexel);
      const bool isTied = type != SpeelableRope || IsPaintedGround(ground, knot);
      if (!isTied || std::ranges::none_of(solids, [&](const Rect& solid) { return solid.Overlaps(top); })) {
        faults.push_back(fmt::format("{} ends at {} by nothing", climb->Object().Path(), At(knot)));
      }
    }
  }

  // Whether the ground's tiles paint the point: a patch of rock, or a painted texel of a strip, a face or a deck.
  bool IsPaintedGround(const std::vector<PropLook>& ground, Vec2 point) {
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (!tiles->IsActive() || tiles->Object().Name != "GroundTiles") continue;
      for (const auto& [name, numbers] : tiles->Patches) {
        for (std::size_t i = 0; i + 3 < numbers.size(); i += 4) {
          const Vec2 corner = tiles->Object().Position() + Vec2(numbers[i], numbers[i + 1]);
          if (Rect{corner, corner + Vec2(numbers[i + 2], numbers[i + 3])}.Contains(point)) return true;
        }
      }
    }
    return std::ranges::any_of(
        ground, [&](const PropLook& stamp) { return stamp.Area.Contains(point) && m_painted.IsPainted(stamp, point); });
  }

  // A part of something drawn, as a lamp on a machine or a door's lintel, is held by another part of it.
  static bool IsHeldByItsWhole(const PropLook& prop, Vec2 hold) {
    if (!prop.Object) return false;
    // Up to, not into, the scene's own object, which holds all that it shows.
    for (const SceneObject* whole = prop.Object->Parent(); whole && whole->Parent() && whole->Parent()->Parent();
         whole = whole->Parent()) {
      for (const SpriteRenderer* part : whole->FindAllInChildren<SpriteRenderer>()) {
        if (&part->Object() != prop.Object && part->IsActive() && part->Sprite && part->WorldBounds().Contains(hold)) {
          return true;
        }
      }
    }
    return false;
  }

  // The object that a terrain's letter, a piece or a scene places: the one whose parent holds the terrain's tiles.
  static const SceneObject& PlacedOf(const SceneObject& object) {
    for (const SceneObject* up = &object; up->Parent(); up = up->Parent()) {
      if (up->Parent()->FindInChildren<TileMap>() && !up->FindInChildren<TileMap>()) return *up;
    }
    return object;
  }

  PaintedProps m_painted;
  int m_props = 0;
  int m_traps = 0;
  int m_climbs = 0;
};

TEST_F(Footing, EveryPropTrapAndClimbIsHeldByDrawnGroundAndGrowsThroughNothingOverIt) {
  Faults faults;
  VisitEveryWorld([&](const std::string& where) {
    std::vector<std::string> found;
    std::vector<Rect> decks;
    const std::vector<Rect> solids = DrawnSolids(&decks);
    // Props as sprites of their own: on the layer of props, or painted for a theme's letters.
    std::vector<AtlasPtr> atlases;
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (tiles->Object().Name == "PropTiles" && tiles->Atlas) atlases.push_back(tiles->Atlas);
    }
    const auto isProp = [&](const SpriteRenderer& sprite) {
      const bool isPainted = std::ranges::any_of(atlases, [&](const AtlasPtr& atlas) {
        return atlas->Find(sprite.Sprite->Name).get() == sprite.Sprite.get();
      });
      return sprite.SortingLayer == SortingLayerId("Props") || isPainted;
    };
    for (const PropLook& prop : PropLooks(isProp)) CheckProp(prop, solids, decks, found);
    CheckTraps(solids, found);
    CheckClimbs(solids, found);
    for (const std::string& fault : found) faults.Add(where, fault);
  });
  EXPECT_GT(m_props, 0);
  EXPECT_GT(m_traps, 0);
  EXPECT_GT(m_climbs, 0);
  EXPECT_TRUE(faults.IsEmpty()) << faults.Report();
}

// The top of a back wall is drawn as a ledge. None carries on a floor or a deck at its height, as one across the mouth
// of a shaft or at the end of a deck would, where he would fall through what he seems to stand on.
TEST_F(Footing, NoWallTopIsDrawnWhereNothingStands) {
  Faults faults;
  int tops = 0;
  VisitEveryWorld([&](const std::string& where) {
    const std::vector<Rect> solids = DrawnSolids();
    const auto isFloorAt = [&](Vec2 top) {
      return IsIn(solids, top - Vec2(0, kProbe)) && !IsIn(solids, top + Vec2(0, kProbe));
    };
    // Each strip by the quarter cells of its left end; those under a deck are hidden by it.
    const auto key = [](Vec2 left) { return std::pair(RoundToInt(left.x * 4), RoundToInt(left.y * 4)); };
    std::set<std::pair<int, int>> strips;
    std::vector<Vec2> shown;
    for (const PropLook& strip : StampLooks("BackTiles")) {
      if (strip.Name.find("#BackTop ") == std::string::npos) continue;
      const Vec2 left(strip.Area.Min.x, strip.Area.Center().y);
      if (isFloorAt(left + Vec2(kHalfCell, 0))) continue;
      strips.insert(key(left));
      shown.push_back(left);
    }
    tops += static_cast<int>(shown.size());
    for (const Vec2& left : shown) {
      for (const float side : {-1.f, 1.f}) {
        Vec2 at = left;
        while (strips.contains(key(at + Vec2(side, 0)))) at.x += side;
        const Vec2 beside = at + Vec2(side < 0 ? -kHalfCell : 1 + kHalfCell, 0);
        if (isFloorAt(beside)) {
          faults.Add(where, fmt::format("a wall's top at {} runs on from the floor at {}", At(left), At(beside)));
        }
      }
    }
  });
  EXPECT_GT(tops, 0);
  EXPECT_TRUE(faults.IsEmpty()) << faults.Report();
}

// No floor under water is drawn as open ground: it has no lit top and no growths.
TEST_F(Footing, WhatLiesUnderWaterIsDrawnAsABasin) {
  Faults faults;
  int pools = 0;
  VisitEveryWorld([&](const std::string& where) {
    std::vector<Rect> here;
    for (const Collider* water : World::Get().Root().FindAllInChildren<Collider>()) {
      if (LayerMask{"Water"}.Contains(water->Layer()) && water->IsTrigger() && water->Object().IsActiveInHierarchy()) {
        here.push_back(water->Bounds());
      }
    }
    pools += static_cast<int>(here.size());
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (!tiles->IsActive()) continue;
      for (const auto& [name, numbers] : tiles->Stamps) {
        // Where along a cell's top each stamp has its pivot: a strip at its left, an end at either edge, a growth in
        // its middle. An end at the bank may stand at the water's edge.
        const bool isGround = tiles->Object().Name == "GroundTiles";
        const bool isStrip = isGround && name.starts_with("Top_");
        const bool isEnd = isGround && name == "TopEnd";
        const bool isGrowth = tiles->Object().Name == "BackTiles" && name.starts_with("Floor_");
        if (!isStrip && !isEnd && !isGrowth) continue;
        for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
          const Vec2 pivot = tiles->Object().Position() + Vec2(numbers[i], numbers[i + 1]);
          const auto isUnder = [&](const Rect& pool) {
            const float right = isStrip ? pool.Max.x - 0.5f : pool.Max.x - kLeeway;
            const float left = isStrip ? pool.Min.x - kLeeway : pool.Min.x + kLeeway;
            return std::abs(pivot.y - pool.Min.y) < kLeeway && pivot.x > left && pivot.x < right;
          };
          if (std::ranges::any_of(here, isUnder)) {
            faults.Add(where, fmt::format("{} {} at {} under the water", tiles->Object().Path(), name, At(pivot)));
          }
        }
      }
    }
  });
  EXPECT_GT(pools, 0);
  EXPECT_TRUE(faults.IsEmpty()) << faults.Report();
}

}  // namespace
}  // namespace qv
