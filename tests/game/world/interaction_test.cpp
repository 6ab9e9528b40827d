/*
 * Each test builds its objects from JSON in the proving ground, moves the hero or a puppet onto
 * them, steps the game and reads back what changed. Tips are followed through the bubbles that are
 * out, areas through the active state of their children, and the chasm through hit points and
 * position. The objects answer only as steps pass, so a wait stands between each move and its
 * check.
 */
#include "engine/core/assets.h"
#include "game/events/talk_events.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/level_fixture.h"

namespace qv {
namespace {

using Interaction = Level;

// The tip hangs 2 above the lever, and TipTrigger "." names the lever's own object. The arrow's 90
// degrees decide where gravity goes.
constexpr const char* kLever = R"({"position": [5, 1], "layer": "Function", "components": {
    "BoxCollider": {"IsTrigger": true},
    "InterActiveTipTrigger": {"TipContent": "Scene_ProvingGround", "OffsetPosition": [0, 2]},
    "GravityControllerItem": {"Arrow": "Arrow", "TipTrigger": "."}},
  "children": [{"name": "Arrow", "rotation": 90}]})";

TEST_F(Interaction, ALeverShowsItsTipInReachAndTurnsGravity) {
  SceneObject& lever = Add(kLever);
  PlaceHero({5, 1});
  StepSeconds(1);
  lever.Get<InterActiveTipTrigger>().Show();
  // A shown bubble has to follow its lever: from (5, 1) to (5.1, 1), plus the offset (0, 2), gives
  // (5.1, 3).
  lever.Translate({0.1f, 0});
  Step();
  const auto bubbles = ItemsOut<InterActiveTipItem>();
  ASSERT_EQ(bubbles.size(), 1);
  EXPECT_THAT(bubbles[0]->ShownText(), testing::StartsWith("Proving"));
  EXPECT_THAT(bubbles[0]->Position(), IsNear({5.1f, 3}));

  Press(Key::O);
  // Down turned by the arrow's 90 degrees is right, so the pull is along +x at the same strength.
  EXPECT_THAT(Physics::Get().Gravity(), IsNear({9.81f, 0}));
  StepSeconds(1);
  EXPECT_THAT(ItemsOut<InterActiveTipItem>(), testing::IsEmpty());
}

TEST_F(Interaction, ATriggerLetsGoOfABubbleThatThePoolTookBack) {
  auto& first = Add(kLever).Get<InterActiveTipTrigger>();
  auto& second = Add(kLever).Get<InterActiveTipTrigger>();
  first.Show();
  // The bubble goes back while the first trigger still counts it as shown, so the second trigger
  // may be handed the same one. Hiding the first must then leave it alone.
  ItemsOut<InterActiveTipItem>().at(0)->Unspawn();
  second.Show();
  first.Hide();
  EXPECT_TRUE(second.IsTip());
  second.Object().Destroy();
  EXPECT_THAT(ItemsOut<InterActiveTipItem>(), testing::IsEmpty());
}

TEST_F(Interaction, AreasAnswerTheHeroAndNobodyElse) {
  const SceneObject& area = Add(R"({"position": [10, 1], "components": {
      "BoxCollider": {"IsTrigger": true},
      "ActiveTrigger": {"TargetSet": ["Lamp"]}, "TriggerControllActive": {"Target": "Roof"}},
    "children": [{"name": "Lamp", "active": false}, {"name": "Roof"},
                 {"name": "Boss", "components": {"BoxCollider": {"IsTrigger": true}, "TriggerPlayerListener": {}}}]})");
  const EventCounter<EnterBossMapEventArgs> announcements;
  const auto shown = [&] {
    Step(3);
    return std::pair(area.At("Lamp").IsActiveSelf(), area.At("Roof").IsActiveSelf());
  };
  // The puppet stays in the area throughout, so the lamp staying off while the hero is away shows
  // that it sets nothing off.
  Puppet::Show({10, 1});
  for (int visit = 0; visit < 2; ++visit) {
    PlaceHero({0, 1});
    EXPECT_EQ(shown(), std::pair(false, true));
    // Before the first visit nothing is announced, before the second one announcement is, and the
    // second adds none.
    EXPECT_EQ(announcements.Count, visit);
    PlaceHero({10, 1});
    EXPECT_EQ(shown(), std::pair(true, false));
  }
  EXPECT_EQ(announcements.Count, 1);
}

TEST_F(Interaction, AChasmHurtsTheHeroAndPutsItBackOnTheNearerBank) {
  const int hp = Hero().CurrentHp();
  const float expected = MyGameEntry::MyDataTable->BattleConfig->ChasmDropDamagePercent * Hero().HpValue();
  PlaceHero({74.5f, 1});
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyCamera->PauseFollow; }, 100));
  StepSeconds(3);
  // The tolerance is a tenth of the expected damage, and one point more for rounding.
  EXPECT_NEAR(hp - Hero().CurrentHp(), expected, 0.1f * expected + 1);
  EXPECT_THAT(Hero().Position(), IsNear({77.25f, 1}, 0.5f));
  EXPECT_FALSE(MyGameEntry::MyCamera->PauseFollow);
}

TEST_F(Interaction, AChasmKillsAnyoneElse) {
  Puppet& enemy = Puppet::Show({73.5f, 1});
  enemy.MoveVelocity = {0, -15};
  // Dodging attacks must not save it from the fall.
  enemy.BattleProperty = BattlePropertyType::DodgeAttack;
  StepSeconds(1);
  EXPECT_TRUE(enemy.IsDeath());
}

}  // namespace
}  // namespace qv
