// A spring pad. It sits beside a Spring function collider, whose up axis is the way it launches the hero.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class SpringController : public Component {
 public:
  // TODO(SpringController): the bounce animation.
  void Describe(Fields& fields) override { fields("PowerValue", PowerValue); }

  // The launch speed, in units a second.
  float PowerValue = 10;
};

}  // namespace qv
