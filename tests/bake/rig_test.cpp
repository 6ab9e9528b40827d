/*
 * Writes small character sources, bakes them, and reads the JSON and pixels back to check what a
 * rig turns into. The tests share one kit, a stick figure whose measures are round enough to work
 * out by hand, and each adds its own `man.rig` on top. Sources have to be written before the bake,
 * and the bake has to run before an asset is read. One test skips the bake and poses the rig
 * directly, to look at its bones.
 */
#include "bake/bake_fixture.h"
#include "bake/rig/skeleton.h"
#include "bake/rig/source/rig_reader.h"

namespace qv::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A ball on a leg, with an arm that holds a stick; its centre is 32 pixels up.
constexpr std::string_view kStickMan = R"(color flesh=ff0000 smear=00ffff
bone chest body 0,32
arm hand chest 0,0,6 10,10
leg foot chest 0,0 20,20
ball chest flesh 0,0 4
group Stick
  edge stick hand 0,0 28,0 0
)";

// The text starts and ends with a line break, so it fits straight after a `motion` or `clip`
// header and more lines can follow it. It makes 2 + 1 + 2 = 5 frames, and the strike is frame 3.
constexpr std::string_view kSwing = R"(
  key 100x2 hand=90,100,90 !Ready ~Move=2
  key 50    :strike hand=0,100,0 hit=stick
  key 80x2
)";

class RigTest : public BakeFixture {
 protected:
  RigTest() {
    UseBakers({"rig"});
    Source("characters/stick_man.kit", kStickMan);
  }

  // `lines` start at line 3.
  void Character(std::string_view role, std::string_view lines) {
    // Each call replaces the same file, so one test can run many cases in turn. The 2 in the
    // header is the height that the enemy table is checked against.
    Source("characters/man.rig", fmt::format("character Man {} 0.5,2\nuse stick_man\n{}", role, lines));
  }
  Json Baked(std::string_view path) const { return Json::Parse(Asset(fmt::format("AnimationSprites/{}", path))); }

  static std::vector<std::string> Column(const Json& list, std::string_view key) {
    std::vector<std::string> values;
    for (const Json& item : list.Items()) values.push_back(item[key].AsString());
    return values;
  }

  // The colour that the first sprite shows this far from its pivot.
  Pixel PixelAt(const std::filesystem::path& atlasPath, Vec2 offset) const {
    const Json atlas = Baked(atlasPath.string());
    // The atlas names its texture relative to its own folder, so the two are joined and any `..`
    // is folded away before the lookup.
    const auto page = "AnimationSprites" / atlasPath.parent_path() / atlas["texture"].AsString();
    const Json& rect = atlas["sprites"][0]["rect"];
    const Vec2 point = atlas["sprites"][0]["pivot"].AsVec2() + offset;
    const Bitmap sprite = Bitmap::Decode(Asset(page.lexically_normal().string()), "page")
                              .Cropped(rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt());
    // Pivot and offset count upwards from the bottom of the sprite, but bitmap rows count down
    // from the top. In a sprite 40 high, y = 8.5 falls in row 40 - 1 - 8 = 31.
    const IVec2 pixel(FloorToInt(point.x), sprite.Height() - 1 - FloorToInt(point.y));
    // A point outside the cropped sprite reads as an empty pixel, so tests may probe beyond the
    // edge of the figure.
    return sprite.Contains(pixel.x, pixel.y) ? sprite.At(pixel.x, pixel.y) : Pixel{};
  }
};

TEST_F(RigTest, APinnedHandKeepsItsPlaceUntilTheArmIsPosedAgain) {
  Character("enemy", R"(ball hand flesh 0,0 2
clip Hang
  key 50 hand.at=14,40 chest=0,-15
clip LetGo
  key 0  hand.at=14,40
  key 50 hand=180,100
)");
  BakeJobs();

  // Offsets count from the centre, 32 pixels up, so a hand pinned at 14,40 shows at 14,8 even
  // though the chest has moved.
  EXPECT_NE(PixelAt("Atlas/Enemy/Man/Hang.atlas", {14, 8}), Pixel{});
  EXPECT_EQ(PixelAt("Atlas/Enemy/Man/LetGo.atlas", {14, 8}), Pixel{});
  // The arm is 10 + 10 = 20 pixels long, so at full stretch and 180 degrees the hand is at -20,0.
  // The first sprite already shows this, because the key of length 0 gives no frame of its own.
  EXPECT_NE(PixelAt("Atlas/Enemy/Man/LetGo.atlas", {-20, 0}), Pixel{});
}

TEST_F(RigTest, KeysBecomeTimedFramesWithTheirEvents) {
  Character("enemy", fmt::format("motion Swing{}clip Attack play=Swing speed=2\n  on strike !Sound=3", kSwing));
  BakeJobs();

  const Json clips = Baked("Clips/Man.clips")["SADS"];
  ASSERT_THAT(Column(clips, "AnimationName"), ElementsAre("Attack"));
  const Json& frames = clips[0]["SADatas"];
  ASSERT_THAT(Column(frames, "AssetName"), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_EQ(Column(Baked("Atlas/Enemy/Man/Attack.atlas")["sprites"], "name"), Column(frames, "AssetName"));
  // Frame 3 comes from `key 50`: 50 ms at speed 2 last 25 ms.
  EXPECT_FLOAT_EQ(frames[2]["DelayTime"].AsFloat(), 0.025f);
  // `!Ready` fires on the first frame of its key alone, while `~Move` is repeated on both frames
  // and marked as no single callback.
  EXPECT_THAT(Column(frames[0]["EventDatas"], "EventKey"), ElementsAre("Ready", "Move"));
  EXPECT_EQ(frames[1]["EventDatas"].Dump(),
            Json::Parse(R"([{"EventKey":"Move","EventValue":2.0,"OnceCallBack":false}])").Dump());
  // The key only names the cue `strike`; the event itself comes from the clip's `on strike` line
  // and lands on the frame of that key.
  EXPECT_EQ(frames[2]["EventDatas"].Dump(),
            Json::Parse(R"([{"EventKey":"Sound","EventValue":3.0,"OnceCallBack":true}])").Dump());
}

TEST_F(RigTest, TheSmearAndTheHitBoxLieWhereTheWeaponSwept) {
  Character("enemy", fmt::format("clip Attack{}", kSwing));
  BakeJobs();

  // Arm and stick reach 1.5 units from the centre, and come down from overhead to level.
  const Json boxes = Baked("Clips/Man.clips")["HitBoxes"][0]["AllDatas"];
  ASSERT_THAT(Column(boxes, "AnimationName"), ElementsAre("3"));
  // A box is stored as its middle and full size, so its edges lie half a size to either side. The
  // 20 pixels of arm and 28 of stick make 48, which is 1.5 units at 32 pixels to the unit.
  const Vec2 half = boxes[0]["Size"].AsVec2() / 2.0f;
  const Vec2 middle = boxes[0]["Offset"].AsVec2();
  EXPECT_NEAR(middle.x + half.x, 1.5f, 0.05f);
  EXPECT_NEAR(middle.y - half.y, 0, 0.05f);
  EXPECT_NEAR(middle.x - half.x, 0.25f, 0.05f);
  EXPECT_GT(middle.y + half.y, 1.2f);

  const std::string smear = "Atlas/Effect/EnemyBattleWeaponEffect/Man_Effect/Attack_ForeGround.atlas";
  // The smear shows on the frame of the strike and lingers for the next one.
  EXPECT_THAT(Column(Baked(smear)["sprites"], "name"), ElementsAre("3", "4"));
  // The two points lie on either side of the arc of the stick's tip, 48 pixels out: 44,14 is about
  // 46 from the centre, and 44,30 about 53.
  EXPECT_GT(PixelAt(smear, {44, 14}).a, 0);
  EXPECT_EQ(PixelAt(smear, {44, 30}).a, 0);
}

TEST_F(RigTest, ASmearAloneTakesBackTheHitBoxOfAPlayedKey) {
  // Both clips play a motion whose strike already has `hit=stick`. An `on strike` with only a
  // smear drops that box, so the second clip has to name the hit again to keep it. The first may
  // do without, as its projectile has the event `Wave`.
  Character("enemy",
            fmt::format("motion Swing{}clip AttackWave projectile=Wave\n  play Swing\n  on strike !Wave smear=stick\n"
                        "clip AttackBoth\n  play Swing\n  on strike smear=stick hit=stick",
                        kSwing));
  BakeJobs();

  EXPECT_THAT(Column(Baked("Clips/Man.clips")["HitBoxes"], "AnimationType"), ElementsAre("AttackBoth"));
  const std::string smear = "Atlas/Effect/EnemyBattleWeaponEffect/Man_Effect/AttackWave_ForeGround.atlas";
  EXPECT_THAT(Column(Baked(smear)["sprites"], "name"), ElementsAre("3", "4"));
}

TEST_F(RigTest, SkinsRecolourAFigureThatIsOutlinedAndPivotedAtItsCentre) {
  Character("enemy", "skin Blue flesh=0000ff\nclip Idle\n  key 100");
  BakeJobs();

  const std::string red = "Atlas/Enemy/Man/Idle.atlas";
  EXPECT_EQ(PixelAt(red, {0.5f, -0.5f}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt("Atlas/Enemy/Blue/Idle.atlas", {0.5f, -0.5f}), (Pixel{0, 0, 255, 255}));
  // The ball has a radius of 4 and the outline is one pixel wide, so 4.5 falls on the dark ring
  // and 5.5 is past it.
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    const Pixel outline = PixelAt(red, side * 4.5f);
    EXPECT_TRUE(outline.a == 255 && outline.r < 80);
    EXPECT_EQ(PixelAt(red, side * 5.5f).a, 0);
  }
}

TEST_F(RigTest, TheHerosBoxesAndEffectsAreFiledByWeaponAndEveryAtlasIsListed) {
  // `behind` files the smear as `_BackGround` instead of `_ForeGround`. Each weapon gets its own
  // effect atlas and box list, in the order of `weapon=`, while the body has a single atlas.
  Character("hero", fmt::format("clip Dash weapon=Sword,Bow{}  on strike behind", kSwing));
  BakeJobs();

  // The hero carries his boxes on an item, in one list for each weapon.
  EXPECT_TRUE(Baked("Clips/Man.clips")["HitBoxes"].Items().empty());
  const Json item = Json::Parse(Asset("Items/HeroBattleColliderItem.prefab"))["components"]["HeroBattleColliderItem"];
  std::vector<std::string> lists;
  for (const auto& [list, sets] : item.Members()) {
    lists.push_back(list);
    EXPECT_EQ(sets[0]["AnimationType"].AsString(), "Dash");
    EXPECT_THAT(Column(sets[0]["AllDatas"], "AnimationName"), ElementsAre("3"));
  }
  EXPECT_THAT(lists, ElementsAre("Sword_AllBattleColliders", "Bow_AllBattleColliders"));
  const Json index = Baked("Atlases.json");
  const std::string folder = "Assets/GameMain/AnimationSprites/Atlas/";
  EXPECT_THAT(index["Hero"].Items(), ElementsAre(folder + "Player/Man/Dash.atlas"));
  EXPECT_THAT(index["Effect"].Items(),
              ElementsAre(folder + "Effect/HeroBattleWeaponEffect/Sword_Effect/Dash_BackGround.atlas",
                          folder + "Effect/HeroBattleWeaponEffect/Bow_Effect/Dash_BackGround.atlas"));
  for (const Json& path : index["Effect"].Items()) EXPECT_TRUE(HasAsset(path.AsString()));
}

TEST_F(RigTest, FeetStayPlantedAndLimbsKeepTheirLengthsAsTheBodyMoves) {
  Character("enemy", "clip Squat\n  key 50x6 chest=30,-50,-20");
  Sources sources(m_options.Content, {});
  Job job(sources, false);
  const rig::Rig man = rig::RigReader::Read(job, "characters/man.rig");
  // The leg's bones are taken to stand in a row as hip, knee and foot, so the checks below reach
  // the other two by index.
  const int foot = man.MatchBones("foot", {})[0];

  for (const rig::PosedFrame& frame : rig::PoseFrames(man, {}, man.Clips[0])) {
    const rig::Skeleton bones = rig::Solve(man, frame.Current);
    // With the foot at the origin, the knee's distance from the origin is the length of the shin.
    // When the hip is 32 straight above the foot, the knee stands out by the root of 20² - 16²,
    // which is 12; the bound of 10 also catches a knee that bends backwards.
    const Vec3 knee = bones[foot - 1].Origin;
    EXPECT_NEAR(glm::length(bones[foot].Origin), 0, 0.01f);
    EXPECT_NEAR(glm::distance(bones[foot - 2].Origin, knee), 20, 0.01f);
    EXPECT_NEAR(glm::length(knee), 20, 0.01f);
    EXPECT_GT(knee.x, 10);
  }
}

TEST_F(RigTest, ABadSourceNamesItsLineAndWritesNothing) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"require Run", ":3: Man lacks the clip 'Run'"},
      {"require Run:Step\nclip Run\n  key 50 !Stop", ":4: 'Run' lacks the event 'Step'"},
      {"clip AttackNear\n  key 50 smear=stick", ":3: the attack 'AttackNear' has neither"},
      {"clip AttackFar projectile=Ball\n  key 50", ":3: 'AttackFar' lacks the event 'Ball'"},
      {"clip Attack\n  key 50 hide=Stick hit=stick", ":4: no edge 'stick' shows"},
      {"clip Idle\n  key 50 tail=10", ":4: there is no bone 'tail'"},
      {"clip Idle", ":3: the clip 'Idle' has no frames"},
      {"pose a @a\nclip Idle\n  key 50 @a", ":3: the pose 'a' uses itself"},
      {"ball chest green 0,0 2\nclip Idle\n  key 50", ":3: there is no colour 'green'"},
      {"# a note\nball chest flesh \\\n  0,0 2*wide", ":4: '2*wide' is not a number"},
      {"ball chest flesh 0,0 2 shiny", ":3: 'ball' does not take 'shiny'"},
      {"use wings", ":3: there is no characters/wings.kit"}};
  for (const auto& [lines, error] : cases) {
    Character("enemy", lines);
    EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr(fmt::format("characters/man.rig{}", error))));
    EXPECT_FALSE(HasAsset("AnimationSprites/Clips/Man.clips"));
  }
}

TEST_F(RigTest, AnEnemyIsAsTallAsItsTableRowSays) {
  Character("enemy", "");
  Source("tables/EnemyBaseProperty.txt", "\t1\t20000\tMan\tFalse\t2.4\t1\n");
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("man.rig:1: Man is 2.4 high")));
  Source("tables/EnemyBaseProperty.txt", "\t1\t20000\tMan\tFalse\t2\t1\n");
  BakeJobs();
}

}  // namespace
}  // namespace qv::bake
