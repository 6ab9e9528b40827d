/*
 * Checks what cameras do to the picture by reading the screen back as rows of eight letters, one a
 * world unit at the fixture's zoom. Every reading draws anew, so changes to the scene or a camera
 * show without a frame being run. The last two tests do without the fixture: one does the
 * arithmetic of fitting a screen into a window, the other starts an engine in a child process.
 */
#include "engine/render/render_fixture.h"

namespace qv {
namespace {

using Cameras = RenderFixture;

TEST_F(Cameras, MoveTurnAndZoomThePictureAndAgreeWithIt) {
  Show({"RG"});
  m_camera.Object().SetPosition({1, 0});
  EXPECT_EQ(Row(0), "..RG....");
  m_camera.Object().SetRotation(180);
  m_camera.OrthographicSize = 1;
  EXPECT_EQ(Row(0), "....GGRR");
  // At 20 pixels a unit and turned half round, the point lies 1 unit right of the camera and 0.5
  // below it: 0.5 + 1/4 = 0.75 and 0.5 - 0.5/2 = 0.25.
  EXPECT_EQ(m_camera.WorldToViewport({0, 0.5f}), Vec2(0.75f, 0.25f));
  EXPECT_LT(Distance(m_camera.ScreenToWorld({60, 10}), {0, 0.5f}), 1e-5f);
  m_camera.Object().SetRotation(90);
  EXPECT_EQ(At(0, 1), kGreen);
}

TEST_F(Cameras, DrawTheirOwnLayersIntoTexturesThatOthersShow) {
  Show({"R.", ".G"}, Vec2(4, 4)).Object().SetLayer("Map");
  m_camera.CullingMask = ~LayerMask{"Map"};
  m_camera.Background = Color::From(kGrey);
  auto& map = Make<Camera>("Camera", R"({"OrthographicSize": 2, "CullingMask": ["Map"], "Background": "#00000000"})");
  map.Target = Texture::MakeTarget({20, 20});
  auto& panel = Show({"W"});
  panel.Sprite = Sprite::Of(map.Target, {0, 0.5f}, 10);

  EXPECT_EQ(Row(0.5f), "ggggRggg");
  EXPECT_EQ(Row(-0.5f), "gggggGgg");
  EXPECT_EQ(Renderer::Get().ReadPixels(*map.Target).At(0, 0), kRed);
  EXPECT_EQ(Renderer::Get().Capture(map, {2, 2}), Paint({"R.", ".G"}));
  EXPECT_EQ(Camera::Main(), &m_camera);
}

TEST_F(Cameras, StackByDepthAndLeaveNothingOfTheLastFrame) {
  Show({"RR"});
  Show({".G"}).Object().SetLayer("Near");
  m_camera.CullingMask = {"Near"};
  // Without a background this camera clears nothing, so what the camera of lower depth drew before
  // it stays visible.
  m_camera.Background.reset();
  auto& far = Make<Camera>("Camera", R"({"OrthographicSize": 1, "CullingMask": ["Default"], "Depth": -1})");
  EXPECT_EQ(Row(0), "..RRGR..");
  far.SetEnabled(false);
  EXPECT_EQ(Row(0), "....G...");
  m_camera.SetEnabled(false);
  EXPECT_EQ(Row(0), "........");
}

TEST_F(Cameras, AClipCutsOnlyTheDrawableThatSetIt) {
  struct Clipped : Drawable {
    void Draw(Batcher& batcher) override {
      // The clip moves with the object: at x 1 it spans 1 to 3.
      batcher.SetClip(Rect{{0, 0}, {2, 1}});
      batcher.FillRect({{-9, -9}, {9, 9}}, Color::From(kBlue));
    }
  };
  SceneObject::Create("Clipped").Add<Clipped>().Object().SetPosition({1, 0});
  Show({"R.", "G."});
  EXPECT_EQ(Row(0.5f), "...R.BB.");
  EXPECT_EQ(Row(-0.5f), "...G....");
}

TEST(Screens, FitTheResolutionIntoTheWindowAndMapPointsBothWays) {
  Screen screen({1000, 700});
  screen.SetResolution({800, 400});
  // 800 x 400 grows by 1.25 to 1000 x 500, which leaves 200 of the 700 rows: 100 above and 100
  // below.
  EXPECT_EQ(screen.AreaInWindow(), (Rect{{0, 100}, {1000, 600}}));
  EXPECT_EQ(screen.WindowToScreen({250, 100}), Vec2(200, 400));
  EXPECT_EQ(screen.ScreenToWindow({800, 0}), Vec2(1000, 600));
}

TEST(EngineDeathTest, SaysSoAndFailsWithoutADisplay) {
  // The child process runs the test afresh, so the environment it changes is its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto playBlind = [] {
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", "none", /*replace=*/1);
    std::_Exit(Engine::Main({.Display = DisplayMode::Window}, [](Engine&) {}));
  };
  EXPECT_EXIT(playBlind(), testing::ExitedWithCode(EXIT_FAILURE), "No usable display");
}

}  // namespace
}  // namespace qv
