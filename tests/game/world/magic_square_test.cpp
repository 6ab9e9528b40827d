/*
 * Builds one turning room from JSON and plays it through its levers, reading the state of the
 * door, traps, levers and minions after each step. Entering closes the door and starts the wave of
 * the direction the exit points in; clearing that wave frees the levers, and a lever's turn brings
 * up the next direction. Once the exit meets a channel the switch opens the door again. The tests
 * depend on that order, as a lever that is used too early does nothing.
 */
#include "game/services/camera/camera_component.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/held_hero.h"
#include "game/world/magic_square/magic_square_controller.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/magic_square/magic_square_switches.h"
#include "game/world/mechanisms/metal_door_item.h"

namespace qv {
namespace {

constexpr int kMinion = BossStandIn::kMinion;

// MapItem ".." ties the lever to the room, its parent. Braces are doubled because the JSON goes
// through fmt::format.
std::string Lever(std::string_view name, std::string_view kind) {
  return fmt::format(R"({{"name": "{}", "components": {{"{}": {{"MapItem": "..", "DisableLook": "Off"}}}},
      "children": [{{"name": "Off"}}]}})",
                     name, kind);
}

// One direction's traps: the spikes sit one level down, at the path that Armed looks up.
std::string Traps(std::string_view name) {
  return fmt::format(R"({{"name": "{}", "children": [{{"name": "Spikes", "components": {{"MagicSquarePitfallItem": {{
      "Pitfall": "Holder", "ReadyPosition": [0, 0.3], "AttackPosition": [0, 1]}}}}, "children": [{{"name": "Holder"}}]}}]}})",
                     name);
}

// A room above the proving ground, whose exit points up. Its up direction draws a minion, the others nobody. The
// channel to the next room meets the exit once it points right.
class MagicSquare : public BossMapTest {
 protected:
  // Directions count clockwise from up: 0 up, 1 right, 2 down, 3 left. The exit starts 4 above the
  // room's centre, at (10, 9); a turn of -90 degrees takes it to (14, 5), where the channel's
  // point waits on the same layer. The empty places in the room's children are filled in order by
  // the five levers, the four spawners and the four sets of traps, so the arguments must keep that
  // order.
  void SetUp() override {
    BossMapTest::SetUp();
    SceneObject& square = Add(fmt::format(
        R"({{"name": "Square", "components": {{"MagicSquareController": {{"PitfallChannel": "Channel"}}}}, "children": [
      {{"name": "Channel", "active": false}},
      {{"name": "Point", "position": [14, 5], "layer": "CheckMap", "components": {{
        "BoxCollider": {{"IsTrigger": true}}, "MagicSquareMapPoint": {{}}}}}},
      {{"name": "Room", "position": [10, 5], "components": {{"MagicSquareMapItem": {{
          "Controller": "..", "OutParent": "Out", "InParent": "Out/In", "DoorSwitch": "Switch", "OutItem": "OutLever",
          "InItems": ["In0", "In1", "In2", "In3"], "CheckPoint": "Out/Exit",
          "CheckFilter": {{"Layers": ["CheckMap"], "UseTriggers": true}}, "Door": "Out/Door",
          "DirectionEnemySet": ["Up", "Right", "Down", "Left"], "PitfallParent": "Traps"}}}},
        "children": [
          {{"name": "Out", "children": [
            {{"name": "In"}},
            {{"name": "Exit", "position": [0, 4], "layer": "CheckMap", "components": {{"BoxCollider": {{"IsTrigger": true}}}}}},
            {{"name": "Door", "position": [0, 4], "components": {{"MetalDoorItem": {{
                "Collider": "Block", "LeftDoor": "L", "RightDoor": "R"}}}},
              "children": [{{"name": "Block", "active": false}}, {{"name": "L", "position": [-3.1, 0]}},
                           {{"name": "R", "position": [3.1, 0]}}]}}]}},
          {}, {}, {}, {}, {},
          {{"name": "Switch", "components": {{"MagicSquareMapDoorItem": {{"MapItem": "..", "OnLook": "On", "OffLook": "Off"}}}},
            "children": [{{"name": "On", "active": false}}, {{"name": "Off"}}]}},
          {}, {}, {}, {},
          {{"name": "Traps", "children": [{}, {}, {}, {}]}}]}}]}})",
        Lever("OutLever", "MagicSquareOutRotateItem"), Lever("In0", "MagicSquareInRotateItem"),
        Lever("In1", "MagicSquareInRotateItem"), Lever("In2", "MagicSquareInRotateItem"),
        Lever("In3", "MagicSquareInRotateItem"), Spawner("Up", {kMinion}), Spawner("Right", {}), Spawner("Down", {}),
        Spawner("Left", {}), Traps("T0"), Traps("T1"), Traps("T2"), Traps("T3")));
    // The controller joins before the room that refers to it, and one step passes before a test
    // looks at either.
    square.Get<MagicSquareController>().JoinStartedScene();
    m_room = &square.At("Room").Get<MagicSquareMapItem>();
    m_room->JoinStartedScene();
    Step();
  }

  SceneObject& Part(std::string_view path) const { return m_room->Object().At(path); }
  bool Usable(std::string_view lever) const { return Part(lever).Find<IInterActive>()->IsUsable; }
  bool Armed(int direction) const {
    return Part(fmt::format("Traps/T{}/Spikes", direction)).Get<MagicSquarePitfallItem>().Enable();
  }
  // Calls the lever directly, without a key press or a look at IsUsable, so a locked lever has to
  // refuse by itself.
  void Use(std::string_view lever) { Part(lever).Find<IInterActive>()->EnableInterActive(Hero()); }
  const MetalDoorItem& Door() const { return Part("Out/Door").Get<MetalDoorItem>(); }

  MagicSquareMapItem* m_room = nullptr;
};

TEST_F(MagicSquare, ClearingAWaveFreesTheLeversAndATurnLinesTheExitUpWithTheChannel) {
  EXPECT_TRUE(Door().Status);
  EXPECT_TRUE(Usable("In0"));
  EXPECT_FALSE(Usable("In1"));
  EXPECT_FALSE(Usable("OutLever"));

  // Stands in for the hero walking in: the door shuts, the traps of direction 0 arm and its
  // spawner starts.
  m_room->ExcuteEnterMapCloseDoor();
  EXPECT_FALSE(Door().Status) << "The door closes behind the hero.";
  EXPECT_TRUE(Armed(0));
  EXPECT_FALSE(Armed(1));
  ASSERT_TRUE(StepUntil([] { return !Shown(kMinion).empty(); }, 50));
  EXPECT_FALSE(Usable("OutLever"));
  Use("OutLever");
  StepSeconds(0.5f);
  EXPECT_EQ(Part("Out").LocalRotation(), 0) << "A locked lever does nothing.";

  Slay(*Shown(kMinion).front());
  // The room needs a step to notice that its last minion is gone.
  Step();
  EXPECT_TRUE(Usable("OutLever"));
  EXPECT_FALSE(Armed(0));
  EXPECT_FALSE(Usable("Switch")) << "The exit points at no channel yet.";

  Use("OutLever");
  // At 1.2 seconds the turn is still under way; 2 seconds later it is over and the controls are
  // back.
  StepSeconds(1.2f);
  EXPECT_TRUE(MyGameEntry::MyCamera->PauseFollow);
  EXPECT_FALSE(HeroObeys()) << "The controls rest while the room turns.";
  StepSeconds(2);
  EXPECT_NEAR(Part("Out").LocalRotation(), -90, 0.01f);
  EXPECT_EQ(m_room->OutIndex(), 1);
  EXPECT_TRUE(Usable("OutLever")) << "A direction that draws nobody is cleared at once.";
  EXPECT_TRUE(Usable("Switch"));
  EXPECT_TRUE(Game().HasForm("DirectionTipUIForm"));
  EXPECT_TRUE(HeroObeys());

  Use("Switch");
  StepSeconds(2.5f);
  EXPECT_TRUE(Door().Status);
  EXPECT_TRUE(m_room->Object().Parent()->At("Channel").IsActiveSelf());
  EXPECT_TRUE(HeroObeys());
}

TEST_F(MagicSquare, TheRoomTurnsAllTheWayRoundAndAVisitedDirectionReleasesNobody) {
  m_room->ExcuteEnterMapCloseDoor();
  ASSERT_TRUE(StepUntil([] { return !Shown(kMinion).empty(); }, 50));
  Slay(*Shown(kMinion).front());
  // The first turn leaves up for right, so the round ends with 0. At each stop the inner lever of
  // the same number must be free, with nobody to slay.
  for (const int direction : {1, 2, 3, 0}) {
    Use("OutLever");
    StepSeconds(3.2f);
    EXPECT_EQ(m_room->OutIndex(), direction);
    EXPECT_TRUE(Usable("OutLever"));
    EXPECT_TRUE(Usable(fmt::format("In{}", direction)));
  }
  EXPECT_THAT(Shown(kMinion), testing::IsEmpty());
  // Four turns of -90 degrees come to -360, which may be held as such or as 0; adding 720 before
  // the remainder makes both give 0.
  EXPECT_NEAR(std::fmod(Part("Out").LocalRotation() + 720, 360.f), 0, 0.01f);

  // The exit points up again, so In0 is the inner lever in play.
  Use(fmt::format("In{}", 0));
  StepSeconds(3.2f);
  EXPECT_NEAR(Part("Out/In").LocalRotation(), -90, 0.01f) << "The core turns by itself.";
  m_room->ExcuteEnterMapCloseDoor();
  Step(5);
  EXPECT_THAT(Shown(kMinion), testing::IsEmpty()) << "Coming in again in a visited direction releases nobody.";
  EXPECT_FALSE(Door().Status);
}

// In turn: the outer turn, the inner one, and the door's switch, each of which holds him.
TEST_F(MagicSquare, NothingHurtsTheHeroWhileATurnOrTheDoorHoldsHim) {
  m_room->ExcuteEnterMapCloseDoor();
  ASSERT_TRUE(StepUntil([] { return !Shown(kMinion).empty(); }, 50));
  Slay(*Shown(kMinion).front());
  Step();
  // The order matters: the outer turn points the exit right, which frees In1 and brings the exit
  // to the channel, without which the switch stays locked.
  for (const std::string_view lever : {"OutLever", "In1", "Switch"}) {
    SCOPED_TRACE(lever);
    // Waits out the hold of the round before, so that the strikes counted below belong to this
    // lever alone.
    ASSERT_TRUE(StepUntil([this, lever] { return Usable(lever) && PackAtHisBack::CanMove(); }, 600));
    PackAtHisBack pack;
    Use(lever);
    Step();
    int held = 0;
    EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 600, held), "") << "He lost hit points while the room held him.";
    // Without this lower bound the check above would also pass if the lever had never held him.
    EXPECT_GT(held, 60);
    EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
    // The blow that just landed cost hit points; filling them up lets the next round start from
    // full.
    Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
  }
}

}  // namespace
}  // namespace qv
