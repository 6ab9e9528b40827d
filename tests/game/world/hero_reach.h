// The hero's reach over a grid of cells, in the limits of his jump that every level is built for and that
// HeroMovement holds him to: steps of 3, or 6 with the second jump; gaps of 9, fewer when rising higher than a step.
// He also climbs ladders, ropes and pillars and swims up out of water. Both a piece's layout and a whole generated
// map are read so.
#pragma once

#include <compare>
#include <optional>
#include <vector>

namespace qv {

struct Cell {
  int x = 0;
  int y = 0;  // upward
  auto operator<=>(const Cell&) const = default;
};

// What a cell holds, as far as the hero's feet are concerned. An exit is a place to stand on, where the neighbour
// takes over; beyond the grid there is nothing to stand on and no way on.
enum class Footing : char { Outside, Air, Solid, Deck, Hold, Exit };

class FootingGrid {
 public:
  FootingGrid(int width, int height)
      : m_width(width), m_height(height), m_cells(Index({width, height}), Footing::Air) {}

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Contains(Cell c) const { return c.x >= 0 && c.x < m_width && c.y >= 0 && c.y < m_height; }
  Footing At(Cell c) const { return Contains(c) ? m_cells[Index(c)] : Footing::Outside; }
  void Set(Cell c, Footing footing) {
    if (Contains(c)) m_cells[Index(c)] = footing;
  }

  // The cells that his feet can come to rest in, or hold on in, from any of the starts.
  class Reached {
   public:
    bool Contains(Cell c) const { return m_grid.Contains(c) && m_seen[m_grid.Index(c)]; }
    const std::vector<Cell>& Cells() const { return m_cells; }

   private:
    friend class FootingGrid;
    explicit Reached(const FootingGrid& grid) : m_grid(grid), m_seen(grid.m_cells.size(), false) {}
    // False when it was already there.
    bool Add(Cell c);

    const FootingGrid& m_grid;
    std::vector<bool> m_seen;
    std::vector<Cell> m_cells;
  };
  Reached Reach(const std::vector<Cell>& starts) const;

 private:
  size_t Index(Cell c) const { return static_cast<size_t>(c.y) * m_width + c.x; }
  bool IsSolid(Cell c) const { return At(c) == Footing::Solid; }
  bool IsHold(Cell c) const { return At(c) == Footing::Hold; }
  bool Fits(Cell c) const { return At(c) != Footing::Outside && !IsSolid(c) && !IsSolid({c.x, c.y + 1}); }
  bool IsStanding(Cell c) const;
  // Where a body in that cell comes to rest; nothing when it falls out of the grid.
  std::optional<Cell> Land(Cell c) const;
  std::vector<Cell> Moves(Cell c) const;

  int m_width = 0;
  int m_height = 0;
  std::vector<Footing> m_cells;
};

}  // namespace qv
