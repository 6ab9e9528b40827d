/*
 * Bakes trees, tables and texts from a scratch content folder and checks where they land and which
 * bad references are reported. SetUp chooses the three bakers, and AddBaker puts one more before
 * them where a test needs an atlas or an expander. Most tests hold one good reference beside a bad
 * one and expect a single error with its file and line.
 */
#include "bake/atlas/atlas_builder.h"
#include "bake/bake_fixture.h"

namespace qv::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PlainSources : public BakeFixture {
 protected:
  void SetUp() override { UseBakers({"trees", "text", "plain"}); }
  // The name "extra" is also the key under which a test can change this baker's code.
  void AddBaker(std::function<void(Plan&)> plan) { m_bakers.insert(m_bakers.begin(), {"extra", std::move(plan)}); }
};

TEST_F(PlainSources, EachFolderLandsWhereTheGameLooks) {
  const std::map<std::string, std::string> routes = {
      {"forms/shop/A.prefab", "UI/UIForms/shop/A.prefab"},
      {"scenes/B.scene", "Scenes/B.scene"},
      {"settings/c.json", "Settings/c.json"},
      {"tables/D.txt", "DataTables/D.txt"},
      {"scripts/E.lua", "HotFixDLL/E.dll.bytes"},
      {"service/Mail/F.txt", "Service/Mail/F.txt"},
  };
  // Each text holds its own path, so an asset that landed in another's place would be noticed. The
  // comment behind the braces must come through as well.
  for (const auto& [path, asset] : routes) Source(path, "{} // " + path);
  BakeJobs();
  for (const auto& [path, asset] : routes) EXPECT_EQ(Asset(asset), "{} // " + path);

  // A folder that no route knows is an error, not something to pass over; the broken item in the
  // same bake is reported too.
  Source("stray/G.prefab", "{}");
  Source("items/H.prefab", "{\n,}");
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("content/items/H.prefab:2"), HasSubstr("content/stray/G.prefab")));
}

TEST_F(PlainSources, WhatATreeOrTableNamesMustExistOnEveryBake) {
  AddBaker([](Plan& plan) {
    plan.Add("icons", [](Job& job) {
      AtlasBuilder atlas;
      atlas.Add("Coin", Bitmap(2, 2), {});
      atlas.Write(job, "Icons.atlas");
    });
  });
  Source("templates/Base.prefab", "{}");
  Source("items/A.prefab", R"({"Extends": "Templates/Base.prefab",
                               "Icons": ["Assets/GameMain/Icons.atlas#Coin", "Icons.atlas#Gem"]})");
  EXPECT_THAT(BakeErrors(), ElementsAre(AllOf(HasSubstr("content/items/A.prefab:2"), HasSubstr("no sprite \"Gem\""))));

  // The item itself stays as it was, but the template it extends is gone. Its references must be
  // checked again, and Gem reported a second time.
  std::filesystem::remove(m_options.Content / "templates/Base.prefab");
  Source("tables/Music.txt", "# Music\n\t1\t\tLost\n");
  EXPECT_THAT(
      BakeErrors(),
      ElementsAre("content/items/A.prefab:1: there is no asset Assets/GameMain/Templates/Base.prefab", HasSubstr("Gem"),
                  "content/tables/Music.txt:2: there is no asset Assets/GameMain/Music/Lost.mp3"));
}

TEST_F(PlainSources, ATableNamesOnlyTextKeysThatADictionaryHas) {
  Source("text/a.tsv", "Scene_Glade\tGlade\t林间\t林間\n");
  // The row without a key is fine; only a key that is given must be known.
  Source("tables/Scene.txt", "#\tId\tNote\tLanguageKey\n\t1\t\tScene_Glade\n\t2\t\t\n\t3\t\tScene_Marsh\n");
  EXPECT_THAT(BakeErrors(),
              ElementsAre("content/tables/Scene.txt:4: \"Scene_Marsh\" is in no dictionary of content/text"));
}

TEST_F(PlainSources, AFormShowsOnlyTextKeysButAWidgetMayCarryPlainText) {
  Source("text/a.tsv", "Confirm\tOK\t确定\t確定\n");
  // "J" is in no dictionary, and neither the widget nor the form that uses it may be blamed for
  // it.
  Source("widgets/KeyHint.prefab", R"({"text": "J"})");
  Source("forms/A.prefab", R"({"children": [{"text": "Confirm"}, {"widget": "KeyHint"},
                                            {"text": "Cancel"}]})");
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("content/forms/A.prefab:2: \"Cancel\" is in no dictionary")));
}

TEST_F(PlainSources, AFormRowNeedsItsTemplateButTheNativeDialogHasNone) {
  Source("forms/LoginUIForm.prefab", "{}");
  Source("tables/UIForm.txt", "#\tId\tNote\tAssetName\n\t1\t\tDialogForm\n\t2\t\tLoginUIForm\n\t3\t\tMapUIForm\n");
  EXPECT_THAT(
      BakeErrors(),
      ElementsAre("content/tables/UIForm.txt:4: there is no asset Assets/GameMain/UI/UIForms/MapUIForm.prefab"));
}

TEST_F(PlainSources, ASpawnPointNamesOnlyAKindThatTheEntityTableHas) {
  Source("tables/Entity.txt", "#\tId\tNote\tAssetName\n\t20001\t\tCobra\n");
  // Both ids sit in the same kind of node, so the line in the message is what tells them apart.
  Source("scenes/A.scene", R"({"children": [{"components": {"SceneObjectEntityID": {"SceneEntityID": 20001}}},
                                           {"components": {"SceneObjectEntityID": {"SceneEntityID": 20002}}}]})");
  EXPECT_THAT(BakeErrors(),
              ElementsAre(HasSubstr("content/scenes/A.scene:2: 20002 is no id of content/tables/Entity.txt")));
}

TEST_F(PlainSources, AnExpanderRewritesNodesAndOnlyItsTreesDependOnIt) {
  AddBaker([](Plan& plan) {
    // The result is expanded again: 2 gives a Next with 1, that a Next with 0, and 0 adds nothing,
    // which ends it. The "Stairs" member itself is dropped each time, though this function never
    // removes it.
    plan.AddExpander("Stairs", [](Job&, Json& node) {
      const int steps = node["Stairs"].AsInt();
      if (steps > 0) node.Set("Next", Json::Object{{"Stairs", steps - 1}});
    });
  });
  Source("scenes/A.scene", R"({"Children": [{"Stairs": 2}]})");
  Source("scenes/B.scene", "{}");
  BakeJobs();
  EXPECT_EQ(Json::Parse(Asset("Scenes/A.scene")), Json::Parse(R"({"Children": [{"Next": {"Next": {}}}]})"));
  // B.scene has no "Stairs" node, so it stays up to date when the expander's code changes.
  m_options.Code["extra"] = "changed";
  EXPECT_THAT(BakeJobs(), ElementsAre("scenes/A.scene"));
}

TEST_F(PlainSources, TextsAreMergedByLanguageApartFromTheBuiltInOnes) {
  Source("text/builtin.tsv", "Confirm\tOK\t确定\t確定\n");
  // The comment, the blank line and the carriage return at the end must leave no trace, and the
  // written \n must become a real line break.
  Source("text/a.tsv", "# Shops\n\nBuy\tBuy <{0}>\\n\"now\"\t买{0}\t買{0}\r\n");
  // A title that a figure follows ends in its space.
  Source("text/deep/b.tsv", "Sell\tSell \t卖 \t賣 ");
  BakeJobs();
  // Escaping keeps the break and the quotes intact inside an XML attribute. "Confirm" belongs to
  // builtin.tsv, whose texts go to a dictionary of their own.
  EXPECT_THAT(Asset("Localization/English/Dictionaries/Default.xml"),
              AllOf(HasSubstr(R"(Value="Buy &lt;{0}>&#10;&quot;now&quot;")"), HasSubstr(R"(Value="Sell ")"),
                    Not(HasSubstr("Confirm"))));
  EXPECT_THAT(Asset("Localization/ChineseTraditional/Dictionaries/Default.xml"),
              AllOf(HasSubstr(R"(Language="ChineseTraditional")"), HasSubstr(R"("買{0}")"), HasSubstr(R"("賣 ")")));
  EXPECT_THAT(Asset("Configs/DefaultDictionary.xml"),
              AllOf(HasSubstr("OK"), HasSubstr("确定"), HasSubstr("確定"), Not(HasSubstr("Buy"))));

  // Keys must be unique across the built-in texts too, each language needs a text, and all of a
  // key's texts must use the same placeholders.
  const std::map<std::string, std::string> faults = {
      {"Confirm\ta\tb\tc", "\"Confirm\" is already at content/text/builtin.tsv:1"},
      {"New\ta\tb", "\"New\" has no ChineseTraditional text"},
      {"New\t{0}\t{1}\t{0}", "\"New\" has other placeholders in ChineseSimplified"},
  };
  for (const auto& [line, message] : faults) {
    Source("text/z.tsv", "#\n" + line);
    EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("content/text/z.tsv:2: " + message)));
  }
}

TEST_F(PlainSources, TrimmedSpritesKeepTheirPlaceAndEqualOnesShareIt) {
  constexpr Pixel kRed{255, 0, 0, 255};
  AddBaker([&](Plan& plan) {
    plan.Add("frames", [&](Job& job) {
      Bitmap frame(10, 10);
      // Red covers columns 4 to 5 and rows 1 to 3 from the top, which is 6 to 8 from the bottom.
      frame.Paste(Bitmap(2, 3, kRed), 4, 1);
      AtlasBuilder atlas({.Trim = true});
      atlas.BeginAtlas("Rat/Idle.atlas");
      atlas.Add("1", Bitmap(5, 8, {0, 0, 255, 255}), {});
      atlas.Add("2", frame, {5, 5});
      atlas.BeginAtlas("Rat/Run.atlas");
      atlas.Add("1", frame, {5, 5});
      atlas.WriteShared(job, "Pictures/Rat.png");
    });
  });
  BakeJobs();
  const Json run = Json::Parse(Asset("Rat/Run.atlas"));
  const Json& rect = run["sprites"][0]["rect"];
  EXPECT_EQ(run["texture"].AsString(), "../Pictures/Rat.png");
  // The pivot 5,5 counts from the bottom left, and trimming takes 4 and 6 off it: 5-4=1 and
  // 5-6=-1. It may lie outside the trimmed picture.
  EXPECT_EQ(run["sprites"][0]["pivot"].AsVec2(), Vec2(1, -1));
  // The same frame was added to both atlases and must take up room on the page once.
  EXPECT_EQ(Json::Parse(Asset("Rat/Idle.atlas"))["sprites"][1]["rect"], rect);
  const Bitmap page = Bitmap::Decode(Asset("Pictures/Rat.png"), "page");
  EXPECT_EQ(page.Cropped(rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt()), Bitmap(2, 3, kRed));
}

}  // namespace
}  // namespace qv::bake
