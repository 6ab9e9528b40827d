/*
 * Drives a frame through a fixed order of phases and keeps the lists they walk: ticking
 * components, components yet to start, routines, deferred work and dead objects. Hooks may change
 * these lists during a walk, so entries are reached by index, and an emptied entry stays as a null
 * until it is squeezed out between walks. Objects that die during a frame stay allocated until its
 * last step.
 */
#include "engine/scene/world.h"

#include "engine/scene/routine_task.h"

namespace qv {
namespace {

void RunPhase(std::string_view name, CallbackList<>& phase) {
  phase.ForEach([name](const Callback<void()>& callback) { Guarded(name, callback); });
}

}  // namespace

World::World() : m_root(std::make_unique<SceneObject>("")) {
  m_root->m_activeInHierarchy = true;
  Clock::Reset();
}

World::~World() { Clear(); }

void World::RunFrame(float realSeconds) {
  Clock::BeginFrame(realSeconds);
  RunPhase("Frame start", FrameBegan);
  StartComponents();
  while (Clock::NextFixedStep()) {
    RunTick(Component::kFixedStep, &Component::OnFixedStep);
    RunPhase("Physics step", PhysicsStep);
    ResumeRoutines(RoutinePhase::PhysicsStep);
    StartComponents();
  }
  RunPhase("After the steps", StepsDone);
  RunTick(Component::kUpdate, &Component::OnUpdate);
  ResumeRoutines(RoutinePhase::Update);
  // A component enabled during OnUpdate thus gets OnStarted before the OnLateUpdate of the same
  // frame.
  StartComponents();
  RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
  StartComponents();
  RunPhase("Settling", Settled);
  RunPhase("Drawing", Drawing);
  ResumeRoutines(RoutinePhase::EndOfFrame);
  RunDeferred();
  FreeTheDead();
}

void World::FreeLater(std::unique_ptr<Tracked> object) {
  if (!object) return;
  object->MarkDead();
  m_dead.push_back(std::move(object));
}

void World::Clear() {
  while (m_root->ChildCount() > 0) m_root->Child(m_root->ChildCount() - 1).Destroy();
  FreeTheDead();
}

void World::List(Component& component) {
  if (!component.m_started) m_unstarted.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.m_ticks[tick]) continue;
    component.m_tickSlots[tick] = static_cast<int>(m_ticking[tick].size());
    m_ticking[tick].push_back(&component);
  }
}

void World::Unlist(Component& component, Component::Tick tick) {
  const int slot = std::exchange(component.m_tickSlots[tick], Component::kUnlisted);
  if (slot != Component::kUnlisted) m_ticking[tick][slot] = nullptr;
}

// Components that these hooks enable are started in the same pass.
void World::StartComponents() {
  for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i];
    // m_started is set last, so an inactive component stays unstarted and List can queue it again.
    // One that was queued twice still starts once.
    if (!component || !component->m_active || std::exchange(component->m_started, true)) continue;
    component->RunHook(&Component::OnStarted);
  }
  m_unstarted.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
  std::vector<Component*>& list = m_ticking[tick];
  if (std::erase(list, nullptr) > 0) {
    // The entries have moved up, so Unlist needs their new slots: in [A, null, B], B goes from 2
    // to 1.
    for (int slot = 0; Component * component : list) component->m_tickSlots[tick] = slot++;
  }
  // The count is taken first, so what a hook enables waits for the next run. A hook may also null
  // a later entry, hence the test.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i] && list[i]->m_started) list[i]->RunHook(hook);
  }
}

void World::ResumeRoutines(RoutinePhase phase) {
  for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
    if (m_routines[i]->IsDue(phase)) m_routines[i]->Resume();
  }
}

void World::RunDeferred() {
  // Moving the work out of the list first keeps it alive if it defers more and the list
  // reallocates. The additions run in this same loop.
  for (std::size_t i = 0; i < m_deferred.size(); ++i) Guarded("Deferred work", std::exchange(m_deferred[i], {}));
  m_deferred.clear();
}

// Routines go first, as their locals may refer to dead objects. A destructor may add to either list.
void World::FreeTheDead() {
  for (std::size_t i = 0; i < m_routines.size(); ++i) {
    if (!m_routines[i]->IsRunning()) std::exchange(m_routines[i], nullptr).reset();
  }
  std::erase(m_routines, nullptr);
  for (std::size_t i = 0; i < m_dead.size(); ++i) std::exchange(m_dead[i], nullptr).reset();
  m_dead.clear();
}

}  // namespace qv
