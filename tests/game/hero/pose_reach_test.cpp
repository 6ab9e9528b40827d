// The knocked-down poses are drawn well past the side of his upright body: flying back from a blow, tumbling, falling
// dead and getting up again. Knocked towards either wall of the training room, a foundry and a tower, with the wall
// behind him and ahead of him, none of them is drawn into the rock: no rock lies within the reach of the frame that
// shows, past the side of his body.
#include <fmt/format.h>

#include <algorithm>

#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/puppet.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kTrainingRoom = 11;
constexpr int kFoundry = 7;
constexpr int kTower = 8;
constexpr float kWalkSeconds = 20;
constexpr float kPoseSeconds = 4;
// A wall stands within this of the side of a body that it stopped.
constexpr float kAtTheWall = 0.2f;
// The probe passes over a low step, as the hero's does.
constexpr float kOverSteps = 0.3f;
// The frames' clear edge and a stray lock of hair may touch the rock.
constexpr float kFrameMargin = 0.1f;
// Where the foe stands, from the hero away from the wall, and how hard its blow pushes him back towards it.
constexpr float kFoeDistance = 1.5f;
constexpr Vec2 kPush{8, 0};

constexpr ObjectMotionStatusType kWidePoses[] = {OnHitBackFly,   OnHitFrontFly,   OnHitBackRoll, OnHitFrontRoll,
                                                 OnHitBackDeath, OnHitFrontDeath, GetUpBack,     GetUpFront};

struct Blow {
  std::string_view Name;
  int Level;
  bool Kills;
};

constexpr Blow kBlows[] = {
    {"knocked back", 2, false}, {"tumbled", 3, false}, {"struck dead", 1, true}, {"bowled over dead", 3, true}};

class KnockedAtAWall : public GameTest {
 protected:
  static ArdunEntity& Hero() { return ShownHero(); }
  static bool IsInWidePose() { return std::ranges::find(kWidePoses, Hero().CurrentStatus) != std::end(kWidePoses); }

  // Walks him that way until a wall stops him, and gives the place of his body there.
  std::optional<Vec2> WalkToWall(Key key, float way) {
    Game().SetKey(key, true);
    float last = Hero().Position().x;
    int still = 0;
    for (int step = 0; step < StepsOf(kWalkSeconds) && still < 10; ++step) {
      Step();
      Hero().SetCurrentHp(Hero().HpValue());
      still = std::abs(Hero().Position().x - last) < 0.001f ? still + 1 : 0;
      last = Hero().Position().x;
    }
    Game().SetKey(key, false);
    Step();
    const Vec2 center = Hero().BodyCenter() + Vec2{0, kOverSteps};
    if (!Hero().GroundAhead(center, {way, 0}, kAtTheWall)) return std::nullopt;
    return Hero().Position();
  }

  // How far the frame that shows is drawn past the side of his body towards the wall, and the rock within it. The frame
  // is taken where his body is, not where the drawing eases it from over a step.
  static std::optional<float> RockInReach(float way, float& drawn) {
    const Vec2 easing = Hero().Body->Object().DrawOffset();
    const Rect drawnAt = Hero().Body->WorldBounds();
    const Rect frame{drawnAt.Min - easing, drawnAt.Max - easing};
    const float side = Hero().BodyCenter().x + way * Hero().Width() / 2;
    drawn = way > 0 ? frame.Max.x - side : side - frame.Min.x;
    if (drawn <= kFrameMargin) return std::nullopt;
    const Vec2 center = Hero().BodyCenter() + Vec2{0, kOverSteps};
    return Hero().GroundAhead(center, {way, 0}, drawn - kFrameMargin);
  }

  // Stands him at the wall facing it or away from it, and lands the blow from a foe on the open side.
  void TryBlow(const std::string& where, Vec2 at, float way, bool facesWall, const Blow& blow,
               std::vector<std::string>& faults) {
    PlaceHero(at);
    Step(5);
    Hero().SetBodyDirection(facesWall ? way : -way);
    Step();
    Puppet& foe = Puppet::Show(Hero().Position() - Vec2{way * kFoeDistance, 0});
    Tracked offer;
    Subscribe<HeroDeadStartEventArgs>(&offer, [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
    foe.Hit(Hero(), {.DamageValue = blow.Kills ? 1e6f : 0,
                     .BreakValue = 1e6,
                     .RepelValue = 1e6,
                     .RepelDirection = kPush,
                     .BattleAttackLevel = blow.Level});
    bool posed = false;
    for (int step = 0; step < StepsOf(kPoseSeconds) && (step < 3 || IsInWidePose() || Hero().IsDeath()); ++step) {
      Step();
      if (!IsInWidePose()) continue;
      posed = true;
      float drawn = 0;
      if (const std::optional<float> rock = RockInReach(way, drawn)) {
        faults.push_back(
            fmt::format("{}, wall to the {}, facing {}, {}: in {} the frame reaches {:.2f} past his body, "
                        "rock at {:.2f}; he is at ({:.2f}, {:.2f})",
                        where, way > 0 ? "east" : "west", facesWall ? "it" : "away", blow.Name, Hero().CurrentStatus,
                        drawn, *rock, Hero().Position().x, Hero().Position().y));
        break;
      }
    }
    if (!posed) faults.push_back(fmt::format("{}: {} shows no knocked-down pose", where, blow.Name));
    foe.Object().SetActive(false);
    StepUntil([] { return Hero().CurrentStatus == Idle && !Hero().IsUnhurtable(); }, StepsOf(kPoseSeconds));
  }
};

TEST_F(KnockedAtAWall, NoKnockedDownPoseIsDrawnIntoTheWall) {
  std::vector<std::string> faults;
  int walls = 0;
  for (const int scene : {kTrainingRoom, kFoundry, kTower}) {
    Random::Seed(1101);
    Game().ChangeScene(scene);
    for (const auto& [key, way] : {std::pair{Key::A, -1.f}, std::pair{Key::D, 1.f}}) {
      const std::optional<Vec2> at = WalkToWall(key, way);
      if (!at) continue;
      ++walls;
      const std::string where = fmt::format("scene {}", scene);
      for (const bool facesWall : {false, true}) {
        for (const Blow& blow : kBlows) TryBlow(where, *at, way, facesWall, blow, faults);
      }
    }
  }
  EXPECT_GE(walls, 4);
  std::string shown;
  for (const std::string& fault : faults) shown += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " blows drew him into the rock:\n" << shown;
}

}  // namespace
}  // namespace qv
