// The frame loop as the game sees it: ordered hooks around the framework's own update, the frame rate and the game
// speed.
//
//   MyGameEntry::Base->AddFixedUpdateStartEvent(2000, {this, &Hero::OnFixedUpdateEvent});
#pragma once

#include <cstdint>

#include "framework/base/framework_component.h"
#include "framework/base/hooks.h"

namespace qv {

class BaseComponent : public FrameworkComponent {
 public:
  using FlagHook = Callback<void(bool)>;
  using PlainHook = Callback<void()>;

  // True while the system has the application paused.
  static inline bool IsPause = false;

  void Describe(Fields& fields) override;

  // `eventID` is the hook's priority: the lowest runs first, and one that is taken is refused.
  bool AddUpdateStartEvent(int eventID, const StepHook& hook) { return m_updateStart.Add(eventID, hook); }
  bool AddUpdateEndEvent(int eventID, const StepHook& hook) { return m_updateEnd.Add(eventID, hook); }
  bool AddLateUpdateEvent(int eventID, const StepHook& hook) { return m_lateUpdate.Add(eventID, hook); }
  bool AddFixedUpdateStartEvent(int eventID, const StepHook& hook) { return m_fixedStart.Add(eventID, hook); }
  bool AddApplicationFocusEvent(int eventID, const FlagHook& hook) { return m_focus.Add(eventID, hook); }
  bool AddApplicationPauseEvent(int eventID, const FlagHook& hook) { return m_pause.Add(eventID, hook); }
  bool AddApplicationQuitStartEvent(int eventID, const PlainHook& hook) { return m_quitStart.Add(eventID, hook); }
  bool AddApplicationQuitEndEvent(int eventID, const PlainHook& hook) { return m_quitEnd.Add(eventID, hook); }
  bool AddDestroyStartEvent(int eventID, const PlainHook& hook) { return m_destroyStart.Add(eventID, hook); }
  bool AddDestroyEndEvent(int eventID, const PlainHook& hook) { return m_destroyEnd.Add(eventID, hook); }

  bool RemoveUpdateStartEvent(int eventID) { return m_updateStart.Remove(eventID); }
  bool RemoveUpdateEndEvent(int eventID) { return m_updateEnd.Remove(eventID); }
  bool RemoveLateUpdateEvent(int eventID) { return m_lateUpdate.Remove(eventID); }
  bool RemoveFixedUpdateStartEvent(int eventID) { return m_fixedStart.Remove(eventID); }
  bool RemoveApplicationFocusEvent(int eventID) { return m_focus.Remove(eventID); }
  bool RemoveApplicationPauseEvent(int eventID) { return m_pause.Remove(eventID); }
  bool RemoveApplicationQuitStartEvent(int eventID) { return m_quitStart.Remove(eventID); }
  bool RemoveApplicationQuitEndEvent(int eventID) { return m_quitEnd.Remove(eventID); }
  bool RemoveDestroyStartEvent(int eventID) { return m_destroyStart.Remove(eventID); }
  bool RemoveDestroyEndEvent(int eventID) { return m_destroyEnd.Remove(eventID); }

  // A fixed step runs the fixed-update-start hooks, then these two lists.
  bool AddFixedUpdateAnimationEvent(const StepHook& hook) { return m_fixedAnimation.Add(hook); }
  bool HasFixedUpdateAnimationEvent(const StepHook& hook) const { return m_fixedAnimation.Has(hook); }
  bool RemoveFixedUpdateAnimationEvent(const StepHook& hook) { return m_fixedAnimation.Remove(hook); }
  bool AddFixedUpdateEndEvent(const StepHook& hook) { return m_fixedEnd.Add(hook); }
  bool RemoveFixedUpdateEndEvent(const StepHook& hook) { return m_fixedEnd.Remove(hook); }
  std::int64_t FixedUpdateFrameCounter() const { return m_fixedSteps; }
  // The sorted priorities of the set that runs, or that ran last.
  const std::vector<int>& EventIDSet() const { return m_eventIDSet; }

  // Frames per second that the program aims for; 0 or less leaves it to the display.
  int FrameRate() const { return m_frameRate; }
  void SetFrameRate(int frameRate);

  // The speed that play runs at now: 0 while anything stops it.
  float GameSpeed() const;
  // The speed that play runs at while nothing stops it: slow motion, a boss's fall, the developer's choice. A negative
  // speed counts as 0. At 0 no fixed steps run. Setting it never lifts a stop.
  float SpeedOfPlay() const { return m_speedOfPlay; }
  void SetGameSpeed(float speed);
  bool IsGamePaused() const { return GameSpeed() <= 0; }
  bool IsNormalGameSpeed() const { return GameSpeed() == 1; }
  void ResetNormalGameSpeed() { SetGameSpeed(1); }
  // Each reason to stop play (a window over it, a lost focus, a minimised window, the system's pause) holds its stop
  // from here until it lets go, whatever sets the speed meanwhile; play goes on once the last has let go. A holder
  // holds one stop however often it asks.
  void StopPlay(const void* holder);
  void LetPlayGo(const void* holder);
  bool IsPlayStopped() const { return !m_stops.empty(); }
  // A stop of the base's own, for the developer's tools.
  void PauseGame() { StopPlay(this); }
  void ResumeGame() { LetPlayGo(this); }

  // The application's notices, passed on by Framework.
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();
  void ShutDownModules();

 private:
  void OnWake() override;
  void OnStarted() override;
  void OnDestroyed() override { ShutDownModules(); }
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFixedStep() override;
  void UpdateModules();
  void ApplySpeed();

  OrderedHooks<float, float> m_updateStart{"UpdateStartEventSet"};
  OrderedHooks<float, float> m_updateEnd{"UpdateEndEventSet"};
  OrderedHooks<float, float> m_lateUpdate{"LateUpdateEventSet"};
  OrderedHooks<float, float> m_fixedStart{"FixedUpdateStartEventSet"};
  HookList m_fixedAnimation{"FixedUpdateAnimationEventSet"};
  HookList m_fixedEnd{"FixedUpdateEndEventSet"};
  OrderedHooks<bool> m_focus{"ApplicationFocusEventSet"};
  OrderedHooks<bool> m_pause{"ApplicationPauseEventSet"};
  OrderedHooks<> m_quitStart{"ApplicationQuitStartEventSet"};
  OrderedHooks<> m_quitEnd{"ApplicationQuitEndEventSet"};
  OrderedHooks<> m_destroyStart{"DestroyStartEventSet"};
  OrderedHooks<> m_destroyEnd{"DestroyEndEventSet"};

  // All the keyed passes sort into the one list. The indices are the places that the per-frame, late and fixed-step
  // passes have got to; the notices' passes keep theirs on the stack.
  std::vector<int> m_eventIDSet;
  int UpdateIndex = 0;
  int LateUpdateIndex = 0;
  int FixedUpdateIndex = 0;

  std::vector<Ref<FrameworkModule>> m_modules;
  std::int64_t m_fixedSteps = 0;
  int m_frameRate = 30;
  float m_speedOfPlay = 1;
  std::vector<const void*> m_stops;
  bool m_shutDown = false;
};

}  // namespace qv
