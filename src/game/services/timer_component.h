// Labelled countdowns on the game clock. Each keeps its count in the settings store under keys made from its label,
// so that one marked to survive a restart goes on from where it was. It also writes a stretch of time as a clock would.
//
//   auto timer = std::make_shared<TimerData>("DailyChest", 600, true, true);
//   timer->DOnEnd = [](const std::string&, const UserData&) { ... };
//   MyGameEntry::MyTimer->StartTimer(timer, true);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/user_data.h"
#include "framework/event/event.h"

namespace qv {

// Flags, several at once.
namespace TimerStatus {
constexpr int Null = 0, Idle = 2, Start = 4, Pause = 8, Resume = 16, Run = 32, ForceStop = 64, NormalEnd = 128;
// Start, ForceStop and NormalEnd: what decides whether a timer runs or has ended.
constexpr int kOutcome = Start | ForceStop | NormalEnd;
}  // namespace TimerStatus

struct TimerData {
  using StepHandler = std::function<void(const std::string& label, const UserData& userData)>;
  using UpdateHandler = std::function<void(const std::string& label, float progress, const UserData& userData)>;

  TimerData(std::string label, float totalSecond, bool pauseOnApplicationLoseFocus = true,
            bool resumeTimerOnRestartApplication = false)
      : Label(std::move(label)),
        TotalSecond(totalSecond),
        PauseOnApplicationLoseFocus(pauseOnApplicationLoseFocus),
        ResumeTimerOnRestartApplication(resumeTimerOnRestartApplication) {}

  std::uint64_t TimerID = 0;
  std::string Label;  // unique among live timers, and without tabs
  float TotalSecond = 0;
  float Percent = 0;  // as last reported
  float CurrentSecond = 0;
  int Status = TimerStatus::Null;
  // Set while it counts; false once it has stopped or ended.
  std::optional<bool> IsRuning;
  RoutineHandle MyCoroutine;
  bool Pause = false;  // the owner's request; the count holds at its next step
  bool PauseOnApplicationLoseFocus = true;
  bool ResumeTimerOnRestartApplication = false;
  bool FireFrameworkEvent = false;
  float SaveArchivesTime = 1;  // seconds of counting between two saves
  float Power = 1;
  float TimeScale = 1;
  float UpdateTime = 0.1f;  // seconds of one step; 0 or less counts every frame

  StepHandler DOnWillStart, DOnStart, DOnPause, DOnResume, DOnStop, DOnEnd;
  UpdateHandler DOnUpdate;
  qv::UserData m_userData;  // handed to every handler

  bool Runing() const { return IsRuning == true; }
  float SurplusSecond() const { return std::max(TotalSecond - CurrentSecond, 0.f); }
  bool IsRunningStatus() const { return (Status & TimerStatus::kOutcome) == TimerStatus::Start; }
};

using TimerPtr = std::shared_ptr<TimerData>;

// Queued; only for a timer with FireFrameworkEvent.
template <class Self>
struct TimerEvent : Event<Self> {
  TimerPtr UserData;
  std::string Label;
};
struct StartTimerEventArgs : TimerEvent<StartTimerEventArgs> {};
struct UpdateTimerEventArgs : TimerEvent<UpdateTimerEventArgs> {};
struct PauseTimerEventArgs : TimerEvent<PauseTimerEventArgs> {};
struct ResumeTimerEventArgs : TimerEvent<ResumeTimerEventArgs> {};
struct StopTimerEventArgs : TimerEvent<StopTimerEventArgs> {};
struct EndTimerEventArgs : TimerEvent<EndTimerEventArgs> {};
// Starts again every stored timer that was running and is marked to survive a restart.
struct RequestResumeAllTimerDataEventArgs : Event<RequestResumeAllTimerDataEventArgs> {};

class TimerComponent : public FrameworkComponent {
 public:
  // Live timers by label.
  std::map<std::string, TimerPtr> TimerDataDict;
  std::vector<std::string> TimerLabelNames;  // refilled every frame

  // Answers the new timer's id; nothing when refused. Without `start` it stays live and idle.
  std::optional<std::uint64_t> StartTimer(const TimerPtr& data, bool start);
  bool StopTimer(const TimerPtr& data);
  bool PauseTimer(const TimerPtr& data);
  bool ResumeRunTimer(const TimerPtr& data);

  // The live timer, one rebuilt from the store, or a new one registered under that label. None started.
  TimerPtr GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond, bool pauseOnApplicationLoseFocus,
                                       bool resumeOnRestartApplication);
  TimerPtr RebuildTimerFromArchives(const std::string& label) const;
  bool AddTimerLabel(const TimerPtr& timerData);
  bool ResetTimerData(const std::string& label);
  std::uint64_t GenericTimerID() { return ++m_timerID; }

  std::vector<std::string> GetAllTimerLabel() const;
  bool HasTimerLabel(const std::string& label) const;
  bool HasRunTimeTimerData(const std::string& label) const { return TimerDataDict.contains(label); }
  bool HasRunTimeTimerData(std::uint64_t timerID) const;
  TimerPtr GetRunTimeTimerData(const std::string& label) const;
  std::optional<bool> IsPauseTimerOnApplicationInBackGround(const std::string& label) const;
  std::optional<bool> IsResumeTimerOnRestartApplication(const std::string& label) const;
  std::optional<float> GetTimerCurrentTime(const std::string& label) const;
  float GetTimerTotalTime(const std::string& label) const;
  int GetTimerStatus(const std::string& label) const;
  bool IsStarted(const std::string& label) const { return GetTimerStatus(label) & TimerStatus::Start; }
  bool IsNormalEnd(const std::string& label) const;

  // Each answers false for a label that was never registered.
  bool SaveTimerDataAllData(const TimerData& data);
  bool SaveTimerStatus(const std::string& label, int status);
  bool SaveTimerCurrentTime(const std::string& label, float time);
  bool SaveTimerTotalTime(const std::string& label, float time);
  bool SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value);
  bool SaveResumeTimerOnRestartApplication(const std::string& label, bool value);

  // 3725 gives "1:02:05".
  static std::string GetTimeFormat(float second);

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Routine Count(TimerPtr data);
  void End(const TimerPtr& data);
  void ResumeAllTimer();
  // Only a running timer pauses or goes on. Answers whether it was one.
  static bool SetPaused(const TimerPtr& data, bool paused);
  std::optional<bool> StoredFlag(const std::string& label, const char* suffix) const;
  template <class E>
  void Report(const TimerPtr& data) const;

  std::uint64_t m_timerID = 0;
  Subscriptions m_subscriptions;
};

}  // namespace qv
