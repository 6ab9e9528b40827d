// Wherever the hero can stand up, he may: no floor that he walks onto has a ceiling or a deck over it lower than his
// standing height, in any scene or in 256 maps of each random level. A low place is a crawl that only a roll takes him
// into, as rock stops a standing body at its mouth; a deck does not, since he passes up through it. And walking with
// A or D alone past the village's pier and through the foot of every cave shaft, he is never left crouched and still.
#include "drive/hero_control.h"
#include "engine/physics/physics.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/world/every_world.h"

namespace qv {
namespace {

// Along every floor, as far as his feet reach past its ends.
constexpr float kSampleGap = 0.2f;
// His standing body, a hair smaller and lifted off the floor, is free of the rock that he rests against; it is still
// wider than the stand probe.
constexpr float kFitShare = 0.99f;
constexpr float kLift = 0.015f;
// Walking: so long crouched in one place, with a run key held, is stuck; that long each way takes him across a cave.
constexpr int kStuckSteps = 25;
constexpr int kWalkSteps = 300;
constexpr int kOffADeckSteps = 100;
constexpr int kLevels[] = {3, 4, 5, 6};
constexpr int kSampledMaps = 4;

class Headroom : public EveryWorld {
 protected:
  // Each place on a floor where he stands with room for his standing body, yet is told that he cannot stand, by the
  // piece (or the scene) that it lies in: where it was first found, and how often.
  struct Found {
    std::string First;
    int Places = 0;
  };
  using Faults = std::map<std::string, Found>;
  static void FindLowRoofs(const std::string& where, Faults& faults) {
    ArdunEntity& hero = ShownHero();
    const Vec2 home = hero.Position();
    const LayerMask floors = hero.Data().AllGroundLayerMask;
    const ContactFilter solid = ContactFilter::SolidOnly(LayerMask{"Ground", "Default"});
    const Vec2 footToOrigin = hero.Position() - hero.FootPoint();
    const float reach = hero.Width() / 2;
    for (const Collider* floor : World::Get().Root().FindAllInChildren<Collider>()) {
      if (floor->IsTrigger() || !floor->IsEnabled() || !floor->Object().IsActiveInHierarchy() ||
          !floors.Contains(floor->Layer()))
        continue;
      const Rect box = floor->Bounds();
      for (float x = box.Min.x - reach + kSampleGap / 2; x < box.Max.x + reach; x += kSampleGap) {
        const Vec2 foot{x, box.Max.y};
        if (Physics::Get().Overlaps(Shape::Point(foot + kUp * kLift), solid)) continue;
        hero.Object().SetPosition(foot + footToOrigin);
        if (hero.AllowStand() || !hero.OnAllGround()) continue;
        if (Physics::Get().Overlaps(hero.BodyCapsule(hero.BodyCenter() + kUp * kLift, kFitShare), solid)) continue;
        const auto* piece = floor->Object().FindInParents<RandomMapPieceFsmBase>();
        const std::string world = where.substr(0, where.find(" with seed"));
        Found& found = faults[piece ? fmt::format("{}, {}", world, piece->Object().Name) : world];
        if (found.Places++ == 0) found.First = fmt::format("{}, at ({:.1f}, {:.2f})", where, x, foot.y);
        break;
      }
    }
    hero.Object().SetPosition(home);
  }

  // Holds `key` for that many steps, and tells where he was left crouched and still, if he was.
  std::optional<Vec2> WalkWith(Key key, int steps) {
    const ArdunEntity& hero = ShownHero();
    std::optional<Vec2> stuck;
    Vec2 last = hero.Position();
    int still = 0;
    Game().SetKey(key, true);
    for (int step = 0; step < steps && !stuck; ++step) {
      Step();
      const bool crouched = hero.IsIn({ObjectMotionStatusType::Crouch, ObjectMotionStatusType::CrouchLoop});
      still = crouched && Distance(hero.Position(), last) < 0.01f ? still + 1 : 0;
      last = hero.Position();
      if (still >= kStuckSteps) stuck = last;
    }
    Game().SetKey(key, false);
    Step();
    return stuck;
  }

  // From there one way, with A or D, and back with the other.
  void WalkThereAndBack(const std::string& where, Vec2 start, Key first, std::vector<std::string>& faults,
                        int steps = kWalkSteps) {
    PlaceHero(start);
    Step(10);
    for (const Key key : {first, first == Key::A ? Key::D : Key::A}) {
      if (const auto stuck = WalkWith(key, steps)) {
        faults.push_back(fmt::format("{}: from ({:.1f}, {:.1f}), left crouched and still at ({:.2f}, {:.2f}) by {}",
                                     where, start.x, start.y, stuck->x, stuck->y, key == Key::A ? "A" : "D"));
      }
    }
  }
};

TEST_F(Headroom, NoFloorThatHeCanStandOnHasALowerRoofThanHisHeight) {
  Faults faults;
  int worlds = 0;
  VisitEveryWorld([&](const std::string& where) {
    FindLowRoofs(where, faults);
    ++worlds;
  });
  EXPECT_GT(worlds, kMapsOfEachLevel);
  for (const auto& [place, found] : faults) {
    ADD_FAILURE() << place << ": he is made to crouch in " << found.Places << " places, the first in " << found.First;
  }
}

// The pier over the village's pond, from the street by the herbalist, from the priest's terrace and from the deck; and
// the foot of every cave shaft in the first maps of each level, from either end of its floor and from its platforms.
TEST_F(Headroom, WalkingPastThePierAndUnderEveryCaveMouthNeverLeavesHimCrouched) {
  std::vector<std::string> faults;
  int caves = 0;
  int decks = 0;
  Game().Enter();
  WalkThereAndBack("Village", {-27, 1.01f}, Key::A, faults);
  WalkThereAndBack("Village", {-40, 3.01f}, Key::D, faults);
  WalkThereAndBack("Village", {-34, 3.01f}, Key::D, faults);
  for (const int scene : kLevels) {
    for (int seed = 1; seed <= kSampledMaps; ++seed) {
      Random::Seed(seed);
      Game().ChangeScene(scene);
      for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
        enemy->Object().SetActive(false);
      }
      const std::string where =
          fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed);
      for (const auto& piece : RandomLevel()->AllSpawnedMaps) {
        if (!piece->Object().Name.starts_with("cave_mouth")) continue;
        // Its floor is four cells above its foot, its hall four cells in from its closed side.
        const Rect room = piece->Bounds();
        const float floor = room.Min.y + 4 + 1.01f;
        WalkThereAndBack(where, {room.Min.x + 5.5f, floor}, Key::D, faults);
        WalkThereAndBack(where, {room.Max.x - 5.5f, floor}, Key::A, faults);
        // And off each end of each of its platforms, back under it.
        for (const Collider* deck : piece->Object().FindAllInChildren<Collider>()) {
          if (deck->IsTrigger() || deck->Layer() != LayerId("Platform")) continue;
          const Rect box = deck->Bounds();
          ++decks;
          for (const Key key : {Key::A, Key::D})
            WalkThereAndBack(where, {box.Center().x, box.Max.y + 1.01f}, key, faults, kOffADeckSteps);
        }
        ++caves;
      }
    }
  }
  EXPECT_GT(caves, std::size(kLevels));
  EXPECT_GE(decks, 3 * caves);
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
