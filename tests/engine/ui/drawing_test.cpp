/*
 * Draws interface elements and world text, takes screenshots and checks pixels by colour, in
 * canvas units with two pixels to a unit. The helpers turn canvas coordinates into bitmap ones,
 * whose rows run from the top, and step a frame before each shot so that changes show. Pure
 * colours serve as markers: an exact match tells which element won at a point or how far it
 * reaches. Blended edge pixels do not match, which is why measured bounds get a tolerance.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"

namespace qv {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255};

class UiDrawing : public UiFixture {
 protected:
  Bitmap Shot() {
    Step();
    return Renderer::Get().Screenshot();
  }
  // Canvas y = 0 is the bottom row, 399 of 400, and two pixel rows make one unit.
  Pixel At(int x, int y) { return Shot().At(x * 2, 399 - y * 2); }
  // Around the pixels of that colour, in canvas units.
  std::optional<Rect> BoundsOf(Pixel color) {
    // Empty if the colour is nowhere in the shot.
    const Bitmap shot = Shot();
    std::optional<Rect> bounds;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        const Vec2 point = Vec2(x, shot.Height() - y) / 2.f;
        if (shot.At(x, y) == color) Extend(bounds, point);
      }
    }
    return bounds;
  }
};

TEST_F(UiDrawing, ANestedCanvasHasItsOwnOrderButItsParentsAlphaAndMask) {
  SceneObject& view = Add(m_root, "View", R"("Size": [100, 100])", R"("Mask": {}, "CanvasGroup": {})");
  // Higher in order than its siblings' canvas, so it covers Later although that comes after it in
  // the tree.
  Add(view, "Front", R"("Size": [300, 50])", R"("Canvas": {"SortingOrder": 1}, "Image": {"Color": "#ff0000"})");
  Add(m_root, "Later", "", R"("Image": {"Color": "#0000ff"})");
  EXPECT_EQ(At(200, 100), kRed);
  // Front is 300 wide and would reach to 350, but the view's mask cuts it off at 250.
  EXPECT_EQ(At(260, 100), kBlue);
  view.Get<CanvasGroup>().Alpha = 0.5f;
  // The parent's alpha reaches into the nested canvas: half red over blue gives about 128 of both.
  EXPECT_NEAR(At(200, 100).r, 128, 2);
  EXPECT_NEAR(At(200, 100).b, 128, 2);
}

TEST_F(UiDrawing, AnImageFillsInItsDirection) {
  auto& image = Add(m_root, "Bar", R"("Size": [100, 100])", R"("Image": {"Color": "#ff0000"})").Get<Image>();
  // For the round directions this is 108 degrees from the top: past the first corner at 45, short
  // of the next at 135.
  image.SetFillAmount(0.3f);
  // The top left, top right, bottom left and bottom right corners.
  const std::pair<FillDirection, const char*> cases[] = {
      {FillDirection::Right, "X.X."}, {FillDirection::Left, ".X.X"},      {FillDirection::Up, "..XX"},
      {FillDirection::Down, "XX.."},  {FillDirection::Clockwise, ".X.."}, {FillDirection::Anticlockwise, "X..."}};
  for (const auto& [direction, expected] : cases) {
    image.Fill = direction;
    std::string corners;
    // Sampled 5 units inside the corners of a square that spans 150 to 250 across and 50 to 150
    // up.
    for (const int y : {145, 55}) {
      for (const int x : {155, 245}) corners += At(x, y) == kRed ? 'X' : '.';
    }
    EXPECT_EQ(corners, expected) << EnumName(direction);
  }
  // Not a number must count as empty, so nothing red is drawn.
  image.SetFillAmount(std::nanf(""));
  EXPECT_FALSE(BoundsOf(kRed));
}

TEST_F(UiDrawing, AFrameIsSlicedAndAnIconKeepsItsShape) {
  Bitmap picture(12, 12, kRed);
  picture.Paste(Bitmap(4, 4, kGreen), 4, 4);
  auto& image = Add(m_root, "Frame", R"("Size": [200, 60])").Add<Image>();
  image.Sprite = Sprite::Of(std::make_shared<Texture>(picture));
  // Without a border the square picture keeps its shape in the 200 by 60 frame: it is 60 wide,
  // from 170 to 230, so 160 shows the background.
  EXPECT_EQ(At(160, 100), kDark);
  EXPECT_EQ(At(175, 100), kRed);

  // With a border it is sliced over the full width from 100. A picture pixel is 2 units, so the
  // edge of 4 ends at 108, between the two points tested.
  image.Sprite->Border = {4, 4, 4, 4};
  EXPECT_EQ(At(106, 100), kRed);
  EXPECT_EQ(At(110, 100), kGreen);
  image.SetNativeSize();
  EXPECT_EQ(image.Frame().Size(), Vec2(24, 24));
}

TEST_F(UiDrawing, TextIsAlignedColouredOutlinedAndTypedOut) {
  auto& text = Add(m_root, "Text", "", R"("Text": {"Value": "国<color=#00ff00>国</color>", "Size": 40,
      "Color": "#ff0000", "Outline": 3, "EdgeColor": "#0000ff"})")
                   .Get<Text>();
  // Two characters of 40 centred on x = 200 have their middles at 180 and 220.
  EXPECT_LT(Distance(BoundsOf(kRed).value().Center(), {180, 100}), 3);
  EXPECT_LT(Distance(BoundsOf(kGreen).value().Center(), {220, 100}), 3);
  EXPECT_NEAR(BoundsOf(kRed)->Min.x - BoundsOf(kBlue).value().Min.x, 3, 0.6);

  text.Alignment = Align::TopRight;
  // The hidden character still takes its place: the line fills 320 to 400, so the first one is
  // centred at 340 and not at 380.
  text.ShownCharacters = 1;
  EXPECT_LT(Distance(BoundsOf(kRed).value().Center(), {340, 175}), 3);
  EXPECT_FALSE(BoundsOf(kGreen));
}

TEST_F(UiDrawing, TextInTheWorldFollowsTheCameraAndIsNeverMirrored) {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.OrthographicSize = 2;  // 50 canvas units to a world unit
  camera.Object().SetPosition({-1, 0});
  auto& name = SceneObject::Create("Name").Add<TextMesh>();
  name.Value = "<color=#ff0000>国</color><color=#00ff00>国</color>";
  name.FontSize = 64;
  name.Object().SetTurned(true);
  // The origin is one unit right of the camera, at 200 + 50 = 250, and the text is centred there,
  // so its first character is at 225. Mirrored by the turn, it would be at 275.
  EXPECT_LT(Distance(BoundsOf(kRed).value().Center(), {225, 100}), 3);
  // Its bounds hold all that it draws, and not much more.
  const Rect drawn = BoundsOf(kRed)->Including(BoundsOf(kGreen)->Max);
  const Rect bounds = name.WorldBounds();
  // Undoes the camera by hand: its x of -1, then 50 units to a world unit, then the canvas centre.
  const auto toCanvas = [](Vec2 world) { return (world + Vec2(1, 0)) * 50.f + Vec2(200, 100); };
  const Rect area{toCanvas(bounds.Min), toCanvas(bounds.Max)};
  EXPECT_TRUE(area.Contains(drawn.Min) && area.Contains(drawn.Max));
  EXPECT_LT(area.Size().x - drawn.Size().x, 16);
  EXPECT_LT(area.Size().y - drawn.Size().y, 28);

  SceneObject& tip =
      Add(World::Get().Root(), "Tip", R"("Size": [64, 64])", R"("Canvas": {}, "Image": {"Color": "#0000ff"})");
  // Shrinks the canvas so that its 64 units are measured in world units instead.
  tip.SetLocalScale(Vec2(1 / kCanvasUnitsPerWorldUnit));
  tip.SetPosition({-3, 1});
  // Two units left of the camera and one up: 200 - 100 and 100 + 50.
  EXPECT_LT(Distance(BoundsOf(kBlue).value().Center(), {100, 150}), 1);
  EXPECT_EQ(Ui::Get().ObjectAt({-3, 1}), nullptr);
}

}  // namespace
}  // namespace qv
