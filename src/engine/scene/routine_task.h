// A started routine as the world keeps it. Game code uses routine.h.
#pragma once

#include <cstdint>

#include "engine/scene/routine.h"

namespace qv {

class RoutineTask : public Tracked {
 public:
  // Hands the routine to the world without running it. Null when the owner's object is not active.
  static RoutineTask* Schedule(Component& owner, Routine routine);

  RoutineTask(Component& owner, Routine routine);

  bool IsRunning() const;
  bool IsDue(RoutinePhase phase) const;
  void Resume();
  void Suspend(Routine::Frame frame, const Wait& wait);

 private:
  Ref<Component> m_owner;
  std::uint32_t m_ownerEpoch;
  Routine m_routine;
  Routine::Frame m_innermost;
  Wait m_wait;
  std::int64_t m_waitFrame = 0;
};

}  // namespace qv
