/*
 * Renders small tile maps in a view eight units wide and compares rows of it, read as colour
 * letters, and the frame's counts.
 */
#include "engine/render/tile_map.h"

#include "engine/render/render_fixture.h"

namespace qv {
namespace {

class TileMapTest : public RenderFixture {
 protected:
  TileMapTest() {
    Write("Tiles.png", Paint({"RGB", "WWW"}).EncodePng());
    Write("Tiles.atlas", R"({"texture": "Tiles.png", "pixelsPerUnit": 1, "sprites": [
      {"name": "Pattern", "rect": [0, 0, 3, 2], "pivot": [0, 0]},
      {"name": "Pair", "rect": [0, 0, 2, 1], "pivot": [0, 0]}]})");
  }
};

TEST_F(TileMapTest, APatternRunsOnFromOneMapIntoTheNext) {
  const std::string fields = R"({"Atlas": "Tiles.atlas", "Patches": {"Pattern": [0, 0, 4, 2]}})";
  // The pattern's phase follows the world, not the map's corner: x = -4, the view's left edge, is
  // column 2 of 3, so B.
  Make<TileMap>("TileMap", fields, {-5, 0});
  Make<TileMap>("TileMap", fields, {-1, 0});
  EXPECT_EQ(Row(1.5f), "BRGBRGB.");
  EXPECT_EQ(Row(0.5f), "WWWWWWW.");
}

TEST_F(TileMapTest, StampsMirrorAboutTheirPivotAndCostNothingOutOfView) {
  // Triples of x, y and side: -1 at x = -2 covers -4 to -2 reversed, GR, and the stamp at 40 adds
  // no quad.
  Make<TileMap>("TileMap", R"({"Atlas": "Tiles.atlas", "Stamps": {"Pair": [-2, 0, -1, 1, 0, 1, 40, 0, 1]}})");
  EXPECT_EQ(Row(0.5f), "GR...RG.");
  EXPECT_EQ(Renderer::Get().LastFrame().Quads, 2);
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 1);
}

}  // namespace
}  // namespace qv
