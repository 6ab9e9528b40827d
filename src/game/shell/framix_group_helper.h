// Gives each group of forms a canvas of its own, in front of the groups of lower depth.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/ui/ui_group.h"

namespace qv {

class FramixGroupHelper : public UIGroupHelperBase {
 public:
  // Sorting orders between one group depth and the next.
  static constexpr int DepthFactor = 1000;

  void SetDepth(int depth) override { Object().GetOrAdd<Canvas>().SortingOrder = depth * DepthFactor; }
};

}  // namespace qv
