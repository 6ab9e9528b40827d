// The journey's bot on the ways up that its keys find hardest: to a goal high above and near across.
#include "game/campaign/bot.h"
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/level_fixture.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

// Enough seeds for each level to grow each of its shafts, both ways round.
constexpr int kSeeds = 40;
// Half a minute of play, where a player takes a few seconds.
constexpr int kClimbFrames = 50 * 30;

RandomMapPieceController& Map() { return *World::Get().Root().FindInChildren<RandomMapPieceController>(); }

const RandomMapChannelFsmBase* ExitOf(const RandomMapPieceFsmBase& piece, RandomMapChannelType direction) {
  for (const auto& exit : piece.Channels()) {
    if (exit->Channel == direction) return exit.Get();
  }
  return nullptr;
}

bool Stands() { return ShownHero().OnOnlyGround() || ShownHero().OnPlatform(); }

std::string At(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

// Where the bot ended when it did not get there, or how the hero fell on the way.
std::string Outcome(const Bot& bot) {
  if (bot.Fallen()) return "the hero " + bot.Fallen()->Told();
  return "it is stuck at " + At(ShownHero().Position());
}

class Shafts : public GameTest, public testing::WithParamInterface<int> {};

// A shaft's foot is a cave with an exit up. From every place to stand within 4 across under that exit, on its floor
// and on its platforms, the bot goes up through it into the piece above, as it does on its way through a level: it
// aims for a point a little past the exit for as long as it is in the cave.
TEST_P(Shafts, TheBotClimbsEachFromEveryPlaceUnderItsExitUp) {
  std::set<std::string> climbed;
  for (int seed = 1; seed <= kSeeds && climbed.size() < 2; ++seed) {
    Random::Seed(seed);
    Game().ChangeScene(GetParam());
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      enemy->Object().SetActive(false);
    }
    // Handles, not the level's own list, are held across the bot's steps.
    const auto pieces = Map().AllSpawnedMaps;
    for (const auto& piece : pieces) {
      const RandomMapChannelFsmBase* up = ExitOf(*piece, RandomMapChannelType::Up);
      if (!up || !up->LinkChannel || !climbed.insert(piece->Object().Name).second) continue;
      SCOPED_TRACE(fmt::format("seed {}, {}", seed, piece->Object().Name));
      const Ref<RandomMapPieceFsmBase> above = up->LinkChannel->Object().FindInParents<RandomMapPieceFsmBase>();
      const auto inAbove = [&] { return above && above->Bounds().Contains(ShownHero().Position()); };
      const Vec2 past = up->ChannelPoint() + kUp * 2.0f;
      const float exitHeight = up->ChannelPoint().y;
      std::set<std::pair<int, int>> tried;
      for (float y = piece->Bounds().Min.y + 1; y < exitHeight; ++y) {
        for (float dx = -3.5f; dx < 4; ++dx) {
          const Vec2 drop{past.x + dx, y + 1.01f};
          if (Physics::Get().Overlaps(Shape::Box(drop, {ShownHero().Width(), 2}), LayerMask{"Ground"})) continue;
          PlaceHero(drop);
          Step(40);
          const Vec2 start = ShownHero().Position();
          if (!Stands() || !tried.insert({RoundToInt(start.x * 2), RoundToInt(start.y * 2)}).second) continue;
          Bot bot(Game());
          bot.Reach(past, 0, kClimbFrames, inAbove);
          EXPECT_TRUE(inAbove()) << "from " << At(start) << " " << Outcome(bot);
        }
      }
      EXPECT_GE(tried.size(), 8u) << "places to stand under the exit";
    }
  }
  EXPECT_THAT(climbed, testing::SizeIs(2)) << testing::PrintToString(climbed);
}

INSTANTIATE_TEST_SUITE_P(Levels, Shafts, testing::Values(3, 4, 5, 6));

using BotInTheProvingGround = Level;

// Rock stands 5.6 over the hero, and his goal lies on its top, 8 above him and 1 across: a leap on the spot only ever
// meets the rock. The way up is by the ledge on the goal's side, past the rock's end. The other side has a ledge as
// near, under the rock, from which no way goes on.
TEST_F(BotInTheProvingGround, GoesUpByTheLedgeOnTheGoalsSideWhereRockStandsOverHim) {
  Add(R"({"name": "Rock", "layer": "Ground", "position": [-2.5, 6.3], "components": {"BoxCollider": {"Size": [13, 1.4]}}})");
  for (const float x : {-6.75f, 6.75f}) {
    Add(fmt::format(R"({{"name": "Ledge", "layer": "Ground", "position": [{}, 1.75],
                        "components": {{"BoxCollider": {{"Size": [2.5, 3.5]}}}}}})",
                    x));
  }
  PlaceHero({0, 1.01f});
  Step(10);
  Bot bot(Game());
  EXPECT_TRUE(bot.Reach({1, 9}, 1, kClimbFrames)) << Outcome(bot);
}

using BotWhoseHeroFalls = GameTest;

// A hero so frail that the first blow fells him, on each kind of crossing: the crossing ends within moments of his
// fall and answers false, the bot tells the scene and the part of it, what struck him and his hit points then, and
// Confirm on the dialog takes him home.
TEST_F(BotWhoseHeroFalls, EndsAtOnceTellsHowAndAnswersTheDialog) {
  const struct {
    int Scene;
    bool (Bot::*Cross)(int);
  } crossings[] = {{3, &Bot::CrossRandomLevel}, {7, &Bot::CrossFoundry}, {8, &Bot::ClimbDeadTower}};
  for (const auto& [scene, cross] : crossings) {
    SCOPED_TRACE(scene);
    Game().ChangeScene(scene);
    ShownHero().DamageRatio = 1000;
    Bot bot(Game());
    EXPECT_FALSE((bot.*cross)(50 * 60 * 5));
    const std::optional<Bot::Fall>& fall = bot.Fallen();
    ASSERT_TRUE(fall) << "he never fell";
    EXPECT_LT(bot.Counts().Frames - fall->Frame, 50 * 5) << "frames that it went on after the fall";
    EXPECT_EQ(fall->Scene, MyGameEntry::MyDataTable->GetScene(scene)->AssetName);
    EXPECT_THAT(fall->Part, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(fall->By, testing::Not(testing::IsEmpty()));
    EXPECT_GT(fall->HpBefore, 0);
    EXPECT_EQ(fall->HpMax, ShownHero().HpValue());
    EXPECT_TRUE(bot.AnswerFall(1500)) << "Confirm takes him home.";
    EXPECT_EQ(MyGameEntry::MyGameSceneSetting->CurrentSceneID, MyGameEntry::MyDataTable->GetVillageScene()->Id());
  }
}

}  // namespace
}  // namespace qv
