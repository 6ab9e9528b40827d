/*
 * Drives the controls with simulated touches, wheel and keys, and checks values, events and where
 * things are drawn. Touches are given in canvas units on a canvas of 400 by 200 with y upwards,
 * while WorldBounds is twice as large. Changes to layout are followed by a Step before they are
 * read, because sizes and positions are settled in a frame. The list fixtures build one scroll
 * view over a single tall button and one over many rows, and the typing fixture starts with its
 * field already focused.
 */
#include "engine/input/desktop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace qv {
namespace {

using enum PointerPhase;
using testing::ElementsAre;
using Controls = UiFixture;

TEST_F(Controls, ASliderFollowsTheFingerAndTellsOnlyOfChanges) {
  auto& slider = AddTree(R"({
    "components": {"RectTransform": {"Size": [200, 20]}, "Slider": {"Max": 8, "Fill": "Fill", "Handle": "Handle"}},
    "children": [{"name": "Fill", "components": {"RectTransform": {}, "Image": {}}},
                 {"name": "Handle", "components": {"RectTransform": {"Size": [10, 10]}}}]})")
                     .Get<Slider>();
  std::vector<float> heard;
  slider.ValueChanged.Add(&slider, [&](float value) { heard.push_back(value); });
  // The slider is centred and 200 wide, so it spans 100 to 300: x = 150 is a quarter of the way,
  // which is 2 out of 8, and the handle of 10 centres there.
  Touch(Down, {150, 100});
  EXPECT_EQ(Edges(slider.Object().At("Handle")), "145 95 155 105");
  EXPECT_EQ(slider.Object().At("Fill").Get<Image>().FillAmount(), 0.25f);
  // Outside the slider in both directions, but the finger that went down on it keeps control, and
  // the value stops at the maximum.
  Touch(Move, {350, 10});
  Touch(Up, {390, 10});
  // Already 8, so no event; -3 is then clamped to 0 and does tell.
  slider.SetValue(8);
  slider.SetValue(-3);
  EXPECT_THAT(heard, ElementsAre(2, 8, 0));
}

TEST_F(Controls, AToggleFlipsItsMark) {
  auto& toggle = AddTree(R"({"components": {"RectTransform": {}, "Toggle": {"Mark": "Mark"}},
                             "children": [{"name": "Mark"}]})")
                     .Get<Toggle>();
  // The tree leaves the mark active, so it is the toggle, being off, that has hidden it.
  EXPECT_FALSE(toggle.Object().At("Mark").IsActiveSelf());
  Tap({10, 10});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.Object().At("Mark").IsActiveSelf());
}

// 200 units of view on 1000 of content, which is one button.
class List : public UiFixture {
 protected:
  List() {
    m_list.Content->Object().Get<Button>().Clicked.Add(&m_list, [this] { ++m_clicks; });
  }
  // How far the content has moved up, from 0 at the top to 1000 - 200 = 800 at the end.
  float Offset() const { return m_list.Content->AnchoredPosition().y; }

  ScrollView& m_list = AddTree(R"({
    "components": {"RectTransform": {}, "Mask": {}, "ScrollView": {"Content": "Content", "Bar": "Bar"}},
    "children": [
      {"name": "Content", "components": {"RectTransform": {"Anchor": "FillTop", "Size": [0, 1000]}, "Button": {}}},
      {"name": "Bar", "components": {"RectTransform": {"Anchor": "FillRight", "Size": [20, 0]}, "ScrollBar": {"Handle": "Handle"}},
       "children": [{"name": "Handle", "components": {"RectTransform": {}}}]}]})")
                           .Get<ScrollView>();
  int m_clicks = 0;
};

TEST_F(List, ADragScrollsInsteadOfClickingAndAFlickGlidesWhilePaused) {
  Tap({100, 50});
  Touch(Down, {100, 50});
  Touch(Move, {100, 150});
  // Holding the finger still lets its speed die away, so letting go leaves the offset at exactly
  // the 100 dragged.
  Step(40);
  Touch(Up, {100, 150});
  Step(20);
  EXPECT_EQ(Offset(), 100);
  // The one click is from the tap; the drag began on the same button but did not add another.
  EXPECT_EQ(m_clicks, 1);

  // With game time stopped, a glide has to run on real time.
  Clock::SetScale(0);
  Touch(Down, {100, 50});
  Touch(Move, {100, 80});
  Touch(Up, {100, 110});
  Step(20);
  // The finger's 60 units bring the offset from 100 to 160, so anything above 200 comes from the
  // glide.
  EXPECT_GT(Offset(), 200);
}

TEST_F(List, WheelAndBarStayWithinTheContent) {
  // Puts the mouse over the list before the wheel is turned.
  Touch(Move, {100, 100}, kMousePointer);
  Input::Get().SendWheel(-50);
  Step();
  EXPECT_EQ(Offset(), 800);
  // The handle takes the share of the bar that the view takes of the content: 200 / 1000 of 200 is
  // 40, and at the end of the list it sits at the bottom.
  EXPECT_EQ(Edges(m_list.Object().At("Bar/Handle")), "380 0 400 40");

  // Grabs the handle within its 40 units and moves it up by 80. It has 200 - 40 = 160 to travel,
  // so that is half of the 800, leaving 400.
  Touch(Down, {390, 10});
  Touch(Up, {390, 90});
  EXPECT_NEAR(Offset(), 400, 0.1);

  // Content shorter than the view leaves nothing to scroll, so the offset returns to 0 and the bar
  // is hidden.
  m_list.Content->SetHeight(150);
  Step();
  EXPECT_EQ(Offset(), 0);
  EXPECT_FALSE(m_list.Object().At("Bar").IsActiveSelf());
}

// A column of 100 rows of 20 units, 4 apart, in a view of 200; each row is a button that lays out a label to fill it
// but for its padding.
class LongList : public UiFixture {
 protected:
  LongList() {
    for (int i = 0; i < 100; ++i) {
      SceneObject& row = Add(m_list.Content->Object(), fmt::format("Row{}", i), R"("Size": [0, 20])",
                             R"("Button": {}, "LayoutGroup": {"Kind": "Row", "Padding": [10, 2], "Stretch": true})");
      Add(row, "Label", "", R"("LayoutItem": {"Grow": 1})");
      row.Get<Button>().Clicked.Add(&m_list, [this, i] { m_tapped.push_back(i); });
    }
    Step();
  }
  SceneObject& Row(int i) const { return m_list.Content->Object().Child(i); }
  // Those that the view shows, partly or wholly.
  std::vector<int> RowsInView() const {
    std::vector<int> shown;
    for (int i = 0; i < 100; ++i) {
      // The whole canvas in world bounds, 800 by 400.
      const bool seen = Row(i).Get<RectTransform>().WorldBounds().Overlaps(Rect{{0, 0}, {800, 400}});
      // A row that is switched off does not count, whatever bounds it was left with.
      if (Row(i).IsActiveSelf() && seen) shown.push_back(i);
    }
    return shown;
  }

  ScrollView& m_list = AddTree(R"({
    "components": {"RectTransform": {}, "ScrollView": {"Content": "View/Content"}},
    "children": [{"name": "View", "components": {"RectTransform": {}, "Mask": {}}, "children": [
      {"name": "Content", "components": {"RectTransform": {"Anchor": "FillTop"}, "SizeFitter": {"FitHeight": true},
                                         "LayoutGroup": {"Spacing": 4, "Stretch": true}}}]}]})")
                           .Get<ScrollView>();
  std::vector<int> m_tapped;
};

// However far it moves at once, and though the list grows narrower or loses rows as it moves, each row that comes into
// view is laid out as the list is now and takes the tap where it is drawn; a row far out of view is not laid out inside
// until it comes near.
TEST_F(LongList, EachRowComingIntoViewIsLaidOutAsTheListIsNowWhereverItScrolls) {
  // Halved to get from world bounds back to canvas units.
  const auto labelWidth = [this](int i) { return Row(i).At("Label").Get<RectTransform>().WorldBounds().Size().x / 2; };
  m_list.Object().Get<RectTransform>().SetWidth(300);
  Step();
  // The width less a padding of 10 on both sides: 300 - 20 here, and 400 - 20 for the last row,
  // which still has the width from before.
  EXPECT_EQ(labelWidth(0), 280);
  EXPECT_EQ(labelWidth(99), 380) << "as it was, out of view";
  const struct {
    const char* Move;
    std::function<void()> Scroll;
  } moves[] = {
      {"to the end at once", [&] { m_list.ScrollTo(1); }},
      {"to the middle", [&] { m_list.ScrollTo(0.5f); }},
      {"by the wheel",
       [&] {
         Touch(PointerPhase::Move, {200, 100}, kMousePointer);
         Input::Get().SendWheel(3);
       }},
      {"by a drag",
       [&] {
         Touch(PointerPhase::Down, {200, 40});
         Touch(PointerPhase::Move, {200, 190});
         Step(30);  // held still, so it does not glide on
         Touch(PointerPhase::Up, {200, 190});
       }},
      {"back to the top", [&] { m_list.ScrollTo(0); }},
      {"its first half taken away at the top",
       [&] {
         for (int i = 0; i < 50; ++i) Row(i).SetActive(false);
       }},
  };
  float width = 300;
  for (const auto& move : moves) {
    SCOPED_TRACE(move.Move);
    move.Scroll();
    // Narrowed in the same frame as the scroll, so a row that comes into view with an earlier
    // layout would show the wrong width.
    m_list.Object().Get<RectTransform>().SetWidth(width -= 10);
    Step();
    const std::vector<int> shown = RowsInView();
    // A row and its gap take 24 units, and 200 / 24 is a little over 8.
    ASSERT_GE(shown.size(), 8u);
    for (const int i : shown) {
      const Rect row = Row(i).Get<RectTransform>().WorldBounds();
      const Rect label = Row(i).At("Label").Get<RectTransform>().WorldBounds();
      // The padding of 10 and 2, doubled in world bounds. Checking both corners covers position as
      // well as size.
      EXPECT_EQ(label.Min - row.Min, Vec2(20, 4)) << "row " << i;
      EXPECT_EQ(row.Max - label.Max, Vec2(20, 4)) << "row " << i;
    }
    // The middle one, as rows at either end may be cut off by the view's edge and their centres
    // lie outside it.
    const int middle = shown[shown.size() / 2];
    Tap(Row(middle).Get<RectTransform>().WorldBounds().Center() / 2.f);
    ASSERT_FALSE(m_tapped.empty());
    EXPECT_EQ(m_tapped.back(), middle);
  }
}

class Typing : public UiFixture {
 protected:
  Typing() {
    m_field.EditEnded.Add(&m_field, [this](const std::string& value) { m_ended.push_back(value); });
    // The field is in the middle of the canvas, so this tap focuses it and the tests can type at
    // once.
    Tap({200, 100});
  }

  InputField& m_field = AddTree(R"({
    "components": {"RectTransform": {"Size": [100, 30]}, "InputField": {"MaxLength": 6, "Label": "Text", "Caret": "Text/Caret"}},
    "children": [{"name": "Text", "components": {"RectTransform": {}, "Text": {"Align": "Left", "Wrap": false}},
      "children": [{"name": "Caret", "components": {"RectTransform": {"Size": [2, 20]}}}]}]})")
                            .Get<InputField>();
  std::vector<std::string> m_ended;
};

TEST_F(Typing, EditsWholeCharactersAndKeepsTheCaretInView) {
  Input& input = Input::Get();
  // The line break must be dropped on pasting, and there are more characters here than the field
  // has room for.
  Desktop::Get().SetClipboard("三\n四五六七八");
  input.SendText("一x二");
  // Steps back over the last character, so that Backspace removes the x between the two others.
  // After End, the paste adds four characters to reach the limit of 6, which counts characters and
  // not bytes.
  input.SendKey(Key::Left, true);
  input.SendKey(Key::Backspace, true);
  input.SendKey(Key::End, true);
  input.SendEdit(TextEdit::Paste);
  Step();
  EXPECT_EQ(m_field.Value(), "一二三四五六");
  // The text is wider than the field, so it shifts until the caret, 2 wide, ends at the field's
  // right edge, 250.
  EXPECT_EQ(Edges(m_field.Object().At("Text/Caret")), "248 90 250 110");

  input.SendKey(Key::Home, true);
  // At the very start there is nothing to remove before the caret; Delete then takes the first
  // character after it.
  input.SendKey(Key::Backspace, true);
  input.SendKey(Key::Delete, true);
  input.SendKey(Key::Return, true);
  Step();
  EXPECT_THAT(m_ended, ElementsAre("二三四五六"));
  EXPECT_FALSE(input.IsEnteringText());
}

TEST_F(Typing, EndsOnATapElsewhereOrEscapeAndGivesTheKeysBackWhenHidden) {
  Input& input = Input::Get();
  input.SendText("kept");
  Tap({10, 10});
  // Focuses the field again, whose right edge is at 250.
  Tap({240, 100});
  input.SendText("lost");
  // Escape restores the value from before this edit, and the end of editing is still told, so
  // "kept" is heard twice.
  input.SendKey(Key::Escape, true);
  Step();
  EXPECT_THAT(m_ended, ElementsAre("kept", "kept"));

  Tap({200, 100});
  EXPECT_TRUE(input.IsEnteringText());
  // Hiding the field while it has focus must release the keyboard, or the game would go on without
  // its keys.
  m_field.Object().SetActive(false);
  EXPECT_FALSE(input.IsEnteringText());
}

}  // namespace
}  // namespace qv
