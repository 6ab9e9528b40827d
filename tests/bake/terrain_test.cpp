/*
 * Checks how rows of characters become colliders, drawn tiles and scene objects. The first tests
 * call the builders directly on a grid, and the later ones bake a whole scene with a small theme
 * and read the JSON back. Rows are written from the top down while y counts upwards, so the last
 * row is the lowest. Expected positions follow from the cells, each one unit wide.
 */
#include "bake/bake_fixture.h"
#include "bake/terrain/terrain_colliders.h"
#include "bake/terrain/terrain_tiles.h"

namespace qv::bake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Kind = TerrainBox::Kind;

TerrainGrid GridOf(const std::vector<std::string>& rows) { return TerrainGrid(Json::Array(rows.begin(), rows.end())); }

// The grid is 15 cells wide and 8 high. It holds a block that hangs free, a platform, a pit one
// cell wide and walls of several heights, so that most kinds of edge and corner occur.
const std::vector<std::string> kCave = {
    "..........#####",  //
    "..###.....#####",  //
    "..####.==.....#",  //
    "..###.........#",  //
    "........#...###",  //
    "###.....#..####",  //
    "#######.#######",  //
    "#######.#######",
};

std::vector<TerrainBox> Touching(const std::vector<TerrainBox>& boxes, Vec2 point) {
  std::vector<TerrainBox> found;
  // The probe reaches 0.02 to each side of the point, so a point right on a face meets the box
  // behind it.
  const Rect skin = Rect::Around(point, Vec2(0.04f));
  std::ranges::copy_if(boxes, std::back_inserter(found),
                       [&](const TerrainBox& box) { return box.Area.Overlaps(skin); });
  return found;
}

TEST(TerrainColliders, FillTheGroundAndNothingElse) {
  const TerrainGrid grid = GridOf(kCave);
  std::vector<TerrainBox> boxes = BuildColliders(grid);
  // A platform's cells do not count as solid, so its boxes would fail the check of open cells.
  std::erase_if(boxes, [](const TerrainBox& box) { return box.Type == Kind::Platform; });
  for (const IVec2& cell : grid.Cells()) {
    // Probing 0.05 in from each corner keeps the probe of 0.02 inside its own cell, yet finds a
    // box that falls short of the cell or sticks out of it by more than a few hundredths.
    for (const Vec2& within : {Vec2(0.05f, 0.05f), Vec2(0.95f, 0.05f), Vec2(0.05f, 0.95f), Vec2(0.95f, 0.95f)}) {
      EXPECT_EQ(!Touching(boxes, Vec2(cell) + within).empty(), grid.IsSolid(cell)) << cell.x << ", " << cell.y;
    }
  }
}

TEST(TerrainColliders, ABodyBesideAWallTouchesOnePieceFromFootToTop) {
  const std::vector<TerrainBox> boxes = BuildColliders(GridOf(kCave));
  struct Face {
    float X, Bottom, Top;
  };
  // Each face is an x with the lowest and highest y of an unbroken wall. The first is the left
  // side of the hanging block: column 2 is solid in the rows with y from 4 up to 7. A wall split
  // into two boxes would fail, as either the count or the height would be wrong.
  for (const Face& face : {Face{2, 4, 7}, Face{8, 0, 4}, Face{7, 0, 2}, Face{10, 6, 8}, Face{6, 5, 6}}) {
    for (float y = face.Bottom + 0.05f; y < face.Top; y += 0.1f) {
      const std::vector<TerrainBox> touched = Touching(boxes, {face.X, y});
      ASSERT_EQ(touched.size(), 1u) << face.X << ", " << y;
      EXPECT_EQ(touched[0].Type, Kind::Wall);
      EXPECT_EQ(Vec2(touched[0].Area.Min.y, touched[0].Area.Max.y), Vec2(face.Bottom, face.Top));
    }
  }
  // In a corner the feet must find something other than the wall.
  const std::vector<TerrainBox> underfoot = Touching(boxes, {3.25f, 2});
  ASSERT_EQ(underfoot.size(), 1u);
  EXPECT_EQ(underfoot[0].Type, Kind::Floor);
}

TEST(TerrainTiles, TwoPiecesAreShadedAsTheWholeWouldBe) {
  const auto shades = [](const std::vector<std::string>& rows, float left, std::set<std::string>& found) {
    // The offset puts the right piece at its place in the whole, so that the stamps of both share
    // one set of coordinates.
    TileLayer tiles("", {left, 0});
    LayGround(GridOf(rows), tiles);
    const Json object = tiles.ToObject("", "", 0);
    for (const auto& [sprite, at] : object["components"]["TileMap"]["Stamps"].Members()) {
      // Shade sprites keep their full name, since the shading is what must match. Other sprites
      // are cut at the underscore, so that a different variant of the same tile does not count as
      // a difference.
      const std::string family = sprite.starts_with("Shade") ? sprite : sprite.substr(0, sprite.find('_'));
      // Stamps are a flat list of three numbers each: x, y and facing.
      for (size_t i = 0; i < at.Items().size(); i += 3) found.insert(family + at[i].Dump() + "," + at[i + 1].Dump());
    }
  };
  std::set<std::string> whole, joined;
  shades({"#.......#", "#########", "#########", "#########"}, 0, whole);
  // The whole is 9 columns wide and is cut into 5 and 4, so the right piece starts at x = 5. The
  // cut goes through solid ground, where a piece that took its own edge for the end of the rock
  // would shade it differently.
  shades({"#....", "#####", "#####", "#####"}, 0, joined);
  shades({"...#", "####", "####", "####"}, 5, joined);
  EXPECT_EQ(joined, whole);
}

// Where the ground is drawn open to the air, with its lit top and its growths: above rock in the top row unless the
// rock of the pieces over a cave roofs it, and never on the bed of a basin of water.
TEST(TerrainTiles, OnlyGroundOpenToTheAirHasATopAndGrowths) {
  struct Case {
    std::vector<std::string> Rows;
    bool IsRoofed;
    std::set<std::pair<int, int>> Tops;  // the cells over which a top strip lies
  };
  const std::string wide(24, '#');
  const std::string basin = "##" + std::string(20, '~') + "##";
  // A top lies at the upper edge of its cell: in two rows, the rock of the top row has it at y = 2
  // and the floor between at y = 1. A roof removes those at 2 only. In the basin the banks at
  // columns 0, 1, 22 and 23 keep theirs, and the bed at y = 1 has none.
  const Case cases[] = {
      {{"#..#", "####"}, false, {{0, 2}, {1, 1}, {2, 1}, {3, 2}}},
      {{"#..#", "####"}, true, {{1, 1}, {2, 1}}},
      {{basin, basin, wide}, false, {{0, 3}, {1, 3}, {22, 3}, {23, 3}}},
  };
  const auto pivots = [](const TileLayer& tiles, std::string_view family) {
    std::set<std::pair<int, int>> cells;
    const Json object = tiles.ToObject("", "", 0);
    for (const auto& [sprite, at] : object["components"]["TileMap"]["Stamps"].Members()) {
      if (!sprite.starts_with(family)) continue;
      for (size_t i = 0; i < at.Items().size(); i += 3) cells.emplace(FloorToInt(at[i].AsFloat()), at[i + 1].AsInt());
    }
    return cells;
  };
  for (const Case& test : cases) {
    const TerrainGrid grid(Json::Array(test.Rows.begin(), test.Rows.end()), test.IsRoofed);
    TileLayer ground("", {0, 0}), background("", {0, 0});
    LayGround(grid, ground);
    LayBackground(grid, background);
    EXPECT_EQ(pivots(ground, "Top_"), test.Tops) << test.Rows[0] << (test.IsRoofed ? ", roofed" : "");
    // Growths need not stand on every top, so they only have to be among these cells.
    EXPECT_THAT(pivots(background, "Floor_"), testing::IsSubsetOf(test.Tops)) << test.Rows[0];
  }
}

class TerrainBake : public BakeFixture {
 protected:
  // The real tile set, so that the sprites which the baker asks for are checked against it.
  TerrainBake() {
    UseBakers({"paint", "terrain", "trees"});
    for (const std::string path : {"art/common.art", "themes/kit/nature.art", "themes/kit/tile_set.art"}) {
      Source(path, ReadFile(std::filesystem::path(QUORVANE_CONTENT_DIR) / path));
    }
    Source("themes/plain/ground.art", R"(use themes/kit/tile_set
      let wall=stone deep=ink
      atlas Plain/Tiles; TileSet
      atlas Plain/Props; sprite Tree 4 { fill green })");
    Source("themes/plain/theme.json", R"({"assets": "Plain", "groundTag": "Grass", "platformTag": "Board"})");
    Source("themes/legend.json", R"({"T": "Tree"})");
  }
  void Level(std::string_view members) {
    Source("scenes/Level.scene", fmt::format(R"({{"terrain": {{"theme": "plain", {}}}}})", members));
  }
  // Finds the first child whose name starts this way, so "Ladder" gives the first ladder although
  // "Ladder 2" matches too. A missing child fails with a message.
  static const Json& Child(const Json& parent, std::string_view start) {
    for (const Json& child : parent["children"].Items()) {
      if (child["name"].AsString().starts_with(start)) return child;
    }
    parent.Fail(fmt::format("no child {}", start));
  }
};

TEST_F(TerrainBake, PlacesCollidersPropsAndObjects) {
  // With no origin given, the 6 by 4 cells are centred on zero and span -3 to 3 and -2 to 2.
  Level(R"("legend": {"L": {"name": "Ladder", "anchor": "center", "merge": "columns", "grow": [0, 0, 0, 0.5],
                             "components": {"BoxCollider": {"Size": "$size"}}}},
           "rows": ["===..#", "L|L.:#", "L|.T:#", "######"])");
  BakeJobs();
  const Json level = Json::Parse(Asset("Scenes/Level.scene"));
  const Json& platform = Child(Child(level, "Colliders"), "Platform");
  EXPECT_EQ(platform["layer"].AsString() + platform["tag"].AsString(), "PlatformBoard");
  // The three platform cells span x from -3 to 0. The box is 0.2 thick and hangs from the top of
  // its row at y = 2, so its middle is at 1.9.
  EXPECT_LT(Distance(platform["position"].AsVec2(), {-1.5f, 1.9f}), 1e-4f);
  EXPECT_LT(Distance(platform["components"]["BoxCollider"]["Size"].AsVec2(), {3, 0.2f}), 1e-4f);
  const Json& floor = Child(Child(level, "Colliders"), "Floor");
  EXPECT_EQ(floor["layer"].AsString() + floor["tag"].AsString(), "GroundGrass");
  // Only the two cells of back wall: the tree stands before open air.
  const Json& wall = Child(Child(level, "Colliders"), "BackWall");
  EXPECT_EQ(wall["layer"].AsString() + wall["tag"].AsString(), "BackWallBackGroundWall");
  EXPECT_EQ(wall["position"].AsVec2(), Vec2(1.5f, 0));
  EXPECT_EQ(wall["components"]["BoxCollider"]["Size"].AsVec2(), Vec2(1, 2));
  EXPECT_TRUE(wall["components"]["BoxCollider"]["IsTrigger"].AsBool());

  // Two cells in a column merge into one ladder from y = -1 to 1. Growing it by 0.5 at the top
  // makes it 2.5 high with its middle at 0.25. The single cell of the other ladder becomes 1.5
  // high.
  EXPECT_EQ(Child(level, "Ladder")["position"].AsVec2(), Vec2(-2.5f, 0.25f));
  EXPECT_EQ(Child(level, "Ladder")["components"]["BoxCollider"]["Size"].AsVec2(), Vec2(1, 2.5f));
  EXPECT_EQ(Child(level, "Ladder 2")["components"]["BoxCollider"]["Size"].AsVec2(), Vec2(1, 1.5f));
  const Json& tree = Child(level, "PropTiles")["components"]["TileMap"]["Stamps"]["Tree"];
  // A prop stands at the middle of its cell's lower edge: the cell runs from x = 0 to 1 and its
  // floor is at y = -1.
  EXPECT_EQ(Vec2(tree[0].AsFloat(), tree[1].AsFloat()), Vec2(0.5f, -1));
}

// The ground and back walls at the edges go on, solid and drawn; the tree at an edge stays alone.
TEST_F(TerrainBake, AnApronCarriesTheGroundAndBackWallsOnPastEverySide) {
  Level(R"("origin": [0, 0], "apron": 2, "rows": ["T..:", "#..#"])");
  BakeJobs();
  const Json level = Json::Parse(Asset("Scenes/Level.scene"));
  // The bounds start inside out, so the first box replaces them whatever its place.
  Rect ground{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  std::vector<Rect> walls;
  for (const Json& box : Child(level, "Colliders")["children"].Items()) {
    const Rect area = Rect::Around(box["position"].AsVec2(), box["components"]["BoxCollider"]["Size"].AsVec2());
    if (box["layer"].AsString() == "BackWall") {
      walls.push_back(area);
      continue;
    }
    ground = {{std::min(ground.Min.x, area.Min.x), std::min(ground.Min.y, area.Min.y)},
              {std::max(ground.Max.x, area.Max.x), std::max(ground.Max.y, area.Max.y)}};
  }
  // The rows cover 4 by 2 cells from the origin. An apron of 2 takes the ground to x = -2 and 6
  // and down to y = -2, while its top stays at 1, as only air and back wall lie above it.
  EXPECT_EQ(ground.Min, Vec2(-2, -2));
  EXPECT_EQ(ground.Max, Vec2(6, 1));
  ASSERT_THAT(walls, testing::SizeIs(1));
  // The one cell of back wall at 3,1 goes on by two cells to the right and two upwards, and all of
  // it must be a single box.
  EXPECT_EQ(walls[0].Min, Vec2(3, 1));
  EXPECT_EQ(walls[0].Max, Vec2(6, 4));
  const Json& trees = Child(level, "PropTiles")["components"]["TileMap"]["Stamps"]["Tree"];
  EXPECT_EQ(trees.Items().size(), 3u) << "one tree, as x, y and its facing";
}

TEST_F(TerrainBake, FaultsNameTheirRow) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\"rows\": [\"..\",\n\"#\"]", "Level.scene:2: this row has 1 cells"},
      {"\"rows\": [\"..\",\n\".?\",\n\"##\"]", "Level.scene:2: column 2: the legend has no '?'"},
      {R"("legend": {"x": {"anchor": "roof"}}, "rows": ["x"])", "there is no anchor \"roof\""},
      {R"("legend": {"x": "Unicorn"}, "rows": ["x"])", "Unicorn"},
      {R"("apron": -1, "rows": ["#"])", "an apron is a number of cells"},
  };
  for (const auto& [members, message] : cases) {
    Level(members);
    // One fault may lead to further errors, so the message only has to be among them.
    EXPECT_THAT(BakeErrors(), Contains(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace qv::bake
