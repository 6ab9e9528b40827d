// The cells of a terrain, one per unit, with (0, 0) at the bottom left. Beyond its sides and its foot every row and
// column goes on as it ends, so the border of a level piece has no face and meets its neighbour without a seam. Above
// its top row lies open air, unless it is roofed, as a cave is by the rock of the pieces over it.
#pragma once

#include <functional>

#include "engine/core/json.h"

namespace qv::bake {

inline constexpr IVec2 kCellUp{0, 1}, kCellDown{0, -1}, kCellLeft{-1, 0}, kCellRight{1, 0};

class TerrainGrid {
 public:
  static constexpr char kSolid = '#';
  static constexpr char kPlatform = '=';
  static constexpr char kPost = '|';
  static constexpr char kBackWall = ':';
  static constexpr char kAir = '.';
  // The levels' water (templates/Level/legend.json), which fills a basin.
  static constexpr char kWater = '~';

  // `rows` are strings of one length, the top row first.
  explicit TerrainGrid(const Json& rows, bool isRoofed = false);

  IVec2 Size() const { return m_size; }
  char At(IVec2 cell) const;
  bool IsSolid(IVec2 cell) const { return At(cell) == kSolid; }
  // Whether the cell is solid and open on that side.
  bool HasFace(IVec2 cell, IVec2 side) const { return IsSolid(cell) && !IsSolid(cell + side); }
  // Whether the cell is ground with open air over it, rather than the bed of a basin of water.
  bool IsOpenFloor(IVec2 cell) const { return HasFace(cell, kCellUp) && At(cell + kCellUp) != kWater; }
  // A platform or a legend's letter stands before a back wall when the nearest plain cell of its row does.
  bool HasBackWall(IVec2 cell) const;
  // Rectangles of cells that cover the back walls.
  std::vector<Rect> BackWalls() const;
  // How many cells of solid ground surround the bottom left corner of `cell`, at most `limit`.
  int DepthAtCorner(IVec2 cell, int limit) const;
  std::vector<IVec2> Cells() const;
  [[noreturn]] void Fail(IVec2 cell, std::string_view reason) const;

 private:
  Json m_source;
  std::vector<std::string> m_rows;
  IVec2 m_size{0, 0};
  bool m_isRoofed = false;
};

enum class Merge { None, Rows, Columns, Areas };

// Covers the chosen cells of an area of `size` with rectangles that do not overlap.
std::vector<Rect> MergeCells(IVec2 size, Merge merge, const std::function<bool(IVec2)>& chosen);

}  // namespace qv::bake
