// The waters of a scene: trigger areas on the layer Water. Only the hero swims; every other body keeps to the banks.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace qv {

// The water that the point lies in.
std::optional<Rect> WaterAt(Vec2 point);

}  // namespace qv
