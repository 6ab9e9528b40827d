/*
 * Turns rows of text into a grid that answers for a cell at any position, and covers chosen cells
 * with rectangles. The constructor stores the rows bottom first, so that y counts upwards.
 * Questions about cells end in At, which also answers outside the grid, so neighbours are asked
 * for without a bounds check.
 */
#include "bake/terrain/terrain_grid.h"

namespace qv::bake {

TerrainGrid::TerrainGrid(const Json& rows, bool isRoofed) : m_source(rows), m_isRoofed(isRoofed) {
  if (rows.Items().empty() || rows[0].AsString().empty()) rows.Fail("a terrain needs at least one cell");
  m_size = IVec2(rows[0].AsString().size(), rows.Items().size());
  for (const Json& row : rows.Items() | std::views::reverse) {
    std::string cells = row.AsString();
    if (std::ssize(cells) != m_size.x)
      row.Fail(fmt::format("this row has {} cells, the first {}", cells.size(), m_size.x));
    std::ranges::replace(cells, ' ', kAir);
    m_rows.push_back(std::move(cells));
  }
}

char TerrainGrid::At(IVec2 cell) const {
  if (cell.y >= m_size.y && !m_isRoofed) return kAir;
  return m_rows[Clamp(cell.y, 0, m_size.y - 1)][Clamp(cell.x, 0, m_size.x - 1)];
}

bool TerrainGrid::HasBackWall(IVec2 cell) const {
  if (IsSolid(cell)) return false;
  // Looks outward from the cell itself, past platforms, posts, water and letters; running off the
  // grid counts as meeting rock.
  const auto nearestPlain = [&](IVec2 step) {
    for (IVec2 at = cell; at.x >= 0 && at.x < m_size.x; at += step) {
      if (At(at) == kSolid || At(at) == kAir || At(at) == kBackWall) return At(at);
    }
    return kSolid;
  };
  const char left = nearestPlain(kCellLeft);
  const char right = nearestPlain(kCellRight);
  // Between rock on both sides the row tells nothing, so the cells above and below decide. In
  // "#=:" the platform has a back wall, in ".=:" it has none.
  if (left == kSolid && right == kSolid) return At(cell + kCellUp) == kBackWall || At(cell + kCellDown) == kBackWall;
  return left != kAir && right != kAir;
}

std::vector<Rect> TerrainGrid::BackWalls() const {
  return MergeCells(m_size, Merge::Areas, [this](IVec2 cell) { return HasBackWall(cell); });
}

int TerrainGrid::DepthAtCorner(IVec2 cell, int limit) const {
  int depth = limit;
  for (int y = -limit; y < limit; ++y) {
    for (int x = -limit; x < limit; ++x) {
      // The offsets 0 and -1 both touch the corner, so an open cell there gives depth 0; one at x
      // = -3 or x = 2 gives 2.
      if (!IsSolid(cell + IVec2(x, y))) depth = std::min(depth, std::max({x, -x - 1, y, -y - 1}));
    }
  }
  return depth;
}

std::vector<IVec2> TerrainGrid::Cells() const {
  std::vector<IVec2> cells;
  for (int y = 0; y < m_size.y; ++y) {
    for (int x = 0; x < m_size.x; ++x) cells.emplace_back(x, y);
  }
  return cells;
}

void TerrainGrid::Fail(IVec2 cell, std::string_view reason) const {
  // The source still has its top row first: of five rows, y = 0 is number 4.
  m_source[static_cast<size_t>(m_size.y - 1 - cell.y)].Fail(fmt::format("column {}: {}", cell.x + 1, reason));
}

std::vector<Rect> MergeCells(IVec2 size, Merge merge, const std::function<bool(IVec2)>& chosen) {
  std::vector<bool> covered(static_cast<size_t>(size.x * size.y));
  const auto isFree = [&](int x, int y) {
    return x < size.x && y < size.y && !covered[y * size.x + x] && chosen({x, y});
  };
  const bool widens = merge == Merge::Rows || merge == Merge::Areas;
  const bool rises = merge == Merge::Columns || merge == Merge::Areas;
  std::vector<Rect> rectangles;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!isFree(x, y)) continue;
      IVec2 end(x + 1, y + 1);
      while (widens && isFree(end.x, y)) ++end.x;
      // The width is settled before the height, and a row is added only if it is free across that
      // width. Three cells with two above their left end give a 3 by 1 and a 2 by 1 rectangle.
      const auto columns = std::views::iota(x, end.x);
      while (rises && std::ranges::all_of(columns, [&](int column) { return isFree(column, end.y); })) ++end.y;
      for (int row = y; row < end.y; ++row) std::fill_n(covered.begin() + row * size.x + x, end.x - x, true);
      rectangles.push_back({Vec2(x, y), Vec2(end)});
    }
  }
  return rectangles;
}

}  // namespace qv::bake
