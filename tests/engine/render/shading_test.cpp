/*
 * Checks materials, 2D lights and post effects by reading pixels or rows of the drawn picture,
 * with many expected colours worked out from a grey of 100. Several tests measure a spot first,
 * then add a caster, a shadow or an effect and compare the same spot again, so the order of the
 * readings matters. The three groups are one fixture under different names, and each test starts
 * with an engine of its own.
 */
#include "engine/render/light.h"
#include "engine/render/post_effects.h"
#include "engine/render/render_fixture.h"

namespace qv {
namespace {

using Materials = RenderFixture;
using Lights = RenderFixture;
using ScreenEffects = RenderFixture;

TEST_F(Materials, ShadeTheShapeAndLeaveItsSurroundingsAlone) {
  m_camera.Background = Color::From({0, 0, 100, 255});
  auto& sprite = Show({"g."});
  Write("Base.mat", R"({"Effect": "Flash", "Highlight": "#00ff00"})");
  // Worked on grey 100 over blue 100: the half-clear red tint leaves (100, 0, 0) at half weight,
  // so (50, 0, 50); half a flash to green gives 50 + 127.5, about 178, in green and 50 elsewhere;
  // inverting gives 255 - 100 = 155.
  const std::pair<const char*, Pixel> cases[] = {
      {R"({"Tint": "#ff000080"})", {50, 0, 50, 255}},
      {R"({"Additive": true})", {100, 100, 200, 255}},
      {R"({"Effect": "Flash"})", kBright},
      {R"({"extends": "Base.mat", "Amount": 0.5})", {50, 178, 50, 255}},
      {R"({"Effect": "Invert"})", {155, 155, 155, 255}},
      {R"({"Effect": "Recolor", "Shade": "#ff0000", "Highlight": "#00ff00"})", {102, 153, 0, 255}},
  };
  for (int file = 0; const auto& [text, wanted] : cases) {
    const std::string path = fmt::format("{}.mat", ++file);
    Write(path, text);
    sprite.Material = Assets::Get().Load<Material>(path);
    EXPECT_THAT(At(-0.5f, 0), LooksLike(wanted)) << text;
    // The right texel is transparent: an effect that ignored alpha would fill it with its own
    // colour.
    EXPECT_EQ(At(0.5f, 0), m_camera.Background->ToPixel()) << text;
  }
}

TEST_F(Materials, DissolveFromWholeToNothing) {
  auto& sprite = Show(std::vector(40, std::string(80, 'R')), Vec2(8, 4));
  sprite.OwnMaterial().Effect = ShaderEffect::Dissolve;
  const auto shareLeft = [&](float fade) {
    sprite.Material->SetFloat("_fade", fade);
    return std::ranges::count(Shot().Pixels(), kRed) / 3200.f;
  };
  EXPECT_EQ(shareLeft(2), 1);
  EXPECT_NEAR(shareLeft(1), 0.5f, 0.25f);
  // Called just to set the fade. Comparing the whole picture also catches pixels that are neither
  // red nor black, which the count of red ones would miss.
  shareLeft(0);
  EXPECT_EQ(Shot(), Bitmap(80, 40, kDark));
}

TEST_F(Materials, TileShiftAndScrollWithinTheSprite) {
  auto& sprite = Show({"WRGBgW"}, Vec2(8, 1));
  // The sprite is the four texels RGBg; a W in a row would mean that tiling ran over the whole
  // texture.
  sprite.Sprite->Region = {{1, 0}, {5, 1}};
  sprite.Sprite->Pivot.x = 2;
  sprite.OwnMaterial().SetTextureScale("_MainTex", {2, 1});
  EXPECT_EQ(Row(0), "RGBgRGBg");
  sprite.Material->SetTextureOffset("_MainTex", {-0.25f, 0});
  EXPECT_EQ(Row(0), "gRGBgRGB");
  // 25 frames at 1 a second add 0.5 to the offset of -0.25, so the row starts a quarter of the
  // sprite in, at G.
  sprite.Material->Scroll = {1, 0};
  Step(25);
  EXPECT_EQ(Row(0), "GBgRGBgR");
}

TEST_F(Materials, ACopyChangesNobodyElse) {
  Write("Shared.mat", "{}");
  auto& left = Show({"W."});
  auto& right = Show({".W"});
  left.Material = right.Material = Assets::Get().Load<Material>("Shared.mat");
  left.OwnMaterial().SetColor("_TintColor", Color::From(kRed));
  EXPECT_EQ(Row(0), "...RW...");
}

TEST_F(Lights, AmbientDimsAndPointsBrightenOnlyWhatIsLit) {
  auto& wall = Show({"g"}, Vec2(8, 4));
  Make<Light2D>("Light2D", R"({"Kind": "Ambient", "Intensity": 0.5})");
  EXPECT_THAT(At(2, 1), LooksLike(Pixel{50, 50, 50, 255}));

  auto& lamp = Make<Light2D>("Light2D", R"({"Color": "#ff0000", "Radius": 2})", {2, 1});
  // Lights add up before they multiply the wall: red gets 100 x (0.5 + 1), the other channels keep
  // 100 x 0.5.
  EXPECT_THAT(At(2, 1), LooksLike(Pixel{150, 50, 50, 255}));
  EXPECT_THAT(At(2, -1.5f), LooksLike(Pixel{50, 50, 50, 255}));
  wall.OwnMaterial().Lit = false;
  EXPECT_EQ(At(2, 1), kGrey);
  lamp.Glow = 0.5f;
  // The wall is unlit by now, so the extra red comes from the glow drawn over it.
  EXPECT_GT(At(2, 1).r, 190);
}

// They share the call of their picture, whose corners say which of them the light map falls on.
TEST_F(Lights, FallOnlyOnWhatIsLitWhereLitAndUnlitShareADrawCall) {
  auto& lit = Show({"g"}, Vec2(4, 4));
  auto& unlit = SceneObject::Create("Sprite").Add<SpriteRenderer>();
  // The same texture is what allows the two to share a call in spite of their different materials.
  unlit.Sprite = lit.Sprite;
  unlit.Size = Vec2(4, 4);
  unlit.OwnMaterial().Lit = false;
  lit.Object().SetPosition({-2, 0});
  unlit.Object().SetPosition({2, 0});
  Make<Light2D>("Light2D", R"({"Kind": "Ambient", "Intensity": 0.5})");
  Make<Light2D>("Light2D", R"({"Color": "#ff0000", "Radius": 2})", {-1, 1});
  EXPECT_THAT(At(-1, 1), LooksLike(Pixel{150, 50, 50, 255}));
  EXPECT_THAT(At(-3, -1.5f), LooksLike(Pixel{50, 50, 50, 255}));
  // 1.5 units from the lamp and so within its radius, yet unchanged.
  EXPECT_EQ(At(0.5f, 1), kGrey);
  EXPECT_EQ(At(3, -1.5f), kGrey);
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 1);
}

TEST_F(Lights, CastersShadeWhatLiesBehindThem) {
  Show({"g"}, Vec2(8, 4));
  Make<Light2D>("Light2D", R"({"Radius": 12, "ShadowStrength": 1})", {-3, 0});
  const Pixel before = At(-2, 0);
  // The ray from the lamp to this point passes x -1 at y 1.2, well above the caster's top at 0.5,
  // so the caster must not change it.
  const Pixel past = At(0, 1.8f);
  const Pixel inside = At(0, 0);
  auto& caster = Make<ShadowCaster2D>("ShadowCaster2D", R"({"Size": [2, 1]})");
  // At full strength the shadow takes away all of the lamp's light and leaves the bare grey.
  EXPECT_THAT(At(3, 0), LooksLike(kGrey));
  EXPECT_THAT(At(0, 0), LooksLike(kGrey));
  EXPECT_THAT(At(-2, 0), LooksLike(before));
  EXPECT_THAT(At(0, 1.8f), LooksLike(past));
  caster.SelfShadows = false;
  EXPECT_THAT(At(0, 0), LooksLike(inside));
  caster.SetEnabled(false);
  EXPECT_GT(At(3, 0).r, 130);
}

// The sprite lies between the light and the far end of the wall; the light falls on the whole of it.
TEST_F(Lights, ASpriteThrowsTheShadowThatItsModeSays) {
  Show({"g"}, Vec2(8, 4));
  Make<Light2D>("Light2D", R"({"Radius": 12, "ShadowStrength": 1})", {-3, 0});
  const Pixel beyond = At(3, 0);
  const Pixel wallThere = At(0, 0);
  auto& block = Show({"R"});
  block.SortingOrder = 1;
  const Pixel litBlock = At(0, 0);
  // Stops here if the light adds too little, as shaded and lit could then not be told apart within
  // the tolerance.
  ASSERT_GT(beyond.r, kGrey.r + 20);

  struct Case {
    ShadowCastingMode Mode;
    bool Drawn;
    bool Shades;
  };
  for (const auto& [mode, drawn, shades] :
       {Case{ShadowCastingMode::Off, true, false}, Case{ShadowCastingMode::On, true, true},
        Case{ShadowCastingMode::TwoSided, true, true}, Case{ShadowCastingMode::ShadowsOnly, false, true}}) {
    block.SetShadowCasting(mode);
    EXPECT_THAT(At(0, 0), LooksLike(drawn ? litBlock : wallThere)) << EnumName(mode);
    EXPECT_THAT(At(3, 0), LooksLike(shades ? kGrey : beyond)) << EnumName(mode);
    EXPECT_THAT(At(-2, 0), LooksLike(At(-2, 1.5f))) << EnumName(mode) << ": nothing shades the side of the light";
  }
  // The block is still on ShadowsOnly from the last case; hiding it ends even that shadow, and
  // showing it brings the shadow back.
  block.SetEnabled(false);
  EXPECT_THAT(At(3, 0), LooksLike(beyond)) << "a hidden sprite throws no shadow";
  block.SetEnabled(true);
  EXPECT_THAT(At(3, 0), LooksLike(kGrey));
}

TEST_F(ScreenEffects, BlurSoftensTheWorldButNotWhatIsOnScreen) {
  Screen::Get().SetResolution({800, 400});
  Show({"RG"}, Vec2(8, 4));
  auto& badge = Show({"B"}, Vec2(20, 20));
  badge.OnScreen = true;
  // In pixels from the lower left: 350 up is row 50 from the top, so the badge fills rows 40 to 59
  // and columns 390 to 409, right across the seam of red and green.
  badge.Object().SetPosition({400, 350});
  const Bitmap sharp = Shot();

  auto& effects = Make<PostEffects>("PostEffects", R"({"DepthOfField": true, "Aperture": 14.5})");
  EXPECT_EQ(Shot(), sharp);
  // The smaller number blurs more: green now reaches 4 pixels into the red half, but red stays
  // pure 100 pixels away.
  effects.DepthOfField.Aperture = 1;
  const Bitmap blurred = Shot();
  EXPECT_GT(blurred.At(396, 200).g, 30);
  EXPECT_THAT(blurred.At(300, 200), LooksLike(kRed));
  EXPECT_EQ(blurred.Cropped(390, 40, 20, 20), Bitmap(20, 20, kBlue));
}

TEST_F(ScreenEffects, ChromaticAberrationPartsTheColoursTowardsTheEdges) {
  Screen::Get().SetResolution({800, 400});
  Show({"....WWW.", "........"}, Vec2(8, 4));
  Make<PostEffects>("PostEffects", R"({"ChromaticAberration": true, "ChromaticIntensity": 1})");
  const Bitmap shot = Shot();
  // The white ends at pixel 700; just beyond it red alone arrives, while nearer the middle the
  // three channels still overlap.
  EXPECT_EQ(shot.At(701, 100), kRed);
  EXPECT_EQ(shot.At(450, 100), kBright);
}

}  // namespace
}  // namespace qv
