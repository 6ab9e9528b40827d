/*
 * Builds small scenes from JSON, sets off their spawners through events or direct calls, and
 * compares what appears as "type@x" strings. Markers sit under points, and points under a spawner
 * or under one of a random spawner's data sets. Arrivals steps the game and hides each puppet it
 * reports, so successive calls in a test describe successive waves.
 */
#include <fmt/format.h>

#include "game/characters/character_kinds.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/hero_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/level_fixture.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"
#include "game/world/spawning/scene_spawners.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The types 1 and 2 are puppets here.
class Spawners : public Level {
 protected:
  void SetUp() override {
    Level::SetUp();
    m_row.AssetName = "../Templates/Character";
    for (const int type : {1, 2}) {
      CharacterKinds::Add<Puppet, ObjectBaseEntityData>(type, "NPC", "ShowPuppetEntity");
      // The table holds the address of the fixture's single row, so both types share it and it
      // must outlive every lookup.
      MyGameEntry::MyDataTable->AllEntitys[type] = &m_row;
    }
  }

  static std::string Marker(int type, int x, bool active = true) {
    return fmt::format(
        R"({{"name": "{0}", "position": [{0}, 0], "active": {1}, "components": {{"SceneObjectEntityID": {{"SceneEntityID": {2}}}}}}})",
        x, active, type);
  }
  // The name is the component followed by x, which is how a field such as "Hero" can refer to
  // SceneObjectEntityLabel5.
  static std::string Node(std::string_view component, std::string_view fields, const std::vector<std::string>& children,
                          int x = 0) {
    return fmt::format(
        R"({{"name": "{0}{1}", "position": [{1}, 0], "components": {{"{0}": {{{2}}}}}, "children": [{3}]}})", component,
        x, fields, fmt::join(children, ","));
  }
  static std::string Point(int x, const std::vector<std::string>& markers) {
    return Node("SceneObjectEntityLabel", "", markers, x);
  }

  // The puppets that appear from now on, as "type@x", in order.
  std::vector<std::string> Arrivals() {
    Step(10);
    std::vector<std::string> arrivals;
    for (const Ref<EntityLogic>& entity : MyGameEntry::Entity->GetAllLoadedEntities()) {
      Puppet* puppet = entity.As<Puppet>();
      if (!puppet) continue;
      arrivals.push_back(fmt::format("{}@{}", puppet->Data().TypeId, puppet->Data().Position.x));
      puppet->HideSelf();
    }
    return arrivals;
  }
  static void StartScene() {
    Fire(RequestWillStartSceneObjectBehaviourEventArgs{});
    Fire(RequestStartSceneObjectBehaviourEventArgs{});
  }

 private:
  DREntity m_row;
};

TEST_F(Spawners, EachPermissionTakesTheNextMarkerOfItsOwnSpawnersPoints) {
  auto& spawner = Add(Node("SceneObjectEntitySpawner", R"("AutoSpawn": false)",
                           {Point(10, {Marker(2, 1, false), Marker(1, 2), Marker(2, 3)}), Point(20, {Marker(2, 1)})}))
                      .Get<SceneObjectEntitySpawner>();
  // Without "AutoSpawn": false this one starts with the scene. Its second marker stays unused, as
  // the permissions below go to the other spawner.
  Add(Node("SceneObjectEntitySpawner", "", {Point(30, {Marker(1, 1), Marker(2, 2)})}));
  StartScene();
  EXPECT_THAT(Arrivals(), ElementsAre("1@30"));
  // The inactive marker is passed over, so point 10 gives type 1 now and type 2 next time, while
  // point 20 is used up at once. Arrivals stand at the point's x, without the marker's offset.
  spawner.StartOrStopWaitMainProcedure(true);
  EXPECT_THAT(Arrivals(), ElementsAre("1@10", "2@20"));
  spawner.StartOrStopWaitMainProcedure(true);
  EXPECT_THAT(Arrivals(), ElementsAre("2@10"));
}

TEST_F(Spawners, TheVillageHeroComesLastEvenIfAVillagerFails) {
  Add(Node("VillageHeroSpawner", R"("Hero": "SceneObjectEntityLabel5")", {Point(5, {Marker(2, 0)})}));
  // The fixture registers no type 77, so that villager only logs an error. The hero's spawner was
  // added first, so coming last is not down to the order of adding.
  Add(Node("SceneObjectEntitySpawner", "", {Point(10, {Marker(77, 0)}), Point(20, {Marker(1, 0)})}));
  StartScene();
  EXPECT_THAT(Arrivals(), ElementsAre("1@20", "2@5"));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("77")));
}

TEST_F(Spawners, AnEmptyVillageStillGetsItsHero) {
  Add(Node("VillageHeroSpawner", R"("Hero": "SceneObjectEntityLabel5")", {Point(5, {Marker(2, 0)})}));
  StartScene();
  EXPECT_THAT(Arrivals(), ElementsAre("2@5"));
}

TEST_F(Spawners, TheCompanionWaitsInTheSceneUntilItIsEmployed) {
  Add(Node("ScenePartnerSpawner", R"("ObjectLabel": "SceneObjectEntityLabel5")", {Point(5, {Marker(1, 0)})}));
  Fire(ShowHeroSuccessEventArgs{.Hero = &Hero()});
  EXPECT_THAT(Arrivals(), ElementsAre("1@5"));
  MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
  // Arrivals has already hidden the first puppet, so an empty result means this second event
  // brought no other.
  Fire(ShowHeroSuccessEventArgs{.Hero = &Hero()});
  EXPECT_THAT(Arrivals(), IsEmpty());
}

TEST_F(Spawners, ARandomSpawnerCountsOnlyWhatWillAppear) {
  const std::string harder =
      Node("SceneObjectEntityLabelDataSet",
           R"("EnableGameDifficultyLevel": true, "GameDifficultyLevel": 3, "ProbabilityWeight": 999)",
           {Point(1, {Marker(2, 0)})}, 100);
  const std::string usual =
      Node("SceneObjectEntityLabelDataSet", "", {Point(10, {Marker(1, 2)}), Point(20, {Marker(1, 2, false)})});
  auto& spawner = Add(Node("RandomMapObjectEntitySpawner", "", {harder, usual})).Get<RandomMapObjectEntitySpawner>();
  // The harder set is left out despite its weight of 999, and the inactive marker is not counted,
  // which leaves 1. Here the marker's offset does count: 10 + 2 = 12.
  EXPECT_EQ(spawner.GetRandomObjectEntityCount(), 1);
  spawner.Spawn();
  EXPECT_THAT(Arrivals(), ElementsAre("1@12"));

  auto& groupless = Add(Node("RandomMapObjectEntitySpawner", "", {harder})).Get<RandomMapObjectEntitySpawner>();
  EXPECT_EQ(groupless.GetRandomObjectEntityCount(), 0);
  groupless.Spawn();
  EXPECT_THAT(Arrivals(), IsEmpty());
}

}  // namespace
}  // namespace qv
