#include "game/characters/states/fsm_logic_base.h"
#include "game/proving_ground.h"

namespace qv {
namespace {

// Plays "Beat": three frames of 0.05 s, with an event on the second.
class Animation : public ProvingGround, public Tracked {
 protected:
  void SetUp() override {
    ProvingGround::SetUp();
    Actor = &Puppet::Show({3, 1.005f});
    Player = Actor->AnimationController;
    // The hero is playing from the same list, which must not move.
    auto& clips = Player->Clips().SADS;
    clips.back() = {"Beat", {{"1", 0.05f}, {"2", 0.05f, {{"Strike", 7}}}, {"3", 0.05f}}};
    Player->AnimationStartUpdateEventCallBack.Add(this, [this](auto, std::string_view frame) { Seen += frame; });
  }

  void Play(PlayOptions options = {}) {
    options.OnEvent = {this, [this] { Seen += '!'; }};
    Player->Play("Beat", options);
  }
  // The frames that were presented, with a "!" for each event.
  std::string Run(int steps) {
    Step(steps);
    return std::exchange(Seen, {});
  }

  Ref<Puppet> Actor;
  Ref<SpriteAnimationController> Player;
  std::string Seen;
};

TEST_F(Animation, FramesCallBackOnEveryStepAndEventsOncePerPass) {
  Play();
  EXPECT_EQ(Seen, "");
  EXPECT_THAT(Run(20), testing::MatchesRegex("1112!22?33+"));
  EXPECT_TRUE(Player->IsPlayEnd("Beat"));

  Play({.Loop = true, .StartPercent = 0.5f});
  EXPECT_EQ(std::ranges::count(Run(12), '!'), 2);
  EXPECT_TRUE(Player->IsPlaying("Beat"));
}

TEST_F(Animation, AFastStepSkipsNoFrame) {
  Actor->SetSpeed(6);
  Play();
  EXPECT_EQ(Run(1), "12!");
  EXPECT_EQ(Run(1), "3");
  EXPECT_TRUE(Player->IsPlayEnd("Beat"));
}

TEST_F(Animation, HitStopHoldsTheFrameAndTheSidewaysMotion) {
  Play();
  EXPECT_EQ(Run(2), "11");
  Player->PauseTime.Start(0.05f);
  Actor->MoveVelocity = {5, 5};
  EXPECT_EQ(Run(2), "");
  EXPECT_THAT(Actor->Position(), IsNear({3, 1.205f}));
  EXPECT_EQ(Run(3), "12!");
}

TEST_F(Animation, ACallbackThatStartsAnotherClipEndsThePass) {
  Player->AnimationStartUpdateEventCallBack.Add(this, [this](std::string_view clip, std::string_view frame) {
    if (clip == "Beat" && frame == "2") Player->Play("Idle");
  });
  Play();
  EXPECT_EQ(Run(5), "11121");
  EXPECT_TRUE(Actor->Body->Sprite);
}

TEST_F(Animation, AMissingClipIsLoggedOnceAndHasEnded) {
  Player->Play("Nothing");
  Player->Play("Nothing");
  EXPECT_TRUE(Player->IsPlayEnd("Nothing"));
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nothing")));
}

TEST_F(Animation, ACharacterFarFromTheCameraHoldsStill) {
  Play({.Loop = true});
  Run(1);
  Actor->MoveTo({-70, 1.005f});
  Run(1);
  EXPECT_EQ(Run(10), "");
  Actor->MoveTo({-20, 1.005f});
  EXPECT_NE(Run(2), "");
  Actor->PassThroughPlatforms(true);
  Run(2);
  Actor->PassThroughPlatforms(false);
  Run(2);
  EXPECT_TRUE(Actor->MainCameraVisable);
}

// Whatever waits for the end of a clip sees it end on time wherever the body is: out of view the clip is not shown
// and calls nothing back, but it keeps its time, its hit-stop included.
TEST_F(Animation, AClipOutOfViewEndsWhenItWouldHaveInView) {
  const auto stepsToEnd = [this](Vec2 at, float hitStop) {
    Actor->MoveTo({3, 1.005f});
    Play();
    Run(1);
    Actor->MoveTo(at);
    Player->PauseTime.Start(hitStop);
    Run(1);
    const std::int64_t steps = StepsUntil([this] { return Player->IsPlayEnd("Beat"); }, 100);
    return std::pair{steps, std::exchange(Seen, {})};
  };
  for (const float hitStop : {0.f, 0.1f}) {
    const auto [seenSteps, seen] = stepsToEnd({-20, 1.005f}, hitStop);
    ASSERT_TRUE(Actor->MainCameraVisable);
    const auto [unseenSteps, unseen] = stepsToEnd({-70, 1.005f}, hitStop);
    ASSERT_FALSE(Actor->MainCameraVisable);
    EXPECT_GT(seenSteps, 0) << hitStop;
    EXPECT_EQ(unseenSteps, seenSteps) << hitStop;
    EXPECT_EQ(unseen, "") << "nothing is shown or called back out of view";
  }

  // A looped clip goes on, and is shown again as soon as it is seen.
  Play({.Loop = true});
  Run(1);
  Actor->MoveTo({-70, 1.005f});
  Run(16);
  EXPECT_TRUE(Player->IsPlaying("Beat"));
  Actor->MoveTo({3, 1.005f});
  EXPECT_NE(Run(2), "");
}

TEST_F(Animation, AStateHearsItsClipOnlyWhileItIsCurrent) {
  struct Beat : FsmLogicBase {
    using FsmLogicBase::FsmLogicBase;
    void OnEnter() override { PlayAnimation("Beat", true); }
    void OnAnimationEventCallBack(std::string_view key, float value) override { Heard += value; }
    float Heard = 0;
  } state(*Actor);

  state.Enter({});
  EXPECT_LT(state.TotalTime(), 0);
  Step(5);
  state.FixedUpdate(0.02f);
  EXPECT_NEAR(state.TotalTime(), 0.1f, 0.001f);
  EXPECT_TRUE(state.IsCurrent());
  state.Leave({});
  Step(20);
  EXPECT_FALSE(state.IsCurrent());
  EXPECT_EQ(state.Heard, 7);
}

}  // namespace
}  // namespace qv
