/*
 * Turns changes of the enabled and active flags into hook calls. CatchUp compares the state that
 * is due with m_active, updates the world's tick lists and runs the matching hook. RunHook stops
 * standard exceptions, so CatchUp carries on after a hook that failed.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_task.h"
#include "engine/scene/world.h"

namespace qv {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  // Without an object, only the flag is kept.
  if (m_object) CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineTask* task = RoutineTask::Schedule(*this, std::move(routine));
  const RoutineHandle handle(task);
  if (task) task->Resume();
  return handle;
}

void Component::OnFixedStep() { StopTicking(kFixedStep); }
void Component::OnUpdate() { StopTicking(kUpdate); }
void Component::OnLateUpdate() { StopTicking(kLateUpdate); }

void Component::StopTicking(Tick tick) {
  m_ticks[tick] = false;
  World::Get().Unlist(*this, tick);
}

void Component::CatchUp() {
  const auto isAwake = [this] { return !m_dying && m_object->IsActiveInHierarchy(); };
  // The flag is set before the hook runs, so OnCreated is not repeated if it throws or leads back
  // here.
  if (isAwake() && !std::exchange(m_created, true)) RunHook(&Component::OnCreated);

  // Asked afresh, because OnCreated may have deactivated the object.
  const bool active = m_enabled && isAwake();
  if (active == std::exchange(m_active, active)) return;
  if (active) {
    World::Get().List(*this);
    RunHook(&Component::OnEnabled);
  } else {
    for (const Tick tick : {kFixedStep, kUpdate, kLateUpdate}) World::Get().Unlist(*this, tick);
    RunHook(&Component::OnDisabled);
  }
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", m_object->Path(), error.what());
  }
}

}  // namespace qv
