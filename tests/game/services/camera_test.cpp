/*
 * Drives the camera rig frame by frame behind a moving puppet and checks its zoom, lag, limits and
 * effects. HolderPosition is where following and forced moves put the view, while the main
 * camera's own position also carries the shake. Areas and effects are set on the shared rig, so
 * the tests that set view areas empty them again at the end.
 */
#include "engine/render/screen.h"
#include "game/proving_ground.h"
#include "game/services/camera/camera_component.h"

namespace qv {
namespace {

class PlayCamera : public ProvingGround {
 protected:
  static CameraComponent& Rig() { return *MyGameEntry::MyCamera; }
  static float Zoom() { return Rig().MainCamera().OrthographicSize; }

  // Shows a puppet at a fixed place, sets it moving sideways and makes it the rig's target. A test
  // may change its speed later through the reference.
  Puppet& FollowARunner(float speed) {
    Puppet& runner = Puppet::Show({-35, 20});
    runner.MoveVelocity.x = speed;
    Rig().SetFollowTarget(runner.Object(), runner.Object(), runner.Rigidbody(), runner);
    return runner;
  }
};

TEST_F(PlayCamera, TheZoomFollowsTheShapeOfTheScreen) {
  // With the width fixed at 1000, a taller screen gets a larger view. InitAllData is called after
  // each change, since the rig is set up from the screen there.
  for (const auto& [height, zoom] : {std::pair{400, 6}, {750, 9}, {1200, 12}}) {
    Screen::Get().SetResolution({1000, height});
    Rig().InitAllData();
    EXPECT_FLOAT_EQ(Zoom(), zoom);
  }
}

TEST_F(PlayCamera, ARunnerHoldsItsPlaceOnTheScreenAtAnyFrameRate) {
  std::vector<float> lags;
  for (const float framesPerSecond : {50, 60, 144}) {
    const Puppet& runner = FollowARunner(6.8f);
    const auto lagAfterAFrame = [&] {
      World::Get().RunFrame(1 / framesPerSecond);
      return runner.Object().DrawPosition().x - Rig().MainCamera().Position().x;
    };
    float lag = 0;
    // Seven seconds at each rate, 350 frames at 50 a second, let the lag settle before the next 20
    // frames must hold it.
    for (int frame = 0; frame < 7 * framesPerSecond; ++frame) lag = lagAfterAFrame();
    for (int frame = 0; frame < 20; ++frame) EXPECT_NEAR(lagAfterAFrame(), lag, 0.01f) << framesPerSecond;
    lags.push_back(lag);
  }
  // Compares every rate with the lag at 60 frames a second, the middle of the three.
  EXPECT_THAT(lags, testing::Each(testing::FloatNear(lags[1], 0.1f)));
}

TEST_F(PlayCamera, NothingOutrunsIt) {
  const Puppet& runner = FollowARunner(90);
  Step(30);
  // Half the width reaches from the middle to the edge, so even this fast runner is held at four
  // fifths of the way there and stays in view.
  EXPECT_NEAR(runner.Object().DrawPosition().x - Rig().HolderPosition().x, 0.8f * Rig().Size().x / 2, 0.01f);
}

// From a deep part of a scene into a short one, which the view overflows: the view comes to its middle without a jump,
// and keeps across within both, but for as much past them as keeps the runner clear of the controls at the side.
TEST_F(PlayCamera, EasesOverToThePartsItMovesOver) {
  // One layer with two parts: the first is 40 high, the second only 10, from 20 to 30, which puts
  // its middle at 25.
  Rig().SetViewAreas({{Rect{{-50, 0}, {5, 40}}, Rect{{5, 20}, {30, 30}}}});
  Puppet& runner = FollowARunner(6.8f);
  Step(120);
  const float way = 25 - Rig().HolderPosition().y;
  float steepest = 0;
  const auto runTo = [&](float x) {
    runner.MoveVelocity.x = 6.8f;
    // Always runs all 540 frames, so those left after the runner stops give the view time to
    // settle.
    for (int frame = 0; frame < 300 + 240; ++frame) {
      if (runner.Object().Position().x >= x) runner.MoveVelocity.x = 0;
      const float before = Rig().HolderPosition().y;
      Step();
      steepest = std::max(steepest, std::abs(Rig().HolderPosition().y - before));
    }
  };
  runTo(20);
  EXPECT_GT(way, 2);
  // No single frame may cover a quarter of the climb, which a jump would. The check above makes
  // sure that there is a climb to measure.
  EXPECT_LT(steepest, way / 4);
  EXPECT_NEAR(Rig().HolderPosition().y, 25, 0.01f);
  EXPECT_NEAR(Rig().HolderPosition().x, 30 - Rig().Size().x / 2, 0.01f);
  runTo(29);
  const float clear = Rig().SideClearance();
  EXPECT_GT(clear, 1);
  // The runner stands near 29 and needs more than 1 of clearance, so the right edge of the view
  // must lie beyond the area's end at 30.
  EXPECT_NEAR(Rig().HolderPosition().x + Rig().Size().x / 2, runner.Object().Position().x + clear, 0.01f);
  Rig().SetViewAreas({});
}

// Of a surface and a cave under it, the view keeps to the one that holds the runner, and to the last one while he is in
// neither.
TEST_F(PlayCamera, KeepsToTheLayerThatHoldsItsTarget) {
  const Rect surface{{-50, 10}, {50, 40}};
  const Rect cave{{-20, -30}, {20, 10}};
  // Two layers of one part each, unlike the single layer of two parts above.
  Rig().SetViewAreas({{surface}, {cave}});
  Puppet& runner = FollowARunner(0);
  // The third place, at y -90, lies in neither layer and must keep the cave. The fourth returns to
  // the surface, so the held layer can still change.
  for (const auto& [place, held] :
       {std::pair{Vec2(-35, 20), surface}, {Vec2(0, -10), cave}, {Vec2(0, -90), cave}, {Vec2(30, 20), surface}}) {
    runner.Object().SetPosition(place);
    Step(180);
    ASSERT_TRUE(Rig().ViewLimits());
    EXPECT_NEAR(Rig().ViewLimits()->Min.y, held.Min.y, 0.01f) << place.x << ", " << place.y;
    EXPECT_NEAR(Rig().ViewLimits()->Max.x, held.Max.x, 0.01f) << place.x << ", " << place.y;
  }
  Rig().SetViewAreas({});
}

TEST_F(PlayCamera, FollowingResumesAfterItWasSwitchedOff) {
  const auto travel = [this] {
    const Vec2 before = Rig().HolderPosition();
    Step(20);
    return Distance(before, Rig().HolderPosition());
  };
  FollowARunner(5);
  Fire(SetCameraFollowEventArgs{.Enabled = false});
  EXPECT_EQ(travel(), 0);
  Fire(SetCameraFollowEventArgs{.Enabled = true});
  EXPECT_GT(travel(), 0.5f);

  Fire(RequestStopCameraFollowEventArgs{});
  Fire(RequestResetCameraPositionEventArgs{});
  // The reset must be over before travel takes its first position, and nothing may move the view
  // after it.
  EXPECT_EQ(travel(), 0);
}

TEST_F(PlayCamera, EffectsEndWhereTheyShould) {
  // Keeps following from moving the holder, so that only the effects under test do.
  Rig().PauseFollow = true;
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = {10, 4}, .Time = 0});
  Fire(RequestShakeScreenEffectEventArgs{.Time = 0.2f, .Strength = 1});
  Fire(RequestScaleScreenEffectEventArgs{.Time = 1, .Strength = 1});
  Step(5);
  EXPECT_EQ(Rig().HolderPosition(), Vec2(10, 4));
  // The shake moves the camera but not its holder, which already stands on the target because a
  // time of 0 moves it at once.
  EXPECT_NE(Rig().MainCamera().Position(), Vec2(10, 4));
  EXPECT_LT(Zoom(), Rig().CameraSize());

  Fire(RequestForceSetCameraSizeEventArgs{.Value = true, .Size = 10, .Time = 0.5f});
  Fire(RequestScaleScreenEffectEventArgs{.Time = 1, .Strength = 1});
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = {20, 4}, .Time = 1});
  StepSeconds(0.5f);
  // Halfway through the second move from 10 to 20. The camera itself is checked, so the shake of
  // 0.2 seconds must have ended without leaving an offset.
  EXPECT_THAT(Rig().MainCamera().Position(), IsNear({15, 4}));
  StepSeconds(1);
  // The scale effect began while the size was on its way to 10. It must end on that new size, not
  // on the one it started from.
  EXPECT_EQ(Zoom(), 10);

  Fire(RequestForceSetCameraSizeEventArgs{.Value = true, .Size = 4, .Time = 0});
  EXPECT_EQ(Zoom(), 4);
}

}  // namespace
}  // namespace qv
