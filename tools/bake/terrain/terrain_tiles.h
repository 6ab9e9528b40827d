// Chooses the sprites of a theme's tile set (content/themes/tile_set.art) that picture a terrain.
#pragma once

#include "bake/terrain/terrain_grid.h"
#include "bake/terrain/tile_layer.h"

namespace qv::bake {

// A number below `count` that looks random but belongs to the cell.
int VariantAt(IVec2 cell, int count, std::uint32_t salt);

// The ground, with its lit edge and dark inside, and the platforms.
void LayGround(const TerrainGrid& grid, TileLayer& tiles);
// What the characters walk in front of: back walls, posts, and small growths on floors and ceilings.
void LayBackground(const TerrainGrid& grid, TileLayer& tiles);

}  // namespace qv::bake
