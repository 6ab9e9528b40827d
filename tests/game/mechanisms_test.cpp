#include "engine/scene/object_tree.h"
#include "game/hero/hero_fixture.h"
#include "game/items/effects/varied_effect_items.h"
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
  StepSeconds(0.3f);
  EXPECT_EQ(Hero().CurrentHp(), afterFirst) << "it waits half a second before it hurts the same victim again";
  StepSeconds(0.35f);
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
