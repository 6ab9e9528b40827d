/*
 * Plays position, sprite and fade animations on a bare object and checks where they lead, how they
 * stop and what they leave behind. A test builds the animation data, hands it to the player and
 * keeps the same shared object, through which it pauses the animation and reads its status. The
 * last test needs no player: it compares a pulsing light with the formula it should follow.
 */
#include "engine/scene/object_tree.h"
#include "game/game_fixture.h"
#include "game/services/animation/fades.h"
#include "game/services/animation/ui_animation_component.h"

namespace qv {
namespace {

using enum UIAnimationMode;

class UiAnimation : public GameTest, public Tracked {
 protected:
  void SetUp() override {
    Game().ReachMenu();
    Target = &SceneObject::Create("Target");
  }

  static UIAnimationComponent& Player() { return *MyGameEntry::MyUIAnimation; }
  // Takes a fresh ID for the data, by which the player later finds or stops it.
  std::shared_ptr<PositionAnimationData> Move(UIAnimationMode mode, std::vector<Vec2> keys, std::vector<float> times) {
    return std::make_shared<PositionAnimationData>(Player().GenericAnimationID(), Target, mode, true, keys, times);
  }

  Ref<SceneObject> Target;
};

TEST_F(UiAnimation, KeysTakeTheirTimesAndAPauseDoesNotCount) {
  // One time per leg: a second to (10, 0), then two to (10, 20). Half a second gives x = 5. After
  // the pause, 1.56 s more makes about 2.06 s of play, halfway along the second leg at y = 10, and
  // the final 1.2 s passes the total of 3.
  const auto move = Move(Onece, {{0, 0}, {10, 0}, {10, 20}}, {1, 2});
  int pauses = 0;
  move->DOnPause = {this, [&] { ++pauses; }};
  Player().PlayUIPositionAnimation(move, true);
  Game().StepSeconds(0.5f);
  move->Pause = true;
  Game().StepSeconds(3);
  EXPECT_NEAR(Target->LocalPosition().x, 5, 0.3f);
  move->Pause = false;
  Game().StepSeconds(1.56f);
  EXPECT_NEAR(Target->LocalPosition().y, 10, 0.5f);
  Game().StepSeconds(1.2f);
  EXPECT_EQ(Target->LocalPosition(), Vec2(10, 20));
  EXPECT_EQ(pauses, 1);
  // A finished run carries no Stop flag, which is how it differs from one cut short, and the
  // player no longer has it to stop.
  EXPECT_EQ(move->Status, UIAnimationProgress::Start | UIAnimationProgress::End);
  EXPECT_FALSE(Player().StopUIAnimation(move->ID));
}

TEST_F(UiAnimation, AStopPutsBackAndALostTargetOrTooFewKeysEnd) {
  // A place that is not on the path, so that returning to it cannot be mistaken for halting at a
  // key.
  Target->SetLocalPosition({7, 7});
  const auto loop = Move(Loop, {{0, 0}, {1, 0}}, {0.1f});
  Player().PlayUIPositionAnimation(loop, true);
  Step(20);
  EXPECT_TRUE(Player().StopUIAnimation(loop->ID));
  Step(2);
  EXPECT_EQ(Target->LocalPosition(), Vec2(7, 7));

  // A single key leaves nothing to move between, so the animation is over as soon as it is played.
  const auto bare = Move(PingPang, {{0, 0}}, {});
  Player().PlayUIPositionAnimation(bare, true);
  EXPECT_TRUE(bare->IsOver());

  Player().PlayUIPositionAnimation(loop, true);
  Target->Destroy();
  Step(3);
  // Nobody stops the animation here: the player notices that the target is gone, marks the data as
  // stopped and forgets its ID.
  EXPECT_TRUE(loop->Has(UIAnimationProgress::Stop));
  EXPECT_EQ(Player().GetUIAnimationData(loop->ID), nullptr);
}

TEST_F(UiAnimation, SpritesComeInTheOrderOfTheirMode) {
  struct Case {
    UIAnimationMode Mode;
    int Sprites;
    std::string Shown;
  };
  auto& renderer = Target->Add<SpriteRenderer>();
  for (const Case& expected :
       {Case{Onece, 3, "012"}, Case{Loop, 3, "01201201"}, Case{PingPang, 4, "01232101"}, Case{LoopByCount, 3, "012012"},
        Case{PintPangByCount, 3, "0121"}, Case{PingPang, 1, "00000000"}}) {
    const auto data =
        std::make_shared<UISpriteAnimationData>(Player().GenericAnimationID(), Target, expected.Mode, false);
    data->MySpriteRenderer = &renderer;
    data->Count = 2;
    for (int i = 0; i < expected.Sprites; ++i) {
      data->SpriteList.push_back(Sprite::Of(std::make_shared<Texture>(Bitmap(1, 1))));
      data->SpriteList.back()->Name = std::to_string(i);
    }
    std::string shown;
    data->DOnPlaying = {this, [&] { shown += renderer.Sprite->Name; }};
    Player().PlaySpriteRendererAnimation(data);
    // The endless modes are never over by themselves, so they are cut off at eight sprites.
    StepUntil([&] { return data->IsOver() || shown.size() == 8; });
    Player().StopUIAnimation(data->ID);
    EXPECT_EQ(shown, expected.Shown);
  }
}

TEST_F(UiAnimation, ACountedFadeRisesFallsAndEnds) {
  // The rise and the fall count as one each, so a count of 2 ends back at 0.
  const auto fade = std::make_shared<FadeData>(FadeData{.Mode = FadeMode::PingPang | FadeMode::Count, .Count = 2});
  Player().StartFade(fade);
  EXPECT_TRUE(StepUntil([&] { return fade->FadeValue >= 1; }, 60));
  EXPECT_TRUE(StepUntil([&] { return !fade->MyCoroutine.IsRunning(); }, 60));
  EXPECT_EQ(fade->FadeValue, 0);
}

TEST_F(UiAnimation, APulseFollowsTheClockAndCanBeDimmed) {
  const Template lamp(Json::Parse(R"({"components": {"Light2D": {}, "Light2DFade": {"Target": "."}}})", "lamp"));
  SceneObject& object = lamp.Instantiate();
  // A fixed phase makes the pulse predictable. The intensity swings between 0.4 and 1, and the
  // ratio halves that to between 0.2 and 0.5.
  object.Get<Light2DFade>().RandomOffset = 1;
  object.Get<Light2DFade>().Ratio = 0.5f;
  Step(7);
  EXPECT_NEAR(object.Get<Light2D>().Intensity, 0.5f * (0.7f + 0.3f * std::sin(4 * Clock::Time() + 1)), 0.001f);
}

}  // namespace
}  // namespace qv
