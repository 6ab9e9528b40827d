/*
 * Bakes forms made from the game's real widgets, then loads them in a running engine to see what a
 * player would get. The widget sources are copied from the content folder together with those they
 * build on, so a change to the real skin, colours or widgets can fail these tests. An engine has
 * to be created after the bake and before a form is shown. Faulty forms are only baked, and their
 * errors are checked for the line.
 */
#include "bake/bake_fixture.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/object_tree.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui.h"
#include "support/logged_errors.h"

namespace qv::bake {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Bakes the game's own skin and widgets.
class Widgets : public BakeFixture {
 protected:
  Widgets() {
    UseBakers({"paint", "widgets", "trees"});
    for (const char* source : {"art/common.art", "ui/skin.art", "ui/icons.art", "ui/colors.json"}) Borrow(source);
    Borrow("widgets/Sampler.prefab");
  }

  // Also borrows the widgets that the file names.
  void Borrow(const std::string& path) {
    const std::string text = ReadFile(std::filesystem::path(QUORVANE_CONTENT_DIR) / path);
    Source(path, text);
    // Splitting at the quotes turns `"widget": "Label"` into the words `widget`, `: ` and `Label`,
    // so the name stands two words after the key.
    const std::vector<std::string_view> words = Split(text, '"');
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
      // The widgets found are searched in the same way, which ends only because no widget builds
      // on itself, directly or through others.
      if (words[i] == "widget" && !words[i + 2].empty()) Borrow(fmt::format("widgets/{}.prefab", words[i + 2]));
    }
  }

  static SceneObject& Show(const std::string& asset) {
    SceneObject& root = SceneObject::Create("UI");
    root.Add<CanvasScaler>();
    root.Add<Canvas>();
    SceneObject& form = Assets::Get().Load<Template>(asset)->Instantiate(&root);
    // One frame lets the new objects start and be laid out before a test looks at them.
    Engine::Get().RunFrame(0.02f);
    return form;
  }
};

TEST_F(Widgets, ShorthandReachesTheLabelAndIconOfInheritedChildren) {
  Source("text/shop.tsv", "Name\tName\t名字\t名字\nPrice\tPrice\t价格\t價格\nHint\tHint\t提示\t提示\n");
  // The row's own text goes to its Label child. Action is a button with a label and icon of its
  // own inside, while Note is itself the text, so the same shorthand has to find three different
  // targets.
  Source("forms/Shop.prefab", R"({"widget": "ListRow", "text": "Name", "ink": "Red", "CanvasGroup": {"Alpha": 0.5},
    "children": [{"name": "Action", "text": "Price", "icon": "Diamond"}, {"name": "Note", "text": "Hint"}]})");
  BakeJobs();
  const Engine engine({.AssetFolder = m_options.Assets});
  const SceneObject& row = Show("UI/UIForms/Shop.prefab");
  EXPECT_EQ(row.At("Label").Get<Text>().Value, "Name");
  EXPECT_EQ(row.At("Label").Get<Text>().Color, Color::Rgb(0xff6b62));
  EXPECT_EQ(row.At("Note").Get<Text>().Value, "Hint");
  EXPECT_EQ(row.At("**/Action/Label").Get<Text>().Value, "Price");
  EXPECT_EQ(row.At("Action/Icon").Get<Image>().Sprite->Name, "Diamond");
  EXPECT_EQ(row.Get<CanvasGroup>().Alpha, 0.5f);
}

TEST_F(Widgets, AnUnknownNameFailsTheBakeAtItsLine) {
  for (const char* fault :
       {R"("widget": "Buton")", R"("widget": "Label", "ink": "Puce")", R"("widget": "Icon", "icon": "Teapot")"}) {
    Source("forms/Shop.prefab", fmt::format("{{\n{}}}", fault));
    EXPECT_THAT(BakeErrors(), Contains(HasSubstr("Shop.prefab:2"))) << fault;
  }
}

// A limit written as a share of the size, as 0.6, or as 1 for "never", would let the text shrink to nothing.
TEST_F(Widgets, AShrinkLimitBelowALegibleSizeFailsTheBakeAtItsLine) {
  // The last limit would be large enough, but it is a string and not a number.
  for (const char* limit : {"0.6", "1", "\"14\""}) {
    Source("forms/Shop.prefab",
           fmt::format("{{\"widget\": \"Label\", \"font\": 19,\n\"Text\": {{\"ShrinkLimit\": {}}}}}", limit));
    EXPECT_THAT(BakeErrors(), Contains(HasSubstr("Shop.prefab:2"))) << limit;
  }
  // 13 is below the font size of 19 and still legible, so it must pass without an error.
  Source("forms/Shop.prefab", R"({"widget": "Label", "font": 19, "Text": {"ShrinkLimit": 13}})");
  EXPECT_THAT(BakeErrors(), testing::IsEmpty());
}

TEST_F(Widgets, TheSamplerFitsAndCanBeWorkedOnEveryShapeOfScreen) {
  BakeJobs();
  // Declared outside the loop, so that it also collects what each engine logs as it starts and
  // shuts down.
  const LoggedErrors errors;
  // The shapes run from 2:1 through 16:9 to 4:3, and each gets a fresh engine on the same baked
  // assets.
  for (const IVec2& size : {IVec2(800, 400), IVec2(1280, 720), IVec2(1024, 768)}) {
    const Engine engine({.AssetFolder = m_options.Assets, .WindowSize = size});
    for (Text* text : Show("UI/UIItems/Sampler.prefab").FindAllInChildren<Text>()) {
      EXPECT_FALSE(text->Overflows()) << text->Object().Path();
    }
    for (const char* name : {"Close", "Forge", "Sword/Action", "Slider", "Lights", "Field", "List/Bar"}) {
      // A name that is not found fails here too, as there is no value to take.
      EXPECT_TRUE(Ui::Get().FindWidget(name).value().Reachable) << name;
    }
  }
  EXPECT_THAT(errors.Lines, testing::IsEmpty());
}

}  // namespace
}  // namespace qv::bake
