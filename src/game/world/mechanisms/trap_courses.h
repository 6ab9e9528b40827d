// Where each trap out in the scene can strike over its whole round: a hollow of spikes, a saw's track, a beam. Those
// who walk a beat keep out of them, so that the hero never has to fight anyone inside a trap.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace qv {

class TrapCourse {
 public:
  // Whether the area meets the course of a trap that is out in the scene.
  static bool Meets(const Rect& area);

 protected:
  TrapCourse();
  TrapCourse(const TrapCourse&);
  TrapCourse& operator=(const TrapCourse&) = default;
  virtual ~TrapCourse();

  // None while the trap is not out.
  virtual std::optional<Rect> Course() const = 0;
};

}  // namespace qv
