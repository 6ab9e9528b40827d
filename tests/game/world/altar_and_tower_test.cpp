/*
 * Plays altars and a tower of chained floors through whole fights, with puppets standing in for
 * the enemies. Each test builds its scene from a JSON tree in which the component's fields name
 * child objects, so a name in a field and in the children must agree. Stepping the game and
 * slaying puppets by hand then moves the scene on, and the checks between those steps read walls,
 * ladders, rewards and puppets.
 */
#include "engine/ui/text/text.h"
#include "game/items/pickups/currency_items.h"
#include "game/items/pickups/soul_items.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/battle_map_altar_item.h"
#include "game/world/boss_maps/dead_tower.h"

namespace qv {
namespace {

constexpr int kMinion = BossStandIn::kMinion;

class Altar : public BossMapTest {
 protected:
  // The tree handed in must be called "Spawner", the name the altar's field looks for. Wall and
  // Effect start inactive, so a wall seen active later was raised by the altar.
  static BattleMapAltarItem& AddAltar(const std::string& spawner) {
    return Add(fmt::format(R"({{"name": "Altar", "position": [3, 0.5], "components": {{"BattleMapAltarItem": {{
      "Spawner": "Spawner", "Wall": "Wall", "Effect": "Effect"}}}},
    "children": [{}, {{"name": "Wall", "active": false}}, {{"name": "Effect", "active": false}}]}})",
                           spawner))
        .Get<BattleMapAltarItem>();
  }
  // Adds up three kinds of item, so a test can demand exactly one reward without fixing which kind
  // it is.
  static size_t RewardsOut() {
    return ItemsOut<SoulBallItem>().size() + ItemsOut<GoldBlockItem>().size() + ItemsOut<DiamondBlockItem>().size();
  }
};

TEST_F(Altar, AWokenAltarShutsItsAreaUntilItsGroupHasFallenAndPaysOnce) {
  BattleMapAltarItem& altar = AddAltar(Spawner("Spawner", {kMinion, kMinion}));
  const SceneObject& wall = altar.Object().At("Wall");
  altar.EnableInterActive(Hero());
  EXPECT_TRUE(wall.IsActiveSelf());
  EXPECT_FALSE(altar.IsUsable);
  StepSeconds(2.5f);
  EXPECT_THAT(Shown(kMinion), testing::IsEmpty()) << "They come three seconds after the call.";
  // 2.5 s and 1 s make 3.5 s since the call, just past the three-second delay.
  StepSeconds(1);
  ASSERT_THAT(Shown(kMinion), testing::SizeIs(2));

  Slay(*Shown(kMinion).front());
  Step();
  EXPECT_TRUE(wall.IsActiveSelf());
  // Shown leaves out the dead, so front() is now the second minion.
  Slay(*Shown(kMinion).front());
  Step();
  EXPECT_FALSE(wall.IsActiveSelf());
  EXPECT_EQ(altar.Excuting(), false);
  EXPECT_EQ(RewardsOut(), 1);

  altar.EnableInterActive(Hero());
  // Four seconds outlast the three-second delay, so a second group would have come by now.
  StepSeconds(4);
  EXPECT_FALSE(wall.IsActiveSelf()) << "It works once.";
  EXPECT_EQ(RewardsOut(), 1);
}

TEST_F(Altar, AnAltarWhoseGroupCannotComeOpensWhenItWouldHaveCome) {
  for (const std::vector<int>& group : {std::vector<int>{}, std::vector<int>{77}}) {
    SCOPED_TRACE(group.size());
    BattleMapAltarItem& altar = AddAltar(Spawner("Spawner", group));
    altar.EnableInterActive(Hero());
    StepSeconds(3.5f);
    EXPECT_FALSE(altar.Object().At("Wall").IsActiveSelf());
    EXPECT_EQ(altar.Excuting(), false);
    altar.Object().Destroy();
    Game().TakeErrors();
  }
}

// Floors of the proving ground, side by side rather than stacked: what matters is the chain.
class DeadTower : public BossMapTest {
 protected:
  // x serves as both the position and the suffix of the floor's name, so each floor of a tower
  // needs its own x.
  static std::string Floor(int x, std::string_view layer, const std::string& spawner) {
    return fmt::format(R"({{"name": "Floor{0}", "position": [{0}, 0], "components": {{"DeadTowerItem": {{
        "Layer": "{1}", "Spawner": "Spawner", "AirWall": "AirWall", "LeftLinkPoint": "LeftLadder",
        "RightLinkPoint": "RightLadder", "LeftPlatform": "LeftPlatform", "RightPlatform": "RightPlatform",
        "LeftNumber": "Number", "PlayerListener": "Boss"}}}},
      "children": [{2}, {{"name": "AirWall"}}, {{"name": "LeftLadder"}}, {{"name": "RightLadder"}},
        {{"name": "LeftPlatform"}}, {{"name": "RightPlatform"}}, {{"name": "Number", "components": {{"TextMesh": {{}}}}}},
        {{"name": "Boss", "active": false}}]}})",
                       x, layer, spawner);
  }
  // The controller starts its chain at "Floor0", so one of the floors has to be built with x = 0.
  DeadTowerController& AddTower(const std::string& floors) {
    auto& tower = Add(fmt::format(R"({{"name": "Tower", "components": {{"DeadTowerController": {{
        "OriginItem": "Floor0"}}}}, "children": [{}]}})",
                                  floors))
                      .Get<DeadTowerController>();
    tower.JoinStartedScene();
    return tower;
  }
  static const SceneObject& Part(const DeadTowerItem& floor, std::string_view name) { return floor.Object().At(name); }
};

TEST_F(DeadTower, EachClearedFloorLowersItsLadderAndCallsTheNextUpToTheBoss) {
  // Floors two and four have empty groups: the second shows the chain passing straight through,
  // the fourth leaves only the boss to wait for.
  const DeadTowerController& tower = AddTower(
      Floor(0, "Start", Spawner("Spawner", {kMinion})) + "," + Floor(20, "Middle", Spawner("Spawner", {})) + "," +
      Floor(40, "Middle", Spawner("Spawner", {kMinion}, {16, 1})) + "," + Floor(60, "End", Spawner("Spawner", {})));
  const auto& floors = tower.Floors();
  ASSERT_EQ(floors.size(), 4);
  const DeadTowerItem& first = *floors[0];
  EXPECT_EQ(Part(first, "Number").Get<TextMesh>().Value, "1");
  EXPECT_TRUE(Part(first, "LeftPlatform").IsActiveSelf());
  EXPECT_FALSE(Part(first, "RightPlatform").IsActiveSelf());
  EXPECT_TRUE(Part(*floors[1], "RightPlatform").IsActiveSelf()) << "Floors take turns of side.";
  EXPECT_EQ(Part(first, "LeftLadder").LocalPosition().y, 10);

  StepSeconds(0.5f);
  ASSERT_THAT(Shown(kMinion), testing::SizeIs(1)) << "Only the first floor's wave has come.";
  EXPECT_TRUE(Part(first, "AirWall").IsActiveSelf());
  Slay(*Shown(kMinion).front());
  StepSeconds(0.6f);
  EXPECT_TRUE(first.Link());
  EXPECT_FALSE(Part(first, "AirWall").IsActiveSelf());
  // The ladder hung at 10 and has come down 4 units within the 0.6 s since the kill.
  EXPECT_EQ(Part(first, "LeftLadder").LocalPosition().y, 6);

  EXPECT_TRUE(floors[1]->Link()) << "A floor that draws nobody is cleared at once.";
  // The first minion is dead, so the one counted here belongs to the third floor: the call has
  // already passed through the empty second.
  ASSERT_THAT(Shown(kMinion), testing::SizeIs(1));
  EXPECT_FALSE(Part(*floors[3], "Boss").IsActiveSelf());
  Slay(*Shown(kMinion).front());
  StepSeconds(0.6f);
  EXPECT_TRUE(floors[2]->Link());
  EXPECT_TRUE(Part(*floors[3], "Boss").IsActiveSelf()) << "The top floor waits for the hero to call its boss.";
  EXPECT_FALSE(Part(*floors[3], "AirWall").IsActiveSelf());
}

}  // namespace
}  // namespace qv
