// A gale that drives the hero's side away from its centre, along the ground.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class WindForce : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFixedStep() override;

  float m_radius = 4;
  float m_speed = 6;  // units a second at the centre; half of that at the rim
};

}  // namespace qv
