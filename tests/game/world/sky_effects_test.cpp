/*
 * Checks the points a lightning arc writes into the line renderer on its own object, at one unit
 * per segment; an error logged during a test fails it at teardown.
 */
#include "game/world/scenery/sky_effects.h"

#include "app/game_options.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_tree.h"
#include "support/logged_errors.h"

namespace qv {
namespace {

class LightningArcs : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(m_errors.Lines, testing::IsEmpty()); }

  LoggedErrors m_errors;
  Engine m_engine{DefaultEngineOptions()};
  // Registers the component type as a side effect. Members initialise in declaration order, so
  // this must stay above m_bolt, whose template names LightningArc.
  const bool m_known = (ComponentTypes::Add<LightningArc>("LightningArc"), true);
  SceneObject& m_bolt = Template(Json::Parse(R"({"components": {
    "LineRenderer": {}, "LightningArc": {"LineRenderer": ".", "DistancePerSegment": 1}}})"))
                            .Instantiate();
  LightningArc& m_arc = m_bolt.Get<LightningArc>();
  const std::vector<Vec2>& Points() { return m_bolt.Get<LineRenderer>().Points; }
};

TEST_F(LightningArcs, ABoltRunsFromItsEndToItsStartAndTheEndStaysPut) {
  m_arc.SetStartEndPoints({0, 0, 0}, {3, 0, 0});
  // A length of 3 at 1 per segment comes to 3 points, both ends included.
  ASSERT_EQ(Points().size(), 3u);
  EXPECT_EQ(Points().front(), Vec2(3, 0));
  EXPECT_EQ(Points().back(), Vec2(0, 0));
  m_arc.RandomizeLine();
  EXPECT_EQ(Points().front(), Vec2(3, 0));
}

TEST_F(LightningArcs, AnArcShorterThanASegmentShowsNothing) {
  m_arc.SetStartEndPoints({0, 0, 0}, {0.5f, 0, 0});
  m_arc.RandomizeLine();
  EXPECT_TRUE(Points().empty());
}

}  // namespace
}  // namespace qv
