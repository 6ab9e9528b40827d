// A number that names what its object stands for, such as the kind of enemy that a picture shows.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class LabelInt : public Component {
 public:
  int Label = 0;

  void Describe(Fields& fields) override { fields("Label", Label); }
};

}  // namespace qv
