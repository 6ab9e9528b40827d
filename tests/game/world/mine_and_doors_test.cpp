// The breakable door and the mine's drilling machine, set up in the proving ground.
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/puppet.h"
#include "game/world/level_fixture.h"
#include "game/world/mechanisms/breakable_door.h"
#include "game/world/mine/mining_machine_item.h"

namespace qv {
namespace {

// Two fixtures built on Level put one mechanism each into the proving ground, and the tests drive
// it with hero moves, key presses and blows, then read its state after simulated time. Door keeps
// a pointer to a door prefab at x = 6 and looks at its leaf animation, collider and parts. Drill
// builds a mining machine with a wall and three spawn points from JSON, then follows the wave that
// it calls, its ram and its lamp. Results show only once enough steps have run, so the waits
// between an action and its checks are part of each test.
class Door : public Level {
 protected:
  void SetUp() override {
    Level::SetUp();
    // Level::SetUp has to come first, as the door is added to the level that it prepares. The
    // pointer is only borrowed from the scene object.
    m_door = &Add(R"({"extends": "Templates/Level/Door.prefab", "position": [6, 0]})").Get<DoorController>();
    Step();
  }

  DoorAnimation& Leaf() const { return m_door->Animation(); }
  const SceneObject& Part(std::string_view path) const { return m_door->Object().At(path); }
  void Use() {
    Press(Key::O);
    StepSeconds(0.6f);
  }

  DoorController* m_door = nullptr;
};

TEST_F(Door, ItSwingsAwayFromTheHeroAndStopsNobodyWhileOpen) {
  struct Case {
    float heroX;
    float progress;
  };
  // The sign of the progress tells the side: from 5.3, west of the door at 6, it swings to 1, and
  // from 6.7 to -1.
  for (const Case c : {Case{5.3f, 1}, Case{6.7f, -1}}) {
    SCOPED_TRACE(c.heroX);
    PlaceHero({c.heroX, 1.01f});
    StepSeconds(0.2f);
    EXPECT_TRUE(m_door->Object().Get<DoorInterActive>().IsUsable);
    Use();
    EXPECT_TRUE(Leaf().IsOpened);
    EXPECT_FLOAT_EQ(Leaf().Progress(), c.progress);
    EXPECT_FALSE(Leaf().EnableDoorCollider());
    EXPECT_FALSE(m_door->Object().Get<DoorInterActive>().IsUsable);
    // Walking through and on out of the area lets it close behind the hero.
    PlaceHero({c.heroX < 6 ? 10.f : 2.f, 1.01f});
    // Two seconds cover both the one-second wait before the door closes and the swing back to 0.
    StepSeconds(2);
    EXPECT_FALSE(Leaf().IsOpened);
    EXPECT_FLOAT_EQ(Leaf().Progress(), 0);
    EXPECT_TRUE(Leaf().EnableDoorCollider());
  }
}

TEST_F(Door, AHeroWhoComesBackWithinASecondKeepsItOpen) {
  PlaceHero({5.3f, 1.01f});
  StepSeconds(0.2f);
  Use();
  PlaceHero({10, 1.01f});
  StepSeconds(0.6f);
  PlaceHero({6.9f, 1.01f});
  // He was away for 0.6 s and is now back for 1 s. A close still pending from his first leaving
  // would have run out by now.
  StepSeconds(1);
  EXPECT_TRUE(Leaf().IsOpened);
  PlaceHero({10, 1.01f});
  // His two absences add up to 1.2 s, so a timer that merely paused would have shut the door here.
  // A fresh one stands at 0.6 s and closes it in the next wait.
  StepSeconds(0.6f);
  EXPECT_TRUE(Leaf().IsOpened) << "leaving again starts the second anew";
  StepSeconds(1);
  EXPECT_FALSE(Leaf().IsOpened);
}

TEST_F(Door, ABlowShattersItTowardTheAttackersFacingAndOnlyOnce) {
  Puppet& brute = Puppet::Show({8, 1.01f}, CampType::Hero);
  brute.SetBodyDirection(-1);
  Step(2);
  // The same AttackID goes through the request and the attack below, so both speak of one blow.
  const BattleAttackData blow = brute.Blow({.DamageValue = 10});
  EXPECT_TRUE(m_door->RequestAttack(brute, blow.AttackID, AttackPropertyType::GenericAttack, 1));
  m_door->Attack({.Attacker = &brute, .AttackID = blow.AttackID, .DamageValue = 10});
  StepSeconds(0.5f);
  EXPECT_TRUE(Leaf().IsBad);
  // The brute stands east of the door at x = 8 and faces west, hence -1.
  EXPECT_FLOAT_EQ(Leaf().BadProgress(), -1);
  EXPECT_FALSE(Part("Face").IsActiveSelf());
  EXPECT_TRUE(Part("Splinters/Pieces").IsActiveSelf());
  EXPECT_FALSE(Leaf().EnableDoorCollider());
  // A new ID is used, so the refusal comes from the broken door and not from a blow it has already
  // met.
  EXPECT_FALSE(m_door->RequestAttack(brute, blow.AttackID + 1, AttackPropertyType::GenericAttack, 1));

  // Nor can the wreck be opened.
  PlaceHero({6, 1.01f});
  StepSeconds(0.2f);
  EXPECT_FALSE(m_door->Object().Get<DoorInterActive>().IsUsable);
  Use();
  EXPECT_FLOAT_EQ(Leaf().BadProgress(), -1);
  StepSeconds(3);
  EXPECT_FALSE(Part("Splinters/Pieces").IsActiveSelf());
}

TEST_F(Door, TheHeroRollsThroughIt) {
  PlaceHero({3, 1.01f});
  StepSeconds(0.2f);
  Press(Key::I);
  StepSeconds(1);
  EXPECT_TRUE(Leaf().IsBad);
  // He rolls eastward from x = 3, so it breaks toward 1, and his place beyond 6 shows that it did
  // not hold him up.
  EXPECT_FLOAT_EQ(Leaf().BadProgress(), 1);
  EXPECT_GT(Hero().Position().x, 6);
}

TEST_F(Door, ACloseFromShutNeverEndsButHarmsNothing) {
  Leaf().ExcuteClose(true);
  StepSeconds(1);
  EXPECT_TRUE(Leaf().IsClosing());
  // The door was shut to begin with, so progress must stay at 0 while the closing flag remains set
  // until the open below clears it.
  EXPECT_FLOAT_EQ(Leaf().Progress(), 0);
  Leaf().ExcuteOpen(true, 1);
  EXPECT_FALSE(Leaf().IsClosing());
}

class Drill : public Level {
 protected:
  // Hides Level::Add, hence the qualified call inside. The values are spliced in straight after
  // the SpawnPoints array, so they must begin with a comma. The wall and the points are siblings
  // of the machine, which is why their paths start with "../".
  MiningMachineItem& Add(std::string_view values) {
    return Level::Add(fmt::format(R"({{"children": [
        {{"name": "Machine", "extends": "Items/MiningMachineItem.prefab", "position": [8, 0],
          "components": {{"MiningMachineItem": {{"Wall": "../Wall", "SpawnPoints": ["../A", "../B", "../C"] {}}}}}}},
        {{"name": "Wall", "active": false}},
        {{"name": "A", "position": [14, 1.01]}}, {{"name": "B", "position": [16, 1.01]}},
        {{"name": "C", "position": [18, 1.01]}}]}})",
                                  values))
        .At("Machine")
        .Get<MiningMachineItem>();
  }
  void Use() {
    UseAt(8);
    StepSeconds(0.3f);
  }
  // Searches the whole world, not just the machine's wave, and drops the inactive and the dead, so
  // the count falls with each kill.
  static std::vector<EnemyBaseEntity*> Enemies() {
    std::vector<EnemyBaseEntity*> shown = World::Get().Root().FindAllInChildren<EnemyBaseEntity>();
    std::erase_if(shown, [](const EnemyBaseEntity* enemy) { return !enemy->IsActive() || enemy->IsDeath(); });
    return shown;
  }
  static void Kill(ObjectBaseEntity& enemy) {
    Puppet& slayer = Puppet::Show(enemy.Position(), CampType::Hero);
    BattleAttackData blow = slayer.Blow({.DamageValue = 1e6f});
    blow.AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack;
    Puppet::Land(blow, enemy);
  }
};

TEST_F(Drill, ItWorksUntilEveryEnemyItCalledHasFallenAndThenServesAgain) {
  MiningMachineItem& machine = Add(R"(, "RandomEntityIDs": [20021, 20027])");
  const SceneObject& wall = machine.Object().Parent()->At("Wall");
  for (int wave = 0; wave < 2; ++wave) {
    SCOPED_TRACE(wave);
    Use();
    // One enemy is expected for each of the three spawn points.
    ASSERT_TRUE(StepUntil([] { return Enemies().size() == 3; }));
    EXPECT_TRUE(machine.StartWorking());
    EXPECT_TRUE(wall.IsActiveSelf());
    EXPECT_TRUE(machine.Object().At("LampCage/Lamp").IsActiveSelf());
    for (EnemyBaseEntity* enemy : Enemies())
      EXPECT_TRUE(enemy->Data().TypeId == 20021 || enemy->Data().TypeId == 20027);

    // Using it again, or the fall of someone else, changes nothing.
    Use();
    Puppet& stranger = Puppet::Show({20, 1.01f});
    Kill(stranger);
    StepSeconds(0.5f);
    // A second wave would have raised the count above 3.
    EXPECT_EQ(Enemies().size(), 3);

    // The list is taken once before the killing, because Enemies() shrinks as they fall.
    std::vector<EnemyBaseEntity*> enemies = Enemies();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      // Checked before every kill, so the machine must still work with one enemy left and stop
      // only after the last.
      EXPECT_TRUE(machine.StartWorking());
      Kill(*enemies[i]);
      Step(2);
    }
    EXPECT_FALSE(machine.StartWorking());
    EXPECT_FALSE(wall.IsActiveSelf());
    StepSeconds(3);
  }
}

// A bird crosses the screen and is gone without dying: the wave does not wait for it.
TEST_F(Drill, ItStopsWhenEveryEnemyItCalledHasFallenOrGone) {
  MiningMachineItem& machine = Add(R"(, "RandomEntityIDs": [20029])");
  Use();
  ASSERT_TRUE(machine.StartWorking());
  // Nothing is killed here, so the machine has to stop by itself within 20 seconds.
  EXPECT_TRUE(StepUntil([&] { return !machine.StartWorking(); }, StepsOf(20)));
  EXPECT_THAT(Enemies(), testing::IsEmpty());
}

TEST_F(Drill, ItsRamPoundsInARhythmAndItsLampPulses) {
  MiningMachineItem& machine =
      Add(R"(, "PartUpTime": 1, "PartDownTime": 0.5, "PartDelayTime": 2, "RandomEntityIDs": [20021])");
  const SceneObject& ram = machine.Object().At("Ram");
  const SpriteRenderer& lamp = machine.Object().At("LampCage/Lamp").Get<SpriteRenderer>();
  Use();
  const float top = machine.Object().At("Up").Position().y;
  const float bottom = machine.Object().At("Down").Position().y;
  std::vector<double> thuds;
  // Both extremes start at the opposite end of the range, so the first sample replaces them.
  float dimmest = 1;
  float brightest = 0;
  bool wasDown = false;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const bool isDown = std::abs(ram.Position().y - bottom) < 0.01f;
    // Only the frame of arrival counts as a thud, since the ram may rest at the bottom for many
    // frames.
    if (isDown && !wasDown) thuds.push_back(Clock::PreciseTime());
    wasDown = isDown;
    ASSERT_GE(ram.Position().y, bottom - 0.01f);
    ASSERT_LE(ram.Position().y, top + 0.01f);
    dimmest = std::min(dimmest, lamp.Color.a);
    brightest = std::max(brightest, lamp.Color.a);
  }
  ASSERT_GE(thuds.size(), 3);
  // One full cycle is 1 s up, 0.5 s down and 2 s of delay, 3.5 s in all.
  EXPECT_NEAR(thuds[2] - thuds[1], 3.5, 0.05);
  EXPECT_NEAR(dimmest, 0.4f, 0.02f);
  EXPECT_NEAR(brightest, 1, 0.02f);
}

TEST_F(Drill, ARamWithoutTimeJumpsToItsEnds) {
  MiningMachineItem& machine =
      Add(R"(, "PartUpTime": 0, "PartDownTime": 0, "PartDelayTime": 0.1, "RandomEntityIDs": [20021])");
  Use();
  const SceneObject& ram = machine.Object().At("Ram");
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // A travel time of 0 must not be divided by, or the height would turn infinite or NaN.
    ASSERT_TRUE(std::isfinite(ram.Position().y));
  }
}

}  // namespace
}  // namespace qv
