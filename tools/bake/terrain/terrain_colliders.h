// The boxes that make a terrain solid. A collider that touches a body's side does not count as ground, so floors,
// walls and ceilings are separate, each wall is one piece, and nothing but the wall reaches a wall's face.
#pragma once

#include "bake/terrain/terrain_grid.h"

namespace qv::bake {

struct TerrainBox {
  enum class Kind { Floor, Wall, Ceiling, Core, Platform };

  Kind Type;
  Rect Area;  // in cells
};

std::vector<TerrainBox> BuildColliders(const TerrainGrid& grid);

}  // namespace qv::bake
