/*
 * Checks how sprites are placed, cut, sorted, batched, decoded and uploaded, by the pixels drawn
 * and by the renderer's counts for its last frame. Tests on Sprites take screenshots, which show a
 * picture from a file at once, while those on ShownSprites run frames as a game does, in which
 * such a picture is missing until it is uploaded. Textures are kept or dropped by eras, which the
 * tests turn by hand to stand for changes of scene.
 */
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_loop.h"
#include "engine/render/stock_sprites.h"

#include <thread>

namespace qv {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Sprites : public RenderFixture {
 protected:
  explicit Sprites(DisplayMode display = DisplayMode::OnDemand) : RenderFixture(display) {
    // Three columns, each a sprite two texels high that stands on its lower left corner: red over
    // white, green, and blue. Paint takes the top row first.
    Write("Art/Sheet.png", Paint({"RGB", "WGB"}).EncodePng());
    Write("Art/Sheet.atlas", R"({"texture": "Sheet.png", "pixelsPerUnit": 1, "sprites": [
        {"name": "1", "rect": [0, 0, 1, 2], "pivot": [0, 0]},
        {"name": "2", "rect": [1, 0, 1, 2], "pivot": [0, 0]},
        {"name": "3", "rect": [2, 0, 1, 2], "pivot": [0, 0]}]})");
  }
};

TEST_F(Sprites, StandOnTheirPivotAndFollowTheirObjectsPose) {
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#1"})", {1, 0});
  EXPECT_EQ(Row(1.5f), ".....R..");
  EXPECT_EQ(Row(0.5f), ".....W..");
  // Mirrors about the pivot, not the middle: the column from 1 to 2 moves to 0 to 1. Turning the
  // object then mirrors it back.
  sprite.FlipX = true;
  EXPECT_EQ(Row(0.5f), "....W...");
  sprite.Object().SetTurned(true);
  EXPECT_EQ(Row(0.5f), ".....W..");
  // A quarter turn to the left about x 1 lays the upper, red texel over -1 to 0 and the white one
  // over 0 to 1.
  sprite.Object().SetRotation(90);
  EXPECT_EQ(Row(0.5f), "...RW...");
  // Shifts along the world's axes; turned along with the sprite, it would go up instead of right.
  sprite.Object().SetDrawOffset({2, 0});
  EXPECT_EQ(Row(0.5f), ".....RW.");
  sprite.Object().SetActive(false);
  EXPECT_EQ(Row(0.5f), "........");
}

TEST_F(Sprites, NeverShowTheirNeighboursInTheAtlas) {
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#2"})", {-0.337f, -1});
  // Smooth filtering, with edges off the pixel grid, could mix in the red or blue next door. Just
  // plain green and background may appear, and some green must, so that an empty picture does not
  // pass.
  sprite.Sprite->Source->Filter = TextureFilter::Smooth;
  sprite.Object().SetLocalScale({2.71f, 1});
  const Bitmap shot = Shot();
  EXPECT_THAT(shot.Pixels(), AllOf(Each(AnyOf(kGreen, kDark)), testing::Contains(kGreen)));
}

TEST_F(Sprites, BlendAtMostOnePixelBetweenTexelsAtAnyZoom) {
  // Shifts the texel edges off the pixel grid. Two neighbouring pixels that both hold red and
  // green would mean a blur wider than one pixel.
  Show({"RGRGRGRGRGRG"}).Object().SetPosition({0.013f, 0});
  for (const float size : {0.77f, 1.3f, 2.9f}) {
    m_camera.OrthographicSize = size;
    const Bitmap shot = Shot();
    const auto isBlend = [&](int x) { return shot.At(x, 20).r > 0 && shot.At(x, 20).g > 0; };
    for (int x = 1; x < shot.Width(); ++x) EXPECT_FALSE(isBlend(x - 1) && isBlend(x)) << size << " at " << x;
  }
}

TEST_F(Sprites, KeepTheirBorderWhenSlicedOrTiled) {
  auto& sprite = Show({"WWWW", "WRGB", "gggg"}, Vec2(8, 4));
  sprite.Sprite->Border = {.Left = 1, .Bottom = 1, .Right = 1, .Top = 1};
  // Border texels keep their size of 1 unit, so the two middle ones stretch over the other 6,
  // three each.
  sprite.Mode = DrawMode::Sliced;
  EXPECT_EQ(Row(1.5f), "WWWWWWWW");
  EXPECT_EQ(Row(0.5f), "WRRRGGGB");
  EXPECT_EQ(Row(-1.5f), "gggggggg");
  sprite.Mode = DrawMode::Tiled;
  // The border leaves 5 units for tiles of 2, so the last tile is cut after its R.
  sprite.Size = Vec2(7, 4);
  sprite.Object().SetPosition({-0.5f, 0});
  EXPECT_EQ(Row(-0.5f), "WRGRGRB.");
}

TEST_F(Sprites, DrawOnlyTheTilesInView) {
  Show({"RG"}, Vec2(20000, 1)).Mode = DrawMode::Tiled;
  EXPECT_EQ(Row(0), "RGRGRGRG");
  // The 8 units in view need 4 tiles of 2; one to spare at either end is allowed.
  EXPECT_LE(Renderer::Get().LastFrame().Quads, 6);
}

TEST_F(Sprites, LargeOnesLookTheSameWithTheirEmptyPartsLeftOut) {
  Bitmap hill(320, 160);
  for (int x = 0; x < 320; ++x) {
    // Everything above the slope is empty. The peak lies off the middle, so parts that were not
    // mirrored along with the sprite would show.
    for (int y = 30 + std::abs(x - 100) / 3; y < 160; ++y) hill.At(x, y) = x / 8 % 2 ? kRed : kGreen;
  }
  Write("Hill.png", hill.EncodePng());
  m_camera.Background = Color::From(kBlue);
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Hill.png", "FlipX": true})", {0.31f, 0.17f});
  const SpritePtr patched = sprite.Sprite;
  // At half alpha, parts that overlap would show as a denser seam.
  for (const float alpha : {1.f, 0.5f}) {
    sprite.Color.a = alpha;
    sprite.Sprite = Sprite::Of(std::make_shared<Texture>(hill));
    const Bitmap whole = Shot();
    sprite.Sprite = patched;
    const Bitmap pieced = Shot();
    EXPECT_GT(Renderer::Get().LastFrame().Quads, 1);
    for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
      ASSERT_THAT(pieced.Pixels()[i], LooksLike(whole.Pixels()[i])) << i;
    }
  }
}

// Filtering reaches one texel beyond a part, so only cells whose neighbours are opaque too go without blending.
TEST(Patches, SkipBlendingOnlyWhereEveryTexelWithinReachIsOpaque) {
  Bitmap picture(32, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) picture.At(x, y) = kWhite.ToPixel();
  }
  picture.At(2, 12) = kWhite.WithAlpha(0.5f).ToPixel();
  // In cells of 8: the first is opaque as far as its reach and skips blending. The next touches
  // clear column 16, and the empty one after it reaches back to column 15, so 8 to 24 blends. In
  // the lower row the half-clear texel makes the first cell blend too. Cells from 24 on reach
  // clear texels alone and are left out.
  EXPECT_THAT(FindPatches(picture), ElementsAre(Patch{{{8, 0}, {24, 8}}, false}, Patch{{{0, 8}, {24, 16}}, false},
                                                Patch{{{0, 0}, {8, 8}}, true}));
}

// Twice, so that the era in which it was drawn is neither this one nor the last.
void ForgetWhatWasDrawn() {
  Renderer::Get().TurnTextureEra();
  Renderer::Get().TurnTextureEra();
}

void AwaitDecoding(const Texture& texture) {
  while (texture.IsDecoding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(Sprites, KeepTheirFilesPixelsOnlyUntilUploadedAndReadThemAgainWhenAsked) {
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#1"})", {1, 0});
  const Texture& sheet = *sprite.Sprite->Source;
  EXPECT_EQ(sheet.Size(), IVec2(3, 2));
  EXPECT_FALSE(sheet.HoldsPixels());
  Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 1);
  EXPECT_FALSE(sheet.HoldsPixels());
  EXPECT_EQ(Row(0.5f), ".....W..");
  // The texture holds no pixels at this point, so they are read again for the copy; the count
  // below shows that this causes no second upload.
  EXPECT_EQ(sprite.Sprite->CopyPixels(), Paint({"R", "W"}));
  Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 0);

  ForgetWhatWasDrawn();
  Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 1);
  EXPECT_FALSE(sheet.HoldsPixels());
  EXPECT_EQ(Row(1.5f), ".....R..");
}

TEST_F(Sprites, LargeOnesOfOneFileFindTheirPartsFromOneDecoding) {
  Bitmap pair(400, 130);
  for (int y = 60; y < 130; ++y) {
    for (int x = 0; x < 400; ++x) pair.At(x, y) = x < 200 ? kRed : kGreen;
  }
  Write("Art/Pair.png", pair.EncodePng());
  Write("Art/Pair.atlas", R"({"texture": "Pair.png", "pixelsPerUnit": 100, "sprites": [
      {"name": "1", "rect": [0, 0, 200, 130]}, {"name": "2", "rect": [200, 0, 200, 130]}]})");
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Pair.atlas#1"})");
  EXPECT_EQ(At(0, -0.3f), kRed);
  sprite.Sprite = Sprite::Load("Art/Pair.atlas#2");
  EXPECT_EQ(At(0, -0.3f), kGreen);
  // Two quads, not one, show that the second sprite too was cut to leave out empty space, although
  // the texture does not keep its pixels.
  EXPECT_EQ(Renderer::Get().LastFrame().Quads, 2);
  EXPECT_FALSE(sprite.Sprite->Source->HoldsPixels());
}

TEST_F(Sprites, PreparedPicturesAreUploadedBeforeTheyShow) {
  Shot();
  const AtlasPtr sheet = Assets::Get().Load<Atlas>("Art/Sheet.atlas");
  Renderer::Get().Prepare(sheet->Sprites[0]->Source);
  AwaitDecoding(*sheet->Sprites[0]->Source);
  // Nothing shows the sheet yet, so this upload comes from preparing alone.
  Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 1);
  Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#3"})");
  EXPECT_EQ(Row(0.5f), "....B...");
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 0);
}

TEST_F(Sprites, PreparedPicturesTallerThanABandLookAsTheyWouldUnprepared) {
  Bitmap tower(300, 900);
  for (int y = 0; y < 900; ++y) {
    // Green rises with the row, up to 899 / 4 = 224, so a band put at the wrong height would stand
    // out.
    for (int x = 0; x < 300; ++x) tower.At(x, y) = Pixel{kRed.r, static_cast<std::uint8_t>(y / 4), 0, 128};
  }
  Write("Art/Tower.png", tower.EncodePng());
  m_camera.OrthographicSize = 2.5f;
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Tower.png"})");
  sprite.Object().SetLocalScale({0.1f, 0.15f});
  Renderer::Get().Prepare(sprite.Sprite->Source);
  // There is no waiting after Prepare: the screenshot itself has to see that the picture is
  // complete, and its bands count as one upload.
  const Bitmap prepared = Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Uploads, 1);
  sprite.Sprite = Sprite::Of(std::make_shared<Texture>(tower));
  const Bitmap whole = Shot();
  for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
    ASSERT_THAT(prepared.Pixels()[i], LooksLike(whole.Pixels()[i])) << i;
  }
}

TEST_F(Sprites, StayUploadedAcrossAChangeOfSceneOnceShownInTwoScenesInARow) {
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#1"})");
  const auto uploadsAfterAChange = [] {
    // The era turns before the drawing, so the count is what the first frame of the new scene had
    // to upload.
    Renderer::Get().TurnTextureEra();
    Shot();
    return Renderer::Get().LastFrame().Uploads;
  };
  Shot();
  // Shown in just one scene before this change, the sheet is dropped and goes up again. Having
  // been shown in two in a row, it is then kept.
  EXPECT_EQ(uploadsAfterAChange(), 1);
  EXPECT_EQ(uploadsAfterAChange(), 0);
  EXPECT_EQ(uploadsAfterAChange(), 0);
  sprite.Object().SetActive(false);
  // 0 because nothing is drawn. This scene without the sprite breaks the row, so the sheet must go
  // up again after the next change.
  EXPECT_EQ(uploadsAfterAChange(), 0);
  sprite.Object().SetActive(true);
  EXPECT_EQ(uploadsAfterAChange(), 1);
  EXPECT_EQ(Row(1.5f), "....R...");
}

// Frames as the game shows them, into a camera's target, which can be read without drawing again.
class ShownSprites : public Sprites {
 protected:
  ShownSprites() : Sprites(DisplayMode::OffScreen) { m_camera.Target = Texture::MakeTarget({80, 40}); }
  // Reads what the last Step drew, where Row would draw a new picture. It knows just red: another
  // colour reads as a dot, the same as a picture that is left out.
  std::string ShownRow(float y) const {
    const Bitmap shown = Renderer::Get().ReadPixels(*m_camera.Target);
    std::string row;
    for (float x = -3.5f; x < 4; ++x)
      row += shown.At(FloorToInt(40 + x * 10), FloorToInt(20 - y * 10)) == kRed ? 'R' : '.';
    return row;
  }
};

TEST_F(ShownSprites, LeaveOutPreparedPicturesUntilTheyAreUploadedAndDecodeAFewAtATime) {
  // Too large to be decoded before the frame that follows, and to go up within one frame.
  Bitmap tall(512, 2048, kRed);
  for (int y = 0; y < 2048; ++y) tall.At(y % 512, y) = kGreen;
  const std::string png = tall.EncodePng();
  std::vector<TexturePtr> pictures;
  for (const std::string name : {"A", "B", "C"}) {
    Write("Art/" + name + ".png", png);
    pictures.push_back(Assets::Get().Load<Texture>("Art/" + name + ".png"));
    Renderer::Get().Prepare(pictures.back());
  }
  // The last is shown, and so is decoded next, but only once one of the first two is done.
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/C.png"})", {0.5f, 1});
  // The picture becomes 0.512 units wide, less than the gap between samples, so at most one letter
  // can be red.
  sprite.Sprite->PixelsPerUnit = 1000;
  Step(1);
  EXPECT_EQ(ShownRow(0.5f), "........");
  EXPECT_TRUE(pictures[2]->IsDecodingQueued());
  // Bounded, so that a picture that never comes fails the check below instead of hanging the test.
  // The loop ends at the first change, which must already be the finished row.
  for (int frame = 0; frame < 1000 && ShownRow(0.5f) == "........"; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(1);
  }
  EXPECT_EQ(ShownRow(0.5f), "....R...");
}

TEST_F(ShownSprites, LeaveOutAFileFirstDrawnInAFrameUntilItIsUploaded) {
  Write("Art/Red.png", Bitmap(4, 4, kRed).EncodePng());
  auto& sprite = Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Red.png"})", {0.5f, 0.5f});
  Step(1);
  EXPECT_EQ(ShownRow(0.5f), "........");
  EXPECT_FALSE(sprite.Sprite->Source->HoldsPixels());
  for (int frame = 0; frame < 1000 && ShownRow(0.5f) == "........"; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(1);
  }
  EXPECT_EQ(ShownRow(0.5f), "....R...");
}

// A picture can outlive the renderer in the asset cache; its decoding must not.
TEST(PreparedPictures, StopDecodingWhenTheRendererGoes) {
  TempFolder folder;
  Bitmap noise(1024, 1024);
  std::uint32_t seed = 1;
  for (Pixel& pixel : noise.Pixels()) {
    // Wraps round at 32 bits, as unsigned numbers do. Noise hardly compresses, which gives the
    // decoder enough work to be still busy when it is checked below.
    seed = seed * 1664525 + 1013904223;
    pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
             static_cast<std::uint8_t>(seed >> 8), 255};
  }
  folder.Write("Assets/GameMain/Art/Noise.png", noise.EncodePng());
  // Declared outside the block so that it outlives the engine, which is destroyed at the block's
  // end.
  TexturePtr texture;
  {
    Engine engine({.AssetFolder = folder.Path(), .WindowSize = {8, 8}, .Display = DisplayMode::OffScreen});
    texture = Assets::Get().Load<Texture>("Art/Noise.png");
    Renderer::Get().Prepare(texture);
    ASSERT_TRUE(texture->IsDecoding());
  }
  EXPECT_FALSE(texture->IsDecoding());
}

TEST_F(ShownSprites, ShowEditsToTheirTextureInTheNextFrame) {
  auto& sprite = Show({"RR"});
  Step(1);
  EXPECT_EQ(ShownRow(0), "...RR...");
  // Blue reads as a dot in ShownRow, so each edit takes away one R. The second edit follows an
  // upload of the first and must be noticed as well.
  sprite.Sprite->Source->Edit().At(0, 0) = kBlue;
  Step(1);
  EXPECT_EQ(ShownRow(0), "....R...");
  sprite.Sprite->Source->Edit().At(1, 0) = kBlue;
  Step(1);
  EXPECT_EQ(ShownRow(0), "........");
}

TEST_F(Sprites, SortByLayerThenOrderThenDepthThenAge) {
  auto& red = Show({"R"});
  auto& green = Show({"G"});
  EXPECT_EQ(At(0, 0), kGreen);
  // A lower z is nearer. From here on each change lets a stronger key overrule the one before: z
  // beats age, order beats z, layer beats order.
  red.Object().SetZ(-1);
  EXPECT_EQ(At(0, 0), kRed);
  green.SortingOrder = 1;
  EXPECT_EQ(At(0, 0), kGreen);
  green.SortingLayer = "Back";
  EXPECT_EQ(At(0, 0), kRed);
  red.Object().Destroy();
  Step(1);
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(Sprites, OfOneAtlasShareADrawCallAndAreCulled) {
  for (int i = 0; i < 30; ++i) {
    // The first 20 lie between x 0 and 2.9, in view; the other 10, at x 50, must cost no quad.
    Make<SpriteRenderer>("SpriteRenderer", fmt::format(R"({{"Sprite": "Art/Sheet.atlas#{}"}})", i % 3 + 1),
                         {i < 20 ? i * 0.1f : 50, 0});
  }
  Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 1);
  EXPECT_EQ(Renderer::Get().LastFrame().Quads, 20);
}

// A quad joins the last call of its texture only past calls that it misses, so what overlaps stays in order.
TEST_F(Sprites, OfOneTextureShareADrawCallAcrossOthersThatTheyMiss) {
  auto& first = Show({"R"});
  auto& between = Show({"G", "G"});
  auto& last = SceneObject::Create("Sprite").Add<SpriteRenderer>();
  last.Sprite = first.Sprite;
  first.Object().SetPosition({-1.5f, 0});
  between.Object().SetPosition({0.5f, 0});
  last.Object().SetPosition({2.5f, 0});
  EXPECT_EQ(Row(0), "..R.G.R.");
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 2);

  // It now overlaps the green sprite and must be drawn after it, so it cannot join the first call.
  last.Object().SetPosition({0.5f, 0.5f});
  // A whole y reads the pixel just below it: y 0 misses the red square, which covers 0 to 1, and y
  // 1 hits it.
  EXPECT_EQ(Row(0), "..R.G...");
  EXPECT_EQ(Row(1), "....R...");
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 3);
  // Green moves to the front, so both reds come before it and share a call again.
  between.Object().SetZ(-1);
  EXPECT_EQ(Row(1), "....G...");
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 2);
}

// Fills, glows and soft spots come from one picture, so that effects drawn over one another share a call.
TEST_F(Sprites, StockShapesShareADrawCall) {
  struct Shapes : Drawable {
    void Draw(Batcher& batcher) override {
      batcher.FillRect({{-2, -1}, {2, 1}}, Color::From(kBlue));
      batcher.DrawSprite(GlowSprite(), {{-1, -1}, {1, 1}}, Color::From(kRed));
      batcher.DrawSprite(FalloffSprite(), {{1, -1}, {3, 1}}, Color::From(kGreen));
      // Covers part of the glow, which holds only if the shared call keeps the order of drawing.
      batcher.FillRect({{-1, -0.5f}, {0, 0.5f}}, Color::From(kBright));
    }
  };
  SceneObject::Create("Shapes").Add<Shapes>();
  EXPECT_EQ(At(-1.5f, 0), kBlue);
  EXPECT_EQ(At(-0.5f, 0), kBright);
  EXPECT_GT(At(0.5f, 0).r, 30);
  EXPECT_GT(At(2, 0).g, 200);
  EXPECT_EQ(Row(-1.5f), "........");
  EXPECT_EQ(Renderer::Get().LastFrame().DrawCalls, 1);
}

// A glow is drawn as an octagon that leaves out its clear corners: turned, stretched and mirrored, it looks the same as
// the whole square of its picture.
TEST_F(Sprites, GlowsLookTheSameWithTheirClearCornersLeftOut) {
  struct Glow : Drawable {
    void Draw(Batcher& batcher) override {
      batcher.SetMaterial(&Material::Glowing());
      // The corners are given from right to left, which mirrors the picture.
      batcher.DrawSprite(*Picture, {{1.9f, -1.8f}, {-1.7f, 1.9f}}, Color::From(kBright));
    }
    const Sprite* Picture = &GlowSprite();
  };
  m_camera.Background = Color::From(kGrey);
  auto& glow = SceneObject::Create("Glow").Add<Glow>();
  glow.Object().SetRotation(23);
  glow.Object().SetLocalScale({1.3f, 0.7f});
  const Bitmap octagon = Shot();
  // Eight corners make six triangles, or three quads.
  EXPECT_EQ(Renderer::Get().LastFrame().Quads, 3);
  // A copy is drawn as one whole square, so the cut goes with the stock sprite itself and not with
  // its picture. The copy must live until the picture is taken, as just its address is stored.
  const Sprite square = GlowSprite();
  glow.Picture = &square;
  const Bitmap whole = Shot();
  EXPECT_EQ(Renderer::Get().LastFrame().Quads, 1);
  EXPECT_NE(whole.At(40, 20), kGrey);
  // The faint rim is where a wrong cut would show, by a step or two; rounding differs by one at most.
  const auto apart = [](Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  };
  for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
    ASSERT_LE(apart(octagon.Pixels()[i], whole.Pixels()[i]), 1) << i;
  }
}

TEST_F(Sprites, ShowEditsToTheirTexture) {
  auto& sprite = Show({"RR"});
  EXPECT_EQ(Row(0), "...RR...");
  sprite.Sprite->Source->Edit().At(1, 0) = kBlue;
  EXPECT_EQ(Row(0), "...RB...");
  // Lets go of the old texture first. A cache that went by address alone could then show the old
  // red and blue for the new sprite.
  sprite.Sprite = nullptr;
  sprite.Sprite = SpriteOf({"GG"});  // likely at the address of the dead texture
  EXPECT_EQ(Row(0), "...GG...");
}

TEST_F(Sprites, LoopPlaysAnAtlasRoundOrOnce) {
  auto& loop = Show({"g"}).Object().Add<SpriteLoop>();
  loop.Frames = Assets::Get().Load<Atlas>("Art/Sheet.atlas");
  // Switching the loop off and on starts it from its first sprite. The looks come after 1, 6, 11,
  // 16 and 21 frames: a sprite lasts 5 frames, or 0.1 seconds, so each look falls just inside the
  // next one. Letter 4 is x 0.5, where the sprites stand.
  const auto play = [&] {
    loop.SetEnabled(false);
    loop.SetEnabled(true);
    std::string seen;
    for (Step(1); seen.size() < 5; Step(5)) seen += Row(1.5f)[4];
    return seen;
  };
  EXPECT_EQ(play(), "RGBRG");
  loop.Loop = false;
  EXPECT_EQ(play(), "RGB..");
}

TEST_F(Sprites, ABrokenPictureIsReportedOnceWhenFirstDrawn) {
  // Overwritten before anything loads it. The atlas itself can still be read, so no error comes
  // until the picture is drawn.
  Write("Art/Sheet.png", "not a picture");
  Make<SpriteRenderer>("SpriteRenderer", R"({"Sprite": "Art/Sheet.atlas#2"})");
  EXPECT_TRUE(m_errors.Lines.empty());
  Shot();
  EXPECT_EQ(At(0.5f, 0.5f), (Pixel{255, 0, 255, 255}));
  // Takes the lines out, or TearDown would fail. With the log empty again, TearDown also proves
  // that the later drawing reports nothing more.
  EXPECT_THAT(std::exchange(m_errors.Lines, {}), ElementsAre(HasSubstr("Art/Sheet.png")));
  ForgetWhatWasDrawn();
  EXPECT_EQ(At(0.5f, 0.5f), (Pixel{255, 0, 255, 255}));
}

TEST_F(Sprites, BadContentIsRefusedByFileAndPlace) {
  Write("Lost.atlas", "{\n\"texture\": \"Lost.png\", \"sprites\": []}");
  Write("Odd.mat", "{\n\n\"Effect\": \"Sparkle\"}");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Sprite": "Art/Sheet.atlas#9"})", "Art/Sheet.atlas#9"},
      {R"({"Sprite": "Lost.atlas#1"})", "Lost.atlas:2"},
      {R"({"Material": "Odd.mat"})", "Odd.mat:3"},
      {R"({"SortingLayer": "Sideways"})", "test.prefab:1"},
  };
  for (const auto& [fields, place] : cases) {
    EXPECT_THAT([&] { Make<SpriteRenderer>("SpriteRenderer", fields); }, ThrowsMessage<DataError>(HasSubstr(place)));
  }
}

}  // namespace
}  // namespace qv
