// Every layout of every random level can be crossed: from each of its exits the hero can reach every other exit and
// the portal with his run, his double jump, ladders, ropes and water. Generated maps join pieces only at their exits,
// so this holds for every seed. The layouts are read as their authors wrote them.
#include <filesystem>
#include <queue>
#include <set>

#include "app/game_options.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace qv {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(DefaultEngineOptions().AssetFolder).parent_path().parent_path() / "content";

// The design limits of the hero's jump, in cells: steps of 3, or 6 with the second jump; gaps of 5, or 9.
constexpr int kDoubleJumpHeight = 6;
constexpr int kSingleJumpHeight = 3;
constexpr int kLowReach = 9;
constexpr int kHighReach = 6;

struct Cell {
  int x = 0;
  int y = 0;  // upward
  auto operator<=>(const Cell&) const = default;
};

class Layout {
 public:
  Layout(std::vector<std::string> rows, bool mirrored) : m_rows(std::move(rows)) {
    if (!mirrored) return;
    for (std::string& row : m_rows) {
      std::ranges::reverse(row);
      for (char& cell : row) cell = cell == '<' ? '>' : cell == '>' ? '<' : cell;
    }
  }

  int Width() const { return static_cast<int>(m_rows.front().size()); }
  int Height() const { return static_cast<int>(m_rows.size()); }
  char At(Cell c) const {
    // Out of the piece; a jump rises no higher than this above it.
    if (c.x < 0 || c.x >= Width() || c.y < 0 || c.y >= Height() + kDoubleJumpHeight) return '\0';
    // Above its top the grid goes on as it ends.
    if (c.y >= Height()) return m_rows.front()[c.x];
    return m_rows[Height() - 1 - c.y][c.x];
  }
  std::vector<Cell> Find(std::string_view letters) const {
    std::vector<Cell> found;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (letters.find(At({x, y})) != std::string_view::npos) found.push_back({x, y});
      }
    }
    return found;
  }

  // Everything that the hero can reach from `start`, as the cells that his feet are in.
  std::set<Cell> Reach(Cell start) const {
    std::set<Cell> seen{start};
    std::queue<Cell> open;
    open.push(start);
    const auto visit = [&](Cell c) {
      if (seen.insert(c).second) open.push(c);
    };
    while (!open.empty()) {
      const Cell c = open.front();
      open.pop();
      for (const Cell next : Moves(c)) visit(next);
    }
    return seen;
  }

 private:
  bool IsSolid(Cell c) const { return At(c) == '#'; }
  bool IsOutside(Cell c) const { return At(c) == '\0'; }
  bool Fits(Cell c) const { return !IsOutside(c) && !IsSolid(c) && !IsSolid({c.x, c.y + 1}); }
  bool IsHold(Cell c) const {
    const char here = At(c);
    return here == 'L' || here == 'R' || here == 'P' || here == '~' || here == '-';
  }
  bool IsStanding(Cell c) const {
    const char below = At({c.x, c.y - 1});
    return Fits(c) && (below == '#' || below == '=' || IsHold(c) ||
                       std::string_view("<>^V").find(At(c)) != std::string_view::npos);
  }
  // Where a body in that cell comes to rest; nothing when it falls out of the piece.
  std::optional<Cell> Land(Cell c) const {
    for (; c.y >= 0; --c.y) {
      if (!Fits(c)) return {};
      if (IsStanding(c)) return c;
    }
    return {};
  }
  bool IsClearColumn(int x, int from, int to) const {
    for (int y = std::min(from, to); y <= std::max(from, to); ++y) {
      if (!Fits({x, y})) return false;
    }
    return true;
  }
  bool IsClearRow(int y, int from, int to) const {
    for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
      if (!Fits({x, y})) return false;
    }
    return true;
  }
  // Up first and then across when rising, across and then down when falling.
  bool CanJump(Cell from, Cell to) const {
    const int dy = to.y - from.y;
    const int dx = std::abs(to.x - from.x);
    if (dy > kDoubleJumpHeight || dx > (dy > kSingleJumpHeight ? kHighReach : kLowReach - std::min(dy, 0)))
      return false;
    const int top = std::max(from.y, to.y);
    return IsClearColumn(from.x, from.y, top) && IsClearRow(top, from.x, to.x) && IsClearColumn(to.x, top, to.y);
  }
  std::vector<Cell> Moves(Cell c) const {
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
    for (int x = c.x - kLowReach - kDoubleJumpHeight; x <= c.x + kLowReach + kDoubleJumpHeight; ++x) {
      for (int y = c.y - Height(); y <= c.y + kDoubleJumpHeight; ++y) {
        const Cell to{x, y};
        if ((IsStanding(to) || IsHold(to)) && to != c && CanJump(c, to)) moves.push_back(to);
      }
    }
    return moves;
  }

  std::vector<std::string> m_rows;
};

struct Level {
  std::string Scene;
  std::vector<std::pair<std::string, bool>> Layouts;  // and whether it is mirrored
};

std::vector<Level> RandomLevels() {
  std::vector<Level> levels;
  for (const std::string scene : {"Forest", "Ruins", "Tomb", "Snowfield"}) {
    const Json tree = Json::Parse(ReadFile(kContent / "scenes" / (scene + ".scene")), scene);
    Level level{scene};
    for (const Json& child : tree["children"].Items()) {
      const Json* pieces = child.Find("pieces");
      if (!pieces) continue;
      for (const Json& name : (*pieces)["layouts"].Items()) level.Layouts.emplace_back(name.AsString(), false);
      for (const Json& name : (*pieces)["mirrored"].Items()) level.Layouts.emplace_back(name.AsString(), true);
    }
    levels.push_back(level);
  }
  return levels;
}

Layout Read(const std::string& name, bool mirrored) {
  const Json piece = Json::Parse(ReadFile(kContent / "pieces" / (name + ".json")), name);
  std::vector<std::string> rows;
  for (const Json& row : piece["rows"].Items()) rows.push_back(row.AsString());
  return Layout(rows, mirrored);
}

TEST(PieceLayouts, EveryLevelHasTenPiecesOfItsOwnAndEachCanBeCrossed) {
  for (const Level& level : RandomLevels()) {
    SCOPED_TRACE(level.Scene);
    EXPECT_GE(level.Layouts.size(), 10);
    for (const auto& [name, mirrored] : level.Layouts) {
      SCOPED_TRACE(name + (mirrored ? " mirrored" : ""));
      const Layout layout = Read(name, mirrored);
      const std::vector<Cell> exits = layout.Find("<>^V");
      const std::vector<Cell> goals = layout.Find("<>^VO");
      for (const Cell exit : exits) {
        const std::set<Cell> reached = layout.Reach(exit);
        for (const Cell goal : goals) {
          EXPECT_TRUE(reached.contains(goal)) << "from (" << exit.x << ", " << exit.y << ") to (" << goal.x << ", "
                                              << goal.y << "), counted from the bottom left";
        }
      }
    }
  }
}

}  // namespace
}  // namespace qv
