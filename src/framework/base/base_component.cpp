/*
 * Runs the frame loop's passes of hooks and modules, and sets the clock's scale from a wanted
 * speed and a list of holders that stop play. Changes to either end in ApplySpeed, so the two stay
 * independent. Modules are gathered at the start, updated between the two update passes and again
 * at a pause, and shut down once, in reverse order.
 */
#include "framework/base/base_component.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace qv {

void BaseComponent::Describe(Fields& fields) { fields("FrameRate", m_frameRate); }

void BaseComponent::SetFrameRate(int frameRate) {
  m_frameRate = frameRate;
  if (Screen* screen = Screen::Find()) screen->TargetFrameRate = frameRate;
}

float BaseComponent::GameSpeed() const { return Clock::Scale(); }

void BaseComponent::SetGameSpeed(float speed) {
  // Not-a-number fails the comparison too and so becomes 0.
  m_speedOfPlay = speed > 0 ? speed : 0;
  ApplySpeed();
}

void BaseComponent::StopPlay(const void* holder) {
  if (std::ranges::count(m_stops, holder) == 0) m_stops.push_back(holder);
  ApplySpeed();
}

void BaseComponent::LetPlayGo(const void* holder) {
  std::erase(m_stops, holder);
  ApplySpeed();
}

// A speed set during a stop is only remembered: 0.5 leaves the clock at 0 until the last holder
// lets go, then takes effect.
void BaseComponent::ApplySpeed() { Clock::SetScale(m_stops.empty() ? m_speedOfPlay : 0); }

void BaseComponent::OnWake() {
  IsPause = false;
  m_stops.clear();
  SetFrameRate(m_frameRate);
  ResetNormalGameSpeed();
}

void BaseComponent::OnStarted() {
  for (const Ref<FrameworkComponent>& component : ComponentRegistry::All()) {
    if (auto* module = component.As<FrameworkModule>()) m_modules.push_back(module);
  }
}

void BaseComponent::OnUpdate() {
  m_updateStart.Run(m_eventIDSet, UpdateIndex, Clock::Delta(), Clock::RealDelta());
  UpdateModules();
  m_updateEnd.Run(m_eventIDSet, UpdateIndex, Clock::Delta(), Clock::RealDelta());
}

void BaseComponent::OnLateUpdate() {
  m_lateUpdate.Run(m_eventIDSet, LateUpdateIndex, Clock::Delta(), Clock::RealDelta());
}

void BaseComponent::OnFixedStep() {
  ++m_fixedSteps;
  const float step = Clock::FixedStep();
  // A step of 0.02 s at speed 0.5 takes 0.04 s of real time. At speed 0 the division is avoided
  // and the step is passed as it is.
  const float realStep = IsGamePaused() ? step : step / GameSpeed();
  m_fixedStart.Run(m_eventIDSet, FixedUpdateIndex, step, realStep);
  m_fixedAnimation.Run(FixedUpdateIndex, step, realStep);
  m_fixedEnd.Run(FixedUpdateIndex, step, realStep);
}

void BaseComponent::UpdateModules() {
  for (const Ref<FrameworkModule>& module : m_modules) module->UpdateModule(Clock::Delta(), Clock::RealDelta());
}

// A desktop window that is minimised or has lost the focus stops play as a phone's system does, so that nothing
// strikes the hero while the player looks away.
void BaseComponent::OnApplicationFocus(bool focus) {
  // The address of the hook set serves as the holder, so focus and pause stop play separately:
  // regaining the focus during a pause does not resume play.
  focus ? LetPlayGo(&m_focus) : StopPlay(&m_focus);
  int place = 0;
  m_focus.Run(m_eventIDSet, place, focus);
}

void BaseComponent::OnApplicationPause(bool pause) {
  IsPause = pause;
  pause ? StopPlay(&m_pause) : LetPlayGo(&m_pause);
  int place = 0;
  m_pause.Run(m_eventIDSet, place, pause);
  // There may be no next frame in which to deliver what the hooks have queued.
  Guarded("Updating the framework at a pause", [this] { UpdateModules(); });
}

void BaseComponent::OnApplicationQuit() {
  // Quitting a minimised window must still be able to save.
  IsPause = false;
  int place = 0;
  m_quitStart.Run(m_eventIDSet, place);
  StopAllRoutines();
  m_quitEnd.Run(m_eventIDSet, place);
}

void BaseComponent::ShutDownModules() {
  // Open to outside callers and also called by OnDestroyed; only the first call does the work.
  if (std::exchange(m_shutDown, true)) return;
  int place = 0;
  m_destroyStart.Run(m_eventIDSet, place);
  for (const Ref<FrameworkModule>& module : m_modules | std::views::reverse) {
    Guarded("Shutting the framework down", [&] { module->Shutdown(); });
  }
  m_modules.clear();
  m_destroyEnd.Run(m_eventIDSet, place);
}

}  // namespace qv
