// The companion stands beside the hero, never inside a body: whichever way he comes there (called, woken on arrival,
// hired, following on foot, by a leap or a blink, or standing by) and wherever the hero stands (every perch, deck and
// step of every scene, a villager's post, the far side of a door), a few seconds later he is clear of the hero and of
// every villager, with no wall or door between him and the hero.
#include <fmt/format.h>

#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "game/companions/npcs/npc_base_entity.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_bounds.h"
#include "game/world/mechanisms/breakable_door.h"

namespace qv {
namespace {

constexpr PartnerType kSnowMan = PartnerType::SnowMan;
constexpr int kVillage = 2;
constexpr int kMine = 12;
// Every scene as seed 1 lays it out, and those where players met him on a perch: the forest's, the snowfield's decks.
constexpr std::pair<std::string_view, int> kMoreLayouts[] = {{"Forest", 5}, {"Snowfield", 1303}};
constexpr int kSettleSteps = 300;
constexpr int kPassingSteps = 50;
constexpr float kRoom = 0.8f;
// Narrower floors than this are perches and decks, on which two bodies do not stand side by side by chance.
constexpr float kNarrow = 4.5f;
constexpr float kScanStride = 0.5f;

// Rock, a bound or a door on the line between the two bodies' middles.
bool WallBetween(const ObjectBaseEntity& one, const ObjectBaseEntity& other) {
  const ContactFilter walls = ContactFilter::SolidOnly(LayerMask{"Ground", "Default"});
  const Vec2 line = other.BodyCenter() - one.BodyCenter();
  return Physics::Get().Raycast(one.BodyCenter(), line, Length(line), walls).has_value();
}

class CompanionBeside : public GameTest {
 protected:
  static PartnerComponent& Partners() { return *MyGameEntry::MyPartner; }
  static SnowManEntity* SnowMan() {
    if (!Partners().HasPartnerEntity()) return nullptr;
    return dynamic_cast<SnowManEntity*>(EntityExtension::GetGameEntity(*Partners().CurrentPartnerEntityID));
  }
  static void Hire() {
    Partners().AddPartner(kSnowMan);
    MyGameEntry::MyGameData->SetCurrentPartner(kSnowMan);
    Partners().MyData.PartnerDict[kSnowMan].Called = true;
  }
  // In a scene just entered: the hero cannot be hurt, and the companion keeps out of fights, which would take him
  // off to a foe.
  void Settle() {
    Fire(RequestSetHeroGodEventArgs{.Value = true});
    ASSERT_TRUE(StepUntil([] { return SnowMan() != nullptr; }, 200)) << "He is not shown.";
    Fire(RequestDisablePartnerBattleEventArgs{});
  }
  // Dismisses him, charges the call and calls him from the status panel.
  void CallAgain() {
    Game().Tap("Partner");
    Partners().MyData.PartnerDict[kSnowMan].CallCDTime = Partners().GetPartnerCallCDTime(kSnowMan, 0);
    ASSERT_TRUE(StepUntil([] { return Partners().EnablePartnerCall(kSnowMan); }, 20));
    Game().Tap("Partner");
    ASSERT_TRUE(StepUntil([] { return SnowMan() != nullptr; }, 100));
  }

  // Empty when he stands clear of every body, with no wall between him and the hero.
  static std::string FaultNow(std::string_view how) {
    SnowManEntity* snowMan = SnowMan();
    if (!snowMan) return fmt::format("{}: he is gone", how);
    const ArdunEntity& hero = ShownHero();
    const Vec2 at = snowMan->Position();
    const auto where = [&] {
      return fmt::format("{}: he is at ({:.2f}, {:.2f}) in {}, the hero at ({:.2f}, {:.2f})", how, at.x, at.y,
                         snowMan->States.CurrentName(), hero.Position().x, hero.Position().y);
    };
    if (Distance(at, hero.Position()) < kRoom) return where() + ", inside the hero";
    for (const NPCBaseEntity* villager : World::Get().Root().FindAllInChildren<NPCBaseEntity>()) {
      if (villager->IsActive() && Distance(at, villager->Position()) < kRoom)
        return where() +
               fmt::format(", inside the villager at ({:.2f}, {:.2f})", villager->Position().x, villager->Position().y);
    }
    if (WallBetween(*snowMan, hero)) return where() + ", with a wall between them";
    return {};
  }
  // After the settling steps; a villager who paces through him is given a moment to pass, or him to step aside.
  std::string Fault(std::string_view how) {
    Step(kSettleSteps);
    std::string fault = FaultNow(how);
    for (int step = 0; step < kPassingSteps && !fault.empty(); ++step) {
      Step();
      fault = FaultNow(how);
    }
    return fault;
  }
};

// The middle of every run of floor narrower than a deck of 4, each a body's room above; a post's top or a box's edge
// (less than a body wide) is none.
std::vector<Vec2> NarrowFloors() {
  const ContactFilter ground = ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask);
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground", "Default"});
  Rect extent{};
  bool first = true;
  for (const Collider* collider : Physics::Get().OverlapAll(Shape::Box({0, 0}, {1e5f, 1e5f}), ground)) {
    extent = first ? collider->Bounds() : extent.Including(collider->Bounds());
    first = false;
  }
  std::vector<std::vector<Vec2>> runs;
  for (float x = extent.Min.x + kScanStride / 2; x < extent.Max.x; x += kScanStride) {
    const float top = extent.Max.y + 1;
    for (const CastHit& hit : Physics::Get().RaycastAll({x, top}, {0, -1}, top - extent.Min.y, ground)) {
      if (GivesNoHold(*hit.Target) || hit.Normal.y < 0.9f) continue;
      const Vec2 stand = hit.Point + Vec2(0, 1.01f);
      if (Physics::Get().Overlaps(Shape::Capsule(stand, {0.5f, 1.9f}), rock) || !IsDryFloor(hit.Point)) continue;
      const auto run = std::ranges::find_if(runs, [&](const std::vector<Vec2>& r) {
        return std::abs(r.back().x - (x - kScanStride)) < 0.01f && std::abs(r.back().y - stand.y) < 0.1f;
      });
      if (run == runs.end()) {
        runs.push_back({stand});
      } else {
        run->push_back(stand);
      }
    }
  }
  std::vector<Vec2> stands;
  for (const auto& run : runs) {
    const float width = static_cast<float>(run.size()) * kScanStride;
    if (width >= 1 && width < kNarrow) stands.push_back(run[run.size() / 2]);
  }
  return stands;
}

// On every narrow floor of every scene the hero goes to him, from the last, so that he leaps or blinks after him; then
// he is called there; then the hero stops on him.
TEST_F(CompanionBeside, OnEveryPerchAndDeckHeComesToStandClearOfTheHero) {
  Game().ReachMenu();
  Hire();
  std::vector<std::string> faults;
  int stands = 0;
  for (const int scene : PlayableSceneIds()) {
    std::vector<int> seeds{1};
    for (const auto& [asset, seed] : kMoreLayouts) {
      if (MyGameEntry::MyDataTable->GetScene(scene)->AssetName == asset) seeds.push_back(seed);
    }
    for (const int seed : seeds) {
      Random::Seed(seed);
      Game().ChangeScene(scene);
      Settle();
      const std::string name =
          fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed);
      for (const Vec2& stand : NarrowFloors()) {
        ++stands;
        const std::string at = fmt::format("{} at ({:.2f}, {:.2f})", name, stand.x, stand.y);
        PlaceHero(stand);
        if (std::string fault = Fault(fmt::format("{}, followed", at)); !fault.empty()) faults.push_back(fault);
        CallAgain();
        if (std::string fault = Fault(fmt::format("{}, called", at)); !fault.empty()) faults.push_back(fault);
        if (SnowMan()->OnAllGround() && Distance(SnowMan()->Position(), stand) < 2.5f) {
          PlaceHero(SnowMan()->Position() + Vec2(0, ShownHero().Height() / 2 - SnowMan()->Height() / 2 + 0.01f));
          if (std::string fault = Fault(fmt::format("{}, stood on", at)); !fault.empty()) faults.push_back(fault);
        }
      }
    }
  }
  EXPECT_GT(stands, 100) << "Too few perches were found.";
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The village's people: he is called or woken with the hero two units from each of them, facing either way, hired on
// his stall with the hero standing on him, and stood on where he waits.
TEST_F(CompanionBeside, InTheVillageHeStandsClearOfEveryVillager) {
  Game().ReachMenu();
  std::vector<std::string> faults;
  const auto note = [&](std::string fault) {
    if (!fault.empty()) faults.push_back(std::move(fault));
  };

  Game().ChangeScene(kVillage);
  Fire(RequestSetHeroGodEventArgs{.Value = true});
  SnowManEntity* figure = nullptr;
  for (SnowManEntity* candidate : World::Get().Root().FindAllInChildren<SnowManEntity>()) {
    if (candidate->Data().NPC) figure = candidate;
  }
  ASSERT_NE(figure, nullptr) << "No figure for hire.";
  PlaceHero(figure->Position() + Vec2(0, ShownHero().Height() / 2 - figure->Height() / 2 + 0.01f));
  Step(20);
  MyGameEntry::MyGameData->MyData.MyCurrency[CurrencyType::Gold].CurrentCount = 100000;
  MyGameEntry::MyGameData->MyData.MyCurrency[CurrencyType::Diamond].CurrentCount = 100000;
  Fire(RequestEmployPartnerEventArgs{.Partner = kSnowMan});
  ASSERT_EQ(MyGameEntry::MyGameData->CurrentPartner(), kSnowMan) << "He is not hired.";
  note(Fault("hired with the hero on his stall"));

  // Woken as the game goes on in the village, where the hero arrives beside the seer.
  Game().ChangeScene(kVillage);
  Settle();
  note(FaultNow("woken on arrival, as he comes in"));
  note(Fault("woken on arrival"));

  std::vector<NPCBaseEntity*> villagers = World::Get().Root().FindAllInChildren<NPCBaseEntity>();
  std::erase_if(villagers, [](const NPCBaseEntity* villager) { return !villager->IsActive(); });
  ASSERT_GE(villagers.size(), 3);
  int posts = 0;
  for (const NPCBaseEntity* villager : villagers) {
    for (const float side : {-2.f, 2.f}) {
      for (const float facing : {-1.f, 1.f}) {
        const Vec2 post = villager->Position();
        const std::string at = fmt::format("by the villager at ({:.1f}, {:.1f}), {} of him facing {}", post.x, post.y,
                                           side < 0 ? "west" : "east", facing);
        PlaceHero({post.x + side, post.y + 0.01f});
        Step(5);
        // Where he would fall off the villager's floor, or into the pond, there is no post to stand at.
        if (!ShownHero().OnAllGround() || ShownHero().FeetInWater() ||
            std::abs(ShownHero().Position().y - post.y) > 0.1f)
          continue;
        ++posts;
        ShownHero().SetBodyDirection(facing);
        CallAgain();
        note(FaultNow(at + ", as he comes in"));
        note(Fault(at + ", called"));
      }
    }
  }
  EXPECT_GE(posts, 8) << "Too few places beside the villagers were tried.";
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The mine's wooden doors, shut between them: the hero three units past each, the companion six before it, and the
// other way about.
TEST_F(CompanionBeside, HeComesThroughAShutDoorToTheHero) {
  Game().ReachMenu();
  Hire();
  Game().ChangeScene(kMine);
  Settle();
  std::vector<std::string> faults;
  const std::vector<DoorController*> doors = World::Get().Root().FindAllInChildren<DoorController>();
  ASSERT_FALSE(doors.empty());
  for (const DoorController* door : doors) {
    const Vec2 foot = door->Object().Position();
    for (const float side : {-1.f, 1.f}) {
      PlaceHero(foot + Vec2(side * 3, 1.01f));
      SnowMan()->Object().SetPosition(foot + Vec2(-side * 6, 0.76f));
      if (std::string fault =
              Fault(fmt::format("the door at {:.1f}, hero on the {} side", foot.x, side < 0 ? "west" : "east"));
          !fault.empty())
        faults.push_back(fault);
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
