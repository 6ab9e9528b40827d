// The small things that dress a level: flip-books, props of several looks, swaying plants and motion scripts.
#include "game/world/scenery/decorations.h"
#include "engine/render/effects/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/world/level_fixture.h"
#include "game/world/scenery/ambience.h"
#include "game/world/scenery/backgrounds.h"
#include "game/world/scenery/motion_scripts.h"

namespace qv {
namespace {

using Decorations = Level;

// The book starts inactive so that its time runs from a known moment, when the test enables it. It
// shows nothing for the first 0.1 s; then the pictures run from last to first and wrap from Fern_1
// back to Fern_4.
TEST_F(Decorations, AReversedFlipBookRunsBackwardOnPhysicsTimeAndAnEmptyOneDoesNothing) {
  SceneObject& books = Add(R"({"children": [
      {"name": "Back", "active": false, "components": {"SpriteRenderer": {},
       "SpriteAnimationTool": {"Renderer": ".", "UpdateTime": 0.1, "ReversPlay": true, "Sprites": [
         "Level/Plants.atlas#Fern_1", "Level/Plants.atlas#Fern_2", "Level/Plants.atlas#Fern_3",
         "Level/Plants.atlas#Fern_4"]}}},
      {"name": "Empty", "components": {"SpriteRenderer": {}, "SpriteAnimationTool": {"Renderer": "."}}}]})");
  const SpriteRenderer& back = books.At("Back").Get<SpriteRenderer>();
  books.At("Back").SetActive(true);
  const double enabled = Clock::PreciseTime();
  std::vector<std::pair<int, std::string>> shown;  // tenths of a second after enabling, and the picture
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    const std::string name = back.Sprite ? back.Sprite->Name : "";
    // Records only changes: a picture that first appears 0.3 s after enabling is stored as 3, and
    // the steps that go on showing it add nothing.
    if (shown.empty() || shown.back().second != name) {
      shown.emplace_back(static_cast<int>(std::lround((Clock::PreciseTime() - enabled) * 10)), name);
    }
  }
  const std::vector<std::pair<int, std::string>> expected = {{0, ""},       {1, "Fern_4"}, {2, "Fern_3"}, {3, "Fern_2"},
                                                             {4, "Fern_1"}, {5, "Fern_4"}, {6, "Fern_3"}};
  EXPECT_EQ(shown, expected);
  // This book was active through all thirty steps, so its empty list has been played and must have
  // left the renderer without a picture.
  EXPECT_FALSE(books.At("Empty").Get<SpriteRenderer>().Sprite);
}

TEST_F(Decorations, AClutterShowsOneOfItsLooksAndInTimeEachOfThem) {
  std::set<std::string> seen;
  // The look is left to chance, so one copy proves little. If the three are equally likely, thirty
  // copies miss one of them about once in 64,000 runs.
  for (int copy = 0; copy < 30; ++copy) {
    SceneObject& clutter = Add(R"({"extends": "Templates/Level/Clutter.prefab"})");
    Step();
    std::vector<std::string> shown;
    for (const SceneObject* look : clutter.Children()) {
      if (look->IsActiveSelf()) shown.push_back(look->Name);
    }
    // Must end the test when no look is active, since the next line reads the first entry.
    ASSERT_EQ(shown.size(), 1);
    seen.insert(shown[0]);
    clutter.Destroy();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Sack", "Urn", "Crates"}));
}

TEST_F(Decorations, ASwingEasesInAndSnapsHomeWhenStopped) {
  SceneObject& lamp = Add(R"({"components": {"LoopMove": {"Target": "Bob", "StartPosition": [-1, 0],
      "EndPosition": [1, 0], "Speed": 3, "Damp": 5}}, "children": [{"name": "Bob"}]})");
  const SceneObject& bob = lamp.At("Bob");
  auto& swing = lamp.Get<LoopMove>();
  float reach = -1;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    // The bounds are the two end positions with a little room for rounding: easing must not carry
    // the bob past either end.
    ASSERT_GE(bob.LocalPosition().x, -1 - 1e-4f);
    ASSERT_LE(bob.LocalPosition().x, 1 + 1e-4f);
    reach = std::max(reach, bob.LocalPosition().x);
  }
  // A bob that never left -1 would keep within the bounds above, so it must also come close to the
  // far end.
  EXPECT_GT(reach, 0.9f);
  EXPECT_NEAR(swing.SpeedPower, 1, 0.01f);
  swing.Run = false;
  // Clearing Run shows at the next step, which puts the bob exactly at StartPosition instead of
  // letting it glide back.
  Step();
  EXPECT_EQ(bob.LocalPosition(), Vec2(-1, 0));
  EXPECT_EQ(swing.SpeedPower, 0);
}

TEST_F(Decorations, AWaterSheetWavesAboutItsRestingShape) {
  SceneObject& sheet = Add(R"({"components": {"MeshRenderer": {"Size": [4, 0.4], "Columns": 8},
      "WaveGen": {"ScaleX": 0.05, "ScaleZ": 0.2, "Speed": 4}}})");
  Step();
  // Copied out, because later steps move the mesh's own vertices. The copy is taken after one
  // step, when the sheet may already be off its flat shape, so the bound below is 0.4, twice
  // ScaleZ: the gap between a crest and a trough.
  const std::vector<Vec3> rest = {sheet.Get<MeshRenderer>().Vertices().begin(),
                                  sheet.Get<MeshRenderer>().Vertices().end()};
  float rise = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    const auto vertices = sheet.Get<MeshRenderer>().Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      ASSERT_LE(std::abs(vertices[i].z - rest[i].z), 0.4f + 1e-4f);
      ASSERT_EQ(vertices[i].y, rest[i].y);
      rise = std::max(rise, std::abs(vertices[i].z - rest[i].z));
    }
  }
  // A still sheet would pass the checks above, so some vertex must also have moved well away.
  EXPECT_GT(rise, 0.15f);
}

// A sprite is lit when its material is; the light map carries the lights' shadows with their light.
TEST_F(Decorations, ASpriteMadeToReceiveShadowsIsLitAndThrowsTheShadowOfItsMode) {
  // Sign has its renderer beside it, Cart names a child's, Plain sets neither material nor mode,
  // and Bare has no renderer at all and need only get through the step. Sky has no
  // SpriteReceiveShadows but uses the same material file as Sign.
  SceneObject& props = Add(R"({"children": [
      {"name": "Sign", "components": {"SpriteRenderer": {"Material": "Materials/Unlit.mat"},
       "SpriteReceiveShadows": {"ShadowMode": "On"}}},
      {"name": "Cart", "components": {"SpriteReceiveShadows": {"Renderer": "Wheel", "ShadowMode": "ShadowsOnly"}},
       "children": [{"name": "Wheel", "components": {"SpriteRenderer": {}}}]},
      {"name": "Plain", "components": {"SpriteRenderer": {}, "SpriteReceiveShadows": {}}},
      {"name": "Bare", "components": {"SpriteReceiveShadows": {"ShadowMode": "On"}}},
      {"name": "Sky", "components": {"SpriteRenderer": {"Material": "Materials/Unlit.mat"}}}]})");
  const auto& sign = props.At("Sign").Get<SpriteRenderer>();
  const auto& wheel = props.At("Cart/Wheel").Get<SpriteRenderer>();
  const auto& plain = props.At("Plain").Get<SpriteRenderer>();
  EXPECT_FALSE(sign.Material->Lit) << "nothing changes before the scene starts";
  Step();
  EXPECT_TRUE(sign.Material->Lit);
  EXPECT_EQ(sign.ShadowCasting(), ShadowCastingMode::On);
  EXPECT_EQ(wheel.ShadowCasting(), ShadowCastingMode::ShadowsOnly);
  EXPECT_EQ(plain.Material, nullptr) << "no material is lit already";
  EXPECT_EQ(plain.ShadowCasting(), ShadowCastingMode::Off);
  // Sign is lit by now, so this fails if lighting it changed the material that both loaded instead
  // of one of its own.
  EXPECT_FALSE(props.At("Sky").Get<SpriteRenderer>().Material->Lit) << "the shared material stays unlit";
}

TEST_F(Decorations, TheLoopMarkerAndTheWaterSoundRecordLoadWithTheirScene) {
  // The record's numbers all differ, so a value loaded into the wrong field would show.
  SceneObject& pool = Add(R"({"components": {"LoopWorldMapItem": {}, "WaterSoundData": {
      "StayTimePoint": 1.5, "CachedPosition": [2, -3], "SoundPlayTimePoint": 4, "SoundTime": 0.8}}})");
  Step();
  EXPECT_TRUE(pool.Find<LoopWorldMapItem>());
  const auto& record = pool.Get<WaterSoundData>();
  EXPECT_EQ(std::make_tuple(record.StayTimePoint, record.CachedPosition, record.SoundPlayTimePoint, record.SoundTime),
            std::make_tuple(1.5f, Vec2(2, -3), 4.f, 0.8f));
}

}  // namespace
}  // namespace qv
