/*
 * Runs the whole framework frame by frame and checks when hooks, events and procedures take their
 * turn, again through notes in the Diary. A frame runs the fixed step's hooks, the update start
 * hooks, the queued events, the update end hooks and then the late ones. The second half boots
 * with a store and two procedures, where a bell leads from Launching to Playing and from there to
 * a restart. That shows the order in which a shutdown leaves the procedure, saves and builds
 * things anew.
 */
#include "engine/input/input.h"
#include "framework/framework_fixture.h"
#include "framework/procedure/procedure_component.h"
#include "framework/setting/setting_component.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::StartsWith;

struct BellEventArgs : Event<BellEventArgs> {};

struct FrameLoop : FrameworkTest {
  FrameLoop() { Boot(); }

  StepHook Noting(const char* name) {
    return {this, [name] { Diary::Note(name); }};
  }
  void NoteBells() {
    Subscribe<BellEventArgs>(this, [] { Diary::Note("bell"); });
  }
  void LeaveTheAnimations() {
    Diary::Note("leaver");
    // Removes itself while its own set is being run; the hook is recognised by its object and
    // method.
    Base().RemoveFixedUpdateAnimationEvent({this, &FrameLoop::LeaveTheAnimations});
  }
  static BaseComponent& Base() { return The<BaseComponent>(); }
};

TEST_F(FrameLoop, RunsTheSetsInOrderAroundTheFrameworksUpdate) {
  // The hooks are added out of order on purpose. Numbered hooks run from the lowest number up, and
  // a number already taken is refused with false.
  Base().AddLateUpdateEvent(0, Noting("late"));
  Base().AddUpdateEndEvent(0, Noting("end"));
  Base().AddUpdateStartEvent(10, Noting("ten"));
  Base().AddUpdateStartEvent(-1, Noting("minus one"));
  EXPECT_FALSE(Base().AddUpdateStartEvent(10, Noting("usurper")));
  Base().AddFixedUpdateEndEvent(Noting("step end"));
  Base().AddFixedUpdateAnimationEvent(Noting("animation"));
  Base().AddFixedUpdateStartEvent(0, Noting("step"));
  NoteBells();
  Queue(BellEventArgs{});
  Step();
  EXPECT_EQ(Diary::Take(), "step, animation, step end, minus one, ten, bell, end, late");

  Base().SetGameSpeed(-1);
  Step();
  // A speed below zero stops the fixed steps, but the update and late hooks still run.
  EXPECT_EQ(Diary::Take(), "minus one, ten, end, late");
}

TEST_F(FrameLoop, APassSurvivesThrowingAndChangingHooks) {
  // The changes happen in the middle of a pass: hook 10 is gone before its turn, and hook 30 first
  // runs in the next frame. The throw is logged and hook 20 still runs.
  Base().AddUpdateStartEvent(0, {this, [this] {
                                   Base().RemoveUpdateStartEvent(10);
                                   Base().AddUpdateStartEvent(30, Noting("added"));
                                   throw std::runtime_error("ouch");
                                 }});
  Base().AddUpdateStartEvent(10, Noting("removed"));
  Base().AddUpdateStartEvent(20, Noting("kept"));
  Base().AddFixedUpdateEndEvent({this, [] { throw std::runtime_error("ouch"); }});
  Base().AddFixedUpdateEndEvent(Noting("step end"));
  Step(2);
  EXPECT_EQ(Diary::Take(), "step end, kept, step end, kept, added");
  const auto failure = [](const char* place) {
    // The hook's set and place, then the calls that ran the pass, one a line and by name.
    return AllOf(StartsWith(fmt::format("错误消息：\nouch\n堆栈追踪：\n{}\n", place)),
                 ContainsRegex("\\(qv::LogHookFailure\\(.+\n.+\n.+\\(qv::World::RunFrame\\(.+\n.+\\(main\\+"));
  };
  EXPECT_THAT(TakeErrors(), ElementsAre(failure("FixedUpdateEndEventSet[0]"), failure("UpdateStartEventSet[0]"),
                                        failure("FixedUpdateEndEventSet[0]"), failure("UpdateStartEventSet[0]")));
}

TEST_F(FrameLoop, AnAnimationThatLeavesMakesTheNextMissOneStep) {
  Base().AddFixedUpdateAnimationEvent({this, &FrameLoop::LeaveTheAnimations});
  EXPECT_FALSE(Base().AddFixedUpdateAnimationEvent({this, &FrameLoop::LeaveTheAnimations}));
  Base().AddFixedUpdateAnimationEvent(Noting("next"));
  Base().AddFixedUpdateAnimationEvent(Noting("last"));
  Step(2);
  // When the leaver goes, the hook behind it moves into its place and is passed over for that
  // step. The second step runs both that remain.
  EXPECT_EQ(Diary::Take(), "leaver, last, next, last");
}

TEST_F(FrameLoop, ResumingRestoresTheSpeedBeforeTheFirstPause) {
  Base().SetGameSpeed(0.5f);
  Base().PauseGame();
  Base().PauseGame();
  Base().ResumeGame();
  // The second pause must not store the speed of 0 that the first one set, or resuming would leave
  // the game standing still.
  EXPECT_EQ(Clock::Scale(), 0.5f);
}

TEST_F(FrameLoop, ASystemPauseDeliversWhatItsHooksQueue) {
  NoteBells();
  Base().AddApplicationPauseEvent(0, {this, [] { Queue(BellEventArgs{}); }});
  Input::Get().PauseChanged(true);
  // No frame is run here: the bell has to arrive within the call itself.
  EXPECT_EQ(Diary::Take(), "bell");
  EXPECT_TRUE(BaseComponent::IsPause);
}

class Playing : public Procedure {
  void OnEnter() override {
    Diary::Note(fmt::format("play level {}", Owner().GetData("Level").AsInt()));
    // The handler asks for the restart from inside an event delivery, so the framework cannot be
    // torn down on the spot.
    m_subscriptions.Add<BellEventArgs>(this, [] { Framework::Shutdown(ShutdownType::Restart); });
  }
  void OnLeave(bool isShutdown) override { Diary::Note(isShutdown ? "play shuts down" : "play leaves"); }
};

class Launching : public Procedure {
  void OnEnter() override {
    Diary::Note("launch");
    m_subscriptions.Add<BellEventArgs>(this, &Launching::OnBell);
  }
  void OnBell() {
    // The level is stored before the change of state, because Playing reads it as it enters.
    Owner().SetData("Level", 7);
    ChangeState<Playing>();
  }
  void OnLeave(bool) override { Diary::Note("launch leaves"); }
};

class NotingStore : public SettingHelperBase {
  void OnCreated() override { Diary::Note("wake"); }
  bool Load(SettingMap&) override {
    Diary::Note("load");
    return true;
  }
  bool Save(const SettingMap&) override {
    // Shows whether the game still counted as paused when the save came.
    Diary::Note(BaseComponent::IsPause ? "refuse" : "save");
    return true;
  }
};

struct Lifetime : FrameworkTest {
  Lifetime() {
    // The types must be registered before Boot, whose settings refer to them by name.
    ComponentTypes::Add<NotingStore>("NotingStore");
    RegisterProcedure<Launching>("Launching");
    RegisterProcedure<Playing>("Playing");
    Boot(R"({"NotingStore": {}, "ProcedureComponent": {"Entrance": "Launching"}})");
  }
};

TEST_F(Lifetime, ARestartFromAHandlerSavesAndThenRebuildsEverything) {
  EXPECT_EQ(Diary::Take(), "wake, load, launch");
  Fire(BellEventArgs{});
  // The change of procedure takes place within Fire, and the same bell does not go on to Playing's
  // new handler.
  EXPECT_EQ(Diary::Take(), "launch leaves, play level 7");

  const Ref<SceneObject> stray = &SceneObject::Create("Stray");
  The<BaseComponent>().SetGameSpeed(0);
  Fire(BellEventArgs{});
  // The restart is only noted for now; it happens in the frames that follow, even at a game speed
  // of 0.
  EXPECT_EQ(Diary::Take(), "");
  Step(2);
  // The procedure leaves before the save, so what it changes on the way out can still be stored.
  // Only then is the new store created and loaded.
  EXPECT_EQ(Diary::Take(), "play shuts down, save, wake, load, launch");
  EXPECT_FALSE(stray);
  // The service is looked up afresh, since the restart has replaced it, and the speed of 0 has not
  // carried over.
  EXPECT_TRUE(The<BaseComponent>().IsNormalGameSpeed());
}

TEST_F(Lifetime, QuittingOverrulesARestartAndSavesEvenWhenMinimised) {
  Diary::Take();
  The<BaseComponent>().AddApplicationQuitStartEvent(0, {this, [] { Diary::Note("quit"); }});
  The<BaseComponent>().AddDestroyEndEvent(0, {this, [] { Diary::Note("gone"); }});
  Input::Get().PauseChanged(true);
  Framework::Shutdown(ShutdownType::Quit);
  Framework::Shutdown(ShutdownType::Restart);
  Step(2);
  // Quitting stands although a restart was asked for later, and the store notes "save" rather than
  // "refuse", so the pause is lifted before saving.
  EXPECT_EQ(Diary::Take(), "quit, launch leaves, save, gone");
  EXPECT_TRUE(Machine.IsQuitting());
}

TEST_F(Lifetime, ASecondServiceOfOneClassIsRefused) {
  const BaseComponent* first = &The<BaseComponent>();
  SceneObject::Create("Twin").Add<BaseComponent>();
  // The registry keeps the first service, and the twin leaves one logged error.
  EXPECT_EQ(ComponentRegistry::Find("BaseComponent"), first);
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace qv
