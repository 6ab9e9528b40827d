/*
 * Runs each started timer as a routine, Count, which reports, holds while paused, adds a step and
 * then sleeps in AwaitUpdate. TimerDataDict holds the live timers, and the settings store holds a
 * copy written at the start, at intervals and at the stop or end. The getters answer from the live
 * timer when there is one and from the store otherwise. A label has to be in the stored list
 * before anything can be saved under it, which is why AddTimerLabel comes before the other writes.
 * ResumeAllTimer builds new timers from the stored values and puts them through StartTimer like
 * any other.
 */
#include "game/services/timer_component.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "framework/setting/setting_component.h"
#include "game/events/startup_events.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

// A whole key by itself, holding the registered labels joined by tabs; the names below are put
// after a label instead.
constexpr const char* kAllTimerLabel = "AllTimerLabel";
// "DailyChest" keeps its count under "DailyChestCurrentTime". Changing any of these texts cuts
// existing saves off from their timers.
constexpr const char* kCurrentTime = "CurrentTime";
constexpr const char* kTotalTime = "TotalTime";
constexpr const char* kTimerStatus = "TimerStatus";
constexpr const char* kPauseInBackground = "PauseTimerOnApplicationInBackGround";
constexpr const char* kResumeOnRestart = "ResumeTimerOnRestartApplication";

SettingComponent& Store() { return *MyGameEntry::Setting; }
std::string Key(const std::string& label, const char* suffix) { return label + suffix; }

// Above 1 once the count has passed the total; a total of 0 has passed it from the start.
float Progress(const TimerData& data) {
  // Dividing 0 by 0 would give NaN, which is never above 1, and the loop in Count would not end.
  return data.TotalSecond > 0 ? data.CurrentSecond / data.TotalSecond : std::numeric_limits<float>::infinity();
}

bool IsHeld(const TimerData& data) {
  return data.Pause || (data.PauseOnApplicationLoseFocus && !MyGameEntry::MyHotFix->IsFocus);
}

// A frame, or the timer's update time of game time; it looks at the hold on every frame and ends when that changes,
// so that a lost focus is told at once although play stands still meanwhile.
Routine AwaitUpdate(TimerPtr data) {
  // Lets a frame that lands a rounding error short of the due time count as due; otherwise the
  // step would slip by a whole frame.
  constexpr double kTimeSlack = 1e-6;
  const double until = Clock::PreciseTime() + data->UpdateTime - kTimeSlack;
  const bool held = IsHeld(*data);
  do {
    co_await NextFrame();
  } while (data->UpdateTime > 0 && Clock::PreciseTime() < until && IsHeld(*data) == held);
}

// Calling an empty std::function throws, and an owner need not set every handler.
void Call(const TimerData::StepHandler& handler, const TimerData& data) {
  if (handler) handler(data.Label, data.m_userData);
}

}  // namespace

void TimerComponent::OnStarted() {
  m_subscriptions.Add<RequestResumeAllTimerDataEventArgs>(this, &TimerComponent::ResumeAllTimer);
  // The store has been read by then, and nothing has started a timer of its own yet.
  m_subscriptions.Add<InitGameDataFinishedEventArgs>(this, &TimerComponent::ResumeAllTimer);
}

void TimerComponent::OnUpdate() {
  TimerLabelNames.clear();
  for (const auto& [label, data] : TimerDataDict) TimerLabelNames.push_back(label);
}

// The queued event shares the timer instead of copying it, so a receiver sees the timer's state at
// delivery, and the timer outlives its removal from TimerDataDict until then.
template <class E>
void TimerComponent::Report(const TimerPtr& data) const {
  if (!data->FireFrameworkEvent) return;
  E event;
  event.UserData = data;
  event.Label = data->Label;
  Queue(std::move(event), this);
}

// Refuses a null timer, an empty label, negative times and a count beyond the total. A timer that
// has run out has such a count, so its CurrentSecond must be set back before it can start again.
std::optional<std::uint64_t> TimerComponent::StartTimer(const TimerPtr& data, bool start) {
  if (!data || data->Label.empty() || data->TotalSecond < 0 || data->CurrentSecond < 0 ||
      data->CurrentSecond > data->TotalSecond) {
    return std::nullopt;
  }
  if (HasRunTimeTimerData(data->Label)) {
    Log::Error("计时器重复开启—{}", data->Label);
    return std::nullopt;
  }
  // Live from here on, even without `start`: the getters now read this object, and a second timer
  // with the same label is refused.
  TimerDataDict[data->Label] = data;
  AddTimerLabel(data);
  data->TimerID = GenericTimerID();
  if (start) {
    Call(data->DOnWillStart, *data);
    // The object may still be counted by an earlier routine, for instance if its label was changed
    // meanwhile; two routines would advance the same count.
    if (data->MyCoroutine.IsRunning()) {
      data->MyCoroutine.Stop();
      data->MyCoroutine = {};
      Log::Error("计时器重复开启——{}", data->Label);
    }
    data->MyCoroutine = StartRoutine(Count(data));
  }
  return data->TimerID;
}

// Takes the pointer by value so that the routine itself keeps the timer alive across its waits,
// even after End has erased it from TimerDataDict.
Routine TimerComponent::Count(TimerPtr data) {
  const auto wait = [&data] { return AwaitUpdate(data); };
  data->IsRuning = true;
  // Drops the flags of an earlier run, such as NormalEnd, which would make IsRunningStatus false
  // and block pausing.
  data->Status = TimerStatus::Start;
  SaveTimerDataAllData(*data);
  Call(data->DOnStart, *data);
  Report<StartTimerEventArgs>(data);
  data->Percent = 0;
  float progress = Progress(*data);
  // The first save comes no later than a full total's worth of steps; later ones use the whole
  // SaveArchivesTime.
  float untilSave = Clamp(data->SaveArchivesTime, 0.f, data->TotalSecond);
  bool held = false;
  // Progress must pass 1, not just reach it, and the pass that sees this still reports and adds a
  // step. With a total of 10 and steps of 4, the reports come at 0, 4, 8 and 12, and the count
  // ends at 16. A total of 0 skips the loop and ends without an update.
  while (!(progress > 1)) {
    progress = Progress(*data);
    data->Percent = progress;
    // Start is set again because ResetTimerData clears the status of a live timer, and SetPaused
    // refuses one without it.
    data->Status |= TimerStatus::Start | TimerStatus::Run;
    Report<UpdateTimerEventArgs>(data);
    if (data->DOnUpdate) data->DOnUpdate(data->Label, progress, data->m_userData);
    // Only the first turn of a hold reports the pause; the later ones go straight to the next
    // wait. No step is added until the hold is over.
    for (; IsHeld(*data); co_await wait()) {
      if (std::exchange(held, true)) continue;
      data->Status |= TimerStatus::Pause;
      Report<PauseTimerEventArgs>(data);
      Call(data->DOnPause, *data);
    }
    if (std::exchange(held, false)) {
      data->Status = (data->Status & ~TimerStatus::Pause) | TimerStatus::Resume;
      Report<ResumeTimerEventArgs>(data);
      Call(data->DOnResume, *data);
    }
    const float step = data->UpdateTime > 0 ? data->UpdateTime : Clock::Delta();
    // With UpdateTime 0.1, Power 2 and TimeScale 1, a step adds 0.2 to the count but takes only
    // 0.1 off untilSave, so speeding up the count does not make the saves more frequent.
    data->CurrentSecond += step * data->Power * data->TimeScale;
    untilSave -= step;
    if (untilSave <= 0) {
      untilSave = data->SaveArchivesTime;
      SaveTimerDataAllData(*data);
    }
    co_await wait();
  }
  End(data);
}

// Reached from inside the timer's own routine, so the handle is dropped without a Stop. The timer
// leaves TimerDataDict before DOnEnd is called, which lets that handler start a new timer under
// the same label.
void TimerComponent::End(const TimerPtr& data) {
  data->MyCoroutine = {};
  TimerDataDict.erase(data->Label);
  data->Status |= TimerStatus::NormalEnd;
  SaveTimerDataAllData(*data);
  data->IsRuning = false;
  Report<EndTimerEventArgs>(data);
  Call(data->DOnEnd, *data);
}

// Needs a running routine, so a timer that is registered but idle answers false and stays live.
// The saved ForceStop flag keeps ResumeAllTimer from starting it again, and DOnStop runs last,
// when the label is free.
bool TimerComponent::StopTimer(const TimerPtr& data) {
  if (!data || !data->MyCoroutine.IsRunning()) return false;
  data->MyCoroutine.Stop();
  data->MyCoroutine = {};
  data->Status |= TimerStatus::ForceStop;
  SaveTimerDataAllData(*data);
  TimerDataDict.erase(data->Label);
  data->IsRuning = false;
  Report<StopTimerEventArgs>(data);
  Call(data->DOnStop, *data);
  return true;
}

bool TimerComponent::PauseTimer(const TimerPtr& data) { return SetPaused(data, true); }

bool TimerComponent::ResumeRunTimer(const TimerPtr& data) { return SetPaused(data, false); }

// Only records the request: AwaitUpdate notices the changed hold on a following frame, and Count
// then sends the event and calls the handler. Clearing it does not end a hold that a lost focus
// still causes.
bool TimerComponent::SetPaused(const TimerPtr& data, bool paused) {
  if (!data || !data->MyCoroutine.IsRunning() || !data->IsRunningStatus()) return false;
  data->Pause = paused;
  return true;
}

// For a registered label the other arguments are ignored, and the live or stored values hold. The
// answer is null if the stored flags are missing.
TimerPtr TimerComponent::GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond,
                                                     bool pauseOnApplicationLoseFocus,
                                                     bool resumeOnRestartApplication) {
  if (HasTimerLabel(label)) {
    if (TimerPtr live = GetRunTimeTimerData(label)) return live;
    return RebuildTimerFromArchives(label);
  }
  auto data = std::make_shared<TimerData>(label, totalSecond, pauseOnApplicationLoseFocus, resumeOnRestartApplication);
  AddTimerLabel(data);
  return data;
}

// The result is neither live nor started, and its status is not restored. A stored count past the
// total comes back as it is, and StartTimer refuses it until ResetTimerData has put the stored
// count to 0 and the timer is rebuilt.
TimerPtr TimerComponent::RebuildTimerFromArchives(const std::string& label) const {
  const std::optional<bool> pause = IsPauseTimerOnApplicationInBackGround(label);
  const std::optional<bool> resume = IsResumeTimerOnRestartApplication(label);
  if (!HasTimerLabel(label) || !pause || !resume) return nullptr;
  auto data = std::make_shared<TimerData>(label, GetTimerTotalTime(label), *pause, *resume);
  data->CurrentSecond = GetTimerCurrentTime(label).value_or(0);
  return data;
}

bool TimerComponent::AddTimerLabel(const TimerPtr& timerData) {
  if (!timerData || HasTimerLabel(timerData->Label)) return false;
  std::string all = Store().GetString(kAllTimerLabel, "");
  if (!all.empty()) all += '\t';
  // The label goes into the list first, since every save below refuses a label that is not there.
  Store().SetString(kAllTimerLabel, all + timerData->Label);
  SaveTimerDataAllData(*timerData);
  // SaveTimerStatus saves the store before the two flags are set, so this second save takes them
  // in.
  Store().Save();
  return true;
}

// The stored count and status start again; a live timer counts on from 0.
bool TimerComponent::ResetTimerData(const std::string& label) {
  if (!HasTimerLabel(label)) return false;
  Store().SetFloat(Key(label, kCurrentTime), 0);
  // Without the Start flag in the store, ResumeAllTimer passes the label over.
  SaveTimerStatus(label, TimerStatus::Null);
  if (TimerPtr live = GetRunTimeTimerData(label)) live->CurrentSecond = 0;
  return true;
}

std::vector<std::string> TimerComponent::GetAllTimerLabel() const {
  const std::string all = Store().GetString(kAllTimerLabel, "");
  if (all.empty()) return {};
  std::vector<std::string> labels;
  for (const std::string_view label : Split(all, '\t')) labels.emplace_back(label);
  return labels;
}

bool TimerComponent::HasTimerLabel(const std::string& label) const {
  if (label.empty()) return false;
  const std::vector<std::string> all = GetAllTimerLabel();
  return std::ranges::find(all, label) != all.end();
}

bool TimerComponent::HasRunTimeTimerData(std::uint64_t timerID) const {
  return std::ranges::any_of(TimerDataDict, [timerID](const auto& entry) { return entry.second->TimerID == timerID; });
}

TimerPtr TimerComponent::GetRunTimeTimerData(const std::string& label) const {
  const auto found = TimerDataDict.find(label);
  return found == TimerDataDict.end() ? nullptr : found->second;
}

// The default of -1 tells a flag that was never stored from one stored as false.
std::optional<bool> TimerComponent::StoredFlag(const std::string& label, const char* suffix) const {
  const int stored = Store().GetInt(Key(label, suffix), -1);
  if (stored == -1) return std::nullopt;
  return stored == 1;
}

std::optional<bool> TimerComponent::IsPauseTimerOnApplicationInBackGround(const std::string& label) const {
  if (!HasTimerLabel(label)) return std::nullopt;
  if (TimerPtr live = GetRunTimeTimerData(label)) return live->PauseOnApplicationLoseFocus;
  return StoredFlag(label, kPauseInBackground);
}

std::optional<bool> TimerComponent::IsResumeTimerOnRestartApplication(const std::string& label) const {
  if (!HasTimerLabel(label)) return std::nullopt;
  if (TimerPtr live = GetRunTimeTimerData(label)) return live->ResumeTimerOnRestartApplication;
  return StoredFlag(label, kResumeOnRestart);
}

// The live count comes first because the stored one is only as fresh as the last save.
std::optional<float> TimerComponent::GetTimerCurrentTime(const std::string& label) const {
  if (!HasTimerLabel(label)) return std::nullopt;
  if (TimerPtr live = GetRunTimeTimerData(label)) return live->CurrentSecond;
  return Store().GetFloat(Key(label, kCurrentTime), 0);
}

float TimerComponent::GetTimerTotalTime(const std::string& label) const {
  if (!HasTimerLabel(label)) return 0;
  if (TimerPtr live = GetRunTimeTimerData(label)) return live->TotalSecond;
  return Store().GetFloat(Key(label, kTotalTime), 0);
}

int TimerComponent::GetTimerStatus(const std::string& label) const {
  if (!HasTimerLabel(label)) return TimerStatus::Null;
  if (TimerPtr live = GetRunTimeTimerData(label)) return live->Status;
  return Store().GetInt(Key(label, kTimerStatus), 0);
}

bool TimerComponent::IsNormalEnd(const std::string& label) const {
  // A finished timer may hold Start, Run and NormalEnd, 4 + 32 + 128 = 164; the mask of 196 leaves
  // 132, which is Start and NormalEnd. A stopped one leaves 68 and does not match.
  return HasTimerLabel(label) &&
         (GetTimerStatus(label) & TimerStatus::kOutcome) == (TimerStatus::Start | TimerStatus::NormalEnd);
}

bool TimerComponent::SaveTimerDataAllData(const TimerData& data) {
  if (!HasTimerLabel(data.Label)) return false;
  SaveTimerCurrentTime(data.Label, data.CurrentSecond);
  SaveTimerTotalTime(data.Label, data.TotalSecond);
  SaveTimerStatus(data.Label, data.Status);
  SavePauseTimerOnApplicationInBackGround(data.Label, data.PauseOnApplicationLoseFocus);
  SaveResumeTimerOnRestartApplication(data.Label, data.ResumeTimerOnRestartApplication);
  return true;
}

// The one single-value setter that also saves the store; the others leave their value to a later
// save.
bool TimerComponent::SaveTimerStatus(const std::string& label, int status) {
  if (!HasTimerLabel(label)) return false;
  if (TimerPtr live = GetRunTimeTimerData(label)) live->Status = status;
  Store().SetInt(Key(label, kTimerStatus), status);
  Store().Save();
  return true;
}

// Writes the store alone; a live timer keeps its own count and overwrites this at its next save.
bool TimerComponent::SaveTimerCurrentTime(const std::string& label, float time) {
  if (!HasTimerLabel(label)) return false;
  Store().SetFloat(Key(label, kCurrentTime), time);
  return true;
}

bool TimerComponent::SaveTimerTotalTime(const std::string& label, float time) {
  if (!HasTimerLabel(label)) return false;
  Store().SetFloat(Key(label, kTotalTime), time);
  return true;
}

bool TimerComponent::SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value) {
  if (!HasTimerLabel(label)) return false;
  Store().SetInt(Key(label, kPauseInBackground), value ? 1 : 0);
  return true;
}

bool TimerComponent::SaveResumeTimerOnRestartApplication(const std::string& label, bool value) {
  if (!HasTimerLabel(label)) return false;
  Store().SetInt(Key(label, kResumeOnRestart), value ? 1 : 0);
  if (TimerPtr live = GetRunTimeTimerData(label)) live->ResumeTimerOnRestartApplication = value;
  return true;
}

// Can run more than once, as both subscriptions lead here: labels that are already live are
// skipped. The loop goes over its own copy of the list, so timers registered meanwhile do not
// disturb it.
void TimerComponent::ResumeAllTimer() {
  for (const std::string& label : GetAllTimerLabel()) {
    if (HasRunTimeTimerData(label)) continue;
    const std::optional<bool> pause = IsPauseTimerOnApplicationInBackGround(label);
    const std::optional<bool> resume = IsResumeTimerOnRestartApplication(label);
    if (!pause || !resume || !*resume) {
      Log::Info("计时器：{} 计时被设置为不需要恢复", label);
      continue;
    }
    const std::optional<float> current = GetTimerCurrentTime(label);
    const float total = GetTimerTotalTime(label);
    if (!current || !(*current < total)) {
      Log::Info("计时器：{} 计时已经完成不需要恢复了", label);
      continue;
    }
    const int status = GetTimerStatus(label);
    // Running leaves just Start, 36 & 196 = 4. A stopped, finished, reset or never started timer
    // gives another value and stays as it is.
    if ((status & TimerStatus::kOutcome) != TimerStatus::Start) continue;
    // Handlers, UpdateTime, Power and the event switch are not stored, so they begin at their
    // defaults. An owner can fetch this object with GetOrCreateRunTimeTimerData and set them.
    auto data = std::make_shared<TimerData>(label, total, *pause, *resume);
    data->Status = status;
    data->CurrentSecond = *current;
    // Count overwrites Status with Start, so a stored pause carries on only through this request.
    data->Pause = status & TimerStatus::Pause;
    StartTimer(data, true);
    Log::Info("恢复计时器：{}", label);
  }
}

// Fractions are cut off, and hours run on past a day: 59.9 gives "0:00:59" and 90061 gives
// "25:01:01".
std::string TimerComponent::GetTimeFormat(float second) {
  const int whole = TruncateToInt(second);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace qv
