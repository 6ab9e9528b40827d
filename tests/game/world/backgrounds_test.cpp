/*
 * Checks where scrolling backdrops end up for a given camera, first by arithmetic on single layers
 * and then by rendering whole themes. The arithmetic tests build small JSON trees and compare
 * positions; the rendering tests paint the camera's background pure green and count the green
 * pixels left in the picture. Layers are moved by calling OnCameraUpdatePosition on their
 * controller, so that call has to follow each change of camera or screen and come before the
 * capture.
 */
#include "game/world/scenery/backgrounds.h"

#include "app/game_options.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object_tree.h"
#include "game/services/camera/camera_component.h"
#include "support/logged_errors.h"

namespace qv {
namespace {

class Backgrounds : public testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists when the components are
  // registered.
  Backgrounds() { RegisterBackgroundComponents(); }
  void TearDown() override { EXPECT_THAT(m_errors.Lines, testing::IsEmpty()); }

  static SceneObject& Make(const std::string& tree) { return Template(Json::Parse(tree)).Instantiate(); }

  // Declared ahead of the engine, so it is built first and destroyed last.
  LoggedErrors m_errors;
  Engine m_engine{DefaultEngineOptions()};
};

TEST_F(Backgrounds, ALayerShiftsByWhatIsLeftAfterWholeRepeats) {
  const std::string clamped =
      R"("Loop": "ClampY", "HeightY0": 0, "HeightY1": 4, "TargetFollowY0": 10, "TargetFollowY1": 20)";
  // Each case holds the layer's fields, the camera and the expected offset from the camera. At
  // ratio 0.5 a camera at x = 60 shifts the layer by -30; at 120 the shift of 60 loses a repeat of
  // 52.8 and leaves -7.2. ClampY maps camera heights 10 to 20 onto 0 to 4, so 15 gives 2, and 25
  // stays at 4.
  const std::vector<std::tuple<std::string, Vec2, Vec2>> cases = {
      {R"("Ratio": 0.5)", {60, 9}, {-30, 1}},
      {R"("Ratio": 0.5, "Loop": "FixedLocalY")", {120, 9}, {-7.2f, 0}},
      {R"("Loop": "FixedStartY", "StartY": 2)", {-60, 9}, {7.2f, -7}},
      {R"("Loop": "LoopY")", {0, -30}, {0, 6}},
      {clamped, {0, 15}, {0, 2}},
      {clamped, {0, 25}, {0, 4}},
  };
  for (const auto& [fields, camera, expected] : cases) {
    SceneObject& root = Make(R"({
      "components": {"StepLoopRollBackGroundController": {"Enable_X": true, "Enable_Y": true, "AllBackGround": ["L"]}},
      "children": [{"name": "L", "position": [0, 1], "components": {"StepLoopRollBackGround": {"Target": ".", )" +
                             fields + "}}}]}");
    auto& controller = root.Get<StepLoopRollBackGroundController>();
    controller.OnCameraUpdatePosition(camera);
    EXPECT_LT(Distance(controller.AllBackGround[0]->Position(), camera + expected), 1e-3f) << fields;
  }
}

TEST_F(Backgrounds, CloudsRollAndWrap) {
  const SceneObject& clouds = Make(
      R"({"components": {"LoopRollBackGround": {"Target": ".", "RollDirection": -1, "RollSpeed": 7, "MaxDistance": 5}}})");
  // Fifty frames of 0.02 s make one second, or 7 units at this speed; less the wrap distance of 5
  // that leaves 2, on the positive side.
  for (int frame = 0; frame < 50; ++frame) m_engine.RunFrame(0.02f);
  EXPECT_NEAR(clouds.Position().x, 2, 1e-3f);
}

// At every shape of screen the view shows what the backdrops are composed for, at any height of the camera: each layer
// from the same line near its top to the same line near its foot as a screen of 16:9 does, and nothing bare.
TEST_F(Backgrounds, EveryBackdropCoversTheViewAtEveryShape) {
  const IVec2 before = Screen::Get().Size();
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.Background = Color::Rgb(0x00ff00);
  // Gives the lower and upper edge of the view in the layer's own units. With a view 10 high, the
  // camera 3 above the layer and a scale of 2, that is (3 - 5, 3 + 5) / 2, or (-1, 4).
  const auto shown = [&](const SceneObject& layer) {
    const float half = camera.ViewSize().y / 2;
    const float middle = camera.Object().Position().y - layer.Position().y;
    return Vec2(middle - half, middle + half) / layer.LocalScale().y;
  };
  for (const char* theme :
       {"Village", "Forest", "Ruins", "Tomb", "Snowfield", "Foundry", "DeadTower", "Mine", "TrainingRoom"}) {
    SceneObject& backdrop = Template::Load(fmt::format("Templates/Themes/{}.prefab", theme))->Instantiate();
    auto& controller = backdrop.Get<StepLoopRollBackGroundController>();
    for (const Vec2& position : {Vec2(66, -40), Vec2(0, 4), Vec2(20, 12), Vec2(-530, 90)}) {
      // Emptied for each theme and camera position. The 16:9 screen comes first in the list, so
      // its rows become the measure for the four shapes after it.
      std::vector<Vec2> composed;
      for (const IVec2& screen :
           {IVec2(1280, 720), IVec2(600, 1400), IVec2(720, 1280), IVec2(1000, 1000), IVec2(2400, 1080)}) {
        Screen::Get().SetResolution(screen);
        camera.OrthographicSize = CameraComponent::NormalSizeFor(screen);
        camera.Object().SetPosition(position);
        controller.OnCameraUpdatePosition(position);
        // A tenth of the resolution keeps the shape of the screen, as 1280x720 becomes 128x72, and
        // keeps the 180 captures small.
        const Bitmap view = Renderer::Get().Capture(camera, screen / 10);
        const std::string where =
            fmt::format("{} at {}x{}, the camera at ({}, {})", theme, screen.x, screen.y, position.x, position.y);
        EXPECT_EQ(std::ranges::count(view.Pixels(), camera.Background->ToPixel()), 0) << where;
        for (std::size_t i = 0; i < controller.AllBackGround.size(); ++i) {
          const Vec2 rows = shown(controller.AllBackGround[i]->Object());
          if (composed.size() <= i) composed.push_back(rows);
          EXPECT_LT(Distance(rows, composed[i]), 0.05f) << where << ", " << controller.AllBackGround[i]->Object().Name;
        }
      }
    }
    // A backdrop left active would still be drawn behind the next theme and could hide its gaps.
    backdrop.SetActive(false);
  }
  // Screen is reached through a global accessor, so the size set here would otherwise outlast the
  // test.
  Screen::Get().SetResolution(before);
}

// The title's camera stays at the origin; on a portrait screen it shows 24 units from top to bottom, the most that
// any screen shows, and the valley reaches the foot of it.
TEST_F(Backgrounds, TheTitleFillsAPortraitScreenToItsFoot) {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  // This is half the height of the view, hence the 24 units.
  camera.OrthographicSize = 12;
  camera.Background = Color::Rgb(0x00ff00);
  SceneObject& title = Template::Load("Scenes/Menu.scene")->Instantiate();
  title.At("Theme").Get<StepLoopRollBackGroundController>().OnCameraUpdatePosition({0, 0});
  const Bitmap view = Renderer::Get().Capture(camera, {90, 160});
  EXPECT_EQ(std::ranges::count(view.Pixels(), camera.Background->ToPixel()), 0);
}

}  // namespace
}  // namespace qv
