// Every room that shuts the hero in while its fight is on, as the game builds it: the Iron Fist's hall, the altar's
// court, the foundry's turning rooms and the Brawler's, the dead tower's floors and its roof, and the mine's galleries
// behind their grates. Each move is tried against each of its walls while it is shut; he is inside when it opens.
#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/battle_map_altar_item.h"
#include "game/world/boss_maps/dead_tower.h"
#include "game/world/held_hero.h"
#include "game/world/map/map_bounds.h"
#include "game/world/mechanisms/metal_door_item.h"
#include "game/world/mine/mining_machine_item.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

constexpr int kRuins = 4;
constexpr int kFoundry = 7;
constexpr int kDeadTower = 8;
constexpr int kMine = 12;
constexpr int kSeeds[] = {1, 7, 97};
// How long foes may take to come and strike, in fixed steps: a few seconds, and the walk across at the slowest
// kinds' pace, 2.5 units a second.
int FewSecondsFrom(Vec2 foes, Vec2 hero) { return static_cast<int>((4 + std::abs(hero.x - foes.x) / 2.5f) * 50); }

// A place to stand inside, by a wall, and the key that leads at the wall from there.
struct Side {
  std::string Name;
  Vec2 Stand;
  Key Toward;
};

// What a room shuts in, and the sides to try; it is open again once `IsShut` says no. Most open when their foes have
// fallen.
struct Room {
  std::string Name;
  Rect Inside;
  std::vector<Side> Sides;
  std::function<bool()> IsShut;
  bool OpensAsItsFoesFall = true;
};

// The floors over a room's own, between two of its x: the middle and both ends of each run of them, where he stands.
std::vector<Vec2> PerchesOver(float west, float east, float floor) {
  const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  std::vector<std::vector<Vec2>> runs;
  for (float x = west + 0.25f; x < east; x += 0.5f) {
    const CastHitList hits = Physics::Get().RaycastAll({x, floor + 9}, {0, -1}, 9, ground);
    const auto top = std::ranges::find_if(hits, [](const CastHit& hit) { return !GivesNoHold(*hit.Target); });
    if (top == hits.end() || top->Point.y < floor + 0.5f) continue;
    const Vec2 stand = top->Point + Vec2(0, 1.01f);
    if (runs.empty() || runs.back().back().x < x - 0.6f || std::abs(runs.back().back().y - stand.y) > 0.1f)
      runs.emplace_back();
    runs.back().push_back(stand);
  }
  std::vector<Vec2> stands;
  for (const auto& run : runs) {
    if (run.size() < 3) continue;  // the top of a post or a box's edge
    stands.insert(stands.end(), {run[1], run[run.size() / 2], run[run.size() - 2]});
  }
  return stands;
}

class ShutRooms : public BossMapTest {
 protected:
  void SetUp() override {
    BossMapTest::SetUp();
    Fire(RequestSetHeroGodEventArgs{.Value = true});
  }

  void Enter(int scene, int seed) {
    Random::Seed(seed);
    ResetActor();
    Game().ChangeScene(scene);
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyHero->Hero && PackAtHisBack::CanMove(); }, 600));
  }
  static std::vector<EnemyBaseEntity*> Standing() {
    std::vector<EnemyBaseEntity*> enemies = World::Get().Root().FindAllInChildren<EnemyBaseEntity>();
    std::erase_if(enemies, [](const EnemyBaseEntity* enemy) { return !enemy->IsActive() || enemy->IsDeath(); });
    return enemies;
  }
  // The living members of the fight's wave.
  static std::vector<EnemyBaseEntity*> FoesOfTheFight() {
    std::vector<EnemyBaseEntity*> foes = Standing();
    std::erase_if(foes, [](const EnemyBaseEntity* foe) { return !foe->HoldsAFight; });
    return foes;
  }
  // Standing at a place, as one that has not noticed anybody: in its patrol's wait where it has one.
  static void SetDownUnaware(EnemyBaseEntity& foe, Vec2 stand) {
    foe.Object().SetPosition(stand + (foe.Position() - foe.FootPoint()) - Vec2(0, 1));
    foe.SetMoveOffsetVelocity({0, 0});
    if (foe.States.GetFsm<FsmEnemyPatrolIdleBase>()) foe.States.SetFsm<FsmEnemyPatrolIdleBase>();
  }
  // Those that stand now, again while one parries or spins out of reach: a wave that they let out stands.
  void SlayAll() {
    std::vector<Ref<EnemyBaseEntity>> foes;
    for (EnemyBaseEntity* enemy : Standing()) foes.emplace_back(enemy);
    const auto stands = [](const Ref<EnemyBaseEntity>& foe) { return foe && !foe->IsDeath(); };
    for (int tries = 0; tries < 10 || (tries < 100 && std::ranges::any_of(foes, stands)); ++tries) {
      for (const Ref<EnemyBaseEntity>& foe : foes) {
        if (stands(foe)) Slay(*foe);
      }
      Step(2);
    }
  }
  static RandomMapPieceFsmBase* PieceNamed(std::string_view name) {
    for (const auto& piece : World::Get().Root().FindInChildren<RandomMapPieceController>()->AllSpawnedMaps) {
      if (piece->Object().Name == name) return piece;
    }
    return nullptr;
  }
  // Until the fight lets go of him, the greeting or a turn included.
  void AwaitControl() {
    ASSERT_TRUE(StepUntil([] { return PackAtHisBack::CanMove(); }, 3000));
  }
  // A boss's: it takes him at its threshold and holds him for the greeting.
  void AwaitTheFight() {
    ASSERT_TRUE(StepUntil([] { return !PackAtHisBack::CanMove(); }, 100));
    AwaitControl();
  }

  // Each of the first three maps of the ruins that have an altar, entered: its altar, and the seed.
  void VisitThreeAltarCourts(const std::function<void(const SceneObject& altar, int seed)>& visit) {
    int courts = 0;
    for (int seed = 1; seed <= 40 && courts < 3; ++seed) {
      Enter(kRuins, seed);
      const RandomMapPieceFsmBase* piece = PieceNamed("altar");
      if (!piece) continue;
      SCOPED_TRACE(seed);
      ++courts;
      visit(piece->Object().At("Altar"), seed);
    }
    EXPECT_EQ(courts, 3) << "Too few maps with an altar.";
  }
  // Stands him at the altar, lets `first` run (a moment by default) and wakes it: until the fight lets go of him.
  void WakeTheAltar(const SceneObject& altar, const std::function<void()>& first = {}) {
    PlaceHero(altar.Position() + Vec2(0, 1.01f));
    first ? first() : Step(5);
    altar.Get<BattleMapAltarItem>().EnableInterActive(Hero());
    StepSeconds(1);
    AwaitControl();
  }
  // The same at the drill of that name: until its wave stands.
  void StartTheDrill(std::string_view name, const std::function<void()>& first = {}) {
    MiningMachineItem& drill = World::Get().Root().At(fmt::format("**/{}", name)).Get<MiningMachineItem>();
    PlaceHero(drill.Position() + Vec2(0, 1.01f));
    first ? first() : Step(5);
    drill.EnableInterActive(Hero());
    ASSERT_TRUE(StepUntil([] { return !Standing().empty(); }, 300));
  }

  // The Iron Fist's hall from its west barrier to its cliff, once the greeting has let go of the hero.
  struct Hall {
    const SceneObject* Walls;
    float Floor, West, East;
  };
  Hall EnterTheHall(int seed) {
    Enter(kRuins, seed);
    RandomMapPieceFsmBase* arena = PieceNamed("arena");
    if (!arena) {
      ADD_FAILURE() << "No hall.";
      return {};
    }
    const SceneObject& walls = arena->Object().At("WallParent");
    const Hall hall{&walls, walls.Position().y, walls.At("Wall").Position().x + 0.5f, arena->Bounds().Max.x};
    PlaceHero({arena->Object().At("Threshold").Position().x, hall.Floor + 1.01f});
    AwaitTheFight();
    return hall;
  }

  // One of the foundry's rooms, walked into from its west door until it shuts and lets go of him.
  const SceneObject& EnterTheFoundrysRoom(std::string_view name) {
    const SceneObject& room = World::Get().Root().At(fmt::format("**/Square/{}", name));
    PlaceHero(room.Position() + Vec2(-12, -3));
    Hold(Key::D);
    StepSeconds(0.8f);
    Release(Key::D);
    AwaitControl();
    return room;
  }

  // Each way out that a player has, from a stand toward its wall.
  void TryEveryMove(const Room& room, const Side& side, std::vector<std::string>& escapes) {
    const auto play = [&](std::string_view move, const std::function<void()>& keys) {
      if (!room.IsShut()) return;
      PlaceHero(side.Stand);
      Step(10);
      std::optional<Vec2> out;
      const auto watch = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
          Step();
          if (!out && !room.Inside.Contains(Hero().Position())) out = Hero().Position();
        }
      };
      Hold(side.Toward);
      keys();
      watch(60);
      Release(side.Toward);
      for (const Key key : {Key::Space, Key::S, Key::W}) Release(key);
      watch(20);
      if (out)
        escapes.push_back(
            fmt::format("{}, {} side: {} took him to ({:.1f}, {:.1f})", room.Name, side.Name, move, out->x, out->y));
    };
    const auto tap = [this](Key key, int held, int after) {
      Hold(key);
      Step(held);
      Release(key);
      Step(after);
    };
    play("a run", [] {});
    play("a jump", [&] { tap(Key::Space, 8, 0); });
    play("a double jump", [&] {
      tap(Key::Space, 8, 7);
      tap(Key::Space, 8, 0);
    });
    play("wall jumps", [&] {
      for (int i = 0; i < 12; ++i) tap(Key::Space, 8, 7);
    });
    play("a roll", [&] {
      tap(Key::I, 2, 30);
      tap(Key::I, 2, 0);
    });
    play("a dash", [&] {
      GiveHero(HeroSkillType::Dash);
      tap(Key::U, 2, 30);
      tap(Key::Space, 8, 4);
      tap(Key::U, 2, 0);
    });
    play("a knock-back", [&] {
      const Vec2 toward = side.Toward == Key::A ? Vec2(-1, 0) : side.Toward == Key::D ? Vec2(1, 0) : Vec2(0, -1);
      Puppet& striker = Puppet::Show(Hero().Position() - toward * 0.8f);
      striker.Hit(Hero(), {.BreakValue = 1e6, .BattleAttackLevel = 2});
      striker.HideSelf();
    });
    play("a ladder or a drop", [&] {
      Hold(Key::S);
      Step(20);
      tap(Key::Space, 8, 0);
    });
  }

  // Every move at every side while it is shut, then its foes felled: he is still inside as it opens.
  void TryToLeave(const Room& room) {
    SCOPED_TRACE(room.Name);
    ASSERT_TRUE(room.IsShut()) << "It shuts.";
    std::vector<std::string> escapes;
    for (const Side& side : room.Sides) TryEveryMove(room, side, escapes);
    EXPECT_THAT(escapes, testing::IsEmpty());
    if (!room.OpensAsItsFoesFall) return;
    PlaceHero(room.Sides.front().Stand);
    Step(5);
    SlayAll();
    EXPECT_TRUE(StepUntil([&] { return !room.IsShut() || !room.Inside.Contains(Hero().Position()); }, 600));
    EXPECT_TRUE(room.Inside.Contains(Hero().Position())) << "He is inside as it opens.";
  }
};

TEST_F(ShutRooms, TheIronFistsHallHoldsTheHeroUntilTheBossFalls) {
  for (const int seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Hall hall = EnterTheHall(seed);
    if (!hall.Walls) continue;
    const float floor = hall.Floor;
    TryToLeave(
        {.Name = "the Iron Fist's hall",
         .Inside = {{hall.West, floor - 1}, {hall.East, floor + 100}},
         .Sides = {{"west", {hall.West + 1, floor + 1.01f}, Key::A}, {"east", {hall.East - 1, floor + 1.01f}, Key::D}},
         .IsShut = [&hall] { return hall.Walls->IsActiveSelf(); }});
  }
}

TEST_F(ShutRooms, AWokenAltarsCourtHoldsTheHeroUntilItsGroupHasFallen) {
  VisitThreeAltarCourts([&](const SceneObject& altar, int seed) {
    const SceneObject& walls = altar.At("Wall");
    const float floor = altar.Position().y;
    const float west = altar.At("Wall/Left").Position().x + 0.5f;
    const float east = altar.At("Wall/Right").Position().x - 0.5f;
    WakeTheAltar(altar);
    TryToLeave({.Name = "the altar's court",
                .Inside = {{west, floor - 1}, {east, floor + 100}},
                .Sides = {{"west", {west + 1, floor + 1.01f}, Key::A}, {"east", {east - 1, floor + 1.01f}, Key::D}},
                .IsShut = [&walls] { return walls.IsActiveSelf(); }});
  });
}

TEST_F(ShutRooms, EachOfTheFoundrysRoomsHoldsTheHeroUntilItsDoorOpens) {
  for (const int seed : kSeeds) {
    SCOPED_TRACE(seed);
    Enter(kFoundry, seed);
    for (const std::string_view name : {"RoomA", "EndRoom"}) {
      const SceneObject& room = EnterTheFoundrysRoom(name);
      const Vec2 middle = room.Position();
      const MetalDoorItem& door = room.At("Out/Door").Get<MetalDoorItem>();
      TryToLeave({.Name = std::string(name),
                  .Inside = {middle - Vec2(9, 9), middle + Vec2(9, 9)},
                  .Sides = {{"west", middle + Vec2(-8, -2.99f), Key::A}, {"east", middle + Vec2(8, -2.99f), Key::D}},
                  .IsShut = [&door] { return !door.Status; },
                  // The first opens at its switch, once its exit has turned to meet the channel; the last holds the way
                  // home.
                  .OpensAsItsFoesFall = false});
    }
  }
}

TEST_F(ShutRooms, TheDeadTowersFloorsShutTheWayUpAndItsRoofHoldsTheHeroUntilTheDespotFalls) {
  for (const int seed : kSeeds) {
    SCOPED_TRACE(seed);
    Enter(kDeadTower, seed);
    const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
    ASSERT_EQ(floors.size(), 5);
    for (size_t floor = 0; floor + 1 < floors.size(); ++floor) {
      SCOPED_TRACE(floor);
      const DeadTowerItem& item = *floors[floor];
      ASSERT_TRUE(StepUntil([] { return !Standing().empty(); }, 200));
      const float y = item.Position().y;
      const float hole = item.Object().At("AirWall").Position().x;
      TryToLeave({.Name = fmt::format("floor {}", floor + 1),
                  .Inside = {{-14, y - 11}, {14, y + 9.5f}},
                  .Sides = {{"under the hole", {hole, y + 1.01f}, hole < 0 ? Key::A : Key::D}},
                  .IsShut = [&item] { return !item.Link(); }});
    }
    const SceneObject& roof = floors.back()->Object();
    PlaceHero(roof.At("Call").Position());
    AwaitTheFight();
    const float y = roof.Position().y;
    TryToLeave({.Name = "the roof",
                .Inside = {{roof.At("LeftWall").Position().x + 0.5f, y - 0.5f},
                           {roof.At("RightWall").Position().x - 0.5f, roof.At("TopWall").Position().y - 0.5f}},
                .Sides = {{"west", {-9.5f, y + 1.01f}, Key::A},
                          {"east", {11.8f, y + 1.01f}, Key::D},
                          {"the ladder's hole", {10.5f, y + 1.01f}, Key::S}},
                .IsShut = [] { return !Standing().empty(); }});
  }
}

TEST_F(ShutRooms, TheMinesGratesHoldTheHeroInTheirGalleryUntilTheDrillsWaveHasFallen) {
  for (const int seed : kSeeds) {
    SCOPED_TRACE(seed);
    Enter(kMine, seed);
    struct Gallery {
      std::string_view Drill;
      std::string_view Grates;
      Rect Inside;
      std::vector<Side> Sides;
    };
    const Gallery galleries[] = {
        {"UpperDrill",
         "UpperGrates",
         {{-25.2f, -1}, {7.2f, 10.5f}},
         {{"west", {-24.5f, 1.01f}, Key::A}, {"east", {6.5f, 1.01f}, Key::D}}},
        {"LowerDrill", "LowerGrates", {{12.8f, 2}, {44, 13}}, {{"west", {13.5f, 4.01f}, Key::A}}},
    };
    for (const Gallery& gallery : galleries) {
      StartTheDrill(gallery.Drill);
      const SceneObject& grates = World::Get().Root().At(fmt::format("**/{}", gallery.Grates));
      TryToLeave(
          {.Name = std::string(gallery.Drill), .Inside = gallery.Inside, .Sides = gallery.Sides, .IsShut = [&grates] {
             return grates.IsActiveSelf();
           }});
    }
  }
}

// A fight that must end leaves the hero no place where the boss cannot reach him: the hall has no floor above its own
// (no platform, no step, no ledge of its far wall), and from every stand along that floor the boss comes and strikes.
TEST_F(ShutRooms, TheIronFistReachesTheHeroWhereverHeCanStandInHisHall) {
  for (const int seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Hall hall = EnterTheHall(seed);
    if (!hall.Walls) continue;
    EXPECT_THAT(PerchesOver(hall.West, hall.East, hall.Floor), testing::IsEmpty()) << "Ground over the hall's floor.";

    Fire(RequestSetHeroGodEventArgs{.Value = false});
    std::vector<std::string> unreached;
    for (float x = hall.West + 1; x < hall.East; x += 4) {
      Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
      PlaceHero({x, hall.Floor + 1.01f});
      const int hp = Hero().CurrentHp();
      if (!StepUntil([hp] { return Hero().CurrentHp() < hp; }, 1000)) unreached.push_back(fmt::format("{:.1f}", x));
    }
    EXPECT_THAT(unreached, testing::IsEmpty()) << "Stands where the boss never struck him in 20 s.";
    Fire(RequestSetHeroGodEventArgs{.Value = true});
  }
}

// A fight that must end brings its foes to the hero wherever he stands in its room: each of its foes is set down
// at each stand of its floor and of every perch over it, as a foe that has not yet noticed him, and he at each other
// stand; one of them strikes him within a few seconds, whether it must leap up, come down or cross the room. Then
// they fall, and the room opens.
TEST_F(ShutRooms, TheFoesOfAFightComeToTheHeroFromEveryStandOfItsRoom) {
  std::vector<std::string> unreached;
  int meetings = 0;
  const auto meetEverywhere = [&](const std::string& name, std::vector<Vec2> stands,
                                  const std::function<bool()>& isShut) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(isShut()) << "It shuts.";
    const std::vector<EnemyBaseEntity*> foes = FoesOfTheFight();
    ASSERT_FALSE(foes.empty());
    Fire(RequestSetHeroGodEventArgs{.Value = false});
    for (const Vec2& foesAt : stands) {
      for (const Vec2& heroAt : stands) {
        if (foesAt == heroAt) continue;
        ++meetings;
        Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
        PlaceHero(heroAt);
        for (EnemyBaseEntity* foe : foes) SetDownUnaware(*foe, foesAt);
        const int hp = Hero().CurrentHp();
        if (!StepUntil([hp] { return Hero().CurrentHp() < hp; }, FewSecondsFrom(foesAt, heroAt))) {
          std::string where;
          for (const EnemyBaseEntity* foe : foes) {
            where += fmt::format(" {} {} at ({:.1f}, {:.1f})", foe->Data().TypeId, foe->States.CurrentName(),
                                 foe->Position().x, foe->Position().y);
          }
          unreached.push_back(fmt::format("{}: foes from ({:.1f}, {:.1f}), he at ({:.1f}, {:.1f}):{}", name, foesAt.x,
                                          foesAt.y, heroAt.x, heroAt.y, where));
        }
      }
    }
    Fire(RequestSetHeroGodEventArgs{.Value = true});
    PlaceHero(stands.front());
    SlayAll();
    EXPECT_TRUE(StepUntil([&] { return !isShut(); }, 600)) << "It opens once its foes have fallen.";
  };
  const auto withPerches = [](std::vector<Vec2> floor, float west, float east, float y) {
    const std::vector<Vec2> perches = PerchesOver(west, east, y);
    floor.insert(floor.end(), perches.begin(), perches.end());
    return floor;
  };

  VisitThreeAltarCourts([&](const SceneObject& altar, int seed) {
    WakeTheAltar(altar);
    ASSERT_TRUE(StepUntil([] { return !FoesOfTheFight().empty(); }, 300));
    const float y = altar.Position().y;
    const float west = altar.At("Wall/Left").Position().x + 0.5f;
    const float east = altar.At("Wall/Right").Position().x - 0.5f;
    const SceneObject& walls = altar.At("Wall");
    meetEverywhere(
        fmt::format("the altar's court, seed {}", seed),
        withPerches({{west + 1, y + 1.01f}, {(west + east) / 2, y + 1.01f}, {east - 1, y + 1.01f}}, west, east, y),
        [&walls] { return walls.IsActiveSelf(); });
  });

  const Hall hall = EnterTheHall(kSeeds[0]);
  if (hall.Walls) {
    const float y = hall.Floor + 1.01f;
    meetEverywhere("the Iron Fist's hall", {{hall.West + 1, y}, {(hall.West + hall.East) / 2, y}, {hall.East - 1, y}},
                   [&hall] { return hall.Walls->IsActiveSelf(); });
  }

  for (const int seed : kSeeds) {
    Enter(kMine, seed);
    for (const auto& [drill, west, east, y, floor] :
         {std::tuple("UpperDrill", -25.f, 7.f, 0.f, std::vector<Vec2>{{-24.5f, 1.01f}, {-8, 1.01f}, {6.5f, 1.01f}}),
          std::tuple("LowerDrill", 13.f, 44.f, 3.f, std::vector<Vec2>{{13.5f, 4.01f}, {32, 4.01f}, {43, 4.01f}})}) {
      StartTheDrill(drill);
      const SceneObject& grates =
          World::Get().Root().At(fmt::format("**/{}Grates", std::string_view(drill).substr(0, 5)));
      meetEverywhere(fmt::format("{}, seed {}", drill, seed), withPerches(floor, west, east, y),
                     [&grates] { return grates.IsActiveSelf(); });
    }

    Enter(kDeadTower, seed);
    const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
    ASSERT_EQ(floors.size(), 5);
    for (size_t floor = 0; floor < floors.size(); ++floor) {
      const DeadTowerItem& item = *floors[floor];
      const float y = item.Position().y + 1.01f;
      const bool isRoof = floor + 1 == floors.size();
      if (isRoof) {
        PlaceHero(item.Object().At("Call").Position());
        AwaitTheFight();
      }
      ASSERT_TRUE(StepUntil([] { return !FoesOfTheFight().empty(); }, 200));
      meetEverywhere(isRoof ? fmt::format("the tower's roof, seed {}", seed)
                            : fmt::format("the tower's floor {}, seed {}", floor, seed),
                     {{-7, y}, {0.5f, y}, {7, y}},
                     [&item, isRoof] { return isRoof ? !Standing().empty() : !item.Link(); });
    }
  }

  Enter(kFoundry, kSeeds[0]);
  for (const std::string_view name : {"RoomA", "EndRoom"}) {
    const Vec2 middle = EnterTheFoundrysRoom(name).Position();
    const float y = middle.y - 2.99f;
    meetEverywhere(std::string(name), {{middle.x - 8, y}, {middle.x, y}, {middle.x + 8, y}},
                   [] { return !FoesOfTheFight().empty(); });
  }

  EXPECT_GT(meetings, 3 * 9 * 8) << "The courts' boards were found.";
  EXPECT_THAT(unreached, testing::IsEmpty()) << "Stands from which no foe came to strike him within a few seconds.";
}

// A hero who keeps to the air in a shut room, wall-jumping in a shaft or up a wall, keeps its fight under him: no
// foe of it goes back to its patrol, and once he comes down one strikes him within a few seconds.
TEST_F(ShutRooms, TheFoesOfAFightKeepItUnderAHeroInTheAir) {
  std::vector<std::string> faults;
  const auto keepAloft = [&](const std::string& name, Vec2 start, std::initializer_list<Key> walls) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(FoesOfTheFight().empty());
    PlaceHero(start);
    const float floor = Hero().FootPoint().y;
    int aloft = 0;
    int patrolling = 0;
    for (const Key wall : walls) {
      Hold(wall);
      for (int jump = 0; jump < 40; ++jump) {
        Hold(Key::Space);
        for (int step = 0; step < 15; ++step) {
          if (step == 8) Release(Key::Space);
          Step();
          if (Hero().FootPoint().y < floor + 2) continue;
          ++aloft;
          for (const EnemyBaseEntity* foe : FoesOfTheFight()) patrolling += foe->States.IsIn<PatrolState>();
        }
      }
      Release(wall);
    }
    EXPECT_GT(aloft, 600 * static_cast<int>(walls.size()) / 2) << "He kept to the air.";
    if (patrolling > 0) faults.push_back(fmt::format("{}: foes patrolled for {} steps under him", name, patrolling));
    Fire(RequestSetHeroGodEventArgs{.Value = false});
    Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
    const int hp = Hero().CurrentHp();
    if (!StepUntil([hp] { return Hero().CurrentHp() < hp; }, FewSecondsFrom(start, start)))
      faults.push_back(fmt::format("{}: no foe struck him once he came down", name));
    Fire(RequestSetHeroGodEventArgs{.Value = true});
  };

  Enter(kDeadTower, kSeeds[0]);
  ASSERT_TRUE(StepUntil([] { return !FoesOfTheFight().empty(); }, 200));
  keepAloft("the tower's shut ladder hole", {-6, 1.01f}, {Key::A, Key::D});

  Enter(kFoundry, kSeeds[0]);
  const Vec2 middle = EnterTheFoundrysRoom("EndRoom").Position();
  keepAloft("the Brawler's west wall", middle + Vec2(-7, -2.99f), {Key::A});
  keepAloft("the Brawler's east wall", middle + Vec2(7, -2.99f), {Key::D});

  EXPECT_THAT(faults, testing::IsEmpty());
}

// The companion close behind the hero as a room shuts on him is shut in with him, however near the wall or the door
// that shuts between them: the Iron Fist's hall in his greeting, the altar's court, the foundry's turning room and the
// Brawler's, and the mine's galleries behind their grates.
TEST_F(ShutRooms, TheCompanionCloseBehindTheHeroIsShutInWithHim) {
  const auto companion = [] {
    PartnerComponent& partners = *MyGameEntry::MyPartner;
    return partners.HasPartnerEntity()
               ? dynamic_cast<SnowManEntity*>(EntityExtension::GetGameEntity(*partners.CurrentPartnerEntityID))
               : nullptr;
  };
  // Beside the hero where he stands now, two units behind him.
  const auto bringHimBeside = [&] {
    if (!companion()) {
      MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
      MyGameEntry::MyGameData->SetCurrentPartner(PartnerType::SnowMan);
      Fire(RequestShowPartnerEventArgs{.Partner = PartnerType::SnowMan});
      ASSERT_TRUE(StepUntil([&] { return companion() != nullptr; }, 100));
    }
    companion()->Object().SetPosition(Hero().Position() - Hero().Facing() * 2.f - Vec2(0, 0.24f));
    Step(60);
  };
  std::vector<std::string> shutOut;
  const auto expectInside = [&](std::string_view room, int seed, const Rect& inside) {
    Step(300);
    const SnowManEntity* snowMan = companion();
    if (!snowMan) return shutOut.push_back(fmt::format("seed {}, {}: he is gone", seed, room));
    const Vec2 at = snowMan->Position();
    // Once the fight has come to them he punches a foe at the hero's side, from beside him.
    if (!inside.Contains(at) || Distance(at, Hero().Position()) < 0.8f)
      shutOut.push_back(fmt::format("seed {}, {}: he is at ({:.2f}, {:.2f}) in {}, the hero at ({:.2f}, {:.2f})", seed,
                                    room, at.x, at.y, snowMan->States.CurrentName(), Hero().Position().x,
                                    Hero().Position().y));
  };
  const auto walkIn = [&](Key key, float seconds) {
    Hold(key);
    StepSeconds(seconds);
    Release(key);
    AwaitControl();
  };

  for (const int seed : kSeeds) {
    Enter(kRuins, seed);
    if (RandomMapPieceFsmBase* arena = PieceNamed("arena")) {
      const SceneObject& walls = arena->Object().At("WallParent");
      const float floor = walls.Position().y, west = walls.At("Wall").Position().x + 0.5f;
      PlaceHero({arena->Object().At("Threshold").Position().x - 3, floor + 1.01f});
      bringHimBeside();
      Hold(Key::D);
      ASSERT_TRUE(StepUntil([] { return !PackAtHisBack::CanMove(); }, 200)) << "The greeting does not begin.";
      Release(Key::D);
      AwaitControl();
      expectInside("the Iron Fist's hall", seed, {{west, floor - 1}, {arena->Bounds().Max.x, floor + 100}});
    }

    Enter(kFoundry, seed);
    for (const std::string_view name : {"RoomA", "EndRoom"}) {
      const Vec2 middle = World::Get().Root().At(fmt::format("**/Square/{}", name)).Position();
      PlaceHero(middle + Vec2(-12, -3));
      bringHimBeside();
      walkIn(Key::D, 0.8f);
      expectInside(name, seed, {middle - Vec2(9, 9), middle + Vec2(9, 9)});
    }

    Enter(kMine, seed);
    for (const auto& [drill, inside] : {std::pair("UpperDrill", Rect{{-25.2f, -1}, {7.2f, 10.5f}}),
                                        std::pair("LowerDrill", Rect{{12.8f, 2}, {44, 13}})}) {
      StartTheDrill(drill, bringHimBeside);
      expectInside(drill, seed, inside);
      SlayAll();
    }
  }
  VisitThreeAltarCourts([&](const SceneObject& altar, int seed) {
    WakeTheAltar(altar, bringHimBeside);
    expectInside("the altar's court", seed,
                 {{altar.At("Wall/Left").Position().x + 0.5f, altar.Position().y - 1},
                  {altar.At("Wall/Right").Position().x - 0.5f, altar.Position().y + 100}});
  });
  EXPECT_THAT(shutOut, testing::IsEmpty()) << "Rooms that shut with him outside, or in the hero.";
}

}  // namespace
}  // namespace qv
