// The boss maps of the game as they are built: the Iron Fist's arena at the end of the ruins, the foundry's rooms and
// the dead tower's floors.
#include <set>

#include "engine/core/random.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"
#include "game/world/boss_maps/dead_tower.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/held_hero.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/mechanisms/metal_door_item.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

constexpr int kRuins = 4;
constexpr int kFoundry = 7;
constexpr int kDeadTower = 8;

class BossMaps : public BossMapTest {
 protected:
  // Made once the game runs, which it must for a subscription.
  std::optional<EventCounter<RequestBossStartBattleEventArgs>> m_fights;

  void Enter(int scene, int boss) {
    m_actor->StandInFor(boss);
    m_fights.emplace();
    Game().ChangeScene(scene);
  }
  static BossBattleMapManager& Arena() { return *World::Get().Root().FindInChildren<BossBattleMapManager>(); }
  static std::vector<EnemyBaseEntity*> Standing() {
    std::vector<EnemyBaseEntity*> enemies = World::Get().Root().FindAllInChildren<EnemyBaseEntity>();
    std::erase_if(enemies, [](const EnemyBaseEntity* enemy) { return !enemy->IsActive() || enemy->IsDeath(); });
    return enemies;
  }
  // Waits for a wave of that many, and fells it: again, one that parried the blow, as the quicksilver in its stance.
  void ClearWave(size_t count) {
    ASSERT_TRUE(StepUntil([count] { return Standing().size() == count; }, 200)) << Standing().size();
    for (int tries = 0; tries < 10 && !Standing().empty(); ++tries) {
      for (EnemyBaseEntity* enemy : Standing()) Slay(*enemy);
      Step(2);
    }
  }
  static bool Shows(int type) {
    return std::ranges::any_of(World::Get().Root().FindAllInChildren<ObjectBaseEntity>(),
                               [type](const ObjectBaseEntity* shown) { return shown->Data().TypeId == type; });
  }
  // From the boss's arrival through the greeting to its fall and the portal that then appears.
  void DefeatBoss(int boss, const SceneObject& portal) {
    ASSERT_TRUE(StepUntil([boss] { return Shows(boss); }, 200));
    ASSERT_TRUE(StepUntil([this] { return m_fights->Count > 0; }, 2000)) << "Boss and hero greet each other.";
    EXPECT_TRUE(HeroObeys());
    EXPECT_FALSE(portal.IsActiveSelf());
    for (ObjectBaseEntity* shown : World::Get().Root().FindAllInChildren<ObjectBaseEntity>()) {
      if (shown->Data().TypeId == boss) Slay(*shown);
    }
    StepSeconds(3);
    EXPECT_TRUE(portal.IsActiveSelf());
  }
  // A few steps into a foundry room from its left end, past the door that then shuts.
  void WalkIn(const SceneObject& room) {
    PlaceHero(room.Position() + Vec2(-12, -3));
    Hold(Key::D);
    StepSeconds(0.8f);
    Release(Key::D);
  }
  // Fells each floor's wave in turn, up to the roof.
  void ClimbTheDeadTower() {
    const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
    ASSERT_EQ(floors.size(), 5);
    for (size_t floor = 0; floor + 1 < floors.size(); ++floor) {
      SCOPED_TRACE(floor);
      EXPECT_FALSE(floors[floor]->Link());
      ASSERT_TRUE(StepUntil([] { return !Standing().empty(); }, 200));
      for (EnemyBaseEntity* enemy : Standing()) {
        EXPECT_GT(enemy->Position().y, floors[floor]->Position().y);
        EXPECT_LT(enemy->Position().y, floors[floor]->Position().y + 10) << "Only this floor's wave has come.";
        Slay(*enemy);
      }
      StepSeconds(0.6f);
      EXPECT_TRUE(floors[floor]->Link());
    }
  }
  void Use(const SceneObject& thing) {
    ASSERT_TRUE(StepUntil([] { return Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 200));
    thing.Find<IInterActive>()->EnableInterActive(Hero());
  }
};

TEST_F(BossMaps, TheRuinsEndInTheIronFistsArenaWhoseFallOpensTheWayHome) {
  Enter(kRuins, 40001);
  const RandomMapPieceFsmBase* arena = nullptr;
  for (const auto& piece : World::Get().Root().FindInChildren<RandomMapPieceController>()->AllSpawnedMaps) {
    if (piece->Piece == RandomMapPieceType::End) arena = piece;
  }
  ASSERT_TRUE(arena);
  EXPECT_EQ(arena->Object().Name, "arena");
  EXPECT_FALSE(arena->Portal->Object().IsActiveSelf());
  for (const auto& standing : Standing()) EXPECT_FALSE(arena->Bounds().Contains(standing->Position()));

  PlaceHero(arena->Object().At("Threshold").Position());
  Step(3);
  EXPECT_TRUE(arena->Object().At("WallParent").IsActiveSelf()) << "The way back shuts.";
  EXPECT_THAT(Arena().EnemySet().Members(), testing::SizeIs(1)) << "The arena calls its boss.";
  DefeatBoss(40001, arena->Portal->Object());
  EXPECT_FALSE(arena->Object().At("WallParent").IsActiveSelf());
  EXPECT_TRUE(MyGameEntry::MyGameData->HaseddHeroWeapon(HeroWeaponsType::Sword)) << "The Iron Fist gives the sword.";
}

TEST_F(BossMaps, TheFoundrysFirstRoomTurnsItsExitToTheChannelAndOpensOnTheNext) {
  Enter(kFoundry, 40002);
  SceneObject& room = World::Get().Root().At("**/Square/RoomA");
  const MagicSquareMapItem& turning = room.Get<MagicSquareMapItem>();
  EXPECT_EQ(turning.OutIndex(), 3) << "Its exit starts at the way in.";
  WalkIn(room);
  EXPECT_FALSE(room.At("Out/Door").Get<MetalDoorItem>().Status) << "The door shuts behind the hero.";

  ClearWave(2);
  for (const int direction : {0, 1}) {
    Use(room.At("OutLever"));
    StepSeconds(3.2f);
    EXPECT_EQ(turning.OutIndex(), direction);
    ClearWave(3);
  }
  EXPECT_TRUE(room.At("Switch").Find<IInterActive>()->IsUsable) << "The exit meets the channel.";
  Use(room.At("Switch"));
  StepSeconds(2.5f);
  EXPECT_TRUE(room.At("Out/Door").Get<MetalDoorItem>().Status);
  EXPECT_TRUE(HeroObeys());

  const SceneObject& next = World::Get().Root().At("**/Square/RoomB");
  WalkIn(next);
  EXPECT_FALSE(next.At("Out/Door").Get<MetalDoorItem>().Status) << "The corridor leads into the next room.";
  ClearWave(2);
}

TEST_F(BossMaps, TheDeadTowerIsClimbedFloorByFloorToTheDespot) {
  Enter(kDeadTower, 40003);
  ClimbTheDeadTower();
  const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
  const SceneObject& call = floors.back()->Object().At("Call");
  ASSERT_TRUE(call.IsActiveSelf());
  PlaceHero(call.Position());
  Step(3);
  EXPECT_TRUE(floors.back()->Object().At("TopWall").IsActiveSelf()) << "Walls rise round the roof.";
  EXPECT_THAT(Arena().EnemySet().Members(), testing::SizeIs(1));
  DefeatBoss(40003, World::Get().Root().At("**/DeadTower/Portal"));
  EXPECT_TRUE(floors.back()->Object().At("TopWall").IsActiveSelf()) << "The portal stands within the walls.";

  // The last boss of the game rolls the credits on the way home, and play goes on there.
  const SceneObject& portal = World::Get().Root().At("**/DeadTower/Portal");
  PlaceHero(portal.Position());
  Step(50);
  Game().Press(Key::O);
  const auto rolling = [this] { return std::ranges::count(Game().FormNames(), "DeveloperUIForm") > 0; };
  ASSERT_TRUE(StepUntil(rolling, 300));
  ASSERT_TRUE(StepUntil([&] { return !rolling(); }, 5000));
  ASSERT_TRUE(StepUntil(
      [] {
        return MyGameEntry::MyGameSceneSetting->CurrentSceneID == 2 && MyGameEntry::MyHero->Hero &&
               Hero().CurrentStatus == ObjectMotionStatusType::Idle;
      },
      600));
  EXPECT_TRUE(HeroObeys());
}

// Whichever of its groups a floor draws, its wave stands well away from where the ladder from the floor below brings
// him up, two or three seeds each, a moment after it came; and however long he waits below, its patrols keep off the
// ladder's landing: he never comes up with his back to the wall and the wave between him and the room.
TEST_F(BossMaps, NoFloorOfTheDeadTowerBeginsWithTheHeroCornered) {
  constexpr float kLeastRoom = 8;
  // The hole and a body beside it.
  constexpr float kLandingRoom = 2.5f;
  constexpr float kWaitSeconds = 12;
  std::vector<std::string> cornered;
  for (int seed = 1; seed <= 6; ++seed) {
    Random::Seed(seed);
    Enter(kDeadTower, 40003);
    const auto& floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
    for (size_t floor = 0; floor + 2 < floors.size(); ++floor) {
      ASSERT_TRUE(StepUntil([] { return !Standing().empty(); }, 200));
      for (EnemyBaseEntity* enemy : Standing()) Slay(*enemy);
      ASSERT_TRUE(StepUntil([] { return !Standing().empty(); }, 200));
      StepSeconds(2);
      const DeadTowerItem& below = *floors[floor];
      const float arrival = below.Object().At(below.LeftOrRight ? "LeftLadder" : "RightLadder").Position().x;
      for (const EnemyBaseEntity* enemy : Standing()) {
        const float room = std::abs(enemy->Position().x - arrival);
        if (room >= kLeastRoom) continue;
        cornered.push_back(fmt::format("seed {}, floor {}: {} {:.1f} from the ladder at {:.1f}", seed, floor + 1,
                                       enemy->Object().Name, room, arrival));
      }
      std::set<std::string> onTheLanding;
      for (int step = 0; step < StepsOf(kWaitSeconds); ++step) {
        Step();
        for (const EnemyBaseEntity* enemy : Standing()) {
          const float room = std::abs(enemy->Position().x - arrival);
          if (room >= kLandingRoom || !onTheLanding.insert(enemy->Object().Name).second) continue;
          cornered.push_back(fmt::format("seed {}, floor {}: {} on the landing at {:.1f} after {:.1f} s", seed,
                                         floor + 1, enemy->Object().Name, arrival,
                                         2 + static_cast<float>(step) * Clock::FixedStep()));
        }
      }
    }
    ResetActor();
  }
  EXPECT_THAT(cornered, testing::IsEmpty());
}

TEST_F(BossMaps, TheFoundrysLastRoomIsTheBrawlersArena) {
  Enter(kFoundry, 40002);
  const SceneObject& room = World::Get().Root().At("**/Square/EndRoom");
  WalkIn(room);
  EXPECT_FALSE(room.At("Out/Door").Get<MetalDoorItem>().Status) << "The door shuts the hero in with the boss.";
  DefeatBoss(40002, World::Get().Root().At("**/Foundry/Portal"));
}

// Each boss's arrival and greeting, with three enemies at the hero's back as he walks in.
TEST_F(BossMaps, NothingHurtsTheHeroAtTheStartOfAnyBossFightUntilHeCanMove) {
  struct Arena {
    int Scene;
    int Boss;
    std::function<Vec2()> From;  // a little before the arena, or in its call
  };
  const auto beforeEndPiece = [] {
    for (const auto& piece : World::Get().Root().FindInChildren<RandomMapPieceController>()->AllSpawnedMaps) {
      if (piece->Piece == RandomMapPieceType::End) return piece->Object().At("Threshold").Position() - Vec2(3, 0);
    }
    return Vec2{};
  };
  const Arena arenas[] = {
      {kRuins, 40001, beforeEndPiece},
      {kFoundry, 40002, [] { return World::Get().Root().At("**/Square/EndRoom").Position() + Vec2(-12, -3); }},
      {kDeadTower, 40003,
       [] {
         return World::Get()
             .Root()
             .FindInChildren<DeadTowerController>()
             ->Floors()
             .back()
             ->Object()
             .At("Call")
             .Position();
       }},
  };
  for (const Arena& arena : arenas) {
    SCOPED_TRACE(arena.Boss);
    Enter(arena.Scene, arena.Boss);
    if (arena.Scene == kDeadTower) ClimbTheDeadTower();
    Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
    PlaceHero(arena.From());
    Step(2);
    PackAtHisBack pack;
    Hold(Key::D);
    const bool taken = StepUntil([] { return !MyGameEntry::MyInput->EnableOutput; }, 300);
    Release(Key::D);
    ASSERT_TRUE(taken) << "The arena takes him.";
    int held = 0;
    EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 3000, held), "") << "He lost hit points while the arena held him.";
    EXPECT_GT(held, 60) << "The greeting held him.";
    EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
    ResetActor();
  }
}

// The first room's turns, each of which lets out a wave beside him, and its door's switch.
TEST_F(BossMaps, NothingHurtsTheHeroWhileTheFoundrysRoomTurnsUntilHeCanMove) {
  Enter(kFoundry, 40002);
  SceneObject& room = World::Get().Root().At("**/Square/RoomA");
  WalkIn(room);
  ClearWave(2);
  for (const std::string_view lever : {"OutLever", "OutLever", "Switch"}) {
    SCOPED_TRACE(lever);
    ASSERT_TRUE(StepUntil([] { return PackAtHisBack::CanMove(); }, 300));
    Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
    PackAtHisBack pack;
    Use(room.At(lever));
    Step();
    int held = 0;
    EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 600, held), "") << "He lost hit points while the room held him.";
    EXPECT_GT(held, 60);
    EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
    if (lever == "OutLever") ClearWave(3);
  }
}

}  // namespace
}  // namespace qv
