// The tricks of the third roster's first half: Thor's hammer, the spider's leap, the brass robot's ground wave and the
// zombies' skins.
#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "framework/sound/sound_component.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/thor_items.h"
#include "game/combat/battle_component.h"
#include "game/enemies/enemy_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/services/utilities/sound_extension.h"

namespace qv {
namespace {

// The throw is two states with the hammer's flight between them. Tests force the first and wait
// for the second, which shows that the hammer was caught.
constexpr std::string_view kThrow = "FsmThorBattleAttackThrowStart";
constexpr std::string_view kCatch = "FsmThorBattleAttackThrowEnd";

// The hero is kept out of the fights by his tag, so the enemies deal only with the puppets a test
// shows. Tests then force an attack by name and watch hit points, states and the items that are
// out.
class Roster3 : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    Hero().Object().Tag = "Bystander";
  }

  // Compares the exact name, where States.IsIn asks for a family of states by its base class.
  static bool IsIn(const EnemyBaseEntity& enemy, std::string_view state) { return enemy.States.CurrentName() == state; }

  // Until the hammer is out, and then until it is back.
  bool ThrowsAndCatches(EnemyBaseEntity& thor) {
    thor.States.SetFsm(kThrow);
    if (!StepUntil([] { return !ItemsOut<ThorHammerItem>().empty(); }, 100)) return false;
    return StepUntil([&] { return IsIn(thor, kCatch); }, 150) && ItemsOut<ThorHammerItem>().empty();
  }
};

TEST_F(Roster3, ThorsHammerFliesOutHurtsAndComesHomeToBeCaught) {
  EnemyBaseEntity& thor = SpawnEnemy("Thor");
  Puppet& foe = ShowFoe(thor, 7);
  Step(2);
  ASSERT_TRUE(ThrowsAndCatches(thor));
  EXPECT_GT(foe.LostHp(), 0);
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(thor, 2)) << "The catch ends in the fight.";
}

// A chain of lightning cracks with one voice, so that five Thors at once leave the music and every steady sound.
TEST_F(Roster3, FiveThorsCallingLightningTakeAVoiceAChainAndLeaveTheMusicPlaying) {
  const int music = SoundExtension::PlayMusic(3).value();
  std::vector<EnemyBaseEntity*> thors;
  for (int i = 0; i < 5; ++i) thors.push_back(&SpawnEnemy("Thor", kArenaX + static_cast<float>(i)));
  Step(5);
  // The music and any steady sounds are in this count, so only what the attacks add is measured
  // below.
  const int before = Audio::Get().PlayingCount();
  for (EnemyBaseEntity* thor : thors) thor->States.SetFsm("FsmThorBattleAttackLightning");
  int most = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    // The peak is kept over all the frames, since the voices may overlap at any moment of the
    // attack.
    most = std::max(most, Audio::Get().PlayingCount());
  }
  // Two voices for each of five Thors allow ten above the count taken before.
  EXPECT_LE(most - before, 2 * static_cast<int>(thors.size())) << "a crack and a cue of the attack for each Thor";
  EXPECT_TRUE(MyGameEntry::Sound->IsPlaying(music));
}

TEST_F(Roster3, AThorWhoseHammerVanishedDoesNotWaitForIt) {
  EnemyBaseEntity& thor = SpawnEnemy("Thor");
  thor.States.SetFsm(kThrow);
  ASSERT_TRUE(StepUntil([] { return !ItemsOut<ThorHammerItem>().empty(); }, 100));
  // The hammer is taken out of the air, so no homecoming can end the throw; Thor must notice by
  // himself that it is gone.
  ItemsOut<ThorHammerItem>().front()->Unspawn();
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(thor, 1));
}

TEST_F(Roster3, AHammerSentBackHurtsThorAndMakesHimReel) {
  EnemyBaseEntity& thor = SpawnEnemy("Thor");
  thor.States.SetFsm(kThrow);
  ASSERT_TRUE(StepUntil([] { return !ItemsOut<ThorHammerItem>().empty(); }, 100));
  // The hammer becomes the hero's blow under a new attack id, so that it can harm its own thrower.
  ItemsOut<ThorHammerItem>().front()->Rebound(Hero(), MyGameEntry::MyBattle->AttackID());
  EXPECT_TRUE(StepUntil([&] { return thor.States.IsIn<FsmEnemyOnHitBase>(); }, 50));
  EXPECT_LT(thor.CurrentHp(), thor.HpValue());
  EXPECT_TRUE(ItemsOut<ThorHammerItem>().empty());
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(thor, 2));
  // The state before battle idle must be the reeling one. An attack state there would mean that
  // the catch had played after all.
  EXPECT_FALSE(thor.States.CameFrom<FsmEnemyAttackBase>()) << "No catch follows.";
}

// A hammer that has come home is no longer its thrower's, though the pool hands it to another Thor.
TEST_F(Roster3, AThorsDeathRecallsOnlyTheHammerThatHeHasOut) {
  EnemyBaseEntity& first = SpawnEnemy("Thor");
  ASSERT_TRUE(ThrowsAndCatches(first));
  // Stunned, the first Thor throws nothing more, so the one hammer counted below can only be the
  // second's.
  first.States.SetFsm<FsmEnemyVertigoBase>();
  EnemyBaseEntity& second = SpawnEnemy("Thor", kArenaX - 6);
  second.States.SetFsm(kThrow);
  ASSERT_TRUE(StepUntil([] { return !ItemsOut<ThorHammerItem>().empty(); }, 100));

  Hurt(first, {.DamageValue = 1e6});
  ASSERT_FALSE(first.IsActive());
  // The first Thor has caught his hammer before he dies, so his death must leave the one in the
  // air alone, and the second goes on to catch it.
  EXPECT_EQ(ItemsOut<ThorHammerItem>().size(), 1);
  EXPECT_TRUE(StepUntil([&] { return IsIn(second, kCatch); }, 150));

  second.States.SetFsm(kThrow);
  ASSERT_TRUE(StepUntil([] { return !ItemsOut<ThorHammerItem>().empty(); }, 100));
  Hurt(second, {.DamageValue = 1e6});
  EXPECT_TRUE(ItemsOut<ThorHammerItem>().empty()) << "A dead Thor's hammer goes with him.";
}

// Under the deck at the training room's east end, too low for Thor to follow him there, his lightning runs along the
// floor to the hero, from wherever he stops.
class ThorUnderADeck : public GameTest {};

TEST_F(ThorUnderADeck, HisLightningReachesAHeroUnderTheTrainingRoomsLowDeck) {
  constexpr int kTrainingRoom = 11;
  Harness& game = Game();
  game.ChangeScene(kTrainingRoom);
  // Misses are gathered and not asserted one by one, so a failure names every one of the six
  // placings that went wrong.
  std::vector<std::string> missed;
  for (const float x : {17.5f, 18.6f, 19.7f}) {
    for (const float apart : {3.f, 6.f}) {
      PlaceHero({x, 1.01f});
      game.Step(10);
      ArdunEntity& hero = ShownHero();
      hero.SetHpOffset(hero.HpValue());
      // Read anew for each placing, so that any drop below it belongs to the Thor just spawned.
      const int hp = hero.CurrentHp();
      ObjectBaseEntity& thor = SpawnBesideHero(game, CharacterTypeId("Thor"), {-apart, 0});
      if (!game.StepUntil([&] { return hero.CurrentHp() < hp; }, 600)) {
        missed.push_back(
            fmt::format("the hero at {} with Thor {} west, who stops at {:.1f}", x, apart, thor.Position().x));
      }
      thor.HideSelf();
      game.Step(60);
    }
  }
  EXPECT_THAT(missed, testing::IsEmpty()) << "Thor never struck";
}

TEST_F(Roster3, TheHammerBlowShocksAndTheMaidensTouchChillsButNothingElseOfTheirs) {
  struct Case {
    std::string_view Kind, Attack;
    DamageBuffType Buff;
    bool Leaves;
  };
  // The windstorm row must hurt as well; it differs from the touch only in leaving no chill
  // behind.
  for (const Case& test : {Case{"Thor", "FsmThorBattleAttackBase", DamageBuffType::Electric, true},
                           Case{"SnowGirl", "FsmSnowGirlBattleAttackBaseNear", DamageBuffType::Ice, true},
                           Case{"SnowGirl", "FsmSnowGirlBattleAttackWindstorm", DamageBuffType::Ice, false}}) {
    EnemyBaseEntity& enemy = SpawnEnemy(test.Kind);
    Puppet& foe = ShowFoe(enemy, 1.2f);
    Step(2);
    Perform(enemy, test.Attack);
    EXPECT_GT(foe.LostHp(), 0) << test.Attack;
    EXPECT_EQ(foe.HasBuff(test.Buff), test.Leaves) << test.Attack;
    foe.HideSelf();
    enemy.HideSelf();
    Step(1);
  }
}

TEST_F(Roster3, TheSpiderLeapsAheadButNotIntoAGap) {
  struct Case {
    float X;
    bool MovesOn;
  };
  // A leap that moves on covers more than 3 units. From 1.5 before the chasm that would carry the
  // spider over the gap, so there it must go up and come down on the spot.
  for (const Case& test : {Case{kArenaX, true}, Case{kChasmStart - 1.5f, false}}) {
    EnemyBaseEntity& spider = SpawnEnemy("SpiderBig", test.X);
    const Vec2 start = spider.Position();
    float highest = start.y;
    spider.States.SetFsm("FsmSpiderBigBattleJumpAttack");
    EXPECT_TRUE(StepUntil(
        [&] {
          // The peak lies somewhere in the middle of the leap, so it is gathered on each frame and
          // not read at the end.
          highest = std::max(highest, spider.Position().y);
          return !spider.States.IsIn<FsmEnemyAttackBase>();
        },
        200));
    EXPECT_GT(highest - start.y, 1) << "It leaps from " << test.X;
    if (test.MovesOn) {
      EXPECT_GT(spider.Position().x - start.x, 3);
    } else {
      EXPECT_THAT(spider.Position(), IsNear(start, 0.05f));
    }
    EXPECT_TRUE(spider.States.IsIn<FsmEnemyBattleIdleBase>());
    spider.HideSelf();
  }
}

TEST_F(Roster3, TheGroundWaveRunsAlongTheFloorHitsOnceAndStopsAtAWall) {
  EnemyBaseEntity& robot = SpawnEnemy("RobotYellow");
  Puppet& foe = ShowFoe(robot, 6);
  // This second foe stands within reach of the fists, to tell their blow from the wave's.
  Puppet& underFist = ShowFoe(robot, 1.5f);
  Perform(robot, "FsmRobotYellowBattleAttackGround");
  StepSeconds(1);
  const int oneHit = foe.LostHp();
  EXPECT_GT(oneHit, 0);
  StepSeconds(1);
  EXPECT_EQ(foe.LostHp(), oneHit) << "All segments carry one attack.";
  // Blows spread a little about their value, but the fists' own would double the harm.
  EXPECT_NEAR(underFist.LostHp(), oneHit, oneHit * 0.2f) << "The fists only strike the floor; the wave does the harm.";
  foe.HideSelf();
  underFist.HideSelf();

  EnemyBaseEntity& atWall = SpawnEnemy("RobotYellow", kLedgeStart - 4);
  atWall.States.SetFsm("FsmRobotYellowBattleAttackGround");
  float farthest = 0;
  StepUntil(
      [&] {
        // The segments may outlast the robot's attack, so the watch goes on until both the attack
        // and the last of them are over.
        for (const auto* wave : ItemsOut<GroundAttackStorageItem>()) farthest = std::max(farthest, wave->Position().x);
        return !atWall.States.IsIn<FsmEnemyAttackBase>() && ItemsOut<GroundAttackStorageItem>().empty();
      },
      300);
  // Starting 4 before the ledge, the wave must run to within 3 of it, yet no segment may appear in
  // the wall.
  EXPECT_GT(farthest, kLedgeStart - 3);
  EXPECT_LT(farthest, kLedgeStart);
}

TEST_F(Roster3, ZombiesWearTheSkinsOfTheirKindAndTheSmearsOfIt) {
  struct Case {
    std::string_view Kind;
    int FirstSkin;
  };
  for (const Case& test : {Case{"ZombieA", 0}, Case{"ZombieB", 5}}) {
    std::set<std::string> worn;
    // The skin is drawn by chance. If the five are equally likely, 40 draws miss one of them less
    // than once in a thousand runs.
    for (int shown = 0; shown < 40; ++shown) {
      EnemyBaseEntity& zombie = SpawnEnemy(test.Kind);
      worn.insert(zombie.AnimationController->ObjectName());
      EXPECT_EQ(zombie.EffectNameHead, fmt::format("{}_Effect", test.Kind));
      zombie.HideSelf();
      Step(1);
    }
    std::set<std::string> skins;
    // With a first skin of 5 this gives Zombie_5 to Zombie_9. Comparing whole sets catches a skin
    // that never shows as well as one of the other kind.
    for (int skin = test.FirstSkin; skin < test.FirstSkin + 5; ++skin) skins.insert(fmt::format("Zombie_{}", skin));
    EXPECT_EQ(worn, skins) << test.Kind;
  }
}

}  // namespace
}  // namespace qv
