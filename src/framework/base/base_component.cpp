#include "framework/base/base_component.h"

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

void BaseComponent::SetGameSpeed(float speed) { Clock::SetScale(speed > 0 ? speed : 0); }

void BaseComponent::PauseGame() {
  if (IsGamePaused()) return;
  m_gameSpeedBeforePause = GameSpeed();
  SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
  if (IsGamePaused()) SetGameSpeed(m_gameSpeedBeforePause);
}

void BaseComponent::OnWake() {
  IsPause = false;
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
  const float realStep = IsGamePaused() ? step : step / GameSpeed();
  m_fixedStart.Run(m_eventIDSet, FixedUpdateIndex, step, realStep);
  m_fixedAnimation.Run(FixedUpdateIndex, step, realStep);
  m_fixedEnd.Run(FixedUpdateIndex, step, realStep);
}

void BaseComponent::UpdateModules() {
  for (const Ref<FrameworkModule>& module : m_modules) module->UpdateModule(Clock::Delta(), Clock::RealDelta());
}

void BaseComponent::OnApplicationFocus(bool focus) {
  int place = 0;
  m_focus.Run(m_eventIDSet, place, focus);
}

void BaseComponent::OnApplicationPause(bool pause) {
  IsPause = pause;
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
