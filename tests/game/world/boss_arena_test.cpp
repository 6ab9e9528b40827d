#include <functional>

#include <fmt/format.h>

#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/items/drops_apart.h"
#include "game/items/pickups/equipment_items.h"
#include "game/savedata/game_data_component.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"
#include "game/world/boss_maps/boss_rewards.h"
#include "game/world/held_hero.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kRuins = 4;

// An arena to the right of the hero: its trigger at x = 6, the boss group landing at x = 12.
class BossArena : public BossMapTest {
 protected:
  // Its way home is a bare object, or the real one where the boss lands, with a reward box beside it.
  BossBattleMapManager& AddArena(const std::vector<int>& group, bool withWayHome = false) {
    // Both strings go into the format call as arguments, so their braces stay single while those
    // of the format string are doubled. The portal at x = 12 shares the boss's spawn point, which
    // is what makes drops and way home compete for the same ground.
    const std::string_view ends = withWayHome ? R"("RandomRewardBox": ["Box"],)" : "";
    const std::string_view portal = withWayHome ? R"({"name": "Portal", "extends": "Templates/Level/EndPortal.prefab",
        "position": [12, 1.01]}, {"name": "Box", "extends": "Templates/Level/RewardBox.prefab", "position": [13.5, 0]})"
                                                : R"({"name": "Portal"})";
    SceneObject& arena = Add(fmt::format(R"({{"name": "Arena", "components": {{"BossBattleMapManager": {{
        "Portal": "Portal", {} "BossSpawner": "Spawner", "BossDeadScaleTime": 0.5}}}},
      "children": [
        {}, {},
        {{"name": "Trigger", "position": [6, 1], "components": {{"BoxCollider": {{"IsTrigger": true, "Size": [1, 3]}},
          "TriggerPlayerListener": {{}}}}}}]}})",
                                         ends, portal, Spawner("Spawner", group)));
    auto& manager = arena.Get<BossBattleMapManager>();
    manager.JoinStartedScene();
    return manager;
  }

  static bool PortalShown() { return World::Get().Root().At("**/Arena/Portal").IsActiveSelf(); }
  // The trigger is one unit wide around x = 6, from 5.5 to 6.5, so this puts him in its middle;
  // the steps give the physics time to notice.
  void EnterArena() {
    PlaceHero({6, 1});
    Step(3);
  }
  bool AwaitFight() {
    return StepUntil([this] { return m_actor->StartSignals > 0; }, 1000);
  }
  // Death is checked without a step in between: the blow takes effect within Slay itself, and a
  // test can act in the very frame of the fall.
  void KillBoss() {
    ASSERT_TRUE(m_actor->Boss);
    Slay(*m_actor->Boss);
    ASSERT_TRUE(m_actor->Boss->IsDeath());
  }
};

TEST_F(BossArena, FromTheTriggerThroughTheGreetingAndTheFightToTheRewardAndThePortal) {
  Setting().CurrentSceneID = kRuins;
  AddArena({BossStandIn::kType, BossStandIn::kMinion});
  const EventCounter<CurrentMapFinishedEventArgs> finished;
  const EventCounter<FinishedMapBattleEventArgs> battlesWon;
  const EventCounter<HideMapEndWallEventArgs> wallsDown;
  EXPECT_FALSE(PortalShown());

  EnterArena();
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DisAttack) << "He stands unharmed while he cannot move.";
  ASSERT_TRUE(StepUntil([this] { return m_actor->Boss; }, 100));
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyCamera->PauseFollow; }, 100));
  EXPECT_FALSE(HeroObeys());
  ASSERT_TRUE(AwaitFight());
  EXPECT_EQ(m_actor->LinesSaid, 3);
  EXPECT_FALSE(MyGameEntry::MyCamera->PauseFollow);
  EXPECT_TRUE(HeroObeys());

  KillBoss();
  Step();
  EXPECT_EQ(wallsDown.Count, 1);
  // Ownership is on record one step after the fall, a second before the weapon lying in the level
  // is looked for.
  EXPECT_TRUE(MyGameEntry::MyGameData->HaseddHeroWeapon(HeroWeaponsType::Sword));
  EXPECT_FALSE(MyGameEntry::MyGameData->GetAllHasedSkills().empty());
  EXPECT_LT(MyGameEntry::Base->GameSpeed(), 1) << "Time slows as the boss falls.";
  // BossDeadScaleTime is 0.5 in the arena's tree, so a second outlasts the slow motion.
  StepSeconds(1);
  EXPECT_EQ(MyGameEntry::Base->GameSpeed(), 1);
  EXPECT_THAT(ItemsOut<WeaponsItem>(), testing::SizeIs(1));
  EXPECT_EQ(finished.Count, 0) << "The minion still stands.";
  EXPECT_FALSE(PortalShown());

  // Shown returns a list of its own, so killing the minions while walking through it does not
  // disturb the loop.
  for (Puppet* minion : Shown(BossStandIn::kMinion)) Slay(*minion);
  StepSeconds(1.5f);
  EXPECT_EQ(finished.Count, 1);
  EXPECT_EQ(battlesWon.Count, 1);
  EXPECT_TRUE(PortalShown());
}

// The boss's fall slows play for a moment. A window opened at once, a lost focus or a minimised window stops play all
// the same, and once the stop ends the slow motion goes on where it stood.
TEST_F(BossArena, ItsFallLiftsNoStopAndItsSlowMotionGoesOnWhereItStood) {
  // Set(true) begins the stop and Set(false) ends it, which lets windows and application states
  // share one loop.
  struct Stop {
    const char* Name;
    std::function<void(bool)> Set;
  };
  // Makes the Set of a window. Opening waits until the form exists, because it may take some
  // frames; the lambda must return void for ASSERT_TRUE to compile in it.
  const auto window = [this](UIFormId form) {
    return [this, form](bool open) {
      if (!open) return UIExtension::GetUIForm(form)->Close(true);
      UIExtension::OpenUIForm(form);
      ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200));
    };
  };
  const Stop stops[] = {{"Settings", window(UIFormId::SettingUIForm)},
                        {"the map", window(UIFormId::MapUIForm)},
                        {"focus lost", [this](bool stops) { Game().SetFocus(!stops), Step(); }},
                        {"minimised", [this](bool stops) { Game().SetMinimised(stops), Step(); }}};
  Setting().CurrentSceneID = kRuins;
  AddArena({BossStandIn::kType});
  EnterArena();
  ASSERT_TRUE(StepUntil([this] { return m_actor->Boss; }, 100));
  ASSERT_TRUE(AwaitFight());
  KillBoss();
  BaseComponent& base = *MyGameEntry::Base;
  // All four stops fall within the slow motion of a single kill. If one of them used up its time
  // or reset the speed, the next would find play at full speed and fail the first check.
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.Name);
    stop.Set(true);
    const float slowed = base.SpeedOfPlay();
    EXPECT_LT(slowed, 1) << "Time slows as the boss falls.";
    // An unchanged counter over 50 frames shows that play really stood still, not merely that it
    // ran slowly.
    const std::int64_t steps = base.FixedUpdateFrameCounter();
    Step(50);
    EXPECT_EQ(base.FixedUpdateFrameCounter(), steps);
    EXPECT_EQ(base.SpeedOfPlay(), slowed);
    stop.Set(false);
    EXPECT_FLOAT_EQ(base.GameSpeed(), slowed);
  }
  StepSeconds(1);
  EXPECT_EQ(base.GameSpeed(), 1);
}

TEST_F(BossArena, NothingHurtsTheHeroFromTheTriggerUntilTheFightLetsHimMove) {
  Setting().CurrentSceneID = kRuins;
  AddArena({BossStandIn::kType});
  // Well to the left of the trigger's edge at 5.5, so the pack is in place before the arena takes
  // hold of him.
  PlaceHero({4, 1});
  Step(3);
  PackAtHisBack pack;
  EnterArena();
  int held = 0;
  EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 3000, held), "") << "He lost hit points while the arena held him.";
  // Guards against an empty success: a hero who was never held would also have lost nothing. The
  // check after it shows in the same way that the pack is able to hurt him.
  EXPECT_GT(held, 60) << "The greeting held him.";
  EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
}

TEST_F(BossArena, AHeroWhoFallsAndRisesAtAnyStageNeverLocksTheFight) {
  enum class Stage { Entered, Greeting, Fighting, BossFalling };
  for (const Stage stage : {Stage::Entered, Stage::Greeting, Stage::Fighting, Stage::BossFalling}) {
    SCOPED_TRACE(static_cast<int>(stage));
    Game().ChangeScene(kSceneId);
    ResetActor();
    AddArena({BossStandIn::kType});
    PlaceHero({5, 1});
    Step(3);
    // Struck down at the door, he falls into the arena; in the greeting the blow cannot find him.
    if (stage == Stage::Entered) {
      StrikeHeroDead();
      ASSERT_TRUE(Hero().IsDeath());
      // The dead hero is set down in the trigger, so the arena is entered by a body that rises
      // only afterwards.
      EnterArena();
      AwaitRevival();
    } else {
      EnterArena();
    }
    if (stage == Stage::Greeting) {
      ASSERT_TRUE(StepUntil([] { return Hero().CurrentStatus == SayHello; }, 300));
      StrikeHeroDead();
      Step();
      EXPECT_FALSE(Hero().IsDeath());
      // He never died here, so this waits only until he is Idle, and it removes the revival banner
      // that StrikeHeroDead put up, before the next stage adds its own.
      AwaitRevival();
    }
    ASSERT_TRUE(AwaitFight());
    EXPECT_TRUE(HeroObeys());
    if (stage == Stage::Fighting) KillHeroWithRevival();
    KillBoss();
    // No step has passed since the boss fell, so the hero dies as the slow motion begins. Two
    // seconds later the speed must be back to 1 all the same.
    if (stage == Stage::BossFalling) KillHeroWithRevival();
    StepSeconds(2);
    EXPECT_EQ(MyGameEntry::Base->GameSpeed(), 1);
    EXPECT_TRUE(PortalShown());
    EXPECT_TRUE(HeroObeys());
  }
}

// The greeting holds the hero: a menu opened before it or during it gives back only its own hold, and a scene change
// gives back the arena's.
TEST_F(BossArena, AMenuLeavesTheGreetingsHoldAndASceneChangeEndsIt) {
  enum class Menu { None, OpenedAtTheDoor, OpenedDuringTheGreeting };
  // Settings stops the game, so the window left open while he walks in is the debug panel, which keeps it running.
  const auto windowFor = [](Menu menu) {
    return menu == Menu::OpenedAtTheDoor ? UIFormId::DebugUIForm : UIFormId::SettingUIForm;
  };
  // The form appears some frames after the request, and GetUIForm is called on it later, so its
  // presence is awaited here.
  const auto openMenu = [this](UIFormId form) {
    UIExtension::OpenUIForm(form);
    ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }));
  };
  for (const Menu menu : {Menu::None, Menu::OpenedAtTheDoor, Menu::OpenedDuringTheGreeting}) {
    SCOPED_TRACE(static_cast<int>(menu));
    Game().ChangeScene(kSceneId);
    ResetActor();
    AddArena({BossStandIn::kType});
    const UIFormId form = windowFor(menu);
    if (menu == Menu::OpenedAtTheDoor) openMenu(form);
    EnterArena();
    ASSERT_TRUE(StepUntil([] { return Hero().CurrentStatus == SayHello; }, 300));
    if (menu == Menu::OpenedDuringTheGreeting) openMenu(form);
    if (menu != Menu::None) {
      UIExtension::GetUIForm(form)->Close();
      // This Close may take frames to finish, and only a window that is really gone shows whether
      // it took the arena's hold with it.
      ASSERT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }));
    }
    EXPECT_FALSE(HeroObeys());
    // HeroObeys has just spent up to 130 steps. That no signal has come shows he is still in the
    // greeting, so his standing still is the arena's doing.
    EXPECT_EQ(m_actor->StartSignals, 0);

    Game().ChangeScene(kSceneId);
    EXPECT_TRUE(HeroObeys());
  }
}

TEST_F(BossArena, AnArenaWhereNoBossCanComeLetsTheHeroGoAndOpensTheWayOn) {
  for (const std::vector<int>& group : {std::vector<int>{}, std::vector<int>{77}}) {
    SCOPED_TRACE(group.size());
    Game().ChangeScene(kSceneId);
    ResetActor();
    AddArena(group);
    const EventCounter<HideMapEndWallEventArgs> wallsDown;
    EnterArena();
    StepSeconds(1.5f);
    EXPECT_EQ(wallsDown.Count, 1);
    EXPECT_TRUE(PortalShown());
    EXPECT_TRUE(HeroObeys());
    PlaceHero({0, 1});
    Step(3);
    // He has been moved out of the trigger, so this event, fired by hand, stands for the second
    // entry.
    Fire(EnterBossMapEventArgs{});
    EXPECT_TRUE(HeroObeys()) << "A second entry is ignored.";
    EXPECT_EQ(wallsDown.Count, 1);
    Game().TakeErrors();
  }
}

TEST_F(BossArena, ABossPrefersAWeaponTheHeroLacksAndElseRaisesOneBelowTheRoll) {
  Setting().CurrentSceneID = kRuins;
  // Adds the weapon and sets its quality through the game's own request events, so the choice
  // below reads them as it would in play.
  const auto own = [](HeroWeaponsType weapon, int quality) {
    Fire(RequestAddHeroWeaponEventArgs{.Weapon = weapon});
    Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = weapon, .QualityLevel = quality});
  };
  using enum HeroWeaponsType;
  EXPECT_EQ(ChooseBossWeapon(2), Sword) << "DoubleSword comes only after a finished game.";
  own(Sword, 3);
  EXPECT_EQ(ChooseBossWeapon(2), Nunchakus);
  own(Nunchakus, 1);
  own(Bow, 2);
  // The qualities are now sword 3, nunchakus 1 and bow 2. Against a roll of 2 the bow does not
  // count, since equal is not below.
  EXPECT_EQ(ChooseBossWeapon(2), Nunchakus) << "Every weapon is owned, and only the nunchakus lie below the roll.";
  own(Nunchakus, 2);
  EXPECT_EQ(ChooseBossWeapon(2), std::nullopt);
  // Nunchakus and bow both stand at 2, below a roll of 3, and the nunchakus are chosen ahead of
  // the bow.
  EXPECT_EQ(ChooseBossWeapon(3), Nunchakus);

  Setting().CurrentSceneID = kSceneId;
  EXPECT_EQ(ChooseBossWeapon(0), std::nullopt) << "No weapon drops where no boss gives it.";
}

// The way home and the reward box come out where the boss fell, after what it drops: each drop lies beside the others
// and off their ground, so that the use key at a drop takes it and at the portal or the box uses them.
TEST_F(BossArena, WhatTheBossLeavesLiesSideBySideAndOffTheWayHomeAndTheRewardBox) {
  Setting().CurrentSceneID = kRuins;
  DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  DREnemyBaseProperty& boss = tables.Editable(tables.GetEnemyBaseProperty(BossStandIn::kType));
  // Equal minimum and maximum together with a probability of 1 take chance out of the drops, so
  // the item counts further down can be exact.
  boss.MinDiamondCount = boss.MaxDiamondCount = 29;
  boss.HasDiamondProbability = 1;
  boss.MinGoldCount = boss.MaxGoldCount = 2397;  // more than a block holds
  boss.BattlePropProbabilitySet = {{BattleSoulBallType::Violent, 1}};
  tables.Editable(tables.GetCurrentScene()).DropOutSoulBall = true;
  const SceneObject& arena = AddArena({BossStandIn::kType}, /*withWayHome=*/true).Object();
  EnterArena();
  ASSERT_TRUE(AwaitFight());
  KillBoss();
  PlaceHero({-5, 1.01f});  // out of the way of the blocks, which he would take at a touch
  StepSeconds(4);
  ASSERT_TRUE(PortalShown());
  EXPECT_THAT(ItemsOut<WeaponsItem>(), testing::SizeIs(1));
  EXPECT_THAT(ItemsOut<SkillsItem>(), testing::SizeIs(1));
  EXPECT_THAT(ItemsOut<SoulBallItem>(), testing::SizeIs(1));
  EXPECT_THAT(ItemsOut<GoldBlockItem>(), testing::SizeIs(3));
  EXPECT_THAT(ItemsOut<DiamondBlockItem>(), testing::SizeIs(1));
  EXPECT_THAT(DropsLyingTogether(), testing::IsEmpty());

  const std::vector<const SceneObject*> targets = {&arena.At("Portal"), &arena.At("Box")};
  // Asks whether the hero's body, standing at x, would overlap any collider of the thing. It only
  // queries the physics and leaves the hero where he is.
  const auto touches = [](float x, const SceneObject& thing) {
    return std::ranges::any_of(Physics::Get().OverlapAll(Hero().BodyCapsule({x, 1.01f}), LayerMask::All()),
                               [&](const Collider* collider) { return collider->Object().IsInside(thing); });
  };
  std::vector<const ItemBase*> drops;
  for (const HeroPropBase* prop : ItemsOut<HeroPropBase>()) {
    // Props within the arena's own tree are left out, so the targets are never compared with
    // themselves.
    if (!prop->Object().IsInside(arena)) drops.push_back(prop);
  }
  for (const CurrencyBlockItem* block : ItemsOut<CurrencyBlockItem>()) drops.push_back(block);
  for (const ItemBase* drop : drops) {
    const float x = drop->Position().x;
    for (const SceneObject* target : targets) {
      // Checked from both sides: standing at the drop he must not reach the portal or the box, and
      // standing at either of those he must not reach the drop.
      EXPECT_FALSE(touches(x, *target)) << "at the drop at " << x << ", " << target->Name;
      EXPECT_FALSE(touches(target->Position().x, drop->Object())) << "at " << target->Name << ", the drop at " << x;
    }
    // Currency blocks are taken at a touch, so only props are tried with the use key. Here he
    // really moves there, and the prop at that spot, not its neighbour, must be the one on offer.
    if (const auto* prop = dynamic_cast<const HeroPropBase*>(drop)) {
      PlaceHero({x, 1.01f});
      Step(3);
      EXPECT_EQ(Hero().CurrentInterActive(), prop) << "at the drop at " << x;
    }
  }
}

}  // namespace
}  // namespace qv
