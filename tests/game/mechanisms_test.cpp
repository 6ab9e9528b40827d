#include "engine/render/effects/ribbons.h"
#include "engine/scene/object_tree.h"
#include "game/events/combat_events.h"
#include "game/hero/hero_fixture.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/mechanisms/laser_trap.h"
#include "game/world/mechanisms/room_door_item.h"
#include "game/world/mechanisms/saws.h"

namespace qv {
namespace {

class Mechanisms : public HeroTest {
 protected:
  static SceneObject& Place(const std::string& name, Vec2 position) {
    return Assets::Get().Load<Template>("Templates/Level/" + name + ".prefab")->Instantiate(nullptr, position);
  }
};

TEST_F(Mechanisms, SpringThrowsTheHeroHigherThanAJump) {
  PlaceHero({79, 1.5f});
  EXPECT_TRUE(StepUntil([] { return FeetY() > 6; }, 100));
}

TEST_F(Mechanisms, DoorLeadsToItsTwinAndShutsBehindAHeroWhoReturns) {
  const auto& door = World::Get().Root().At("**/LowDoor").Get<RoomDoorItem>();
  StandAt(-63);
  Press(Key::O);
  StepSeconds(4);
  EXPECT_THAT(Hero().Position(), IsNear({84, 9}, 0.1f));
  EXPECT_TRUE(door.IsOpen());
  Press(Key::O);
  StepSeconds(4);
  EXPECT_NEAR(X(), -63, 0.1f);
  EXPECT_FLOAT_EQ(door.Progress(), 1) << "closed again";
}

TEST_F(Mechanisms, LiftCarriesTheHeroUpAndThePlateCallsItBack) {
  const SceneObject& car = Place("Lift", {10, 0}).At("Car");
  StandAt(10, 0.3f);
  Press(Key::O);
  StepSeconds(2);
  EXPECT_NEAR(FeetY(), 6, 0.1f);
  EXPECT_EQ(Hero().GetGroundType(), GroundType::Metal) << "the deck is metal, whatever the floor around it";
  StandAt(7.5f);
  StepSeconds(2);
  EXPECT_NEAR(car.Position().y, 0.3f, 0.01f);
  EXPECT_FALSE(Hero().Object().IsInside(car));
}

TEST_F(Mechanisms, TheHeroReadsASign) {
  Place("StoneTablet", {10, 0});
  StandAt(10);
  Press(Key::O);
  EXPECT_TRUE(Reaches(Talk));
}

TEST_F(Mechanisms, FallingIntoWaterSplashes) {
  PlaceHero({-56, 3});
  EXPECT_TRUE(StepUntil([] { return !ItemsOut<SprayItem>().empty(); }, 100));
}

TEST_F(Mechanisms, LauncherTakesBackAWaitingBladeAndHurtsWithAFlyingOne) {
  auto& launcher = Place("FlySaw", {-5, 1}).Get<FlySawItem>();
  ASSERT_EQ(ItemsOut<FlySawPitfallItem>().size(), 1);
  launcher.SetEnable(false);
  EXPECT_TRUE(ItemsOut<FlySawPitfallItem>().empty());
  launcher.SetEnable(true);
  StepSeconds(1.2f);
  EXPECT_LT(Hero().CurrentHp(), Hero().HpValue());
}

// On its four-unit track: half a second of rest, 4/3 s out, half a second of rest, a fifth of a second back.
TEST_F(Mechanisms, SawCreepsOutRestsRacesBackAndStartsAgain) {
  SceneObject& saw = Place("MoveSaw", {30, 0});
  const SceneObject& blade = saw.At("Saw");
  const struct {
    float Until;
    float X;
  } stages[] = {{0.4f, 0}, {1.17f, 2}, {2.2f, 4}, {2.43f, 2}, {2.6f, 0}, {3.7f, 2}};
  float elapsed = 0;
  for (const auto& stage : stages) {
    StepSeconds(stage.Until - elapsed);
    elapsed = stage.Until;
    EXPECT_NEAR(blade.LocalPosition().x, stage.X, 0.15f) << "at " << stage.Until << " s";
  }
}

// Every stage lasts its whole steps and the cycle starts again on the step after the trip back: on a six-unit track
// 25 steps of rest, 100 out, 25 of rest, 15 back and the turn make 166; on the pieces' four-unit track 128.
TEST_F(Mechanisms, EverySawsCycleIsItsStagesInWholeStepsAndOneToTurn) {
  const struct {
    float Track;
    int Cycle;
  } tracks[] = {{6, 166}, {4, 128}, {2.5f, 100}};
  float x = 0;
  for (const auto& track : tracks) {
    SceneObject& saw = Place("MoveSaw", {x += 15, 0});
    saw.At("End").SetLocalPosition({track.Track, 0});
    const SceneObject& blade = saw.At("Saw");
    std::vector<int> departures;
    bool wasHome = true;
    for (int step = 0; step < 3 * track.Cycle + 10; ++step) {
      Step();
      const bool isHome = blade.LocalPosition().x == 0;
      if (wasHome && !isHome) departures.push_back(step);
      wasHome = isHome;
    }
    ASSERT_EQ(departures.size(), 3u) << track.Track;
    EXPECT_EQ(departures[1] - departures[0], track.Cycle) << track.Track;
    EXPECT_EQ(departures[2] - departures[1], track.Cycle) << track.Track;
    saw.Destroy();
  }
}

// Poles side by side each crackle in their own way: no line of one repeats the jitter of the same line of another.
TEST_F(Mechanisms, NoTwoPolesCrackleInLockstep) {
  constexpr float kApart = 3;
  std::vector<SceneObject*> poles;
  for (int i = 0; i < 3; ++i) poles.push_back(&Place("Pole", {20 + kApart * static_cast<float>(i), 0}));
  Step(5);
  for (const char* line : {"Current/Bolt", "Current/Strand", "Current/Ring"}) {
    for (std::size_t i = 1; i < poles.size(); ++i) {
      const LineRenderer& first = poles[0]->At(line).Get<LineRenderer>();
      const LineRenderer& other = poles[i]->At(line).Get<LineRenderer>();
      ASSERT_EQ(first.Points.size(), other.Points.size()) << line;
      const Vec2 shift = first.WorldSpace ? Vec2(kApart * static_cast<float>(i), 0) : Vec2(0);
      int alike = 0;
      for (std::size_t p = 0; p < first.Points.size(); ++p) {
        alike += Distance(other.Points[p] - shift, first.Points[p]) < 1e-4f;
      }
      EXPECT_LT(alike, std::ssize(first.Points)) << line << " of pole " << i << " jitters as pole 0's does";
    }
  }
}

TEST_F(Mechanisms, TrapsHurtTheHero) {
  float x = 0;
  for (const char* trap : {"Spikes", "MoveSaw", "Pole"}) {
    const float health = Hero().CurrentHp();
    Place(trap, {x += 10, 0});
    PlaceHero({x, 1.05f});
    StepSeconds(1);
    EXPECT_LT(Hero().CurrentHp(), health) << trap;
  }
}

// The steps on which something struck, as the victims have it.
struct StrikeLog : Tracked {
  explicit StrikeLog(const IBattleObject& attacker) {
    Subscribe<AttackingObjectEventArgs>(this, [this, &attacker](const AttackingObjectEventArgs& attack) {
      if (attack.Attacker == &attacker) Steps.push_back(Clock::StepCount());
    });
  }
  std::vector<std::int64_t> Steps;
};

// Each trap hurts what stays in it on the step it first touches it, and again every half second after while it stays
// on, counted in whole steps: 25 of them, where a sum of step lengths in floats comes to the half second a step late.
TEST_F(Mechanisms, EveryTrapHurtsWhatStaysInItOnceEveryPeriodInWholeSteps) {
  const struct {
    const char* Trap;
    float Rotation;
    Vec2 Offset;
    const char* Area;  // which is there only while the trap is on
  } traps[] = {{"Spikes", 0, {0, 0}, ""}, {"Pole", 0, {0, 0}, "Current"}, {"Laser", 180, {0, 4}, "Beam"}};
  for (const auto& [trap, rotation, offset, area] : traps) {
    for (const int leadIn : kLeadIns) {
      Step(leadIn);
      constexpr float kX = 20;
      SceneObject& placed = Place(trap, Vec2(kX, 0) + offset);
      placed.SetRotation(rotation);
      const SceneObject& on = *area ? placed.At(area) : placed;
      Puppet& victim = Puppet::Show({kX, 1.05f}, CampType::Hero);
      const StrikeLog strikes(*placed.Find<IBattleObject>());
      // The steps between two strikes with the trap on all the while.
      std::vector<std::int64_t> periods;
      std::optional<std::int64_t> lastStrike;
      for (int step = 0; step < 400 && periods.size() < 2; ++step) {
        const std::size_t struck = strikes.Steps.size();
        Step();
        if (!on.IsActiveInHierarchy()) lastStrike.reset();
        if (strikes.Steps.size() == struck) continue;
        if (lastStrike) periods.push_back(strikes.Steps.back() - *lastStrike);
        lastStrike = strikes.Steps.back();
      }
      EXPECT_THAT(periods, testing::ElementsAre(Clock::StepsToReach(0.5f), Clock::StepsToReach(0.5f)))
          << trap << ", after " << leadIn << " steps of play";
      victim.HideSelf();
      placed.Destroy();
      Step();
    }
  }
}

// Whoever a trap strikes, every trap spares until he has got over the blow and had its period to get out: a hero
// struck by spikes who then runs over a second strip, which he first touches half a second after the blow, is not
// struck again.
TEST_F(Mechanisms, AStruckHeroRunsOverOtherSpikesWhileHeGetsOut) {
  SceneObject& first = Place("Spikes", {10, 0});
  SceneObject& second = Place("Spikes", {12.5f, 0});
  const StrikeLog firstStrikes(*first.Find<IBattleObject>()), secondStrikes(*second.Find<IBattleObject>());
  PlaceHero({10, 1.05f});
  ASSERT_TRUE(StepUntil([&] { return !firstStrikes.Steps.empty(); }, 50));
  Hold(Key::D);
  ASSERT_TRUE(StepUntil([] { return X() > 14; }, 100));
  Release(Key::D);
  ASSERT_THAT(firstStrikes.Steps, testing::SizeIs(1));
  EXPECT_THAT(secondStrikes.Steps, testing::IsEmpty());
}

// The magic square's spikes wait, rise and strike for their times in whole steps, and start again on the step after:
// 70 steps sunk, 35 risen a little and 25 striking make a cycle of 131.
TEST_F(Mechanisms, TheMagicSquaresSpikesStrikeForTheirTimesInWholeSteps) {
  SceneObject& spikes = Template::Load("Templates/MagicSquare/Spikes.prefab")->Instantiate(nullptr, Vec2{20, 0});
  const auto& item = spikes.Get<MagicSquarePitfallItem>();
  const BoxCollider& blade = spikes.At("Blade/Spikes").Get<BoxCollider>();
  const std::int64_t strike = Clock::StepsToReach(item.AttackTime);
  const std::int64_t cycle = Clock::StepsToReach(item.WaitTime) + Clock::StepsToReach(item.ReadyTime) + strike + 1;
  std::vector<std::int64_t> armed, disarmed;
  // Its first step puts the blade away.
  Step();
  bool wasArmed = blade.IsEnabled();
  for (std::int64_t step = 0; step < 3 * cycle + 10; ++step) {
    Step();
    if (blade.IsEnabled() != wasArmed) (wasArmed ? disarmed : armed).push_back(Clock::StepCount());
    wasArmed = blade.IsEnabled();
  }
  ASSERT_GE(armed.size(), 3u);
  ASSERT_GE(disarmed.size(), 2u);
  EXPECT_EQ(disarmed[0] - armed[0], strike);
  EXPECT_EQ(disarmed[1] - armed[1], strike);
  EXPECT_EQ(armed[1] - armed[0], cycle);
  EXPECT_EQ(armed[2] - armed[1], cycle);
}

// Hung from a ceiling four units up, as the pieces hang it.
class Lasers : public Mechanisms {
 protected:
  LaserTrap& HangLaser(float x) {
    SceneObject& laser = Place("Laser", {x, 4});
    laser.SetRotation(180);
    return laser.Get<LaserTrap>();
  }
  bool StepUntilBeam(LaserTrap& laser, bool on) {
    return StepUntil([&] { return laser.IsBeamOn() == on; }, 300);
  }
};

TEST_F(Lasers, TheBeamBurnsDownToTheFloorAndHurtsAtOnceThenEveryHalfSecond) {
  LaserTrap& laser = HangLaser(10);
  ASSERT_TRUE(StepUntilBeam(laser, true));
  Step();
  EXPECT_THAT(laser.BeamEnd(), IsNear({10, 0}, 0.05f));

  const float health = Hero().CurrentHp();
  PlaceHero({10, 1.05f});
  Step(2);
  const float afterFirst = Hero().CurrentHp();
  EXPECT_LT(afterFirst, health);
  // He reels from the blow, and then has half a second to step out before it hurts him again.
  ASSERT_TRUE(StepUntil([] { return Hero().Status != BattleObjectStatusType::OnHit; }, 100));
  StepSeconds(0.4f);
  EXPECT_EQ(Hero().CurrentHp(), afterFirst) << "it waits half a second before it hurts the same victim again";
  StepSeconds(0.2f);
  EXPECT_LT(Hero().CurrentHp(), afterFirst);
}

TEST_F(Lasers, ItRestsBetweenBurstsAndSparesAHeroUnderTheOffBeam) {
  LaserTrap& laser = HangLaser(10);
  ASSERT_TRUE(StepUntilBeam(laser, true));
  ASSERT_TRUE(StepUntilBeam(laser, false));
  const float health = Hero().CurrentHp();
  PlaceHero({10, 1.05f});
  StepSeconds(0.5f);
  EXPECT_EQ(Hero().CurrentHp(), health);
  EXPECT_TRUE(StepUntilBeam(laser, true)) << "it charges again";
}

}  // namespace
}  // namespace qv
