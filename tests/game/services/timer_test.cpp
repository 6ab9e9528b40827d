/*
 * Runs timers through stepped frames and checks how they count, refuse bad data, hold, come back
 * after a restart and reset. A test and the timer component share one TimerData through a shared
 * pointer, so the test reads the progress straight from the object it started. A Diary hooked to
 * the data's callbacks records what the timer reports. Labels identify timers, and a label stays
 * known after its timer has ended.
 */
#include "framework/base/base_component.h"
#include "game/game_fixture.h"
#include "game/services/timer_component.h"
#include "game/shell/hot_fix/hot_fix_component.h"

namespace qv {
namespace {

class Timers : public GameTest {
 protected:
  void SetUp() override { Step(5); }
  static TimerComponent& Timer() { return *MyGameEntry::MyTimer; }
  void StepSeconds(float seconds) { Game().StepSeconds(seconds); }

  // Notes what a timer tells.
  struct Diary {
    std::vector<float> Reports;
    int Ends = 0, Pauses = 0, Resumes = 0;

    // The callbacks point at this diary, so a timer that could still call them has to be over or
    // stopped before the diary goes out of scope.
    void Keep(TimerData& data) {
      data.DOnUpdate = [this](const std::string&, float progress, const UserData&) { Reports.push_back(progress); };
      data.DOnEnd = [this](const std::string&, const UserData&) { ++Ends; };
      data.DOnPause = [this](const std::string&, const UserData&) { ++Pauses; };
      data.DOnResume = [this](const std::string&, const UserData&) { ++Resumes; };
    }
  };
};

TEST_F(Timers, CountFixedStepsAndEndOnThePassAfterPassingTheTotal) {
  for (const float power : {1.f, 2.f}) {
    const std::string label = fmt::format("Count{}", power);
    auto timer = std::make_shared<TimerData>(label, 1.f);
    timer->Power = power;
    Diary diary;
    diary.Keep(*timer);
    ASSERT_TRUE(Timer().StartTimer(timer, true));
    StepSeconds(3);

    // Ten steps of a tenth reach 1 or pass it by a rounding error; the report after passing it is the last.
    const std::vector<float>& reports = diary.Reports;
    ASSERT_GE(reports.size(), 3u);
    // With power 1 the reports run 0, 0.1 and so on to 1.1, which makes 12, or 11 if rounding
    // carries the tenth step past 1. With power 2 the steps are 0.2, which makes 7 or 6. Hence
    // 11.5 and 6.5, give or take 0.6.
    EXPECT_NEAR(static_cast<float>(reports.size()), 10 / power + 1.5f, 0.6f) << power;
    EXPECT_EQ(reports[0], 0);
    for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_NEAR(reports[i] - reports[i - 1], 0.1f * power, 1e-5f);
    EXPECT_GT(reports.back(), 1);
    // The timer ends on the first report above its total: the one before it may equal 1 but not
    // exceed it.
    EXPECT_LE(reports[reports.size() - 2], 1);
    EXPECT_EQ(diary.Ends, 1);
    EXPECT_TRUE(Timer().IsNormalEnd(label));
    // An ended timer leaves the running set, while its status can still be asked for by label.
    EXPECT_FALSE(Timer().HasRunTimeTimerData(label));
    EXPECT_EQ(timer->IsRuning, false);
  }
}

TEST_F(Timers, ATimerOfNoLengthEndsAtOnceAndItsEventsArriveInTheNextUpdate) {
  struct Heard : Tracked {
    std::vector<std::string> Labels;
  } heard;
  Subscribe<StartTimerEventArgs>(&heard, [&heard](const auto& e) { heard.Labels.push_back("start " + e.Label); });
  Subscribe<EndTimerEventArgs>(&heard, [&heard](const auto& e) { heard.Labels.push_back("end " + e.Label); });
  auto timer = std::make_shared<TimerData>("Instant", 0.f);
  timer->FireFrameworkEvent = true;
  Diary diary;
  diary.Keep(*timer);
  ASSERT_TRUE(Timer().StartTimer(timer, true));
  // The end callback has run before StartTimer returns, without a single progress report. The
  // framework events take a slower path, and listeners still hear the start before the end.
  EXPECT_EQ(diary.Ends, 1);
  EXPECT_TRUE(diary.Reports.empty());
  EXPECT_TRUE(Timer().IsNormalEnd("Instant"));
  EXPECT_TRUE(heard.Labels.empty());
  Step();
  EXPECT_THAT(heard.Labels, testing::ElementsAre("start Instant", "end Instant"));
}

TEST_F(Timers, RefuseBadDataAndASecondTimerOfALiveLabel) {
  auto late = std::make_shared<TimerData>("Late", 5.f);
  // A timer may not begin beyond its own total, here 6 of 5 seconds. An empty label and a negative
  // total are refused as well.
  late->CurrentSecond = 6;
  EXPECT_FALSE(Timer().StartTimer(late, true));
  EXPECT_FALSE(Timer().StartTimer(std::make_shared<TimerData>("", 5.f), true));
  EXPECT_FALSE(Timer().StartTimer(std::make_shared<TimerData>("Back", -1.f), true));
  EXPECT_FALSE(Timer().HasTimerLabel("Late"));

  auto first = std::make_shared<TimerData>("Chest", 5.f);
  ASSERT_TRUE(Timer().StartTimer(first, true));
  StepSeconds(1);
  // The refused timer has another total, so the checks below show that the first one was neither
  // replaced nor restarted: after two seconds in all it stands near 2.
  EXPECT_FALSE(Timer().StartTimer(std::make_shared<TimerData>("Chest", 9.f), true));
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("计时器重复开启—Chest")));
  EXPECT_EQ(Timer().GetRunTimeTimerData("Chest"), first);
  StepSeconds(1);
  EXPECT_NEAR(first->CurrentSecond, 2, 0.15f);

  EXPECT_TRUE(Timer().StopTimer(first));
  // The first stop took the timer out of the running ones, so there is nothing left for a second
  // to do.
  EXPECT_FALSE(Timer().StopTimer(first));
  // The status is a set of flags, so the one in question is masked out before it is compared.
  EXPECT_EQ(Timer().GetTimerStatus("Chest") & TimerStatus::ForceStop, TimerStatus::ForceStop);
  EXPECT_FALSE(Timer().IsNormalEnd("Chest"));
}

// Out of focus play stands still, and every timer with it; those that are held by it say so.
TEST_F(Timers, HoldWhilePausedOrOutOfFocusAndResumeOncePerHold) {
  // The third argument decides whether a timer is itself held when play is held. Both stand still
  // without focus, but the one given false gets no pause callback for it.
  auto kept = std::make_shared<TimerData>("Kept", 10.f, true);
  auto free = std::make_shared<TimerData>("Free", 10.f, false);
  Diary keptDiary, freeDiary;
  keptDiary.Keep(*kept);
  freeDiary.Keep(*free);
  Timer().StartTimer(kept, true);
  Timer().StartTimer(free, true);

  StepSeconds(1);
  MyGameEntry::Base->OnApplicationFocus(false);
  StepSeconds(1);
  // Read a second after the focus went, so that a step already under way cannot pass for counting
  // during the hold.
  const float held = kept->CurrentSecond;
  const float standing = free->CurrentSecond;
  StepSeconds(1);
  EXPECT_EQ(kept->CurrentSecond, held);
  EXPECT_EQ(free->CurrentSecond, standing);
  EXPECT_GT(free->CurrentSecond, 0.5f);
  MyGameEntry::Base->OnApplicationFocus(true);
  StepSeconds(1);
  EXPECT_GT(kept->CurrentSecond, held + 0.5f);
  // Two seconds of frames went by without focus, yet the hold is told once and not once a frame.
  EXPECT_EQ(keptDiary.Pauses, 1);
  EXPECT_EQ(keptDiary.Resumes, 1);
  EXPECT_EQ(freeDiary.Pauses, 0);

  EXPECT_TRUE(Timer().PauseTimer(free));
  StepSeconds(1);
  const float paused = free->CurrentSecond;
  StepSeconds(1);
  EXPECT_EQ(free->CurrentSecond, paused);
  EXPECT_TRUE(Timer().ResumeRunTimer(free));
  StepSeconds(1);
  EXPECT_GT(free->CurrentSecond, paused);
  // The one resume is that of ResumeRunTimer; the return of the focus added none for this timer.
  EXPECT_EQ(freeDiary.Resumes, 1);
  // The diaries go before the game does.
  Timer().StopTimer(kept);
  Timer().StopTimer(free);
}

TEST_F(Timers, OnlyMarkedRunningTimersComeBackAfterARestart) {
  // The fourth argument marks a timer for coming back after a restart. Of these four, one lacks
  // the mark, one is paused and one is over before the game quits.
  auto marked = std::make_shared<TimerData>("Marked", 100.f, true, true);
  auto unmarked = std::make_shared<TimerData>("Unmarked", 100.f, true, false);
  auto paused = std::make_shared<TimerData>("Paused", 100.f, true, true);
  auto done = std::make_shared<TimerData>("Done", 1.f, true, true);
  for (const TimerPtr& timer : {marked, unmarked, paused, done}) Timer().StartTimer(timer, true);
  StepSeconds(3.05f);
  Timer().PauseTimer(paused);
  StepSeconds(1);
  Timer().SaveTimerDataAllData(*marked);
  Timer().SaveTimerDataAllData(*paused);
  // Read right after the save with no frame between, so the store holds at least this much. Once
  // restarted, the running timer may have moved on, which is why it is compared with GE below,
  // while the paused one must match exactly.
  const float markedAt = marked->CurrentSecond;
  const float pausedAt = paused->CurrentSecond;

  QuitGame();
  Step(5);
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyTimer->HasRunTimeTimerData("Marked"); }));
  // The labels of all four are stored, although just two of the timers return.
  EXPECT_THAT(Timer().GetAllTimerLabel(), testing::ElementsAre("Marked", "Unmarked", "Paused", "Done"));
  EXPECT_FALSE(Timer().HasRunTimeTimerData("Unmarked"));
  EXPECT_FALSE(Timer().HasRunTimeTimerData("Done"));
  const TimerPtr back = Timer().GetRunTimeTimerData("Marked");
  EXPECT_GE(back->CurrentSecond, markedAt);
  const TimerPtr heldBack = Timer().GetRunTimeTimerData("Paused");
  ASSERT_TRUE(heldBack);
  StepSeconds(1);
  EXPECT_EQ(heldBack->CurrentSecond, pausedAt);
  EXPECT_GT(back->CurrentSecond, markedAt + 0.5f);

  // The stored record wins over the arguments, so the total stays 100 and not 5. Building the data
  // does not put the timer among the running ones.
  const TimerPtr rebuilt = Timer().GetOrCreateRunTimeTimerData("Unmarked", 5, false, false);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->TotalSecond, 100) << "a stored label keeps its own total";
  EXPECT_GT(rebuilt->CurrentSecond, 0);
  EXPECT_FALSE(Timer().HasRunTimeTimerData("Unmarked"));
}

TEST_F(Timers, ResettingARegisteredLabelSucceeds) {
  auto timer = std::make_shared<TimerData>("Daily", 50.f);
  Timer().StartTimer(timer, true);
  StepSeconds(2);
  // The reset works on the shared object in place, so the test's own pointer sees the zero. A
  // label that was never registered makes it fail.
  EXPECT_TRUE(Timer().ResetTimerData("Daily"));
  EXPECT_EQ(timer->CurrentSecond, 0);
  EXPECT_EQ(Timer().GetTimerStatus("Daily"), TimerStatus::Null);
  EXPECT_FALSE(Timer().ResetTimerData("Weekly"));
  EXPECT_EQ(Timer().GetTimerCurrentTime("Weekly"), std::nullopt);
}

TEST_F(Timers, WriteTimeAsAClock) {
  // 3725 is 3600 + 2 * 60 + 5. Fractions are cut off, not rounded, so 59.9 stays at 59, and hours
  // are not padded.
  const std::pair<float, std::string_view> cases[] = {{3725, "1:02:05"}, {59.9f, "0:00:59"}, {36000, "10:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerComponent::GetTimeFormat(seconds), text);
}

}  // namespace
}  // namespace qv
