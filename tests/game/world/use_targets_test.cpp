// Every use target in every scene has ground of its own: a hero who stands at its middle touches it and nothing else
// that he could use, so that the use key there uses it, whatever state the scene is in: the racks full, the tower
// open to the top, the villagers anywhere on their rounds, the companion waiting or hired, a boss fallen.
#include <fmt/ranges.h>

#include "drive/hero_control.h"
#include "drive/playable.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/food_item.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/use_target_list.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kMine = 12;
// A generated map is laid out anew from each seed.
constexpr int kSeeds = 6;
constexpr int kDropSeeds = 2;
// A drop appears at the height of the hero's middle.
constexpr float kDropLandingSeconds = 0.6f;
// Long enough for the priest, the tinker and the seer to go their whole rounds.
constexpr float kVillageWatchSeconds = 60;
constexpr float kWatchSeconds = 2;
constexpr int kFramesBetweenLooks = 5;
// Every storey of the tower has its platform.
constexpr int kTopDifficulty = 5;

// What else the hero's body touches there that he could use.
std::vector<std::string> OthersAt(const Target& target, Vec2 place) {
  std::vector<const IInterActive*> met;
  std::vector<std::string> others;
  for (const Collider* collider : Physics::Get().OverlapAll(ShownHero().BodyCapsule(place), LayerMask::All())) {
    const IInterActive* other = collider->Object().Find<IInterActive>();
    if (!other || other == target.Thing || std::ranges::count(met, other) > 0) continue;
    met.push_back(other);
    others.push_back(NameOf(collider->Object()));
  }
  return others;
}

class UseTargets : public GameTest {
 protected:
  void SetUp() override {
    Game().Enter();
    for (const HeroWeaponsType weapon : EnumValues<HeroWeaponsType>()) GiveHero(weapon);
    for (const HeroSkillType skill : EnumValues<HeroSkillType>()) {
      if (skill != HeroSkillType::Null) GiveHero(skill);
    }
    MyGameEntry::MyGameData->MyData.CurrentMaxDifficultyLevel = kTopDifficulty;
  }

  // Which scene, from which seed and in which state, as "Ruins with seed 3, the boss fallen".
  std::string m_state;
  std::vector<std::string> m_faults;

  void Note(const Target& target, Vec2 place, const std::vector<std::string>& others) {
    m_faults.push_back(fmt::format("{}: at {} ({:.2f}, {:.2f}) the hero also touches {}", m_state,
                                   NameOf(*target.Object), place.x, place.y, fmt::join(others, ", ")));
  }

  // Looks at every target as the scene runs, so that those who walk are seen all along their ways.
  void Watch(float seconds) {
    for (int frame = 0; frame < StepsOf(seconds); frame += kFramesBetweenLooks) {
      Step(kFramesBetweenLooks);
      for (const Target& target : TargetsOut()) {
        const Vec2 place = FloorBelow(target.Area).value_or(target.Area.Center());
        if (auto others = OthersAt(target, place); !others.empty()) return Note(target, place, others);
      }
    }
  }

  // Stands the hero at each in turn: the one that he touches there is the one that the use key would use.
  void StandAtEach() {
    for (const Target& target : TargetsOut()) {
      const std::optional<Vec2> place = FloorBelow(target.Area);
      if (!place) continue;
      Fire(RequestSetHeroHpEventArgs{.Value = ShownHero().HpValue()});
      PlaceHero(*place);
      Step(3);
      if (auto others = OthersAt(target, ShownHero().Position()); !others.empty()) Note(target, *place, others);
      if (target.Thing->IsUsable && ShownHero().CurrentInterActive() != target.Thing) {
        m_faults.push_back(fmt::format("{}: at {} the use key would use {}", m_state, NameOf(*target.Object),
                                       ShownHero().CurrentInterActive() ? "something else" : "nothing"));
      }
    }
  }

  void Look(float watchSeconds) {
    Watch(watchSeconds);
    StandAtEach();
    // What a fallen boss leaves: the way on and the reward boxes.
    if (auto* boss = World::Get().Root().FindInChildren<BossBattleMapManager>()) {
      boss->StartOrStopDelayShowPortal(true);
      StepSeconds(5);
      m_state += ", the boss fallen";
      StandAtEach();
    }
  }

  void StepSeconds(float seconds) { Step(StepsOf(seconds)); }

  // Every playable scene, from each seed up to `seeds` where its map is laid out anew.
  void VisitScenes(int seeds, const std::function<void(int scene)>& look) {
    for (const int scene : PlayableSceneIds()) {
      for (int seed = 1; seed <= seeds; ++seed) {
        Random::Seed(seed);
        Game().ChangeScene(scene);
        m_state = fmt::format("{} with seed {}", MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed);
        look(scene);
        if (!World::Get().Root().FindInChildren<RandomMapPieceController>()) break;
      }
    }
  }

  static std::vector<FoodItem*> FoodsOut() {
    std::vector<FoodItem*> foods = World::Get().Root().FindAllInChildren<FoodItem>();
    std::erase_if(foods, [](const FoodItem* food) { return !food->IsSpawned(); });
    return foods;
  }
  // Food, dropped where the hero would stand to use the target, and landed.
  void DropBeside(const Rect& area) {
    BattleComponent::DropOutFood({.FoodIndex = 1}, FloorBelow(area).value_or(area.Center()));
    StepSeconds(kDropLandingSeconds);
  }
  // The hero at each drop touches no target, and at the target no drop.
  void ExpectApart(const Target& target) {
    for (FoodItem* food : FoodsOut()) {
      const Target drop{food, &food->Object(), food->Object().Get<Collider>().Bounds()};
      const Vec2 place = FloorBelow(drop.Area).value_or(drop.Area.Center());
      if (auto others = OthersAt(drop, place); !others.empty()) Note(drop, place, others);
    }
    // A villager walks on from where the drop found him.
    if (target.Object->FindInParents<ObjectBaseEntity>()) return;
    const Vec2 place = FloorBelow(target.Area).value_or(target.Area.Center());
    auto others = OthersAt(target, place);
    std::erase_if(others, [](const std::string& name) { return name.find("FoodItem") == std::string::npos; });
    if (!others.empty()) Note(target, place, others);
  }
};

TEST_F(UseTargets, EachHasGroundOfItsOwnInEverySceneWithTheRacksFull) {
  VisitScenes(kSeeds, [this](int scene) { Look(scene == kVillage ? kVillageWatchSeconds : kWatchSeconds); });
  // And in the village once more, with the companion hired and called to the hero's side.
  MyGameEntry::MyPartner->AddPartner(PartnerType::SnowMan);
  MyGameEntry::MyGameData->SetCurrentPartner(PartnerType::SnowMan);
  Game().ChangeScene(kVillage);
  Fire(RequestUpdateParnterCallStatusEventArgs{});
  Step();
  Game().Tap("Partner");
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyPartner->HasPartnerEntity(); }));
  m_state = "Village with the companion";
  Look(kVillageWatchSeconds);
  EXPECT_THAT(m_faults, testing::IsEmpty());
}

// A drop at any of them lies beside it, as a gift does at the mailbox, and what a boss drops before its way home and
// reward boxes come out where it fell: the hero at the drop takes the drop, and at the target uses the target.
TEST_F(UseTargets, ADropAtAnyOfThemLiesBesideIt) {
  VisitScenes(kDropSeeds, [this](int) {
    for (const Target& target : TargetsOut()) {
      DropBeside(target.Area);
      ExpectApart(target);
      for (FoodItem* food : FoodsOut()) food->Unspawn();
    }
    auto* boss = World::Get().Root().FindInChildren<BossBattleMapManager>();
    if (!boss) return;
    for (const Ref<SceneObject>& toCome : MyGameEntry::MyGameSceneSetting->UseTargetsToCome) {
      if (const Collider* area = toCome ? toCome->Find<Collider>() : nullptr) DropBeside(area->Bounds());
    }
    boss->StartOrStopDelayShowPortal(true);
    StepSeconds(5);
    for (const Target& target : TargetsOut()) {
      const auto isIt = [&target](const Ref<SceneObject>& toCome) { return toCome.Get() == target.Object; };
      if (std::ranges::any_of(MyGameEntry::MyGameSceneSetting->UseTargetsToCome, isIt)) ExpectApart(target);
    }
  });
  EXPECT_THAT(m_faults, testing::IsEmpty());
}

// The places where the last weapons on the rack came to lie under the mailbox and the mine's portal, played: the use
// key at each pickup takes up that one, at the mailbox opens it, and at the portal leads into the mine.
TEST_F(UseTargets, TheUseKeyBesideTheFullRacksUsesWhatTheHeroStandsAt) {
  const auto useAt = [this](const SceneObject& thing) {
    PlaceHero(FloorBelow(thing.Get<Collider>().Bounds()).value());
    Step(10);
    Game().Press(Key::O);
    StepSeconds(1);
  };
  for (const WeaponsItem* pickup : World::Get().Root().FindAllInChildren<WeaponsItem>()) {
    if (!pickup->IsSpawned()) continue;
    useAt(pickup->Object());
    EXPECT_EQ(EnumName(MyGameEntry::MyGameData->CurrentWeapon()), EnumName(pickup->HeroWeapon()));
  }
  for (const SkillsItem* pickup : World::Get().Root().FindAllInChildren<SkillsItem>()) {
    if (!pickup->IsSpawned()) continue;
    useAt(pickup->Object());
    EXPECT_EQ(EnumName(MyGameEntry::MyGameData->CurrentSkill()), EnumName(pickup->HeroSkill()));
  }
  const HeroWeaponsType held = MyGameEntry::MyGameData->CurrentWeapon();
  useAt(World::Get().Root().At("**/MailBox"));
  EXPECT_TRUE(Game().HasForm("MailBoxUIForm"));
  EXPECT_FALSE(Game().HasForm("HeroWeaponInfoUIForm"));
  EXPECT_EQ(EnumName(MyGameEntry::MyGameData->CurrentWeapon()), EnumName(held));
  Game().Tap("Close");

  useAt(World::Get().Root().At("**/MinePortal"));
  EXPECT_TRUE(StepUntil([] { return MyGameEntry::MyDataTable->CurrentSceneID() == kMine; }));
}

}  // namespace
}  // namespace qv
