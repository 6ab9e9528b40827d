#include "bake/terrain/terrain_tiles.h"

#include "bake/paint/noise.h"

namespace qv::bake {
namespace {

constexpr int kDarkDepth = 3;   // cells from the surface at which no pattern is left to see
constexpr int kStripCells = 4;  // the edges are painted as strips of this many cells
constexpr int kFloorGrowths = 8;
constexpr int kCeilingGrowths = 4;
constexpr int kCellsPerGrowth = 3;

constexpr std::array<IVec2, 4> kCorners = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

int ShallowestCorner(const TerrainGrid& grid, IVec2 cell) {
  int depth = kDarkDepth;
  for (const IVec2& corner : kCorners) depth = std::min(depth, grid.DepthAtCorner(cell + corner, kDarkDepth));
  return depth;
}

// The corners of a cell differ in depth by one at most, so sixteen shades per depth cover every case.
int ShadeNumber(const TerrainGrid& grid, IVec2 cell) {
  const int shallowest = ShallowestCorner(grid, cell);
  int number = shallowest * 16 + 1;
  for (size_t bit = 0; bit < kCorners.size(); ++bit) {
    if (grid.DepthAtCorner(cell + kCorners[bit], kDarkDepth) > shallowest) number += 1 << bit;
  }
  return number;
}

void LayBody(const TerrainGrid& grid, TileLayer& tiles) {
  const auto isDeep = [&](IVec2 cell) { return ShallowestCorner(grid, cell) == kDarkDepth; };
  const auto isLit = [&](IVec2 cell) { return grid.IsSolid(cell) && !isDeep(cell); };
  for (const Rect& area : MergeCells(grid.Size(), Merge::Areas, isDeep)) tiles.Patch("Deep", area);
  for (const Rect& area : MergeCells(grid.Size(), Merge::Areas, isLit)) tiles.Patch("Fill", area);
  for (const IVec2& cell : grid.Cells()) {
    if (isLit(cell)) tiles.Stamp(fmt::format("Shade_{}", ShadeNumber(grid, cell)), Vec2(cell));
  }
}

// Caps the ends of a row of cells wherever it stops in the open.
void LayEnds(const TerrainGrid& grid, const std::function<bool(IVec2)>& inRow, const std::string& sprite,
             TileLayer& tiles) {
  for (const IVec2& cell : grid.Cells()) {
    if (!inRow(cell)) continue;
    const auto endsAt = [&](IVec2 side) { return !inRow(cell + side) && !grid.IsSolid(cell + side); };
    if (endsAt(kCellLeft)) tiles.Stamp(sprite, Vec2(cell) + kUp, true);
    if (endsAt(kCellRight)) tiles.Stamp(sprite, Vec2(cell) + kUp + kRight);
  }
}

// A wall's top is drawn as a ledge. Where it runs on from a floor or a deck at that height, as across a shaft's mouth
// or at a deck's end, it would seem to carry on what can be stood on, and nothing stands there.
bool ContinuesAFloor(const TerrainGrid& grid, IVec2 cell) {
  const auto isTop = [&](IVec2 at) {
    return grid.HasBackWall(at) && at.x >= 0 && at.x < grid.Size().x && grid.At(at) != TerrainGrid::kPlatform &&
           !grid.HasBackWall(at + kCellUp) && !grid.IsSolid(at + kCellUp);
  };
  const auto isStoodOn = [&](IVec2 at) { return grid.IsOpenFloor(at) || grid.At(at) == TerrainGrid::kPlatform; };
  for (const IVec2& side : {kCellLeft, kCellRight}) {
    IVec2 at = cell + side;
    while (isTop(at)) at += side;
    if (isStoodOn(at)) return true;
  }
  return false;
}

}  // namespace

int VariantAt(IVec2 cell, int count, std::uint32_t salt) {
  return static_cast<int>(art::Chance(salt, cell.x, cell.y) * static_cast<float>(count));
}

void LayGround(const TerrainGrid& grid, TileLayer& tiles) {
  const std::vector<IVec2> cells = grid.Cells();
  const auto across = [](std::string_view strip, IVec2 cell) {
    return fmt::format("{}_{}_0", strip, cell.x % kStripCells);
  };
  const auto isFloor = [&](IVec2 cell) { return grid.IsOpenFloor(cell); };
  const auto isPlatform = [&](IVec2 cell) { return grid.At(cell) == TerrainGrid::kPlatform; };

  LayBody(grid, tiles);
  for (const IVec2& cell : cells) {
    const std::string side = fmt::format("Side_0_{}", cell.y % kStripCells);
    if (grid.HasFace(cell, kCellLeft)) tiles.Stamp(side, Vec2(cell), true);
    if (grid.HasFace(cell, kCellRight)) tiles.Stamp(side, Vec2(cell) + kRight);
  }
  for (const IVec2& cell : cells) {
    if (grid.HasFace(cell, kCellDown)) tiles.Stamp(across("Under", cell), Vec2(cell));
  }
  for (const IVec2& cell : cells | std::views::filter(isFloor)) tiles.Stamp(across("Top", cell), Vec2(cell) + kUp);
  LayEnds(grid, isFloor, "TopEnd", tiles);
  for (const IVec2& cell : cells | std::views::filter(isPlatform))
    tiles.Stamp(across("Platform", cell), Vec2(cell) + kUp);
  LayEnds(grid, isPlatform, "PlatformEnd", tiles);
}

void LayBackground(const TerrainGrid& grid, TileLayer& tiles) {
  const std::vector<IVec2> cells = grid.Cells();
  const auto hasWall = [&](IVec2 cell) { return grid.HasBackWall(cell); };
  for (const Rect& area : grid.BackWalls()) tiles.Patch("Back", area);
  for (const IVec2& cell : cells | std::views::filter(hasWall)) {
    const auto isOpen = [&](IVec2 side) { return !hasWall(cell + side) && !grid.IsSolid(cell + side); };
    if (grid.IsSolid(cell + kCellUp)) tiles.Stamp("BackShadow", Vec2(cell));
    if (isOpen(kCellLeft)) tiles.Stamp("BackSide", Vec2(cell), true);
    if (isOpen(kCellRight)) tiles.Stamp("BackSide", Vec2(cell) + kRight);
    if (isOpen(kCellUp) && !ContinuesAFloor(grid, cell)) tiles.Stamp("BackTop", Vec2(cell) + kUp);
  }
  for (const IVec2& cell : cells) {
    const bool onPost = grid.At(cell) == TerrainGrid::kPlatform && grid.At(cell + kCellDown) == TerrainGrid::kPost;
    if (grid.At(cell) == TerrainGrid::kPost || onPost) tiles.Stamp(onPost ? "PostTop" : "Post", Vec2(cell));
  }

  const auto grow = [&](std::string_view sprite, int variants, IVec2 cell, Vec2 root) {
    const int variant = VariantAt(cell, variants * kCellsPerGrowth, static_cast<std::uint32_t>(cells.size()));
    if (variant < variants) tiles.Stamp(fmt::format("{}_{}", sprite, variant + 1), Vec2(cell) + root, cell.x % 2 == 0);
  };
  for (const IVec2& cell : cells) {
    if (grid.IsOpenFloor(cell)) grow("Floor", kFloorGrowths, cell, {0.5f, 1});
    if (grid.HasFace(cell, kCellDown)) grow("Ceiling", kCeilingGrowths, cell, {0.5f, 0});
  }
}

}  // namespace qv::bake
