// What the letters of a terrain stand for: a prop of the theme, an object, or both.
#pragma once

#include "bake/terrain/terrain_grid.h"
#include "bake/terrain/tile_layer.h"

namespace qv::bake {

// Stamps the props and answers the objects. `origin` is where the grid's bottom left corner lies. The objects of a
// mirrored grid are mirror images, so that what runs or throws to one side runs to the other.
Json::Array PlaceLegend(const TerrainGrid& grid, const Json& legend, Vec2 origin, TileLayer& props,
                        bool isMirrored = false);

}  // namespace qv::bake
