// Cuts any simple outline into the convex pieces that contacts and queries work on.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace qv {

// The outline may be concave and wound either way. One without area gives no piece.
std::vector<Shape> SplitIntoConvexPieces(std::span<const Vec2> outline);

}  // namespace qv
