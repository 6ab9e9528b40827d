/*
 * Builds small interface trees from JSON fragments on a canvas of 400 x 200 units and compares the
 * resulting rectangles, font sizes and cut texts with numbers worked out by hand. A test adds
 * objects through the fixture, changes a rectangle or a text, runs a frame or RebuildLayout where
 * the change needs one, and reads the result back. Edges reports left, bottom, right and top in
 * canvas units, with y growing upwards. The text tests rely on an ideograph being as wide as its
 * font size.
 */
#include "engine/ui/layout.h"

#include "engine/core/text.h"

#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"

namespace qv {
namespace {

using Layout = UiFixture;

TEST_F(Layout, AnchorsPlaceRectangles) {
  // With neither anchor nor size a rectangle fills its parent; a size alone centres it. The pivot
  // follows a named anchor unless it is given, so BottomRight with a central pivot hangs half
  // outside. Along a stretched axis the margin decides and the size is ignored: FillTop drops the
  // 99 and spans 10 to 390. Four margins run left, bottom, right, top, hence 400 - 3 = 397 and 200
  // - 4 = 196.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0 0 400 200"},
      {R"("Size": [40, 20])", "180 90 220 110"},
      {R"("Anchor": "TopLeft", "Pos": [10, -10], "Size": [40, 20])", "10 170 50 190"},
      {R"("Anchor": "BottomRight", "Pivot": [0.5, 0.5], "Size": [40, 20])", "380 -10 420 10"},
      {R"("Anchor": "FillTop", "Margin": [10, 0], "Size": [99, 20])", "10 180 390 200"},
      {R"("Margin": [1, 2, 3, 4])", "1 2 397 196"},
      {R"("Anchor": [0.5, 0, 1, 0.5], "Margin": 10)", "210 10 390 90"},
  };
  for (const auto& [fields, edges] : cases) EXPECT_EQ(Edges(Add(m_root, "Box", fields)), edges) << fields;
  EXPECT_THROW(Add(m_root, "Box", R"("Anchor": "Middle")"), DataError);
}

TEST_F(Layout, AChildMovedByHandStillFollowsItsAnchor) {
  SceneObject& panel = Add(m_root, "Panel", R"("Size": [100, 100])");
  SceneObject& corner = Add(panel, "Corner", R"("Anchor": "TopRight", "Size": [10, 10])");
  corner.SetLocalPosition({40, 30});
  // Local positions count from the panel's central pivot, so its top right anchor lies at (50,
  // 50), and (40, 30) is (-10, -20) from there.
  EXPECT_EQ(corner.Get<RectTransform>().AnchoredPosition(), Vec2(-10, -20));
  Step();
  EXPECT_EQ(corner.LocalPosition(), Vec2(40, 30));

  panel.Get<RectTransform>().SetSize({200, 200});
  // The anchor has moved out to (100, 100) and the offset of (-10, -20) is kept, without a frame
  // in between.
  EXPECT_EQ(corner.LocalPosition(), Vec2(90, 80));
  corner.SetParent(&m_root, Keep::LocalPose);
  // What survives the new parent is the offset from the anchor, not the local position: the top
  // right corner lands at (400 - 10, 200 - 20).
  EXPECT_EQ(Edges(corner), "380 170 390 180");
}

TEST_F(Layout, AStretchedRectangleCanBeSizedAndInset) {
  auto& frame = Add(m_root, "Panel", "").Get<RectTransform>();
  // Giving a stretched axis a width keeps the rectangle centred here: 200 - 50 to 200 + 50.
  frame.SetWidth(100);
  EXPECT_EQ(Edges(frame.Object()), "150 0 250 200");
  // The arguments are the distance from the parent's lower edge on that axis and then the length,
  // so 20 and 300 end at 320.
  frame.SetSpan(kAxisX, 20, 300);
  frame.SetSpan(kAxisY, 5, 150);
  EXPECT_EQ(Edges(frame.Object()), "20 5 320 155");
  frame.FillParent();
  EXPECT_EQ(Edges(frame.Object()), "0 0 400 200");
}

TEST_F(Layout, TheCanvasGrowsAlongTheScreensLongerSide) {
  auto& form = Add(m_root, "Form", "").Get<RectTransform>();
  Screen::Get().SetResolution({800, 600});
  Step();
  // The smaller of the two ratios sets the scale: 800 / 400 = 2 against 600 / 200 = 3 gives 2, and
  // 600 pixels of height become 300 units.
  EXPECT_EQ(form.Size(), Vec2(400, 300));
  Screen::Get().SetResolution({1200, 400});
  Step();
  EXPECT_EQ(form.Size(), Vec2(600, 200));
}

TEST_F(Layout, ARowSharesItsRoomAndSkipsHiddenChildren) {
  SceneObject& row =
      Add(m_root, "Row", "", R"("LayoutGroup": {"Kind": "Row", "Spacing": 10, "Padding": 20, "Align": "Top"})");
  SceneObject& fixed = Add(row, "Fixed", R"("Size": [40, 30])");
  Add(row, "Hidden", R"("Size": [40, 30])").SetActive(false);
  SceneObject& one = Add(row, "One", R"("Size": [0, 30])", R"("LayoutItem": {"Grow": 1})");
  SceneObject& two = Add(row, "Two", R"("Size": [0, 60])", R"("LayoutItem": {"Grow": 2})");
  Step(2);
  // Padding leaves 360 of the 400 units; two gaps of 10 and the fixed 40 leave 300, shared 1 to 2
  // as 100 and 200. Counting the hidden child would cost another 50.
  EXPECT_EQ(Edges(fixed), "20 150 60 180");
  EXPECT_EQ(Edges(one), "70 150 170 180");
  EXPECT_EQ(Edges(two), "180 120 380 180");
}

TEST_F(Layout, AGridWrapsAndAFitterFollowsIt) {
  SceneObject& grid = Add(m_root, "Grid", R"("Anchor": "TopLeft", "Size": [170, 0])",
                          R"("LayoutGroup": {"Kind": "Grid", "Spacing": 10}, "SizeFitter": {"FitHeight": true})");
  for (int i = 0; i < 5; ++i) Add(grid, "Cell", R"("Size": [50, 20])");
  RebuildLayout(grid);
  // Three cells and two gaps take exactly 170, so equality must still fit. Five cells make two
  // rows, 20 + 10 + 20 = 50 high, and the grid grows down from its top left pivot.
  EXPECT_EQ(Edges(grid), "0 150 170 200");
  EXPECT_EQ(Edges(grid.Child(4)), "60 150 110 170");
}

TEST_F(Layout, ABubbleHugsAShortLineAndWrapsALongOneAtOnce) {
  SceneObject& bubble = Add(m_root, "Bubble", R"("Anchor": "Center")", R"(
      "LayoutGroup": {"Padding": 5, "Stretch": true}, "SizeFitter": {"FitWidth": true, "FitHeight": true})");
  auto& text = Add(bubble, "Text", "", R"("Text": {"Size": 20}, "SizeFitter": {"FitHeight": true})").Get<Text>();
  auto& frame = bubble.Get<RectTransform>();
  text.Value = "一二三四五六";
  RebuildLayout(bubble);
  // Six ideographs of 20 and padding of 5 on both sides give 130; one line of 25 and the padding
  // give 35.
  EXPECT_EQ(frame.Size(), Vec2(130, 35));

  bubble.Get<SizeFitter>().FitWidth = false;
  frame.SetWidth(55);
  RebuildLayout(bubble);
  // Inside the padding 45 units are left, room for two ideographs a line: three lines of 25 plus
  // 10 is 85. A single rebuild must settle the width before the height that depends on it.
  EXPECT_EQ(frame.Size(), Vec2(55, 85));
  // The preferred width is that of the unwrapped text, otherwise a bubble once narrowed could not
  // widen again.
  EXPECT_EQ(text.PreferredWidth(), 120);

  bubble.Get<SizeFitter>().FitWidth = true;
  text.Value = "一";
  RebuildLayout(bubble);
  EXPECT_EQ(frame.Size(), Vec2(30, 35));
}

TEST_F(Layout, TextShrinksToFitButOnlySoFar) {
  auto& text = Add(m_root, "Text", R"("Size": [60, 20])", R"("Text": {"Size": 20})").Get<Text>();
  // Four ideographs fit 60 units at 60 / 4 = 15. Six would need 10, below the floor of 12, so they
  // overflow. The last case proves that a shrunken text returns to its full size.
  const std::tuple<const char*, float, bool> cases[] = {
      {"一二三", 20, false}, {"一二三四", 15, false}, {"一二三四五六", 12, true}, {"一", 20, false}};
  for (const auto& [value, size, overflows] : cases) {
    text.Value = value;
    EXPECT_EQ(text.Layout().FontSize(), size) << value;
    EXPECT_EQ(text.Overflows(), overflows) << value;
  }
}

// The limit is a size, as the font's is: a label of 20 with a limit of 16 shrinks by four at most, and one whose limit
// is its own size keeps it and is cut.
TEST_F(Layout, AShrinkLimitIsTheSmallestSizeThatTheTextIsDrawnAt) {
  auto& text = Add(m_root, "Text", R"("Size": [60, 20])", R"("Text": {"Size": 20, "Wrap": false})").Get<Text>();
  const struct {
    float Limit;
    const char* Value;
    float Size;
    bool Overflows;
  } cases[] = {
      {16, "一二三", 20, false},    {16, "一二三四", 15, true}, {14, "一二三四", 15, false},
      {14, "一二三四五", 14, true}, {20, "一二三四", 20, true}, {30, "一二三四", 20, true},
      {0, "一二三四五", 12, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.Value, c.Limit));
    text.ShrinkLimit = c.Limit;
    text.Value = c.Value;
    // The limit is capped by the font's own size and then acts as a floor: a limit of 16 turns the
    // fitting size 15 into 16, and a limit of 30 counts as 20.
    EXPECT_EQ(text.Layout().FontSize(), std::max(c.Size, std::min(c.Limit, 20.f)));
    EXPECT_EQ(text.Overflows(), c.Overflows);
    EXPECT_FALSE(text.Spills());
  }
}

// Three lines at most, at whatever size they are drawn: a long text is shrunk, and then cut, but never spread over
// more lines than it asked room for.
TEST_F(Layout, ATextKeepsToItsLinesWhenItShrinks) {
  auto& text = Add(m_root, "Text", R"("Size": [200, 0])", R"("Text": {"Size": 20, "MaxLines": 3})").Get<Text>();
  std::string chinese;
  for (int i = 0; i < 1200; ++i) chinese += "邮";
  const float threeLines = 20 * Font::kLineHeight * 3;
  const std::string words = "Many short words that wrap to a good many more lines than three, at any size at all.";
  // The long Chinese text has to stay last, because the checks after the loop look at what it
  // leaves behind.
  for (const std::string& value : {std::string("一二三四五六七八九十"), std::string(40, 'W'), words + words, chinese}) {
    SCOPED_TRACE(value.substr(0, 30));
    text.Value = value;
    // The height is asked for after the value is set, as it depends on the text; the frame starts
    // with no height at all.
    text.Frame().SetHeight(text.PreferredHeight());
    EXPECT_LE(text.PreferredHeight(), threeLines);
    EXPECT_LE(text.Layout().Lines().size(), 3u);
    EXPECT_FALSE(text.Spills());
  }
  // The room asked for is that of three lines at the full size of 20, although the text ends up
  // drawn at 12.
  EXPECT_EQ(text.PreferredHeight(), threeLines);
  EXPECT_EQ(text.Layout().FontSize(), 12);
  EXPECT_EQ(text.Layout().Characters().back().CodePoint, U'…');
}

TEST_F(Layout, AWordTooLongForAnyLineIsSplitAtTheLargestSizeThatHoldsIt) {
  auto& text = Add(m_root, "Text", R"("Size": [200, 200])", R"("Text": {"Size": 20})").Get<Text>();
  text.Value = std::string(40, 'W');
  EXPECT_EQ(text.Layout().FontSize(), 20);
  // At this height the split word no longer fits at 20, but it does so before reaching the floor
  // of 12.
  text.Frame().SetHeight(60);
  EXPECT_GT(text.Layout().FontSize(), 12);
  EXPECT_LT(text.Layout().FontSize(), 20);
  EXPECT_TRUE(text.Overflows());
  EXPECT_FALSE(text.Spills());
}

TEST_F(Layout, TextThatCannotShrinkEnoughIsCutShortWithAnEllipsis) {
  std::string chinese;
  for (int i = 0; i < 150; ++i) chinese += "邮";
  const std::pair<const char*, std::string> cases[] = {
      {"true", std::string(300, 'W')},
      {"true", chinese},
      {"true", "Many short words that together need more lines than the frame has room for at any size at all"},
      {"false", std::string(300, 'W')},
      {"false", "one\ntwo\nthree\nfour"},
  };
  for (const auto& [wrap, value] : cases) {
    SCOPED_TRACE(value);
    // The flag is pasted in as JSON text, which is why the cases hold it as a string; doubled
    // braces are literal ones to fmt.
    const std::string fields = fmt::format(R"("Text": {{"Size": 20, "Wrap": {}}})", wrap);
    auto& text = Add(m_root, "Text", R"("Size": [200, 40])", fields).Get<Text>();
    text.Value = value;
    EXPECT_TRUE(text.Overflows());
    EXPECT_FALSE(text.Spills());
    EXPECT_EQ(text.Layout().FontSize(), 12);
    std::string shown;
    for (const TextLayout::Character& letter : text.Layout().Characters()) AppendCodePoint(shown, letter.CodePoint);
    ASSERT_TRUE(shown.ends_with("…"));
    shown.resize(shown.size() - std::string_view("…").size());
    // What remains without the ellipsis must be an unbroken beginning of the value, line breaks
    // included.
    EXPECT_TRUE(value.starts_with(shown)) << shown;
    // Counted in bytes: "one\ntwo" is exactly seven, so at least two of the four short lines must
    // show.
    EXPECT_GE(shown.size(), 7u);
    // A text that slides under a mask, as an input field's does, keeps all of itself.
    text.Abridge = false;
    EXPECT_TRUE(text.Spills());
    text.Object().Destroy();
  }
}

}  // namespace
}  // namespace qv
