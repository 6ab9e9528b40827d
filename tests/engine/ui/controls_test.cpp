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
  Touch(Down, {150, 100});
  EXPECT_EQ(Edges(slider.Object().At("Handle")), "145 95 155 105");
  EXPECT_EQ(slider.Object().At("Fill").Get<Image>().FillAmount(), 0.25f);
  Touch(Move, {350, 10});
  Touch(Up, {390, 10});
  slider.SetValue(8);
  slider.SetValue(-3);
  EXPECT_THAT(heard, ElementsAre(2, 8, 0));
}

TEST_F(Controls, AToggleFlipsItsMark) {
  auto& toggle = AddTree(R"({"components": {"RectTransform": {}, "Toggle": {"Mark": "Mark"}},
                             "children": [{"name": "Mark"}]})")
                     .Get<Toggle>();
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
  Step(40);
  Touch(Up, {100, 150});
  Step(20);
  EXPECT_EQ(Offset(), 100);
  EXPECT_EQ(m_clicks, 1);

  Clock::SetScale(0);
  Touch(Down, {100, 50});
  Touch(Move, {100, 80});
  Touch(Up, {100, 110});
  Step(20);
  EXPECT_GT(Offset(), 200);
}

TEST_F(List, WheelAndBarStayWithinTheContent) {
  Touch(Move, {100, 100}, kMousePointer);
  Input::Get().SendWheel(-50);
  Step();
  EXPECT_EQ(Offset(), 800);
  EXPECT_EQ(Edges(m_list.Object().At("Bar/Handle")), "380 0 400 40");

  Touch(Down, {390, 10});
  Touch(Up, {390, 90});
  EXPECT_NEAR(Offset(), 400, 0.1);

  m_list.Content->SetHeight(150);
  Step();
  EXPECT_EQ(Offset(), 0);
  EXPECT_FALSE(m_list.Object().At("Bar").IsActiveSelf());
}

class Typing : public UiFixture {
 protected:
  Typing() {
    m_field.EditEnded.Add(&m_field, [this](const std::string& value) { m_ended.push_back(value); });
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
  Desktop::Get().SetClipboard("三\n四五六七八");
  input.SendText("一x二");
  input.SendKey(Key::Left, true);
  input.SendKey(Key::Backspace, true);
  input.SendKey(Key::End, true);
  input.SendEdit(TextEdit::Paste);
  Step();
  EXPECT_EQ(m_field.Value(), "一二三四五六");
  EXPECT_EQ(Edges(m_field.Object().At("Text/Caret")), "248 90 250 110");

  input.SendKey(Key::Home, true);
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
  Tap({240, 100});
  input.SendText("lost");
  input.SendKey(Key::Escape, true);
  Step();
  EXPECT_THAT(m_ended, ElementsAre("kept", "kept"));

  Tap({200, 100});
  EXPECT_TRUE(input.IsEnteringText());
  m_field.Object().SetActive(false);
  EXPECT_FALSE(input.IsEnteringText());
}

}  // namespace
}  // namespace qv
