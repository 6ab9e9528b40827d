/*
 * Steps a world in frames of 0.02 seconds and counts how often coroutines resume, to fix when
 * waits end, what stops a routine and where a failure goes. A routine runs its first step inside
 * the call that starts it, so counts are already one higher before a frame has passed.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/logged_errors.h"

namespace qv {
namespace {

struct Counter {
  int Count = 0;

  Routine CountFrames() {
    for (;; co_await NextFrame()) ++Count;
  }
};

class Routines : public testing::Test {
 protected:
  void Step(int frames) {
    while (frames-- > 0) m_world.RunFrame(0.02f);
  }
  Routine MarkAfter(Wait wait) {
    co_await wait;
    m_done = true;
  }
  int FramesUntil(Wait wait) {
    m_done = false;
    m_owner.StartRoutine(MarkAfter(wait));
    int frames = 0;
    // The cap makes a wait that does not end return 1000 instead of hanging the test.
    for (; !m_done && frames < 1000; ++frames) Step(1);
    return frames;
  }
  Routine Replace() {
    m_slot.Start(m_owner, m_counter.CountFrames());
    co_await NextFrame();
    m_done = true;
  }
  Routine FailSoon() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Routine Await(Routine inner) {
    co_await inner;
    ++m_counter.Count;
  }

  // Members are built downwards and destroyed upwards, so the world exists before the owner is
  // created, and the slot goes before the counter its routines write to.
  World m_world;
  Component& m_owner = SceneObject::Create("owner").Add<Component>();
  Counter m_counter;
  RoutineSlot m_slot;
  bool m_done = false;
};

TEST_F(Routines, WaitsTakeTheirTime) {
  EXPECT_EQ(FramesUntil(Seconds(0)), 1);
  EXPECT_EQ(FramesUntil(Seconds(0.3f)), 15);
  EXPECT_EQ(FramesUntil(EndOfFrame()), 1);
  EXPECT_EQ(FramesUntil(EndOf(m_owner.StartRoutine(Await(MarkAfter(Seconds(0.1f)))))), 5);
  Clock::SetScale(0.25f);
  // A frame now adds 0.02 * 0.25 = 0.005 seconds, so 0.1 seconds take 20 frames, and four frames
  // make up the 0.02 of a physics step.
  EXPECT_EQ(FramesUntil(Seconds(0.1f)), 20);
  EXPECT_EQ(FramesUntil(NextPhysicsStep()), 4);
  Clock::SetScale(0);
  EXPECT_EQ(FramesUntil(RealSeconds(0.1f)), 5);
}

TEST_F(Routines, EndWithTheirObjectOrTheirSlot) {
  const RoutineHandle counting = m_owner.StartRoutine(m_counter.CountFrames());
  EXPECT_EQ(m_counter.Count, 1);
  m_owner.Object().SetActive(false);
  m_owner.Object().SetActive(true);
  Step(2);
  EXPECT_EQ(m_counter.Count, 1);
  EXPECT_FALSE(counting.IsRunning());

  // The temporary slot dies at the end of this statement. The inner routine has counted once by
  // then, from 1 to 2, and ends with the one awaiting it.
  RoutineSlot().Start(m_owner, Await(m_counter.CountFrames()));
  Step(2);
  EXPECT_EQ(m_counter.Count, 2);
}

TEST_F(Routines, OneCanReplaceItselfInItsFirstStep) {
  // Replace is ended by its own call to Start, so it does not get past its co_await to set the
  // flag. The counter reads 1 at once and 3 after two frames.
  m_slot.Start(m_owner, Replace());
  Step(2);
  EXPECT_FALSE(m_done);
  EXPECT_EQ(m_counter.Count, 3);
  m_slot.Stop();
  Step(1);
  EXPECT_EQ(m_counter.Count, 3);
}

TEST_F(Routines, ASlotToldToStopEndsItsRoutineAndRunsNoOther) {
  m_slot.StartOrStop(m_owner, true, m_counter.CountFrames());
  m_slot.StartOrStop(m_owner, true, m_counter.CountFrames());
  Step(1);
  EXPECT_EQ(m_counter.Count, 3) << "the second replaced the first";
  m_slot.StartOrStop(m_owner, false, MarkAfter(Seconds(0)));
  Step(2);
  EXPECT_EQ(m_counter.Count, 3);
  EXPECT_FALSE(m_slot.IsRunning());
  EXPECT_FALSE(m_done) << "the routine handed in with false never runs";
}

TEST_F(Routines, AFailureEndsTheCallersAndIsLoggedOnce) {
  const LoggedErrors errors;
  // The exception leaves through the co_await in Await, which skips the increment there and keeps
  // the count at 0.
  m_slot.Start(m_owner, Await(FailSoon()));
  Step(3);
  EXPECT_EQ(m_counter.Count, 0);
  EXPECT_FALSE(m_slot.IsRunning());
  EXPECT_THAT(errors.Lines, testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace qv
