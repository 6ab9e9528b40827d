// The world holds the scenes and runs the frame. Physics, input and drawing hook into its phases.
#pragma once

#include <functional>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace qv {

class World : public Service<World> {
 public:
  // The phases, in the order of a frame. Each callback is guarded.
  CallbackList<> FrameBegan;
  // Per fixed step: components' OnFixedStep, then this, then the routines that wait for a step.
  CallbackList<> PhysicsStep;
  // After the frame's fixed steps. Components' OnUpdate, routines and OnLateUpdate follow.
  CallbackList<> StepsDone;
  // Everything has moved: the time for layout and particles.
  CallbackList<> Settled;
  // Routines that wait for the end of the frame, deferred work and freeing follow.
  CallbackList<> Drawing;

  // Also restarts the clock.
  World();
  ~World() override;

  void RunFrame(float realSeconds);

  // Each scene is a child of the root, so they load beside each other.
  SceneObject& Root() const { return *m_root; }
  // Takes the objects that are given no parent. It is the root while no living scene is set.
  SceneObject& ActiveScene() const { return m_activeScene ? *m_activeScene : *m_root; }
  void SetActiveScene(SceneObject* scene) { m_activeScene = scene; }

  // Runs `work` at the end of the frame, when no game code is on the stack.
  void Defer(std::function<void()> work) { m_deferred.push_back(std::move(work)); }
  // Marks the object dead now and frees it at the end of the frame, since it may be on the stack.
  void FreeLater(std::unique_ptr<Tracked> object);
  // Destroys and frees every scene, the last loaded first. Not for use inside a frame, except from deferred work.
  void Clear();

 private:
  friend class Component;
  friend class RoutineTask;

  void List(Component& component);
  void Unlist(Component& component, Component::Tick tick);
  void StartComponents();
  void RunTick(Component::Tick tick, void (Component::*hook)());
  void ResumeRoutines(RoutinePhase phase);
  void RunDeferred();
  void FreeTheDead();

  std::unique_ptr<SceneObject> m_root;
  Ref<SceneObject> m_activeScene;
  // A component that leaves a list leaves a null behind, until the list next runs.
  std::array<std::vector<Component*>, Component::kTickCount> m_ticking;
  std::vector<Ref<Component>> m_unstarted;
  std::vector<std::unique_ptr<RoutineTask>> m_routines;
  std::vector<std::function<void()>> m_deferred;
  std::vector<std::unique_ptr<Tracked>> m_dead;
};

}  // namespace qv
