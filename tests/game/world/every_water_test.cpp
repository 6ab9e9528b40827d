// No water holds the hero. He falls into each water of every scene and of 256 maps of each random level, or is knocked
// into it, near either side and in the middle; resting, he rises to the surface and floats there (or stands on the
// floor of a pool too shallow to swim in), and from there Space alone jumps him clear of the water, and a run key held
// towards a bank, either from the middle or the nearer one from a side, with Space, brings him out onto that bank. A
// piece's water has the same banks in every map, so each is tried where it first lies, once for each way that a map
// turns it. And the way a new player first meets the village's pond: walking west from the start into it; and the
// pier's deck, which no longer drops a walker into it. And swum into the wall of any water, he stops before his
// stroke's reach goes into the rock.
#include <functional>
#include <set>

#include "drive/commands.h"
#include "drive/hero_control.h"
#include "engine/physics/physics.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/world/every_world.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kProvingGround = 99;
constexpr float kRestSeconds = 2;
constexpr float kOutSeconds = 3;
// A player who wants out presses Space again and again.
constexpr float kSpaceEvery = 0.3f;
// At the surface: the top of his head no farther than this from it.
constexpr float kSurfaceReach = 0.5f;
// Where he falls in, from either side.
constexpr float kFromSide = 0.6f;
// Long enough to swim across the widest water.
constexpr float kWallSeconds = 6;
// How far past the side of his body his head and hands reach in the stroke.
constexpr float kHeadReach = 0.7f;
// Time enough to draw back from a wall that he fell in beside.
constexpr float kDrawBackSeconds = 0.5f;
constexpr ObjectMotionStatusType kKnocks[] = {OnHitBack, OnHitFrontFly, OnHitBackRoll, OnHitFrontRoll};

bool IsSwimming(const ArdunEntity& hero) { return hero.IsIn({SwimIdle, SwimMove}); }

class OutOfEveryWater : public EveryWorld {
 protected:
  // Tries him in the water in every way, and tells what held him: from the middle towards either bank, and from near
  // either side towards that side's bank.
  void TryWater(const std::string& where, const Rect& water, std::vector<std::string>& faults) {
    const float middle = water.Center().x;
    const struct {
      float X;
      std::vector<Key> Ways;
    } starts[] = {{water.Min.x + kFromSide, {Key::Space, Key::A}},
                  {middle, {Key::Space, Key::A, Key::D}},
                  {water.Max.x - kFromSide, {Key::Space, Key::D}}};
    for (const auto& start : starts) {
      for (const Key way : start.Ways) TryOnce(where, water, start.X, DropStart, way, faults);
    }
    for (const ObjectMotionStatusType knock : kKnocks) TryOnce(where, water, middle, knock, Key::Space, faults);
    ++m_tried;
  }

  // Set into `entry` with his middle at the surface, he rests, and then wants out: with Space alone, or towards a bank.
  void TryOnce(const std::string& where, const Rect& water, float x, ObjectMotionStatusType entry, Key way,
               std::vector<std::string>& faults) {
    ArdunEntity& hero = ShownHero();
    const auto tell = [&](std::string_view what) {
      faults.push_back(
          fmt::format("{}: in the water from {:.1f} to {:.1f}, entered at {:.1f} by {}, {}: {}; he is {} "
                      "at ({:.2f}, {:.2f})",
                      where, water.Min.x, water.Max.x, x, EnumName(entry),
                      way == Key::Space ? "Space alone"
                      : way == Key::A   ? "A with Space"
                                        : "D with Space",
                      what, EnumName(hero.CurrentStatus), hero.Position().x, hero.FootPoint().y));
    };
    const float surface = water.Max.y;
    // Half in, so that no deck over the water is in reach as he drops.
    PlaceHero({x, surface});
    hero.SetOperateAndFsm(entry);
    // A knock-back runs its course on the floor of the water first.
    StepUntil([&] { return IsSwimming(hero); }, StepsOf(kOutSeconds));
    Game().StepSeconds(kRestSeconds);
    hero.SetCurrentHp(hero.HpValue());
    // A water too shallow to swim in he stands in, or a knock carries him out of.
    const bool shallow = water.Max.y - water.Min.y < hero.Height() / 2;
    const bool wades = shallow && !IsSwimming(hero) && hero.OnAllGround();
    if (wades && !hero.FeetInWater()) return;
    if (!wades && (!IsSwimming(hero) || std::abs(hero.HeadTopPoint().y - surface) > kSurfaceReach)) {
      return tell("not floating at the surface after a rest");
    }

    // Space while he swims, wades or hangs from what he has jumped to, not in the air or on his feet on dry ground.
    const auto mayJump = [&] {
      return IsSwimming(hero) || hero.IsIn({SpeelHorizontal, HoldSpeelWall}) ||
             (wades && hero.OnAllGround() && hero.FeetInWater());
    };
    if (way != Key::Space) Game().SetKey(way, true);
    bool clear = false, out = false;
    for (int step = 0, sincePress = StepsOf(kSpaceEvery); step < StepsOf(kOutSeconds) && !out; ++step, ++sincePress) {
      if (sincePress == 1) Game().SetKey(Key::Space, false);
      if (sincePress >= StepsOf(kSpaceEvery) && mayJump()) {
        Game().SetKey(Key::Space, true);
        sincePress = 0;
      }
      Step();
      hero.SetCurrentHp(hero.HpValue());
      clear = clear || (!IsSwimming(hero) && !hero.OnWaterSwim() && hero.FootPoint().y > surface);
      const bool onBank = way == Key::A ? hero.Position().x < water.Min.x : hero.Position().x > water.Max.x;
      out = way == Key::Space ? clear : clear && onBank && hero.OnAllGround();
    }
    for (const Key key : {Key::Space, Key::A, Key::D}) Game().SetKey(key, false);
    Step();
    if (!out) tell(way == Key::Space ? "not out of the water" : "not out on that bank");
  }

  // Each water of every world once: a piece's water by the piece's name, which says whether it is turned, and where it
  // lies in the piece.
  void VisitEveryWater(const std::function<void(const std::string& where, const Rect& water)>& tryWater) {
    std::set<std::string> tried;
    std::set<std::string> worlds;
    const auto visit = [&](const std::string& where) {
      worlds.insert(where.substr(0, where.find(" with seed")));
      for (const Rect& water : Waters()) {
        if (tried.insert(WaterKey(where, water)).second) tryWater(where, water);
      }
    };
    VisitEveryWorld(visit);
    Game().ChangeScene(kProvingGround);
    visit("ProvingGround");
    EXPECT_TRUE(worlds.contains("Village") && worlds.contains("Mine") && worlds.contains("ProvingGround"));
  }

  static void ExpectNoFaults(const std::vector<std::string>& faults) {
    std::string shown;
    for (const std::string& fault : faults) shown += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " tries failed:\n" << shown;
  }

  int m_tried = 0;
};

TEST_F(OutOfEveryWater, EveryWaterLetsAResterFloatAndJumpOutOntoEitherBank) {
  std::vector<std::string> faults;
  VisitEveryWater([&](const std::string& where, const Rect& water) { TryWater(where, water, faults); });
  EXPECT_GE(m_tried, 10);
  ExpectNoFaults(faults);
}

// Swimming is drawn lying along the stroke, head and hands reaching well past the side of his upright body. Swum into
// either wall of every water, at the surface and going down, from the middle or fallen in beside that wall, he keeps
// that reach in the water: no rock within it ahead of him while he strokes, from the first stroke on from the middle,
// and once he has had time to draw back from beside the wall.
TEST_F(OutOfEveryWater, NoSwimmerPutsHisHeadIntoTheWallHeSwimsAt) {
  std::vector<std::string> faults;
  VisitEveryWater([&](const std::string& where, const Rect& water) {
    ArdunEntity& hero = ShownHero();
    const struct {
      float X;
      Key Way;
      float Allowed;
    } swims[] = {{water.Center().x, Key::A, 0},
                 {water.Center().x, Key::D, 0},
                 {water.Min.x + kFromSide, Key::A, kDrawBackSeconds},
                 {water.Max.x - kFromSide, Key::D, kDrawBackSeconds}};
    for (const auto& swim : swims) {
      for (const bool down : {false, true}) {
        PlaceHero({swim.X, water.Max.y});
        hero.SetOperateAndFsm(DropStart);
        StepUntil([&] { return IsSwimming(hero); }, StepsOf(kOutSeconds));
        Game().StepSeconds(kRestSeconds);
        Game().SetKey(swim.Way, true);
        Game().SetKey(Key::S, down);
        std::optional<float> nearest;
        for (int step = 0; step < StepsOf(kWallSeconds) && IsSwimming(hero); ++step) {
          Step();
          hero.SetCurrentHp(hero.HpValue());
          if (step < StepsOf(swim.Allowed) || !hero.IsIn({SwimMove})) continue;
          const std::optional<float> rock = hero.GroundAhead(hero.Facing(), kHeadReach);
          if (rock && (!nearest || *rock < *nearest)) nearest = rock;
        }
        for (const Key key : {swim.Way, Key::S}) Game().SetKey(key, false);
        Step();
        if (nearest) {
          faults.push_back(
              fmt::format("{}: in the water from {:.1f} to {:.1f}, from {:.1f} with {}{}: rock {:.2f} "
                          "ahead of his body, {:.2f} of his reach in it; he is at ({:.2f}, {:.2f})",
                          where, water.Min.x, water.Max.x, swim.X, swim.Way == Key::A ? "A" : "D", down ? " and S" : "",
                          *nearest, kHeadReach - *nearest, hero.Position().x, hero.FootPoint().y));
        }
      }
    }
  });
  ExpectNoFaults(faults);
}

// As the driver plays it: from the start, A for 235 steps takes him past the herbalist into the pond, where he rests
// under the pier's east end. Space then takes him up to hang from the deck, and again onto it; D held with Space
// takes him out onto the street instead.
class IntoThePond : public GameTest {
 protected:
  void SetUp() override {
    for (const std::string_view line : {"enter", "step 50", "key A down", "step 235", "key A up", "step 50"}) {
      ASSERT_TRUE(RunCommand(Game(), line)["ok"].AsBool()) << line;
    }
    const ArdunEntity& hero = ShownHero();
    ASSERT_TRUE(IsSwimming(hero)) << EnumName(hero.CurrentStatus);
    EXPECT_NEAR(hero.HeadTopPoint().y, -0.25f, kSurfaceReach) << "he floats at the surface";
  }

  // Space, again and again, until he stands out of the water: where he then stands.
  Vec2 OutBySpace() {
    ArdunEntity& hero = ShownHero();
    for (int press = 0; press < StepsOf(kOutSeconds) / kStepsAPress; ++press) {
      if (hero.OnAllGround() && !hero.OnWaterSwim() && !IsSwimming(hero)) break;
      for (const std::string_view line : {"key Space down", "step 1", "key Space up", "step 14"}) {
        RunCommand(Game(), line);
      }
    }
    const Json state = RunCommand(Game(), "state");
    EXPECT_EQ(state["errors"].AsInt(), 0);
    EXPECT_FALSE(IsSwimming(hero) || hero.OnWaterSwim()) << EnumName(hero.CurrentStatus);
    return {state["hero"]["x"].AsFloat(), state["hero"]["y"].AsFloat()};
  }

  static constexpr int kStepsAPress = 15;
};

TEST_F(IntoThePond, SpaceAloneTakesHimUpOntoThePier) {
  const Vec2 stands = OutBySpace();
  EXPECT_GT(stands.y, 2.9f) << "on the deck, at " << stands.x;
}

TEST_F(IntoThePond, DWithSpaceTakesHimOutOntoTheStreet) {
  RunCommand(Game(), "key D down");
  const Vec2 stands = OutBySpace();
  EXPECT_GT(stands.x, -30);
  EXPECT_NEAR(stands.y, 1, 0.05f);
}

// The pier's deck runs on from the priest's terrace at its height: walking east off the terrace onto the deck, or west
// along the deck onto the terrace, he neither drops into the pond nor is caught hanging at the terrace's edge.
TEST_F(IntoThePond, TheDeckRunsOnFromThePriestsTerraceBothWays) {
  ArdunEntity& hero = ShownHero();
  const struct {
    Vec2 From;
    Key Held;
    float To;
  } walks[] = {{{-41, 3.01f}, Key::D, -32}, {{-33, 3.01f}, Key::A, -42}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(fmt::format("from {}", walk.From.x));
    PlaceHero(walk.From);
    Step(10);
    Game().SetKey(walk.Held, true);
    bool caught = false;
    const bool arrives = StepUntil(
        [&] {
          caught = IsSwimming(hero) || hero.IsIn({HoldSpeelWall, SpeelHorizontal});
          return caught || (walk.Held == Key::D ? hero.Position().x > walk.To : hero.Position().x < walk.To);
        },
        StepsOf(kOutSeconds));
    Game().SetKey(walk.Held, false);
    ASSERT_TRUE(arrives && !caught) << EnumName(hero.CurrentStatus) << " at " << hero.Position().x;
    EXPECT_NEAR(hero.FootPoint().y, 2, 0.05f);
  }
}

}  // namespace
}  // namespace qv
