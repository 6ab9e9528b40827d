// The edges of every world. In every scene, and in 256 maps of each random level, a wall that shows nothing gives the
// hero no hold, the rain, the snow and the leaves fall only under the open sky, and the rock over every cave is drawn.
// A hero who falls dead out of the world is revived on the ground that he fell from. Past every bound stands a face
// that rises out of view, and whatever puts a body down puts it inside the world.
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "framework/base/base_component.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/proving_ground.h"
#include "game/services/camera/camera_component.h"
#include "game/services/screen_effect_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/every_world.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_bounds.h"
#include "game/world/random_map/random_map_sky_collider.h"
#include "game/world/scenery/waters.h"

namespace qv {
namespace {

constexpr float kLeeway = 0.05f;
// How far from a wall's face the hero's body centre is asked about it: within his reach, and clear of the face.
constexpr float kBeside = 0.3f;

// Terrain is drawn cell by cell; anything else is drawn where a picture of its own covers it.
bool IsDrawn(const Collider& collider) {
  const SceneObject* folder = collider.Object().Parent();
  if (folder && folder->Name == "Colliders" && folder->Parent() && folder->Parent()->FindInChildren<TileMap>()) {
    return true;
  }
  const Rect box = collider.Bounds().Grown(Vec2(-kLeeway));
  return std::ranges::any_of(collider.Object().FindAllInChildren<SpriteRenderer>(), [&](const SpriteRenderer* sprite) {
    const Rect drawn = sprite->WorldBounds();
    return drawn.Contains(box.Min) && drawn.Contains(box.Max);
  });
}

class WorldEdges : public EveryWorld {
 protected:
  // Where along either face of each solid wall that shows nothing the hero, beside it in the air, would find a wall to
  // jump off or a corner to hang from.
  static void FindHolds(std::string_view where, std::vector<std::string>& holds) {
    ArdunEntity& hero = ShownHero();
    const LayerMask ground = hero.Data().SpeelableWallLayerMask;
    const Vec2 home = hero.Position();
    for (const Collider* wall : World::Get().Root().FindAllInChildren<Collider>()) {
      if (wall->IsTrigger() || !wall->IsEnabled() || !wall->Object().IsActiveInHierarchy() ||
          !ground.Contains(wall->Layer()) || IsDrawn(*wall))
        continue;
      const Rect box = wall->Bounds();
      for (const float side : {-1.f, 1.f}) {
        const float x = side < 0 ? box.Min.x - kBeside : box.Max.x + kBeside;
        for (float y = box.Min.y + 0.5f; y < box.Max.y; ++y) {
          // Only in the open, where this wall is the first thing that he would touch on that side.
          if (Physics::Get().Overlaps(Shape::Circle({x, y}, kBeside - kLeeway), ground)) continue;
          const std::optional<CastHit> first = Physics::Get().Raycast({x, y}, {-side, 0}, 2 * kBeside, ground);
          if (!first || first->Target != wall) continue;
          hero.Object().SetPosition(Vec2{x, y} - (hero.BodyCenter() - hero.Position()));
          if (!hero.HasSpeelableWall(-side) && !hero.GetSpeelableWallCornerPoint({-side, 0})) continue;
          holds.push_back(fmt::format("{}: {} at ({:.1f}, {:.1f})", where, wall->Object().Path(), x, y));
          break;
        }
      }
    }
    hero.Object().SetPosition(home);
  }
};

TEST_F(WorldEdges, NoWallThatShowsNothingGivesTheHeroAHold) {
  std::vector<std::string> holds;
  int worlds = 0;
  VisitEveryWorld([&](const std::string& where) {
    FindHolds(where, holds);
    ++worlds;
  });
  EXPECT_GT(worlds, kMapsOfEachLevel);
  EXPECT_THAT(holds, testing::IsEmpty());
}

// Wherever the camera is, in the open or in a cave, the rain, the snow and the leaves that fall have nothing solid
// above them, and are not drawn over rock. The camera goes to where the hero arrives and into every cave.
TEST_F(WorldEdges, TheWeatherFallsOnlyUnderTheOpenSky) {
  constexpr int kSettle = 5;  // frames: a shower is born about the camera at once, and dies where it meets ground
  constexpr float kViewMargin = 4;
  std::vector<std::string> covered;
  int falling = 0;
  const auto look = [&](const std::string& where) {
    Step(kSettle);
    const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
    const SceneObject& rig = MyGameEntry::MyScreenEffect->Object().Parent()->At("MyCamera/X");
    // What the camera left far behind is out of sight.
    const CameraComponent& camera = *MyGameEntry::MyCamera;
    const Rect view = Rect::Around(camera.HolderPosition(), camera.Size()).Grown(Vec2(kViewMargin));
    // Rock is drawn where the bedrock is, over the caves and between them.
    const RandomMapPieceController* level = RandomLevel();
    const TileMap* bedrock = level ? level->Object().At("Bedrock").Find<TileMap>() : nullptr;
    for (const std::string_view weather : {"Weather/Rain", "Weather/Snow", "Y/Screen/Leaves"}) {
      const ParticleSystem* system = rig.At(weather).Find<ParticleSystem>();
      if (!system->Object().IsActiveInHierarchy()) continue;
      int under = 0;
      for (const Vec2& drop : system->Positions()) {
        if (!view.Contains(drop)) continue;
        ++falling;
        const auto roofs = Physics::Get().RaycastAll(drop + kUp * kLeeway, kUp, 2000, ground);
        under += (bedrock && bedrock->Covers(drop)) ||
                 std::ranges::any_of(roofs, [](const CastHit& roof) { return !IsBound(*roof.Target); });
      }
      if (under > 0) covered.push_back(fmt::format("{}: {} of the {} under cover", where, under, weather));
    }
  };
  VisitEveryWorld([&](const std::string& where) {
    RandomMapPieceController* level = RandomLevel();
    if (!level) return look(where);
    PlaceHero(level->AllSpawnedMaps.front()->Object().At("Arrival/Hero").Position());
    look(where);
    for (const auto& piece : level->AllSpawnedMaps) {
      if (piece->Space != RandomMapPieceSpaceType::UnderGround) continue;
      PlaceHero(piece->Bounds().Center());
      look(fmt::format("{}, {}", where, piece->Object().Name));
    }
  });
  EXPECT_GT(falling, 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

// Past the ends of the surface, caves run on where no piece lies above them; over every cave's roof, as far as a view
// reaches to either side and up to the surface's floor, lies a piece or the bedrock. A shaft runs straight from the
// piece above into the cave below.
TEST_F(WorldEdges, EveryCaveEndsInDrawnRockAndEveryShaftRunsStraight) {
  constexpr float kViewReach = 17;
  constexpr float kRoofDepth = 10;  // from the surface's floor down to the roofs of the caves
  constexpr float kShaftReach = 4;
  std::vector<std::string> faults;
  VisitEveryWorld([&](const std::string& where) {
    RandomMapPieceController* level = RandomLevel();
    if (!level) return;
    // A piece draws all of its own room, sky and pits included, and the ground that it carries on past a closed end;
    // outside every piece only the bedrock draws.
    const TileMap& bedrock =
        *World::Get().Root().FindInChildren<RandomMapSkyCollider>()->Object().Parent()->At("Bedrock").Find<TileMap>();
    std::vector<Rect> rooms;
    for (const auto& piece : level->AllSpawnedMaps) {
      rooms.push_back(piece->Bounds());
      for (const TileMap* tiles : piece->Object().FindAllInChildren<TileMap>()) {
        rooms.push_back(BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds()));
      }
    }
    const auto isDrawn = [&](Vec2 point) {
      return bedrock.Covers(point) ||
             std::ranges::any_of(rooms, [point](const Rect& room) { return room.Contains(point); });
    };
    const auto isSolid = [](Vec2 cell) {
      return Physics::Get().Overlaps(Shape::Circle(cell, 0.2f), ContactFilter::SolidOnly(LayerMask{"Ground"}));
    };
    for (const auto& cave : level->AllSpawnedMaps) {
      if (cave->Space != RandomMapPieceSpaceType::UnderGround) continue;
      const Rect room = cave->Bounds();
      int open = 0;
      Vec2 first;
      for (float y = room.Max.y + 0.5f; y < room.Max.y + kRoofDepth; ++y) {
        for (float x = room.Min.x - kViewReach + 0.5f; x < room.Max.x + kViewReach; ++x) {
          if (isDrawn({x, y})) continue;
          if (open++ == 0) first = {x, y};
        }
      }
      if (open > 0) {
        faults.push_back(fmt::format("{}: over {}, {} units of sky, the first at ({:.1f}, {:.1f})", where,
                                     cave->Object().Name, open, first.x, first.y));
      }
      for (const auto& exit : cave->Channels()) {
        if (exit->Channel != RandomMapChannelType::Up) continue;
        const Vec2 seam = exit->ChannelPoint();
        for (float dx = -kShaftReach; dx <= kShaftReach; ++dx) {
          const float x = std::floor(seam.x + dx) + 0.5f;
          if (isSolid({x, seam.y + 0.5f}) == isSolid({x, seam.y - 0.5f})) continue;
          faults.push_back(
              fmt::format("{}: the shaft into {} breaks at ({:.1f}, {:.1f})", where, cave->Object().Name, x, seam.y));
          break;
        }
      }
    }
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The village's bound walls and the barrier at the forest's start stand on the faces of cliffs. A hero who jumps at
// one again and again gets no higher than his two jumps take him from the ground beside it.
TEST_F(WorldEdges, AHeroWhoJumpsAtABoundStaysWithinAJumpOfTheGround) {
  constexpr float kTwoJumps = 7;
  struct Case {
    int Scene;
    Vec2 Start;  // on the ground beside the bound, which is on the left
  };
  for (const Case& bound : {Case{2, {-49.5f, 9.01f}}, Case{3, {-13.5f, 10.01f}}}) {
    SCOPED_TRACE(fmt::format("scene {}", bound.Scene));
    Game().ChangeScene(bound.Scene);
    PlaceHero(bound.Start);
    Step(30);
    float highest = ShownHero().Position().y;
    Game().SetKey(Key::A, true);
    for (int jump = 0; jump < 40; ++jump) {
      Game().Press(Key::Space);
      for (int frame = 0; frame < 8; ++frame) {
        Step();
        highest = std::max(highest, ShownHero().Position().y);
      }
    }
    Game().SetKey(Key::A, false);
    EXPECT_LT(highest, bound.Start.y + kTwoJumps);
  }
}

// The outermost surface pieces of a level, and the side that each closes: the start on the west, the end on the east.
struct OuterEnd {
  const RandomMapPieceFsmBase* Piece;
  float Edge;
  float Side;  // -1 for the west end
};
std::vector<OuterEnd> OuterEnds(const RandomMapPieceController& level) {
  const RandomMapPieceFsmBase* west = nullptr;
  const RandomMapPieceFsmBase* east = nullptr;
  for (const auto& piece : level.AllSpawnedMaps) {
    if (piece->Space == RandomMapPieceSpaceType::UnderGround) continue;
    if (!west || piece->Bounds().Min.x < west->Bounds().Min.x) west = piece.Get();
    if (!east || piece->Bounds().Max.x > east->Bounds().Max.x) east = piece.Get();
  }
  return {{west, west->Bounds().Min.x, -1}, {east, east->Bounds().Max.x, 1}};
}

// The highest ground drawn at x, below the sky; what the bounds hold is nothing to stand on.
std::optional<float> TopOfTheGround(float x, float sky) {
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
  for (const CastHit& hit : Physics::Get().RaycastAll({x, sky - kLeeway}, -kUp, 1000, rock)) {
    if (!IsBound(*hit.Target)) return hit.Point.y;
  }
  return std::nullopt;
}

// The outer walls of the start and of the end can be climbed with wall-holds. On each wall's top, from the piece's
// edge inwards, the hero standing there is clear of everything: of the sky's walls and of the barriers too.
TEST_F(WorldEdges, EveryOuterWallHasRoomOnItsTopOutToItsEdge) {
  constexpr float kInwards = 6;  // the widest top of an outer wall
  std::vector<std::string> blocked;
  VisitEveryWorld([&](const std::string& where) {
    RandomMapPieceController* level = RandomLevel();
    if (!level) return;
    const float sky = level->Object().FindInChildren<RandomMapSkyCollider>()->SkyHeight();
    const ArdunEntity& hero = ShownHero();
    const Vec2 body(hero.Width() - 2 * kLeeway, hero.Height() - 2 * kLeeway);
    for (const OuterEnd& end : OuterEnds(*level)) {
      for (float in = body.x / 2 + kLeeway; in <= kInwards; in += 0.5f) {
        const float x = end.Edge - end.Side * in;
        const std::optional<float> top = TopOfTheGround(x, sky);
        if (!top) continue;
        const Vec2 center{x, *top + kLeeway + body.y / 2 + kLeeway};
        const ContactFilter solid = ContactFilter::SolidOnly(hero.Data().AllGroundLayerMask);
        if (!Physics::Get().Overlaps(Shape::Box(center, body), solid)) continue;
        blocked.push_back(fmt::format("{}: {} at ({:.2f}, {:.2f})", where, end.Piece->Object().Name, x, *top));
        break;
      }
    }
  });
  EXPECT_THAT(blocked, testing::IsEmpty());
}

// In each theme the hero climbs the start's west wall and the end's east wall by jumping and holding on to them, and
// runs on along the top until its edge stops him.
TEST_F(WorldEdges, TheHeroClimbsBothOuterWallsAndRunsOnToTheirEdges) {
  constexpr float kRunUp = 8;  // from the foot of the wall, inside the piece
  struct Case {
    int Scene;
    int Seed;
  };
  Game().ReachMenu();
  for (const Case& map : {Case{3, 1}, Case{4, 1}, Case{5, 6}, Case{6, 1}, Case{6, 7}}) {
    Game().ChangeScene(map.Scene);
    RandomMapPieceController& level = *RandomLevel();
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      enemy->Object().SetActive(false);
    }
    Random::Seed(map.Seed);
    Ref<RandomMapPieceFsmBase> last;
    const RoutineHandle growth = level.StartRoutine(level.GrowMap(last));
    ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
    RandomMapSkyCollider& sky = *level.Object().FindInChildren<RandomMapSkyCollider>();
    sky.Excute(level.AllSpawnedMaps);
    for (const OuterEnd& end : OuterEnds(level)) {
      SCOPED_TRACE(fmt::format("scene {}, seed {}, {}", map.Scene, map.Seed, end.Piece->Object().Name));
      const float wallTop = *TopOfTheGround(end.Edge - end.Side * 0.5f, sky.SkyHeight());
      const float from = end.Edge - end.Side * kRunUp;
      PlaceHero({from, *TopOfTheGround(from, wallTop - 1) + 1.01f});
      Step(20);
      const Key run = end.Side < 0 ? Key::A : Key::D;
      Game().SetKey(run, true);
      for (int jump = 0; jump < 16; ++jump) {
        for (int press = 0; press < 2; ++press) {
          Game().Press(Key::Space);
          Step(press == 0 ? 12 : 40);
        }
      }
      Step(60);
      Game().SetKey(run, false);
      const ArdunEntity& hero = ShownHero();
      // On the top, or on a box that stands on it.
      EXPECT_GT(hero.Position().y, wallTop - 0.1f);
      EXPECT_NEAR(hero.Position().x, end.Edge - end.Side * hero.Width() / 2, 0.1f);
    }
  }
}

// Whatever puts a body inside rock or a bound, it is moved out into the world, never out past a bound; and, where the
// body was moving, out on the side that it came from. Thousands of places in and about every bound of the village and
// of a forest's map, each asked with no way it came and with each of the four.
TEST_F(WorldEdges, NoBodyIsMovedOutPastABoundOfTheWorld) {
  constexpr int kPlacesPerBound = 300;
  constexpr float kAbout = 1.5f;
  Game().ReachMenu();
  std::vector<std::string> outside;
  Random::Seed(40);
  for (const int scene : {2, 3}) {
    Game().ChangeScene(scene);
    Step(10);
    ArdunEntity& hero = ShownHero();
    // Where he arrives is inside the world: the inside of a bound is the side that faces it.
    const Vec2 inside = hero.BodyCenter();
    const Vec2 lift = hero.Position() - hero.BodyCenter();
    for (const Collider* bound : World::Get().Root().FindAllInChildren<Collider>()) {
      if (!IsBound(*bound) || !bound->Object().IsActiveInHierarchy()) continue;
      const Rect box = bound->Bounds();
      const bool isWall = box.Size().y >= box.Size().x;
      for (int i = 0; i < kPlacesPerBound; ++i) {
        const Vec2 place{Random::Range(box.Min.x - kAbout, box.Max.x + kAbout),
                         Random::Range(box.Min.y - kAbout, box.Max.y + kAbout)};
        for (const Vec2& cameFrom : {Vec2(0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
          hero.Object().SetPosition(place + lift);
          const std::optional<Vec2> free = hero.NearestFreePlace(cameFrom);
          if (!free) continue;
          const Vec2 center = *free - lift;
          // Free, and with its centre on the world's side of the bound's face, it lies in the world.
          const bool isPast = isWall ? center.y > box.Min.y && center.y < box.Max.y &&
                                           (inside.x > box.Max.x ? center.x < box.Max.x : center.x > box.Min.x)
                                     : center.x > box.Min.x && center.x < box.Max.x &&
                                           (inside.y < box.Min.y ? center.y > box.Min.y : center.y < box.Max.y);
          if (isPast) {
            outside.push_back(fmt::format("scene {}: from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}) past {}", scene, place.x,
                                          place.y, center.x, center.y, bound->Object().Path()));
          }
        }
      }
    }
  }
  EXPECT_THAT(outside, testing::IsEmpty()) << outside.size() << " places";

  // The named ones: put into the village's west bound, or deep into the cliff past it, he comes out to the east of it
  // and stands in the village.
  Game().ChangeScene(2);
  for (const Vec2& place : {Vec2{-51.8f, 20}, Vec2{-56, 9.5f}, Vec2{-60, 4}}) {
    PlaceHero(place);
    Step(90);
    EXPECT_GT(ShownHero().Position().x, -50) << place.x << ", " << place.y;
    EXPECT_FALSE(ShownHero().IsInsideGround()) << place.x << ", " << place.y;
  }

  // Inside a block of rock, nearer its west face, a body that came from the east comes out to the east, one that
  // came from the west or from nowhere to the west.
  SceneObject& rock = SceneObject::Create("Rock");
  rock.SetLayer("Ground");
  rock.SetPosition({0, 30});
  rock.Add<BoxCollider>().SetSize({3, 8});
  Step();
  ArdunEntity& hero = ShownHero();
  const Vec2 lift = hero.Position() - hero.BodyCenter();
  struct Case {
    Vec2 CameFrom;
    float Side;
  };
  for (const Case& way : {Case{{0, 0}, -1}, Case{{-1, 0}, -1}, Case{{1, 0}, 1}, Case{{1, -0.3f}, 1}}) {
    hero.Object().SetPosition(Vec2{-0.7f, 30} + lift);
    const std::optional<Vec2> free = hero.NearestFreePlace(way.CameFrom);
    ASSERT_TRUE(free);
    EXPECT_GT((free->x - lift.x) * way.Side, 1.5f) << way.CameFrom.x << ", " << way.CameFrom.y;
  }
}

// The side walls among the bounds: each closes the world on one side.
std::vector<const Collider*> SideBounds() {
  std::vector<const Collider*> sides;
  for (const Collider* bound : World::Get().Root().FindAllInChildren<Collider>()) {
    if (!IsBound(*bound) || !bound->IsEnabled() || !bound->Object().IsActiveInHierarchy()) continue;
    if (bound->Bounds().Size().y >= bound->Bounds().Size().x) sides.push_back(bound);
  }
  return sides;
}

// Past every side bound of every world, as far as the widest view reaches and as high as the bound rises, no ground
// has room on its top for the hero to stand: what lies there is the face of a cliff or a wall, rising out of view.
TEST_F(WorldEdges, NoGroundLiesPastABound) {
  constexpr float kViewReach = 18;
  std::vector<std::string> faults;
  int bounds = 0;
  VisitEveryWorld([&](const std::string& where) {
    const ArdunEntity& hero = ShownHero();
    const Vec2 body(hero.Width() - 2 * kLeeway, hero.Height() - 2 * kLeeway);
    const ContactFilter solid = ContactFilter::SolidOnly(hero.Data().AllGroundLayerMask);
    WorldBounds world;
    const float middle = GroundExtent().Center().x;
    // Over a cave that runs on past an end of the surface, the bedrock is drawn up to the surface's floor.
    const RandomMapSkyCollider* sky =
        RandomLevel() ? RandomLevel()->Object().FindInChildren<RandomMapSkyCollider>() : nullptr;
    for (const Collider* bound : SideBounds()) {
      ++bounds;
      const Rect box = bound->Bounds();
      const float out = box.Center().x < middle ? -1 : 1;
      for (float step = 0.5f; step < kViewReach; ++step) {
        const float x = out < 0 ? box.Min.x - step : box.Max.x + step;
        const auto tops = Physics::Get().RaycastAll({x, box.Max.y - 2 * kLeeway}, -kUp, box.Size().y, solid);
        const auto standing = std::ranges::find_if(tops, [&](const CastHit& top) {
          const Vec2 center = top.Point + kUp * (body.y / 2 + kLeeway);
          return !IsBound(*top.Target) && world.IsOutside(center) && !(sky && sky->CoverTop(x) > center.y) &&
                 !Physics::Get().Overlaps(Shape::Box(center, body), solid);
        });
        if (standing == tops.end()) continue;
        faults.push_back(fmt::format("{}: {} at ({:.1f}, {:.1f}) past {}", where, standing->Target->Object().Path(), x,
                                     standing->Point.y, bound->Object().Path()));
        break;
      }
    }
  });
  EXPECT_GT(bounds, kMapsOfEachLevel);
  EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " places";
}

// Whatever puts a body down, in rock or out of it, it ends inside the world: moved out of rock, it is never outside;
// rescued, it stands on drawn ground inside, where the view can show it. In every scene places over the whole of it
// and around it; in each map, places in and about the sides of every piece, where the outer walls and the caves'
// closed ends are.
TEST_F(WorldEdges, ABodySetDownOrRescuedAnywhereEndsOnDrawnGroundInsideTheWorld) {
  constexpr float kAbout = 2;
  constexpr float kGrid = 3;
  constexpr float kStandHeight = 3.5f;  // from the safe point down to the ground under it
  std::vector<std::string> faults;
  int rescued = 0;
  VisitEveryWorld([&](const std::string& where) {
    ArdunEntity& hero = ShownHero();
    const Vec2 home = hero.Position();
    const Vec2 lift = hero.Position() - hero.BodyCenter();
    const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
    WorldBounds world;
    const std::vector<const Collider*> sides = SideBounds();
    const float middle = GroundExtent().Center().x;
    std::vector<Vec2> places;
    if (const RandomMapPieceController* level = RandomLevel()) {
      for (const auto& piece : level->AllSpawnedMaps) {
        const Rect room = piece->Bounds();
        for (const float x : {room.Min.x - kAbout, room.Min.x + kAbout, room.Max.x - kAbout, room.Max.x + kAbout})
          places.emplace_back(x, room.Center().y);
      }
    } else {
      const Rect area = GroundExtent();
      for (float x = area.Min.x; x <= area.Max.x; x += kGrid) {
        for (float y = area.Min.y; y <= area.Max.y; y += kGrid) places.emplace_back(x, y);
      }
    }
    for (const Vec2& place : places) {
      hero.Object().SetPosition(place + lift);
      if (hero.IsInsideGround()) {
        const std::optional<Vec2> free = hero.NearestFreePlace();
        if (free && world.IsOutside(*free - lift)) {
          faults.push_back(fmt::format("{}: moved from ({:.1f}, {:.1f}) out to ({:.1f}, {:.1f})", where, place.x,
                                       place.y, free->x, free->y));
        }
      }
      const std::optional<Vec2> safe = MyGameEntry::MyGameSceneSetting->GetSafeGroundPoint(place);
      if (!safe) continue;
      ++rescued;
      const std::optional<CastHit> under = Physics::Get().Raycast(*safe, -kUp, kStandHeight, ground);
      // Past a side bound, at any height over its foot, is outside too.
      const bool isPastASide = std::ranges::any_of(sides, [&](const Collider* side) {
        const Rect box = side->Bounds();
        const bool isWest = box.Center().x < middle;
        return safe->y > box.Min.y && (isWest ? safe->x < box.Center().x : safe->x > box.Center().x);
      });
      if (world.IsOutside(*safe) || isPastASide || !under || IsBound(*under->Target) || !IsDrawn(*under->Target) ||
          !MyGameEntry::MyCamera->CanShow(under->Point + kUp)) {
        faults.push_back(fmt::format("{}: rescued from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", where, place.x, place.y,
                                     safe->x, safe->y));
      }
    }
    hero.Object().SetPosition(home);
  });
  EXPECT_GT(rescued, kMapsOfEachLevel);
  EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " places";
}

// The tops of drawn ground in the column through x that the view shows, out of water and inside the world, each with
// ground level with it for two units to one side: where a body stands with room about it.
std::vector<Vec2> ShownDryStretches(float x) {
  const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  WorldBounds world;
  const auto tops = [&](float column) {
    std::vector<Vec2> found;
    for (const CastHit& hit : Physics::Get().RaycastAll({column, 2000}, -kUp, 4000, ground)) {
      const Vec2 over = hit.Point + kUp * 0.1f;
      if (IsBound(*hit.Target) || !IsDrawn(*hit.Target) || Physics::Get().Overlaps(Shape::Point(over), ground) ||
          WaterAt(over) || !MyGameEntry::MyCamera->CanShow(hit.Point + kUp) || world.IsOutside(hit.Point + kUp * 3.f))
        continue;
      found.push_back(hit.Point);
    }
    return found;
  };
  const auto hasTopNear = [](const std::vector<Vec2>& found, float y) {
    return std::ranges::any_of(found, [y](Vec2 top) { return std::abs(top.y - y) <= 0.5f; });
  };
  std::vector<Vec2> stretches;
  const std::vector<Vec2> sides[] = {tops(x - 2), tops(x - 1), tops(x + 1), tops(x + 2)};
  for (const Vec2& top : tops(x)) {
    const bool west = hasTopNear(sides[0], top.y) && hasTopNear(sides[1], top.y);
    const bool east = hasTopNear(sides[2], top.y) && hasTopNear(sides[3], top.y);
    if (west || east) stretches.push_back(top);
  }
  return stretches;
}

// A body rescued from anywhere in a scene, over it, under it or in its rock, under its water, is stood on dry ground,
// and on none farther than the nearest stretch straight above or below where it was: not on the first ground from
// above, such as a tower's roof or a pond's floor, nor past a cave that runs on under a wall or a barrier. Each
// hand-made scene on a grid; in maps of each random level, places over the height of every piece about its sides,
// where the outer walls, the barriers and the caves' closed ends are.
TEST_F(WorldEdges, ARescueEndsOnTheNearestShownDryGround) {
  constexpr int kMaps = 32;
  constexpr float kAbout = 2;
  constexpr float kGrid = 3;
  constexpr float kThirdRay = 2.1f;  // a stretch counts from its third ray on
  std::vector<std::string> faults;
  VisitEveryWorld(
      [&](const std::string& where) {
        struct Column {
          float X;
          float Lowest;
          float Highest;
        };
        std::vector<Column> columns;
        if (const RandomMapPieceController* level = RandomLevel()) {
          for (const auto& piece : level->AllSpawnedMaps) {
            const Rect room = piece->Bounds();
            for (const float x : {room.Min.x - kAbout, room.Min.x + kAbout, room.Max.x - kAbout, room.Max.x + kAbout})
              columns.push_back({x, room.Min.y - kGrid, room.Max.y + kGrid});
          }
        } else {
          const Rect area = GroundExtent();
          for (float x = area.Min.x; x <= area.Max.x; x += kGrid)
            columns.push_back({x, area.Min.y - kGrid, area.Max.y + kGrid});
        }
        for (const Column& column : columns) {
          const std::vector<Vec2> stretches = ShownDryStretches(column.X);
          for (float y = column.Lowest; y <= column.Highest; y += kGrid) {
            const Vec2 place{column.X, y};
            const std::optional<Vec2> safe = MyGameEntry::MyGameSceneSetting->GetSafeGroundPoint(place);
            if (!safe) continue;
            const Vec2 ground = *safe - kUp * 3.f;
            const auto nearest =
                std::ranges::min_element(stretches, {}, [&](Vec2 top) { return Distance(top, place); });
            const bool isWet = WaterAt(ground + kUp * 0.1f).has_value();
            const bool isFarther =
                nearest != stretches.end() && Distance(ground, place) > Distance(*nearest, place) + kThirdRay;
            if (isWet || isFarther) {
              faults.push_back(fmt::format("{}: from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}){}", where, place.x, place.y,
                                           ground.x, ground.y, isWet ? ", in water" : ""));
            }
          }
        }
      },
      kMaps);
  EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " places";
}

// A hero set down where the view cannot show him, or fallen there, is put back on drawn ground inside the world where
// it can, in every scene: dropped under its lowest ground, far under what catches a fall, over its sky, and on the
// rock over its rooms.
TEST_F(WorldEdges, EverySceneCatchesAHeroWhoFallsOutOfIt) {
  Game().ReachMenu();
  for (const int scene : PlayableSceneIds()) {
    Game().ChangeScene(scene);
    Step(10);
    const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
    const Rect extent = GroundExtent();
    const Vec2 start = ShownHero().Position();
    for (const Vec2& place : {Vec2(start.x, extent.Min.y - 2), Vec2(start.x, extent.Min.y - 200),
                              Vec2(start.x, extent.Max.y + 20), Vec2(start.x, extent.Max.y + 1)}) {
      SCOPED_TRACE(fmt::format("{}, set down at ({}, {})", name, place.x, place.y));
      PlaceHero(place);
      const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
      ASSERT_TRUE(StepUntil(
          [&] {
            const std::optional<CastHit> under = Physics::Get().Raycast(ShownHero().Position(), -kUp, 2, ground);
            return MyGameEntry::MyCamera->CanShow(ShownHero().BodyCenter()) && under && !IsBound(*under->Target);
          },
          1200));
      Step(120);
      const std::optional<CastHit> under = Physics::Get().Raycast(ShownHero().Position(), -kUp, 2, ground);
      ASSERT_TRUE(under) << ShownHero().Position().x << ", " << ShownHero().Position().y;
      EXPECT_TRUE(IsDrawn(*under->Target)) << under->Target->Object().Path();
      EXPECT_FALSE(WorldBounds().IsOutside(ShownHero().BodyCenter()));
      EXPECT_TRUE(MyGameEntry::MyCamera->CanShow(ShownHero().BodyCenter()))
          << ShownHero().Position().x << ", " << ShownHero().Position().y;
    }
  }
}

// From the dead tower's top floor, where its last ladder brings him, the hero wall-jumps at either wall again and
// again: the walls rise on out of view, and he stays on the floor inside them.
TEST_F(WorldEdges, TheHeroCannotClimbOutOverTheDeadTowersWalls) {
  constexpr int kDeadTower = 8;
  Game().ReachMenu();
  Game().ChangeScene(kDeadTower);
  Step(100);
  struct Case {
    Key Run;
    float X;
  };
  for (const Case& side : {Case{Key::D, 11.25f}, Case{Key::A, -11.25f}}) {
    SCOPED_TRACE(side.X);
    PlaceHero({side.X, 41.01f});
    Step(10);
    Game().SetKey(side.Run, true);
    float highest = 0;
    for (int jump = 0; jump < 12; ++jump) {
      Game().SetKey(Key::Space, true);
      Step(8);
      Game().SetKey(Key::Space, false);
      for (int frame = 0; frame < 7; ++frame) {
        Step();
        highest = std::max(highest, ShownHero().Position().y);
      }
    }
    Step(120);
    Game().SetKey(side.Run, false);
    Step(60);
    EXPECT_LT(highest, 58);
    EXPECT_LT(std::abs(ShownHero().Position().x), 13);
    EXPECT_NEAR(ShownHero().Position().y, 41, 0.1f);
  }
}

class FallenHero : public ProvingGround {};

// The proving ground's chasm has no bottom. A hero whom the fall kills drops on through it, dead; revived by the
// dialog, or by an offer made as he died, he stands on the nearer bank with the camera on him.
TEST_F(FallenHero, ARevivalAfterADeathInTheBottomlessChasmStandsHimOnItsNearerBank) {
  for (const bool offered : {false, true}) {
    SCOPED_TRACE(offered ? "revived by an offer" : "revived by the dialog");
    Tracked banner;
    if (offered) {
      Subscribe<HeroDeadStartEventArgs>(&banner,
                                        [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
    }
    Hero().SetCurrentHp(1);
    PlaceHero({74.5f, 1});
    ASSERT_TRUE(StepUntil([] { return ShownHero().IsDeath(); }, 200));
    if (!offered) {
      ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Confirm"); }, 500));
      Game().Tap("Confirm");
    }
    ASSERT_TRUE(StepUntil([] { return !ShownHero().IsDeath(); }, 500));
    StepSeconds(2);
    EXPECT_THAT(Hero().Position(), IsNear({77.25f, 1}, 0.5f));
    EXPECT_FALSE(MyGameEntry::MyCamera->PauseFollow);
  }
}

}  // namespace
}  // namespace qv
