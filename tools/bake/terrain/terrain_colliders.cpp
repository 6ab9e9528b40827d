#include "bake/terrain/terrain_colliders.h"

#include <glm/common.hpp>

namespace qv::bake {
namespace {

using Kind = TerrainBox::Kind;

constexpr float kCrust = 0.5f;
constexpr float kPlatformThickness = 0.2f;
// How far a floor or ceiling stops short of the wall at its end; flush with it, it would be a foothold.
constexpr float kSetBack = 0.1f;

std::vector<Rect> Faces(const TerrainGrid& grid, IVec2 side) {
  const Merge merge = side.x == 0 ? Merge::Rows : Merge::Columns;
  return MergeCells(grid.Size(), merge, [&](IVec2 cell) { return grid.HasFace(cell, side); });
}

// The outer half of a run of cells.
Rect Crust(Rect run, IVec2 side) {
  const Vec2 inset = Vec2(side) * (1 - kCrust);
  return {run.Min + glm::max(inset, 0.f), run.Max + glm::min(inset, 0.f)};
}

// A floor or ceiling runs on under a wall that rises from it, and stops short of one that falls away.
Rect Slab(const TerrainGrid& grid, Rect run, IVec2 side) {
  const auto overhang = [&](float column) { return grid.IsSolid(IVec2(column, run.Min.y)) ? kCrust : -kSetBack; };
  Rect slab = Crust(run, side);
  slab.Min.x -= overhang(run.Min.x - 1);
  slab.Max.x += overhang(run.Max.x);
  return slab;
}

// What the crust encloses is solid too, so that a search for a free spot never finds one inside the ground.
std::vector<Rect> Cores(const TerrainGrid& grid) {
  std::vector<Rect> cores =
      MergeCells(grid.Size() + 1, Merge::Areas, [&](IVec2 corner) { return grid.DepthAtCorner(corner, 1) > 0; });
  for (Rect& core : cores) core = {core.Min - kCrust, core.Max - kCrust};
  return cores;
}

}  // namespace

std::vector<TerrainBox> BuildColliders(const TerrainGrid& grid) {
  std::vector<TerrainBox> boxes;
  const auto add = [&](Kind kind, Rect area) {
    boxes.push_back({kind, {glm::max(area.Min, 0.f), glm::min(area.Max, Vec2(grid.Size()))}});
  };
  for (const Rect& run : Faces(grid, kCellUp)) add(Kind::Floor, Slab(grid, run, kCellUp));
  for (const Rect& run : Faces(grid, kCellDown)) add(Kind::Ceiling, Slab(grid, run, kCellDown));
  for (const IVec2& side : {kCellLeft, kCellRight}) {
    for (const Rect& run : Faces(grid, side)) add(Kind::Wall, Crust(run, side));
  }
  for (const Rect& core : Cores(grid)) add(Kind::Core, core);
  const auto isPlatform = [&](IVec2 cell) { return grid.At(cell) == TerrainGrid::kPlatform; };
  for (const Rect& run : MergeCells(grid.Size(), Merge::Rows, isPlatform)) {
    add(Kind::Platform, {{run.Min.x, run.Max.y - kPlatformThickness}, run.Max});
  }
  return boxes;
}

}  // namespace qv::bake
