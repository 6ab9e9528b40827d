/*
 * Paints short art sources in memory and compares the pictures as rows of letters. PaintText puts
 * each source behind a shared kit, Letters turns a picture into text, and Frames does so for an
 * anim one row high. The tests go from single statements through time, chance and tiling to names
 * and error messages.
 */
#include "bake/paint/art_file.h"

namespace qv::bake::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rows = std::vector<std::string>;

// Broken fails only when it is drawn, and Unused must never turn up among the painted atlases.
// Line numbers in the expected messages count from the first line here.
constexpr std::string_view kKit = R"(let R=#ff0000 G=#00ff00 B=#0000ff
def Bar w=2 c=R { box 0,0 w,1 c }
def Broken { dot 0,0 nothing }
anim Unused 4 { fill R }
)";

std::vector<PaintedAtlas> PaintText(const std::string& text) {
  return PaintFile("test.art",
                   [&](const std::string& path) { return path == "kit.art" ? std::string(kKit) : "use kit\n" + text; });
}

// Top row first: '.' is clear, R, G and B are pure, and '?' is anything else.
Rows Letters(const Bitmap& picture) {
  const auto letter = [](Pixel pixel) {
    if (pixel.a == 0) return '.';
    if (pixel == Pixel{255, 0, 0, 255}) return 'R';
    if (pixel == Pixel{0, 255, 0, 255}) return 'G';
    return pixel == Pixel{0, 0, 255, 255} ? 'B' : '?';
  };
  // Row 0 of a bitmap is its top, while the art's own y runs upward: with pivot=0,0 a dot at 0,0
  // lands in the last row.
  Rows rows(picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) rows[y] += letter(picture.At(x, y));
  }
  return rows;
}

// Each frame of an anim that is one row high.
Rows Frames(const std::string& optionsAndBody) {
  Rows frames;
  const std::vector<PaintedAtlas> atlases = PaintText("anim A 5,1 pivot=0,0 " + optionsAndBody);
  for (const PaintedSprite& sprite : atlases[0].Sprites) frames.push_back(Letters(sprite.Picture)[0]);
  return frames;
}

TEST(Painter, StatementsPaintWhatTheySay) {
  // Some need working out. `mirror` turns the dot over 1..2 into -2..-1 as well, and at=2,0 moves
  // the pair to columns 3 and 0. In the layer, `cut` opens only the layer, so the blue below
  // shows, and `inside` keeps green to column 3, where the layer has paint. Two steps make three
  // tones, whose middle one is a mix and reads '?'. With tilex the Bar at 4 goes on in column 0,
  // outline included.
  const std::vector<std::pair<std::string, Rows>> cases = {
      {"{ box 1,0 3,2 R; dot 2,1 G }", {".....", ".RG..", ".RR.."}},
      {"{ line -1,1 9,1 1 R }", {".....", "RRRRR", "....."}},
      {"{ Bar; Bar w=1+2*1 c=G at=5,2 flip }", {"..GGG", ".....", "RR..."}},
      {"{ Bar w=3 at=1,0 rot=90 }", {"R....", "R....", "R...."}},
      {"{ repeat 3 step=2,1 { dot 0,0 pick(i,R,G,B) } }", {"....B", "..G..", "R...."}},
      {"{ mirror at=2,0 { dot 1,0 R } }", {".....", ".....", "R..R."}},
      {"{ fill B; layer { Bar w=4; dot 1,0 cut; box 3,0 5,3 G inside } }", {"BBBBB", "BBBBB", "RBRGB"}},
      {"{ Bar; box 0,0 3,1 G behind }", {".....", ".....", "RRG.."}},
      {"outline=G { dot 2,1 R }", {"..G..", ".GRG.", "..G.."}},
      {"{ box 0,0 3,2 R rim=G,0,1 shadow=B,1,0 }", {".....", "GGGB.", "RRRB."}},
      {"{ fill R hollow=1 }", {"RRRRR", "R...R", "RRRRR"}},
      {"{ fill R,B steps=2 dither=0 }", {"RRRRR", "?????", "BBBBB"}},
      {"tilex { Bar at=4,1 outline=G }", {"G...G", "RG.GR", "G...G"}},
  };
  for (const auto& [source, picture] : cases) {
    EXPECT_EQ(Letters(PaintText("anim A 5,3 pivot=0,0 " + source)[0].Sprites[0].Picture), picture) << source;
  }
}

TEST(Painter, TimeRunsOverFramesAndParticles) {
  // Three frames stand at times 0, 0.5 and 1, so each takes one of the three values.
  EXPECT_THAT(Frames("frames=3 { dot 0>4>3,0 R>G>B }"), ElementsAre("R....", "....G", "...B."));
  // A loop leaves out time 1, which would repeat the start: its two frames stand at 0 and 0.5,
  // hence columns 0 and 2.
  EXPECT_THAT(Frames("frames=2 loop { dot 0>4,0 R }"), ElementsAre("R....", "..R.."));
  // The dot's own time runs from 0 to 1 within `during`, so it starts at column 0 in the second
  // frame.
  EXPECT_THAT(Frames("frames=3 { dot 0>4,0 R during=0.5,1 }"), ElementsAre(".....", "R....", "....R"));
  // The particle is halfway at time 0.5 and gone at 1, when its life is over.
  EXPECT_THAT(Frames("frames=3 { burst 1 angle=0 reach=4 drag=1 life=1 { dot 0,0 R>G>B } }"),
              ElementsAre("R....", "..G..", "....."));
  // In a loop the two particles are half a cycle apart and trade places, so the last frame leads
  // back to the first.
  EXPECT_THAT(Frames("frames=2 loop { burst 2 angle=0 reach=4 drag=1 { dot 0,0 pick(i,R,G) } }"),
              ElementsAre("R.G..", "G.R.."));
}

TEST(Painter, ChanceHoldsStillAcrossFramesAndEditsUnlessReseeded) {
  const std::string scattered = "scatter 9 -14,-14 14,14 { ball 0,0 1~4 R rough=1 }";
  const auto frames = [](const std::string& body) {
    return PaintText("anim A 32 frames=2 {\n" + body + "}")[0].Sprites;
  };
  const auto still = frames(scattered);
  EXPECT_TRUE(still[0].Picture == still[1].Picture);
  // The added dot falls outside the picture but uses chance itself and pushes the scatter down a
  // line. Neither may alter the scatter.
  EXPECT_TRUE(frames("dot 99~100,0 G\n" + scattered)[0].Picture == still[0].Picture);
  const auto flickering = frames("group seed=frame {" + scattered + "}");
  EXPECT_FALSE(flickering[0].Picture == flickering[1].Picture);
}

TEST(Painter, NoiseAndPatternsRepeatExactlyInATilingSprite) {
  for (const std::string texture : {"stones=9,7", "noise=1,5", "planks=12,5", "rough=3,7"}) {
    const auto shifted = [&](int shift) {
      // The box reaches far past both edges, so no end of it shows, and the fixed seed gives both
      // pictures the same texture.
      const std::string box = fmt::format("box -999,4 999,28 #806040 {} at={},0 seed=1", texture, shift);
      return PaintText("anim A 64,32 pivot=0,0 tilex { " + box + " }")[0].Sprites[0].Picture;
    };
    // Moved by half a period, the left half takes what lay beyond the sprite's edge.
    EXPECT_TRUE(shifted(32).Cropped(0, 0, 32, 32) == shifted(0).Cropped(32, 0, 32, 32)) << texture;
  }
}

TEST(Painter, SpritesTakeTheirNamesAndMeasures) {
  // Panel takes the atlas size of 8 by 4, so its pivot 0.25,1 becomes 2,4 in pixels. The two
  // border values serve opposite sides alike. Frames are numbered from 1, cells from 0 by column
  // and row.
  const auto atlases = PaintText(R"(atlas UI/Set size=8,4 ppu=16
    sprite Panel border=1,2 pivot=0.25,1 { fill R }
    sprite Coin 2 frames=2 { fill R }
    sprite Strip cells=4,4 { box 0,-2 4,2 G })");
  ASSERT_EQ(atlases.size(), 1u) << "a used file's atlases are not painted again";
  EXPECT_EQ(atlases[0].Style.PixelsPerUnit, 16);
  const std::vector<PaintedSprite>& sprites = atlases[0].Sprites;
  Rows names;
  for (const PaintedSprite& sprite : sprites) names.push_back(sprite.Name);
  ASSERT_THAT(names, ElementsAre("Panel", "Coin_1", "Coin_2", "Strip_0_0", "Strip_1_0"));
  EXPECT_THAT(sprites[0].Border, ElementsAre(1, 2, 1, 2));
  EXPECT_EQ(sprites[0].Pivot, Vec2(2, 4));
  // The green box covers the right half of the uncut strip, so the first cell is empty and the
  // second full.
  EXPECT_EQ(Letters(sprites[3].Picture)[0] + Letters(sprites[4].Picture)[0], "....GGGG");
}

TEST(Painter, MistakesNameTheirLine) {
  // A mistake inside a definition is placed where the definition is written, with the drawing line
  // added behind it. An unclosed brace is reported where it opens, not at the end of the text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"anim A 4 {\n blob 0,0 R }", "test.art:3: there is no shape or definition \"blob\""},
      {"anim A 4 {\n fill R radios=2 }", "test.art:3: fill has no option \"radios\""},
      {"anim A 4 { Bar width=2 }", "test.art:2: Bar has no option \"width\""},
      {"anim A 4 { disc 0,0 R }", "test.art:2: this shape needs more arguments"},
      {"anim A 4 { line R }", "test.art:2: this shape needs more points"},
      {"anim A 4 { disc 0,0 2 }", "test.art:2: disc needs a colour"},
      {"anim A 4 { fill #12345 }", "test.art:2: #12345 is not a colour"},
      {"anim A 4 { dot 1+,0 R }", "test.art:2: cannot read"},
      {"anim A 4 {\n\n Broken }", "kit.art:3: nothing is called \"nothing\" (drawn from content/test.art:4)"},
      {"def Self { Self }\nanim A 4 { Self }", "test.art:2: Self calls itself"},
      {"anim A 4 {\n fill R", "test.art:2: this { is never closed"},
      {"anim A { fill R }", "test.art:2: a sprite needs a size"},
      {"sprite S 4 { fill R }", "test.art:2: a sprite needs an atlas"},
      {"atlas A size=4\nsprite S\nsprite S", "test.art:4: this atlas already has"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([&] { PaintText(source); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << source;
  }
}

}  // namespace
}  // namespace qv::bake::art
