// An engine without a display, whose camera shows 8 x 4 units around the origin at 10 pixels a unit.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_tree.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {

// Found by googletest through the namespace of Pixel, so that failures show the channels.
inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

// Lets each channel, alpha too, be off by up to 4, which leaves room for rounding in blending and
// lighting.
MATCHER_P(LooksLike, wanted, "") {
  const auto close = [](int a, int b) { return std::abs(a - b) <= 4; };
  return close(arg.r, wanted.r) && close(arg.g, wanted.g) && close(arg.b, wanted.b) && close(arg.a, wanted.a);
}

// Each test gets a fresh engine, asset folder and camera. Letters describe pictures in both
// directions: Paint turns them into pixels for sprites and files, Row turns the screen back into
// them.
class RenderFixture : public testing::Test {
 protected:
  static constexpr Pixel kRed{255, 0, 0, 255};
  static constexpr Pixel kGreen{0, 255, 0, 255};
  static constexpr Pixel kBlue{0, 0, 255, 255};
  static constexpr Pixel kBright{255, 255, 255, 255};
  static constexpr Pixel kGrey{100, 100, 100, 255};
  static constexpr Pixel kDark{0, 0, 0, 255};

  explicit RenderFixture(DisplayMode display = DisplayMode::OnDemand)
      : m_engine({.AssetFolder = m_folder.Path(), .WindowSize = {80, 40}, .Display = display}) {
    m_camera.OrthographicSize = 2;
    Write("Settings/render.json", R"({"SortingLayers": ["Back", "Default", "Front"]})");
  }
  // Fails a test that leaves an error in the log; one that expects an error must take its lines
  // out first.
  void TearDown() override { EXPECT_THAT(m_errors.Lines, testing::IsEmpty()); }

  // Rows of R, G, B, W and g(rey); anything else is transparent.
  static Bitmap Paint(const std::vector<std::string>& rows) {
    // Not const, as looking up a letter that is missing adds a default pixel, the transparent one.
    // The first row sets the width for the others.
    std::map<char, Pixel> legend{{'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'W', kBright}, {'g', kGrey}};
    Bitmap picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = legend[rows[y][x]];
    }
    return picture;
  }
  // One unit a texel.
  static SpritePtr SpriteOf(const std::vector<std::string>& rows) {
    return Sprite::Of(std::make_shared<Texture>(Paint(rows)), {0.5f, 0.5f}, 1);
  }
  static SpriteRenderer& Show(const std::vector<std::string>& rows, std::optional<Vec2> size = {}) {
    auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>();
    renderer.Sprite = SpriteOf(rows);
    renderer.Size = size;
    return renderer;
  }
  template <class T>
  static T& Make(std::string_view type, std::string_view fields, Vec2 position = {}) {
    // Doubled braces are fmt's escapes. Light2D with {"Radius": 2} becomes {"components":
    // {"Light2D": {"Radius": 2}}}, and errors in it name test.prefab.
    const Template source(Json::Parse(fmt::format(R"({{"components": {{"{}": {}}}}})", type, fields), "test.prefab"));
    return source.Instantiate(nullptr, position).Get<T>();
  }

  void Write(const std::string& path, std::string_view bytes) { m_folder.Write("Assets/GameMain/" + path, bytes); }
  void Step(int frames) {
    while (frames-- > 0) m_engine.RunFrame(0.02f);
  }
  // Draws at each call, so changes show without a Step. World y counts upwards, picture rows
  // downwards: At turns the point (0.5, 1.5) into pixel (45, 5).
  static Bitmap Shot() { return Renderer::Get().Screenshot(); }
  // What the screen shows where the unmoved camera sees that point.
  static Pixel At(float x, float y) { return Shot().At(FloorToInt(40 + x * 10), FloorToInt(20 - y * 10)); }
  // The middle of every unit of a row, in the letters of Paint, with '.' for black and '?' for the rest.
  static std::string Row(float y) {
    const Bitmap letters = Paint({"RGBWg"});
    std::string row;
    for (float x = -3.5f; x < 4; ++x) {
      const Pixel pixel = At(x, y);
      // No match gives the end, index 5, which is the question mark; the string must keep the
      // order of the letters painted above. Black is compared exactly, without the tolerance.
      const auto match = std::ranges::find_if(letters.Pixels(), testing::Matches(LooksLike(pixel)));
      row += pixel == kDark ? '.' : "RGBWg?"[match - letters.Pixels().begin()];
    }
    return row;
  }

  // The order of these members matters: the engine's initialiser reads the folder's path, and the
  // camera is created once the engine stands. Destruction runs the other way, so the folder
  // outlasts the engine.
  TempFolder m_folder;
  LoggedErrors m_errors;
  Engine m_engine;
  Camera& m_camera = SceneObject::Create("Camera").Add<Camera>();
};

}  // namespace qv
