// Which colliders a query may find.
#pragma once

#include "engine/scene/layer.h"

namespace qv {

// A default filter takes every layer and no triggers. A layer mask stands for the filter with its layers and triggers.
// In content: {"Layers": ["Ground"], "UseTriggers": true}.
struct ContactFilter {
  LayerMask Layers = LayerMask::All();
  bool UseTriggers = false;

  ContactFilter() = default;
  ContactFilter(LayerMask layers) : Layers(layers), UseTriggers(true) {}
  static ContactFilter SolidOnly(LayerMask layers) {
    ContactFilter filter;
    filter.Layers = layers;
    return filter;
  }

  void Describe(Fields& fields) {
    fields("Layers", Layers);
    fields("UseTriggers", UseTriggers);
  }
};

}  // namespace qv
