// A component is one piece of a scene object's behaviour or looks. This is the header that most game code starts from.
#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace qv {

// Templates hold components that never come to life, so a constructor only sets fields: work starts in OnCreated.
// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *m_object; }
  Vec2 Position() const { return m_object->Position(); }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnabled and OnDisabled: enabled, on an object that is active in the hierarchy.
  bool IsActive() const { return m_active; }

  // The first step runs inside this call. Routines end when the object is deactivated, and an inactive object
  // starts none.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++m_routineEpoch; }

  // Lists the data fields for loading and cloning; see fields.h. Content can also set "Enabled" on any component.
  virtual void Describe(Fields& fields) {}

 protected:
  // At the object's first activation, inside the activating call, whether or not the component is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the component's first update or fixed step, in the order of enabling.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  // Only follows OnCreated. Handles into the dying tree still work.
  virtual void OnDestroyed() {}

  // The world pose has changed. It is not repeated until the pose has been read, and must not change the scene.
  virtual void OnMoved() {}
  // The object or one of its ancestors has another parent, or another place among its siblings.
  virtual void OnReparented() {}
  virtual void OnLayerChanged() {}

 private:
  friend class RoutineTask;
  friend class SceneObject;
  friend class World;

  enum Tick { kFixedStep, kUpdate, kLateUpdate, kTickCount };
  static constexpr int kUnlisted = -1;

  // Override these freely. They are private because the defaults take the component off the list that called them.
  virtual void OnFixedStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  void StopTicking(Tick tick);
  // Runs the hooks that are due after a change of the enabled or active flags.
  void CatchUp();
  void RunHook(void (Component::*hook)());

  SceneObject* m_object = nullptr;
  ComponentFactory m_factory = nullptr;
  std::array<int, kTickCount> m_tickSlots{kUnlisted, kUnlisted, kUnlisted};
  std::array<bool, kTickCount> m_ticks{true, true, true};
  std::uint32_t m_routineEpoch = 0;
  bool m_enabled = true;
  bool m_active = false;
  bool m_created = false;
  bool m_started = false;
  bool m_dying = false;
};

}  // namespace qv
