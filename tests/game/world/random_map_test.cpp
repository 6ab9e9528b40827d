/*
 * Tests levels that are assembled from random pieces. The parameterized tests run in several level
 * scenes: they check the arrival, regrow the map from many seeds and steer the hero to the end
 * with key presses. The forest tests cover what surrounds such a map: portals, fog, the map view,
 * tile scale, plants, outer walls and falling out. The helpers at the top look things up in the
 * current scene on each call, so a test must have changed to its scene before it uses them.
 */
#include "drive/hero_control.h"
#include "engine/physics/collider.h"
#include "engine/render/batcher.h"
#include "engine/render/tile_map.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/events/camera_events.h"
#include "game/events/level_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/proving_ground.h"
#include "game/puppet.h"
#include "game/savedata/game_data_component.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/trigger_areas.h"
#include "game/world/map/map_component.h"
#include "game/world/map/random_map_mask.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/random_map/random_map_sky_collider.h"
#include "game/world/scenery/decorations.h"
#include "game/world/spawning/scene_spawners.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kForest = 3;

// Dereferences the search result unchecked, so it may be called only in a scene that has a
// controller.
RandomMapPieceController& Level() { return *World::Get().Root().FindInChildren<RandomMapPieceController>(); }

GameSceneSettingComponent& Scene() { return *MyGameEntry::MyGameSceneSetting; }

std::vector<EnemyBaseEntity*> Enemies() { return World::Get().Root().FindAllInChildren<EnemyBaseEntity>(); }

// Enemies are switched off, not destroyed, so they can't disturb a run.
void RemoveEnemies() {
  for (EnemyBaseEntity* enemy : Enemies()) enemy->Object().SetActive(false);
}

// A boss arena holds its portal back until the boss has fallen.
bool HasBoss() { return World::Get().Root().FindInChildren<BossBattleMapManager>() != nullptr; }

// Throws when no piece is an end, because a reference can't stand for a missing portal.
const SceneObject& EndPortal(const RandomMapPieceController& level) {
  for (const auto& piece : level.AllSpawnedMaps) {
    if (piece->Piece == RandomMapPieceType::End) return piece->Portal->Object();
  }
  throw std::logic_error("the map has no end");
}

// Checks the rules of a finished map: enough pieces, no piece used too often, every exit joined to
// a matching one at the same point, and no overlaps.
void ExpectSoundMap(const RandomMapPieceController& level) {
  EXPECT_GT(level.CurrentMapPieceCount(), level.MinMapPieceCount);
  std::map<int, int> copies;
  for (const auto& piece : level.AllSpawnedMaps) {
    // The count includes the piece at hand, so with a limit of 2 the second copy passes and the
    // third fails.
    EXPECT_LE(++copies[piece->Index], piece->MaxRepeatCount);
    for (const auto& exit : piece->Channels()) {
      // A failed assertion leaves this helper but not its caller, which has to look at HasFailure
      // itself.
      ASSERT_TRUE(exit->LinkChannel);
      EXPECT_EQ(exit->ChannelPoint(), exit->LinkChannel->ChannelPoint());
      EXPECT_EQ(exit->MatchChannel(), exit->LinkChannel->Channel);
    }
    // Neighbours share an edge, so the piece is shrunk by 0.05 on each side first: one from 0 to
    // 10 is tested as 0.05 to 9.95.
    const Rect inside = Rect::Around(piece->Bounds().Center(), piece->Bounds().Size() - Vec2(0.1f));
    for (const auto& other : level.AllSpawnedMaps) {
      EXPECT_TRUE(other.Get() == piece.Get() || !inside.Overlaps(other->Bounds())) << piece->Object().Name;
    }
  }
}

// The parameter is the id of the level scene to load.
class RandomLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomLevel, TheHeroArrivesAmongEnemiesThatChargeThePortal) {
  Game().ChangeScene(GetParam());
  const GameSceneSettingComponent& scene = Scene();
  EXPECT_TRUE(Level().AllSpawnedMaps.front()->Bounds().Contains(ShownHero().Position()));
  EXPECT_GE(scene.TotalRedSoulCount, 10);
  EXPECT_EQ(scene.TotalRedSoulCount, Level().EnemyCount);
  EXPECT_EQ(scene.EnabledPortal(), HasBoss()) << "Where a boss guards the portal, no kills are needed.";
  // With a boss the portal already counts as enabled while its object is still inactive, so the
  // checks on the scene's own portal don't apply.
  if (HasBoss()) {
    EXPECT_FALSE(EndPortal(Level()).IsActiveSelf());
    return;
  }
  ASSERT_TRUE(scene.HasPortal());
  EXPECT_EQ(scene.Portal->FindInParents<RandomMapPieceFsmBase>()->Piece, RandomMapPieceType::End);
}

// Regrows the map inside one loaded scene, which is far quicker than loading it 200 times. The
// loop ends at the first bad seed, and the trace names it.
TEST_P(RandomLevel, EverySeedGivesAClosedMapWithoutOverlaps) {
  Game().ChangeScene(GetParam());
  ShownHero().Object().SetActive(false);
  RemoveEnemies();
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    // The seed is set right before the growth starts, so that a failing map can be grown again
    // from its number.
    Random::Seed(seed);
    // The routine fills this in as it runs, so it is read only after the routine has stopped.
    Ref<RandomMapPieceFsmBase> end;
    const RoutineHandle growth = Level().StartRoutine(Level().GrowMap(end));
    ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
    ASSERT_TRUE(end);
    ExpectSoundMap(Level());
  }
}

// Runs to the right and jumps, twice, at walls, at gaps and out of water. Under an overhang it backs off a little
// further each time, and jumps on its way back. A boss is not called.
TEST_P(RandomLevel, RunningAndJumpingLeadsToThePortal) {
  Game().ChangeScene(GetParam());
  RemoveEnemies();
  for (auto* call : World::Get().Root().FindAllInChildren<TriggerPlayerListener>()) call->Object().SetActive(false);
  const float portalX = EndPortal(Level()).Position().x;
  // With the hero at (10, 5), a wall between x 10 and 11.5 at height 4.5 blocks the way, and so
  // does a lack of floor below x 11 down to height 2. The wall ray looks at the Ground layer
  // alone, while any ground layer counts as floor.
  const auto isBlocked = [] {
    const Vec2 body = ShownHero().Position();
    const LayerMask ground = Scene().AllGroundLayerMask;
    return Physics::Get().Raycast(body + kDown * 0.5f, kRight, 1.5f, LayerMask{"Ground"}) ||
           !Physics::Get().Raycast(body + kRight, kDown, 3, ground);
  };
  const auto jumpTwice = [this] {
    for (int jump = 0; jump < 2; ++jump) {
      Game().SetKey(Key::Space, true);
      Step(20);
      Game().SetKey(Key::Space, false);
      // The step with the key up makes the next press a new one; without it the second jump would
      // be a continued hold.
      Step();
    }
  };
  const auto hasArrived = [portalX] { return ShownHero().Position().x > portalX; };
  // Progress counts once the hero is more than 0.5 past the old record, so jitter against a wall
  // doesn't reset the counter.
  float farthest = ShownHero().Position().x;
  int sinceProgress = 0;
  int retreats = 0;
  Game().SetKey(Key::D, true);
  // The limit counts rounds, not steps: a round with a double jump takes 42 steps for the jumps
  // alone.
  for (int tries = 0; tries < 6000 && !hasArrived(); ++tries) {
    if (isBlocked()) jumpTwice();
    Step();
    if (ShownHero().Position().x > farthest + 0.5f) {
      farthest = ShownHero().Position().x;
      sinceProgress = 0;
      retreats = 0;
    } else if (++sinceProgress > 150) {
      sinceProgress = 0;
      Game().SetKey(Key::D, false);
      Game().SetKey(Key::A, true);
      // Successive retreats last 20, 30, 40, 50 and 10 steps, then start over at 20. New progress
      // resets the series.
      Step(10 + 10 * (++retreats % 5));
      Game().SetKey(Key::A, false);
      Game().SetKey(Key::D, true);
      jumpTwice();
    }
  }
  // Finds the piece that holds the hero for the failure message; a hero who has left the map is in
  // none.
  const auto piece = std::ranges::find_if(
      Level().AllSpawnedMaps, [](const auto& piece) { return piece->Bounds().Contains(ShownHero().Position()); });
  EXPECT_TRUE(hasArrived()) << "stuck at " << ShownHero().Position().x << ", " << ShownHero().Position().y << " in "
                            << (piece == Level().AllSpawnedMaps.end() ? "no piece" : (*piece)->Object().Name) << " at "
                            << (piece == Level().AllSpawnedMaps.end() ? 0 : (*piece)->Bounds().Min.x);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomLevel, testing::Values(3, 4, 5, 6));

class ForestLevel : public GameTest {
 protected:
  // Uses the portal only before the key press, since it belongs to the scene being left. The wait
  // covers both the new scene id and the return to play, and the steps after it let the arrival
  // settle.
  void GoThrough(const SceneObject& portal, int sceneId) {
    PlaceHero(portal.Position());
    Step(50);
    Game().Press(Key::O);
    ASSERT_TRUE(StepUntil([=] { return Scene().CurrentSceneID == sceneId && IsPlaying(); }));
    Step(200);
  }
};

TEST_F(ForestLevel, KillsOpenThePortalAndItLeadsHome) {
  Game().ChangeScene(kVillage);
  GoThrough(World::Get().Root().At("**/Tower").At("0/Portal"), kForest);
  EXPECT_EQ(MyGameEntry::MyMap->GetMapCounter(kForest), 1);
  // The list is taken before the slayer appears, and the same enemies are checked for death after
  // the blows.
  const std::vector<EnemyBaseEntity*> enemies = Enemies();
  Puppet& slayer = Puppet::Show(ShownHero().Position(), CampType::Hero);
  for (EnemyBaseEntity* enemy : enemies) {
    BattleAttackData blow = slayer.Blow({.DamageValue = 1e6f});
    blow.AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack;
    Puppet::Land(blow, *enemy);
  }
  ASSERT_TRUE(std::ranges::all_of(enemies, &EnemyBaseEntity::IsDeath));
  ASSERT_TRUE(StepUntil([] { return Scene().EnabledPortal(); }));

  GoThrough(*Scene().Portal, kVillage);
  // Coming home from the forest moves the main portal's target on to the next scene, 4.
  EXPECT_EQ(MyGameEntry::MyGameData->MainPortalTargetSceneID(), kForest + 1);
}

// Fog is 0 where it has lifted and 1 where it is whole. The portal serves as a place the hero
// hasn't reached yet.
TEST_F(ForestLevel, TheFogLiftsWhereTheHeroHasBeen) {
  Game().ChangeScene(kForest);
  Step(10);
  const auto& fog = *Level().Object().FindInChildren<RandomMapMask>();
  EXPECT_EQ(fog.FogAt(ShownHero().Position()), 0);
  EXPECT_EQ(fog.FogAt(Scene().Portal->Position()), 1);
}

// The map draws the ground of every piece, the cliffs at the ends up to their tops, and the bedrock behind the caves;
// the fog lies over all of it, so that no end of a level shows on the map before the hero has been there.
TEST_F(ForestLevel, TheMapsFogCoversAllTheGroundThatItDraws) {
  Game().ReachMenu();
  VisitEveryScene(3, [&](int scene, int seed) {
    const RandomMapPieceController* level = World::Get().Root().FindInChildren<RandomMapPieceController>();
    // Scenes without a random map have no such fog and are passed over.
    if (!level) return;
    Step(10);
    // The margin of 0.01 absorbs rounding where the ground ends exactly at the edge of the fog.
    const Rect fog =
        level->Object().FindInChildren<RandomMapMask>()->Object().Get<BoxCollider>().Bounds().Grown(Vec2(0.01f));
    for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
      if (tiles->Object().Layer() != LayerId("MapTerrain") || !tiles->IsActive() || !tiles->LocalBounds()) continue;
      const Rect drawn = BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds());
      // Both rectangles are aligned to the axes, so two opposite corners inside mean that all of
      // it is inside.
      EXPECT_TRUE(fog.Contains(drawn.Min) && fog.Contains(drawn.Max))
          << "scene " << scene << " with seed " << seed << ": " << tiles->Object().Path() << " draws from "
          << drawn.Min.x << ", " << drawn.Min.y << " to " << drawn.Max.x << ", " << drawn.Max.y;
    }
  });
}

TEST_F(ForestLevel, TheMapViewStaysWithinTheLimitsItWasSent) {
  Game().ChangeScene(kForest);
  Fire(SetMapCameraDataEventArgs{.MaxX = 100, .Offset = 10, .MinSize = 10, .MaxSize = 30});
  EXPECT_EQ(MyGameEntry::MyMap->MapMiniObjectSize(), 30);
  // The move overshoots on purpose, so the camera stops at its limits: 100 + 10 = 110 to the right
  // and 10 below zero.
  Fire(RequestMoveMapCameraEventArgs{.MoveOffset = {1000, -1000}});
  EXPECT_EQ(MyGameEntry::MyMap->MapCameraParent->Position(), Vec2(110, -10));
}

TEST_F(ForestLevel, TheTilesOfEveryRoomTakeTheScaleAskedFor) {
  Game().ChangeScene(kForest);
  Fire(RequestSetTileMapSizeEventArgs{.TransformSize = 1.5f, .GridCellGapSize = 0.1f});
  // Guards against an empty pass: without any tile maps the loop would check nothing and still
  // succeed.
  int tiled = 0;
  for (const auto& piece : Level().AllSpawnedMaps) {
    for (const TileMap* tiles : piece->Object().FindAllInChildren<TileMap>()) {
      EXPECT_EQ(tiles->Object().LocalScale(), Vec2(1.5f)) << piece->Object().Name;
      ++tiled;
    }
  }
  EXPECT_GT(tiled, 0);
}

// A whole map already stands after the scene change, so a count of 0 shows that the failed growth
// left none of its pieces behind. The limit must be lowered before the growth starts.
TEST_F(ForestLevel, ARollBackThatReachesTheStartGivesUpTheMap) {
  Game().ChangeScene(kForest);
  RemoveEnemies();
  // Too few pieces are allowed for a dead end ever to be offered.
  Level().MaxMapPieceCount = 3;
  Ref<RandomMapPieceFsmBase> end;
  const RoutineHandle growth = Level().StartRoutine(Level().GrowMap(end));
  ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
  EXPECT_FALSE(end);
  EXPECT_EQ(Level().CurrentMapPieceCount(), 0);
}

TEST_F(ForestLevel, PlantsSwayOnlyWhereTheCameraLooks) {
  Game().ChangeScene(kForest);
  RemoveEnemies();
  std::vector<RandomPlantAnimation*> plants = World::Get().Root().FindAllInChildren<RandomPlantAnimation>();
  // Plants on inactive objects are dropped, as their state would say nothing about the camera.
  std::erase_if(plants, [](const RandomPlantAnimation* plant) { return !plant->Object().IsActiveInHierarchy(); });
  const auto isFar = [](const RandomPlantAnimation* plant, Vec2 from) {
    return Distance(plant->Object().Position(), from) > 60;
  };
  const Vec2 start = ShownHero().Position();
  // The same plant is checked from afar and then from close by, so its change can come only from
  // the move.
  const auto far = std::ranges::find_if(plants, [&](auto* plant) { return isFar(plant, start); });
  ASSERT_NE(far, plants.end());
  Step(10);
  EXPECT_FALSE((*far)->Enabled());
  PlaceHero((*far)->Object().Position() + Vec2(0, 1.01f));
  Step(60);
  EXPECT_TRUE((*far)->Enabled());
}

// The walls stand 2 thick just outside the outermost pieces, from their tops up to 20 above the highest piece, and
// the roof spans them and the cliffs past them, half a view to each side.
TEST_F(ForestLevel, TheSkyIsWalledFromTheOutermostPiecesToAboveTheHighest) {
  Game().ChangeScene(kForest);
  const auto& pieces = Level().AllSpawnedMaps;
  const auto& sky = *World::Get().Root().FindInChildren<RandomMapSkyCollider>();
  const auto wall = [&sky](const char* name) {
    const auto& box = sky.Object().At(name).Get<BoxCollider>();
    return Rect::Around(box.Center(), box.Size());
  };
  // The extreme starting values let the first piece replace them. Each outer edge keeps the height
  // of its own piece, since the walls start there.
  float left = 1e9f, right = -1e9f, top = -1e9f, leftTop = 0, rightTop = 0;
  for (const auto& piece : pieces) {
    if (piece->LeftUpPoint().x < left)
      std::tie(left, leftTop) = std::pair(piece->LeftUpPoint().x, piece->LeftUpPoint().y);
    if (piece->RightUpPoint().x > right)
      std::tie(right, rightTop) = std::pair(piece->RightUpPoint().x, piece->RightUpPoint().y);
    top = std::max(top, piece->LeftUpPoint().y);
  }
  // For pieces from x 0 to 100, a highest top of 12 and a left top of 8, the left wall runs from
  // (-2, 8) to (0, 32) and the roof from (-18, 32) to (118, 34).
  EXPECT_FLOAT_EQ(sky.SkyHeight(), top + 20);
  const Rect leftWall = wall("Left");
  EXPECT_THAT(leftWall.Min, IsNear({left - 2, leftTop}, 0.01f));
  EXPECT_THAT(leftWall.Max, IsNear({left, top + 20}, 0.01f));
  const Rect rightWall = wall("Right");
  EXPECT_THAT(rightWall.Min, IsNear({right, rightTop}, 0.01f));
  EXPECT_THAT(rightWall.Max, IsNear({right + 2, top + 20}, 0.01f));
  const Rect roof = wall("Top");
  EXPECT_THAT(roof.Min, IsNear({left - 18, top + 20}, 0.01f));
  EXPECT_THAT(roof.Max, IsNear({right + 18, top + 22}, 0.01f));
}

TEST_F(ForestLevel, ThePiecesReachTheControllerOfTheLevelOnlyWhileItLasts) {
  Game().ChangeScene(kForest);
  EXPECT_EQ(RandomMapPieceController::Instace(), &Level());
  EXPECT_EQ(&Level().AllSpawnedMaps.back()->Map(), &Level());
  Game().ChangeScene(kVillage);
  // Level() would dereference null here, so the static accessor is asked instead.
  EXPECT_EQ(RandomMapPieceController::Instace(), nullptr);
}

TEST_F(ForestLevel, AHeroWhoFallsOutIsPutBack) {
  Game().ChangeScene(kForest);
  // The hero starts far below the map, and being above height 0 within 400 steps counts as put
  // back.
  PlaceHero({0, -45});
  EXPECT_TRUE(StepUntil([] { return ShownHero().Position().y > 0; }, 400));
}

}  // namespace
}  // namespace qv
