// Every layout of every random level can be crossed: from each of its exits the hero can reach every other exit and
// the portal with his run, his double jump, ladders, ropes and water. Generated maps join pieces only at their exits,
// so this holds for every seed. The layouts are read as their authors wrote them.
#include <filesystem>

#include "app/game_options.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/world/hero_reach.h"

namespace qv {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(DefaultEngineOptions().AssetFolder).parent_path().parent_path() / "content";

// Above its top the grid goes on as it ends, as high as a jump rises.
constexpr int kHeadroom = 6;

// The cells of a layout, with `x` from the left and `y` from the bottom row.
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
  char At(Cell c) const { return m_rows[Height() - 1 - std::min(c.y, Height() - 1)][c.x]; }
  std::vector<Cell> Find(std::string_view letters) const {
    std::vector<Cell> found;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (letters.find(At({x, y})) != std::string_view::npos) found.push_back({x, y});
      }
    }
    return found;
  }
  FootingGrid Footings() const {
    FootingGrid grid(Width(), Height() + kHeadroom);
    for (int y = 0; y < grid.Height(); ++y) {
      for (int x = 0; x < grid.Width(); ++x) grid.Set({x, y}, FootingOf(At({x, y})));
    }
    return grid;
  }

 private:
  static Footing FootingOf(char letter) {
    if (letter == '#') return Footing::Solid;
    if (letter == '=') return Footing::Deck;
    if (std::string_view("LRP~-").find(letter) != std::string_view::npos) return Footing::Hold;
    if (std::string_view("<>^V").find(letter) != std::string_view::npos) return Footing::Exit;
    return Footing::Air;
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
      const FootingGrid footings = layout.Footings();
      const std::vector<Cell> goals = layout.Find("<>^VO");
      for (const Cell exit : layout.Find("<>^V")) {
        const FootingGrid::Reached reached = footings.Reach({exit});
        for (const Cell goal : goals) {
          EXPECT_TRUE(reached.Contains(goal)) << "from (" << exit.x << ", " << exit.y << ") to (" << goal.x << ", "
                                              << goal.y << "), counted from the bottom left";
        }
      }
    }
  }
}

}  // namespace
}  // namespace qv
