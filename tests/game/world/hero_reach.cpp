#include "game/world/hero_reach.h"

#include <queue>

namespace qv {
namespace {

// In cells: steps of 3, or 6 with the second jump; gaps of 9, or 6 when rising higher than a step.
constexpr int kDoubleJumpHeight = 6;
constexpr int kSingleJumpHeight = 3;
constexpr int kLowReach = 9;
constexpr int kHighReach = 6;
// Further than this to either side no jump goes, however deep it falls.
constexpr int kWidestJump = kLowReach + kDoubleJumpHeight;

}  // namespace

bool FootingGrid::Reached::Add(Cell c) {
  if (!m_grid.Contains(c) || m_seen[m_grid.Index(c)]) return false;
  m_seen[m_grid.Index(c)] = true;
  m_cells.push_back(c);
  return true;
}

FootingGrid::Reached FootingGrid::Reach(const std::vector<Cell>& starts) const {
  Reached reached(*this);
  std::queue<Cell> open;
  for (const Cell start : starts) {
    if (reached.Add(start)) open.push(start);
  }
  while (!open.empty()) {
    const Cell c = open.front();
    open.pop();
    for (const Cell next : Moves(c)) {
      if (reached.Add(next)) open.push(next);
    }
  }
  return reached;
}

bool FootingGrid::IsStanding(Cell c) const {
  const Footing below = At({c.x, c.y - 1});
  return Fits(c) && (below == Footing::Solid || below == Footing::Deck || IsHold(c) || At(c) == Footing::Exit);
}

std::optional<Cell> FootingGrid::Land(Cell c) const {
  for (; c.y >= 0; --c.y) {
    if (!Fits(c)) return {};
    if (IsStanding(c)) return c;
  }
  return {};
}

// A jump goes up first and then across when it rises, across and then down when it falls.
std::vector<Cell> FootingGrid::Moves(Cell c) const {
  std::vector<Cell> moves;
  for (const int side : {-1, 1}) {
    if (const auto landing = Land({c.x + side, c.y})) moves.push_back(*landing);
  }
  if (IsHold(c)) {
    for (const int step : {-1, 1}) {
      const Cell along{c.x, c.y + step};
      if (IsHold(along) || (step > 0 && Fits(along))) moves.push_back(Land(along).value_or(along));
    }
  }
  if (!Fits(c)) return moves;
  const auto isFoothold = [this](Cell to) { return IsStanding(to) || IsHold(to); };
  for (int rise = 1; rise <= kDoubleJumpHeight && Fits({c.x, c.y + rise}); ++rise) {
    const int reach = rise > kSingleJumpHeight ? kHighReach : kLowReach;
    for (const int side : {-1, 1}) {
      for (int across = 0; across <= reach; ++across) {
        const Cell to{c.x + side * across, c.y + rise};
        if (!Fits(to)) break;
        if (isFoothold(to)) moves.push_back(to);
      }
    }
  }
  for (const int side : {-1, 1}) {
    for (int across = 0; across <= kWidestJump && Fits({c.x + side * across, c.y}); ++across) {
      for (Cell to{c.x + side * across, c.y}; Fits(to); --to.y) {
        if (across <= kLowReach + (c.y - to.y) && to != c && isFoothold(to)) moves.push_back(to);
      }
    }
  }
  return moves;
}

}  // namespace qv
