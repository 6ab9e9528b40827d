/*
 * Runs particles, lines, trails and meshes for a set number of frames of 0.02 seconds and compares
 * particle counts or rows of screen letters with sums done by hand. Components are built from JSON
 * as a prefab would build them, then changed through their fields between readings.
 */
#include "engine/render/effects/mesh_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbons.h"
#include "engine/render/render_fixture.h"

namespace qv {
namespace {

class Effects : public RenderFixture {
 protected:
  static ParticleSystem& Emitter(std::string_view fields) { return Make<ParticleSystem>("ParticleSystem", fields); }
};

TEST_F(Effects, ParticlesAreEmittedAsOftenAsAsked) {
  // 75 frames are 1.5 seconds. A looping emitter without a Duration starts its second cycle at 1
  // second, hence 2 x 20 from the burst. Prewarming starts with the 10 x 9 of a settled emitter.
  // Cycles of 0.13 seconds emit 1.3 each, and the fraction must carry over to reach 15.
  const std::pair<const char*, int> countsAfterOneAndAHalfSeconds[] = {
      {R"({"Lifetime": 9, "Rate": 10, "Duration": 0.13})", 15},
      {R"({"Lifetime": 9, "Rate": 10, "Loop": false})", 10},
      {R"({"Lifetime": 9, "Rate": 10, "Delay": 1})", 5},
      {R"({"Lifetime": 9, "Rate": 10, "Prewarm": true})", 90},
      {R"({"Lifetime": 9, "Rate": 10, "Emission": false})", 0},
      {R"({"Lifetime": 9, "Burst": 20})", 40},
      {R"({"Lifetime": 9, "Burst": 20, "MaxParticles": 25})", 25},
      {R"({"Lifetime": 1, "Burst": 20, "Loop": false})", 0},
  };
  for (const auto& [fields, count] : countsAfterOneAndAHalfSeconds) {
    const ParticleSystem& emitter = Emitter(fields);
    Step(75);
    EXPECT_NEAR(emitter.Count(), count, 1) << fields;
  }
}

TEST_F(Effects, ParticlesDieOutWithoutLoopAndStartOverWhenShownAgain) {
  auto& emitter = Emitter(R"({"Lifetime": 0.5, "Rate": 20})");
  Step(60);
  // This is at 1.2 seconds, inside the second cycle, which emits until 2.0; its last particles are
  // gone by 2.5, before the check for 0 at 2.6.
  emitter.Loop = false;
  Step(30);
  EXPECT_GT(emitter.Count(), 5) << "the running cycle plays out";
  Step(40);
  EXPECT_EQ(emitter.Count(), 0);
  emitter.Object().SetActive(false);
  emitter.Object().SetActive(true);
  Step(10);
  EXPECT_NEAR(emitter.Count(), 4, 1);
}

TEST_F(Effects, ParticlesLeaveWhereAndHowTheirObjectFacesAndStayInTheWorld) {
  Random::Seed(3);
  auto& emitter = Emitter(R"({"Burst": 1, "Loop": false, "Lifetime": 9, "Speed": 2, "Direction": 0, "Size": 0.5,
                              "Colors": ["#ff0000"]})");
  emitter.Object().SetPosition({1.5f, 0});
  emitter.Object().SetTurned(true);
  Step(51);
  emitter.Object().SetPosition({100, 0});
  EXPECT_EQ(Row(0), "...R....");
  // Added to the 2 units a second leftwards this gives 3 rightwards, from -0.5 to 2.5 in a second:
  // the object's turn does not mirror it.
  emitter.VelocityX = {5};
  Step(50);
  EXPECT_EQ(Row(0), "......R.");
  EXPECT_EQ(Random::Value(), RandomStream(3).Value()) << "the game's random numbers are untouched";
}

TEST_F(Effects, ALineCarriesItsPictureFromStartToEndAndNarrows) {
  auto& line = Make<LineRenderer>("LineRenderer", R"({"Points": [[3, 0], [2, 0], [2, 0], [-3, 0]], "StartWidth": 2})");
  line.EndWidth = 2;
  line.Sprite = SpriteOf({"RGB"});
  EXPECT_EQ(Row(0.5f), ".BBGGRR.");
  line.Sprite = nullptr;
  line.EndWidth = 0;
  // Half the width at x is (x + 3) / 6: at 0.5 that is 0.58 and reaches the row, at -0.5 it is
  // 0.42 and does not.
  EXPECT_EQ(Row(0.55f), "....WWW.");
  line.WorldSpace = false;
  line.Object().SetPosition({-2, 0});
  EXPECT_EQ(Row(0.55f), "..WWW...");
}

TEST_F(Effects, ATrailCoversTheRecentWayAndNeverTheLastUse) {
  auto& trail = Make<TrailRenderer>("TrailRenderer", R"({"Time": 0.3, "StartWidth": 1, "EndWidth": 1})", {-3, 0});
  for (int frame = 0; frame < 30; ++frame) {
    trail.Object().Translate({0.2f, 0});
    Step(1);
  }
  // 0.3 seconds are 15 frames of 0.2 units, so the trail covers the last 3 units, from 0 to 3.
  EXPECT_EQ(Row(0), "....WWW.");
  trail.Object().SetActive(false);
  trail.Object().SetActive(true);
  trail.Object().SetPosition({-3, 0});
  Step(1);
  EXPECT_EQ(Row(0), "........");
}

TEST_F(Effects, AMeshFollowsItsVertices) {
  auto& mesh = Make<MeshRenderer>("MeshRenderer", R"({"Size": [4, 1], "Columns": 2})");
  mesh.Sprite = SpriteOf({"RG"});
  EXPECT_EQ(Row(0), "..RRGG..");
  EXPECT_EQ(Row(1), "........");
  // Lifts the upper right corner alone; the slanted edge then passes above y 1 at x 1.5 but not at
  // 0.5.
  mesh.Vertices().back().z = 1.4f;
  EXPECT_EQ(Row(1), ".....G..");
}

}  // namespace
}  // namespace qv
