/*
 * Breaks text into lines with a real font and compares them with the lines expected, then checks
 * colour tags and the pictures of single glyphs. LinesOf lays a text out at size 10 and turns each
 * line back into a string. The layout is kept in the fixture, so a test can go on to ask it for
 * its size or its characters, which belong to the text laid out last.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/ui/text/font.h"

namespace qv {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  // At size 10, where an ideograph is 10 wide.
  std::vector<std::string> LinesOf(std::string_view text, float maxWidth = kUnboundedWidth) {
    m_layout.Build(m_font, text, {.Size = 10, .MaxWidth = maxWidth});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : m_layout.Lines()) {
      std::string shown;
      for (std::size_t i = line.Begin; i < line.End; ++i) AppendCodePoint(shown, m_layout.Characters()[i].CodePoint);
      // A line's range may keep the space or line break it was broken at, which the expected
      // strings leave out.
      lines.emplace_back(Trim(shown));
    }
    return lines;
  }

  Font m_font;
  TextLayout m_layout;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  // A full stop, comma or closing bracket may not begin a line, nor an opening bracket end one, so
  // a neighbour moves along. At 40 units four ideographs fit, but the comma after them pulls the
  // fourth down. A number stays whole, a letter wider than the line still gets a line of its own,
  // and empty text has one empty line.
  const struct {
    const char* Text;
    float Width;
    std::vector<std::string> Lines;
  } cases[] = {
      {"one two\n\nthree", 100, {"one two", "", "three"}},
      {"mmmmm", 30, {"mmm", "mm"}},
      {"mmm。", 30, {"mm", "m。"}},
      {"mm。」", 30, {"m", "m。」"}},
      {"ab", 1, {"a", "b"}},
      {"勇者之剑，出鞘", 40, {"勇者之", "剑，出鞘"}},
      {"勇者之（剑）", 40, {"勇者之", "（剑）"}},
      {"获得1200金币", 35, {"获得", "1200金", "币"}},
      {"", 40, {""}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text;
}

// No paragraph ends on a word alone, or on an ideograph or two, where the line above can spare some: its lines are
// evened out, or the line above gives the last as few words as it needs.
TEST_F(TextLayoutTest, TheLastLineOfAParagraphIsNeverLeftAlone) {
  // Filling lines greedily would leave "three" alone under "one two"; moving "two" down mends
  // that. Six ideographs become three and three rather than four and two. A line break starts a
  // new paragraph, which is evened out by itself.
  const struct {
    const char* Text;
    float Width;
    std::vector<std::string> Lines;
  } cases[] = {
      {"one two three", 45, {"one", "two three"}},
      {"three one two one two", 45, {"three", "one two", "one two"}},
      {"one two one two one", 40, {"one two", "one", "two one"}},
      {"one two three\none two three", 45, {"one", "two three", "one", "two three"}},
      {"勇者之剑出鞘", 40, {"勇者之", "剑出鞘"}},
      {"勇者之剑出鞘。", 40, {"勇者之", "剑出鞘。"}},
      {"勇者之剑出鞘了吗？", 40, {"勇者之", "剑出", "鞘了吗？"}},
      // The line above has nothing to spare.
      {"mmmmm a", 45, {"mmmmm", "a"}},
      {"勇者之（剑）", 40, {"勇者之", "（剑）"}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text;
}

TEST_F(TextLayoutTest, ATextFitsItsOwnWidth) {
  const char* text = "Will you ride to the tower, 勇者?";
  LinesOf(text);
  // The measured width is handed back as the limit, so a text exactly as wide as its limit must
  // not wrap, whatever the rounding.
  EXPECT_EQ(LinesOf(text, m_layout.Size().x).size(), 1u);
}

TEST_F(TextLayoutTest, TagsColourTheTextAndTakeNoRoom) {
  // Tags nest: the first closing tag returns to red, the second to no tint, and the surplus third
  // vanishes without effect.
  EXPECT_EQ(LinesOf("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e</color>")[0], "abcde");
  const std::optional<Color> red = Color{1, 0, 0};
  const std::optional<Color> tints[] = {{}, red, Color{0, 1, 0}, red, {}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m_layout.Characters()[i].Tint, tints[i]) << i;
  // A tag with a bad colour or without its end is ordinary text.
  EXPECT_EQ(LinesOf("1 < 2 <color=oops> <color=#ff")[0], "1 < 2 <color=oops> <color=#ff");
}

TEST_F(TextLayoutTest, GlyphsStandOnTheBaselineAndSpreadEvenly) {
  const GlyphPicture plain = m_font.Rasterize('H', {.PixelSize = 40});
  const GlyphPicture spread = m_font.Rasterize('H', {.PixelSize = 40, .Spread = 2});
  EXPECT_EQ(plain.Corner.y - plain.Pixels.Height(), -1);  // its clear border
  // The corner is the top left one with y upwards, so a spread of 2 moves it two pixels left and
  // two up, and widens the picture by 4.
  EXPECT_EQ(spread.Corner, plain.Corner + IVec2(-2, 2));
  EXPECT_EQ(spread.Pixels.Width(), plain.Pixels.Width() + 4);
  EXPECT_GT(m_font.Rasterize(U'劍', {.PixelSize = 40}).Pixels.Width(), 30);
  EXPECT_EQ(m_font.Rasterize(' ', {.PixelSize = 40, .Spread = 2}).Pixels.Width(), 0);
}

}  // namespace
}  // namespace qv
