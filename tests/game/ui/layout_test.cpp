/*
 * Builds small widget trees from JSON under the game's own UI root and checks the sizes, places,
 * scales, pictures and texts that the layout, animation and localization components give them.
 * Each test goes through Show, which reaches the title, adopts the tree and runs one frame, so the
 * first checks see the components after that frame. Later steps are counted by hand, because the
 * animation checks depend on the exact number of frames.
 */
#include "game/title_fixture.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/layout/widget_animations.h"

namespace qv {
namespace {

class LayoutComponents : public TitleScreenTest {
 protected:
  // Puts the tree on the screen and runs a frame.
  SceneObject& Show(std::string_view tree) {
    // The title comes first, so that the UI root is there to adopt the tree.
    ReachTitle();
    SceneObject& root = MyGameEntry::MyUIFill->UIRoot().Object().Adopt(BuildTree(Json::Parse(tree)));
    Step();
    return root;
  }
  static RectTransform& Frame(const SceneObject& root, std::string_view path) {
    return root.At(path).Get<RectTransform>();
  }
};

TEST_F(LayoutComponents, SizeScaleAndLineUpTheirPieces) {
  // Paths in the components start from their own object: \".\" is the object itself and \"..\" its
  // parent. Wide names itself four times as its children, which gives a sum without building four
  // pieces.
  const SceneObject& root = Show(R"({"components": {"RectTransform": {"Size": [400, 200]}}, "children": [
    {"name": "Row", "components": {"RectTransform": {"Size": [300, 50]},
       "AutoHorizontalLayOut": {"SelfRect": ".", "Childs": ["A", "B"]}},
     "children": [{"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {}}}]},
    {"name": "Wide", "components": {"RectTransform": {"Size": [120.7, 50]},
       "AutoFillSize": {"SelfRect": ".", "Childs": [".", ".", ".", "."]}}},
    {"name": "Copy", "components": {"RectTransform": {"Size": [1, 1]}, "AutoFillUISize": {"Parent": ".."}}},
    {"name": "Scaled", "components": {"RectTransform": {"Size": [10, 50]}, "AutoScale": {"Parent": "..", "Self": "."}}},
    {"name": "Flat", "components": {"RectTransform": {"Size": [10, 0]}, "AutoScale": {"Parent": "..", "Self": "."}}},
    {"name": "Top", "components": {"RectTransform": {"Size": [1, 1], "Pos": [0, 60]}}},
    {"name": "Hung", "components": {"RectTransform": {"Size": [10, 10]},
       "AutoVerticalLayout": {"Self": ".", "FollowPoint": "../Top", "ChildBottomPoint": "../Copy", "EnableHeight": true},
       "AutoVerticalLayoutController": {"Layouts": ["."]}}}]})");
  // B takes the row's full size, 300 by 50, and starts one such width plus a gap of 20 along: 300
  // + 20 = 320.
  EXPECT_EQ(root.At("Row/B").LocalPosition(), Vec2(320, 0));
  EXPECT_EQ(Frame(root, "Row/B").Size(), Vec2(300, 50));
  // The fraction of each width is dropped before adding: 4 × 120 = 480, where 4 × 120.7 would give
  // 482.8.
  EXPECT_EQ(Frame(root, "Wide").Width(), 480);
  EXPECT_EQ(Frame(root, "Copy").Size(), Vec2(400, 200));
  // The height sets the scale for both axes: the parent's 200 over its own 50 is 4, while the
  // widths would give 400 / 10 = 40.
  EXPECT_EQ(root.At("Scaled").LocalScale(), Vec2(4, 4));
  // A height of 0 cannot be divided by, so the scale stays at 1.
  EXPECT_EQ(root.At("Flat").LocalScale(), Vec2(1, 1));
  EXPECT_EQ(root.At("Hung").LocalPosition(), Vec2(0, 60));
  // The 60 from Top down to Copy, plus 10.
  EXPECT_EQ(Frame(root, "Hung").Height(), 70);
}

TEST_F(LayoutComponents, AButtonTurnsBackFromWhereItIsAndAPictureLoops) {
  SceneObject& button = Show(R"({"components": {"ButtonScaleAnimation": {"AnimationTime": 0.2}, "Image": {},
    "ImageAnimationTool": {"Image": ".", "UpdateTime": 0.01, "Sprites": ["UI/Icons.atlas#Plus", "UI/Icons.atlas#Minus"]}}})");
  // The update time is short enough for every frame to bring the next picture, and the third check
  // sees the list of two start over.
  for (const char* sprite : {"Plus", "Minus", "Plus"}) {
    EXPECT_EQ(button.Get<Image>().Sprite->Name, sprite);
    Step();
  }

  button.Get<ButtonScaleAnimation>().Play(true);
  Step(5);
  EXPECT_NEAR(button.LocalScale().x, 1.1f, 1e-3f);
  // Five frames raised the scale by 0.1, or 0.02 a frame. Turned back midway, it falls at the same
  // pace from 1.1: three frames give 1.04, and three more would give 0.98 but stop at exactly 1.
  button.Get<ButtonScaleAnimation>().Play(false);
  Step(3);
  EXPECT_NEAR(button.LocalScale().x, 1.04f, 1e-3f);
  Step(3);
  EXPECT_EQ(button.LocalScale(), Vec2(1, 1));
}

TEST_F(LayoutComponents, SignsAreLocalizedAndOtherTextsLeftAlone) {
  const SceneObject& root = Show(R"({"components": {"TextLocalization": {}}, "children": [
    {"name": "Key", "components": {"Text": {"Value": "LogIn"}}},
    {"name": "Plain", "components": {"TextMesh": {"Value": "12"}}},
    {"name": "Sign", "active": false, "components": {
      "TextMesh": {"Value": "LogOut"}, "TextMeshLocalLanguage": {"TextMeshs": ["."]}}}]})");
  EXPECT_EQ(root.At("Key").Get<Text>().Value, "Log in");
  EXPECT_EQ(root.At("Plain").Get<TextMesh>().Value, "12");
  // An inactive sign keeps its key. It is translated as it becomes active, with no frame run
  // between the two checks.
  EXPECT_EQ(root.At("Sign").Get<TextMesh>().Value, "LogOut");
  root.At("Sign").SetActive(true);
  EXPECT_EQ(root.At("Sign").Get<TextMesh>().Value, "Log out");
}

}  // namespace
}  // namespace qv
