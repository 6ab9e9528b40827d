// The holds of the hero outside the boss maps (whose own tests walk the arenas and the turning rooms): the guide's
// talk on a new save, the journey through a door, and getting up from a revival. Three enemies strike at his back
// from its start, and he loses nothing until he can move.
#include "game/world/held_hero.h"
#include "drive/character_control.h"
#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/events/ui_events.h"
#include "game/hero/hero_component.h"
#include "game/proving_ground.h"
#include "game/services/input/input_controller_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

constexpr int kProvingGround = 99;
constexpr int kVillage = 2;
constexpr int kTrainingRoom = 11;
constexpr Vec2 kHighDoor{84, 9.01f};
constexpr Vec2 kTrainingPortal{-19, 1.01f};

class HeldHero : public GameTest {
 protected:
  // Strikes from the start of the hold until he can move, and once more after.
  void ExpectUnhurtUntilHeMoves(PackAtHisBack& pack, int minSteps) {
    int held = 0;
    EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 6000, held), "") << "He lost hit points while the game held him.";
    EXPECT_GE(held, minSteps) << "The hold had begun.";
    EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
  }
};

TEST_F(HeldHero, NothingHurtsHimWhileTheGuideTalksToHimOnANewSave) {
  Game().ReachMenu();
  Game().Tap("Enter");
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyHero->Hero && !MyGameEntry::MyInput->EnableOutput; }, 3000));
  ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
  PackAtHisBack pack;
  ExpectUnhurtUntilHeMoves(pack, 300);
}

// Through the door in the proving ground's wall to the one at its west end, and through the village's portal into
// the training room, where he stands before the mask has gone.
TEST_F(HeldHero, NothingHurtsHimFromADoorOrAPortalToTheOtherSideUntilHeCanMove) {
  struct Way {
    const char* Name;
    int Scene;
    Vec2 At;
    int ArrivesIn;
  };
  for (const Way& way : {Way{"the high door", kProvingGround, kHighDoor, kProvingGround},
                         Way{"the training portal", kVillage, kTrainingPortal, kTrainingRoom}}) {
    SCOPED_TRACE(way.Name);
    Game().ChangeScene(way.Scene);
    PlaceHero(way.At);
    ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
    PackAtHisBack pack;
    Game().Press(Key::O);
    ASSERT_EQ(ShownHero().CurrentStatus, ObjectMotionStatusType::EnterIn);
    ExpectUnhurtUntilHeMoves(pack, 20);
    EXPECT_EQ(MyGameEntry::MyDataTable->CurrentSceneID(), way.ArrivesIn);
  }
}

// A window opened on any frame of a journey through a door or a portal, as the curtain falls, stands or lifts, can be
// closed, and he comes out on the other side under control, the curtain gone. The frames on which a window's button
// is offered are found first; each of them is then tried with one of the four windows.
TEST_F(HeldHero, AWindowOpenedOnAnyFrameOfAJourneyCanBeClosedAndHeArrives) {
  const std::array<const char*, 4> buttons = {"Setting", "Map", "Option", "Properties"};
  struct Way {
    const char* Name;
    int Scene;
    Vec2 At;
  };
  const auto setOut = [this](const Way& way) {
    Game().ChangeScene(way.Scene);
    PlaceHero(way.At);
    ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
    Game().Press(Key::O);
  };
  const auto arrived = [] { return PackAtHisBack::CanMove() && !UIExtension::HasUIForm(UIFormId::MaskUIForm); };
  int tried = 0;
  for (const Way& way :
       {Way{"the high door", kProvingGround, kHighDoor}, Way{"the training portal", kVillage, kTrainingPortal}}) {
    SCOPED_TRACE(way.Name);
    setOut(way);
    std::vector<int> offered;
    for (int frame = 0; frame < 1000 && !arrived(); ++frame) {
      if (Game().CanTap(buttons[frame % buttons.size()])) offered.push_back(frame);
      Step();
    }
    ASSERT_TRUE(arrived());
    for (const int frame : offered) {
      setOut(way);
      Step(frame);
      const char* button = buttons[frame % buttons.size()];
      if (!Game().CanTap(button)) continue;
      Game().Tap(button);
      ++tried;
      if (!StepUntil([this] { return Game().CanTap("Close"); }, 300)) {
        ADD_FAILURE() << button << " opened on frame " << frame << " cannot be closed";
        continue;
      }
      Game().Tap("Close");
      EXPECT_TRUE(StepUntil(arrived, 600)) << "after " << button << " on frame " << frame;
    }
  }
  EXPECT_GT(tried, 4);
}

TEST_F(HeldHero, NothingHurtsHimFromARevivalUntilHeCanMove) {
  Game().ChangeScene(kProvingGround);
  Tracked banner;
  Subscriptions revival;
  revival.Add<HeroDeadStartEventArgs>(&banner,
                                      [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
  PackAtHisBack pack;
  Puppet& foe = Puppet::Show(ShownHero().Position() + ShownHero().Forward());
  foe.Hit(ShownHero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
  foe.HideSelf();
  ASSERT_TRUE(StepUntil([] { return !ShownHero().IsDeath(); }, 600));
  revival.Clear();
  ExpectUnhurtUntilHeMoves(pack, 10);
}

// Three of a kind close about him while the game holds him, every kind in turn: none of them starts an attack on
// him, whether they met him before the hold (and wait, chase or strike when it begins) or during it (and notice him
// from their patrol), and none lands until half a second after he can move. Then the swordsmen fight him.
TEST_F(HeldHero, NoEnemyOfAnyKindStartsAnAttackOnAHeroWhoCannotBeHurt) {
  constexpr int kSwordsman = 20011;
  Game().ChangeScene(kProvingGround);
  ArdunEntity& hero = ShownHero();
  std::vector<EnemyBaseEntity*> pack;
  const auto attacks = [](const EnemyBaseEntity* enemy) {
    return enemy->IsActive() && (enemy->States.IsIn<FsmEnemyAttackBase>() ||
                                 enemy->States.CurrentName().find("Attack") != std::string_view::npos);
  };
  const auto attacking = [&] { return std::ranges::any_of(pack, attacks); };
  std::vector<std::string> started;
  int hold = 100;
  for (const std::string& kind : KindsWithTemplates(/*withBosses=*/false)) {
    const int typeId = CharacterTypeId(kind);
    for (const bool metBefore : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", kind, metBefore ? "met before the hold" : "met under it"));
      const auto spawnPack = [&] {
        pack.clear();
        for (const float x : {-2.5f, 2.5f, 3.5f}) {
          pack.push_back(&dynamic_cast<EnemyBaseEntity&>(SpawnBesideHero(Game(), typeId, {x, 0})));
        }
      };
      PlaceHero({0, 1.01f});
      Fire(RequestSetHeroHpEventArgs{.Value = hero.HpValue()});
      if (metBefore) {
        spawnPack();
        StepUntil(attacking, 200);
      }
      const Tracked holder;
      Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false, .GuardsHero = true}, &holder);
      if (!metBefore) spawnPack();
      const int hp = hero.CurrentHp();
      std::vector<char> was(pack.size());
      hold = 100 + (hold + 37) % 61;
      for (int step = 0; step < hold; ++step) {
        for (size_t i = 0; i < pack.size(); ++i) was[i] = attacks(pack[i]);
        Step();
        for (size_t i = 0; i < pack.size(); ++i) {
          if (!was[i] && attacks(pack[i])) {
            started.push_back(fmt::format("{} enters {} after {} steps of {}", kind, pack[i]->States.CurrentName(),
                                          step + 1, metBefore ? "a hold over a fight" : "a hold"));
          }
        }
      }
      Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true}, &holder);
      int hpWhileGuarded = hp;
      StepUntil(
          [&] {
            if (!hero.IsUnhurtable()) return true;
            hpWhileGuarded = hero.CurrentHp();
            return false;
          },
          StepsOf(InputControllerComponent::kGuardAfterHold) + 1);
      EXPECT_EQ(hpWhileGuarded, hp) << "A blow landed in the half second after his freedom.";
      if (typeId == kSwordsman) {
        EXPECT_TRUE(StepUntil([&] { return hero.CurrentHp() < hp; }, 300)) << "Once he can be hurt, they fight him.";
      }
      for (EnemyBaseEntity* enemy : pack) {
        if (enemy->IsActive()) enemy->HideSelf();
      }
      for (ItemBase* item : World::Get().Root().FindAllInChildren<ItemBase>()) {
        if (item->IsSpawned()) item->Unspawn();
      }
      Step(2);
    }
  }
  EXPECT_THAT(started, testing::IsEmpty()) << "Attacks were started on a hero who could not be hurt.";
}

// Over a fight in a level, with three swordsmen about him, every window that takes his controls stops the game, or
// else keeps him from harm, for as long as it is open: he loses no hit point behind it.
TEST_F(HeldHero, NoWindowLeavesHimToBeStruckBehindIt) {
  using enum UIFormId;
  constexpr int kForest = 3;
  // What shows over play itself or over the title, and the death dialog, which is only ever over a dead hero.
  const UIFormId notOverAFight[] = {DialogForm,           LoginUIForm,
                                    NoticeUIForm,         LoadSceneUIForm,
                                    DeveloperUIForm,      PlayerInputMainUIForm,
                                    HeroStatusMainUIForm, TipUIForm,
                                    DirectionTipUIForm,   TalkMessageUIForm,
                                    HeroWeaponInfoUIForm, HeroSkillInfoUIForm,
                                    HeroDeadUIForm,       MaskUIForm};
  Random::Seed(1);
  Game().ChangeScene(kForest);
  std::vector<std::string> struck;
  int windows = 0;
  for (const UIFormId form : EnumValues<UIFormId>()) {
    if (form == Null || std::ranges::count(notOverAFight, form) > 0 || !UIExtension::HasTemplate(form)) continue;
    PlaceHero({10, 1.01f});
    Fire(RequestSetHeroHpEventArgs{.Value = ShownHero().HpValue()});
    std::vector<ObjectBaseEntity*> pack;
    for (const float x : {-2.5f, 2.5f, 3.5f}) pack.push_back(&SpawnBesideHero(Game(), 20011, {x, 0}));
    Step(20);
    UIExtension::OpenUIForm(form);
    ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200)) << EnumName(form);
    ++windows;
    const int hp = ShownHero().CurrentHp();
    Step(300);
    if (ShownHero().CurrentHp() < hp) {
      struck.push_back(fmt::format("{}: {} of {}", EnumName(form), hp - ShownHero().CurrentHp(), hp));
    }
    if (FramixForm* shown = UIExtension::GetUIForm(form)) shown->Close(true);
    StepUntil([form] { return !UIExtension::HasUIForm(form); }, 300);
    for (ObjectBaseEntity* enemy : pack) enemy->HideSelf();
    Step(2);
  }
  EXPECT_GT(windows, 20);
  EXPECT_THAT(struck, testing::IsEmpty()) << "leave him to be struck";
}

// The scene change closes the controls, which lets go of every finger on them. One still held on the stick or the
// guard steers or guards again once they are back; one held on a button that is tapped does not tap it again. The
// stick goes through a portal (a guard keeps him from one), the others through the change of scene alone.
TEST_F(HeldHero, AFingerHeldThroughASceneChangeOnTheStickOrTheGuardActsOnArrival) {
  using enum ObjectMotionStatusType;
  constexpr int kFinger = 5;
  const auto placeOf = [](std::string_view widget) { return Ui::Get().FindWidget(widget).value().WindowPoint; };
  struct Hold {
    const char* Control;
    Vec2 Push;
    bool ThroughThePortal;
    std::function<bool()> Acts;
  };
  const Hold holds[] = {
      {"Stick",
       {70, 0},
       true,
       [] {
         return ShownHero().IsIn({Walk, Run}) && ShownHero().Forward().x > 0;
       }},
      {"Defend", {}, false, [] { return ShownHero().IsDefendStatus(); }},
      {"Jump",
       {},
       false,
       [] {
         return ShownHero().IsIn({JumpUp, JumpDown});
       }},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.Control);
    Game().ChangeScene(kVillage);
    PlaceHero(kTrainingPortal);
    ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == Idle; }, 300));
    const Vec2 at = placeOf(hold.Control);
    Game().Touch(kFinger, PointerPhase::Down, at);
    Game().Touch(kFinger, PointerPhase::Move, at + hold.Push);
    if (hold.ThroughThePortal) {
      Game().Press(Key::O);
      ASSERT_EQ(ShownHero().CurrentStatus, EnterIn);
    } else {
      Step(5);
      Fire(RequestChangeSceneEventArgs{.SceneIndex = kTrainingRoom});
    }
    ASSERT_TRUE(StepUntil([] {
      return MyGameEntry::MyDataTable->CurrentSceneID() == kTrainingRoom && PackAtHisBack::CanMove() &&
             !UIExtension::HasUIForm(UIFormId::MaskUIForm);
    }));
    const bool acted = StepUntil(hold.Acts, 30);
    EXPECT_EQ(acted, std::string_view(hold.Control) != "Jump") << EnumName(ShownHero().CurrentStatus);
    Game().Touch(kFinger, PointerPhase::Up, at + hold.Push);
    Step(2);
  }
}

// The status bar stays in view under the arrival curtain and while a turning room hands the controls back, and its
// vial acts on play: it is deaf while the input is held, as the controls are, and no drink runs on into play. It is
// tapped on every frame that it can be, with the hero hurt and the vials full.
TEST_F(HeldHero, TheVialTappedWhileTheInputIsHeldDoesNothingAfter) {
  using enum ObjectMotionStatusType;
  const auto hurt = [] {
    Fire(RequestSetHeroBloodVialDefaultValueEventArgs{});
    Fire(RequestSetHeroHpEventArgs{.Value = ShownHero().HpValue() / 2});
  };
  const auto drinks = [] { return MyGameEntry::MyHero->Hero && ShownHero().CurrentStatus == Drink; };
  Game().ChangeScene(kProvingGround);
  hurt();
  Game().Tap("BloodVial");
  ASSERT_TRUE(StepUntil(drinks, 10)) << "in free play";

  Tracked turningRoom;
  struct Hold {
    const char* Name;
    std::function<void()> Begin;
    std::function<bool(int frame)> IsOn;
  };
  const Hold holds[] = {
      {"the arrival curtain",
       [this] {
         Game().ChangeScene(kVillage);
         PlaceHero(kTrainingPortal);
         Step(10);
         Game().Press(Key::O);
         ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::MaskUIForm); }, 300));
       },
       [](int) { return UIExtension::HasUIForm(UIFormId::MaskUIForm); }},
      {"a hold with the bar in view",
       [&] { Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false}, &turningRoom); },
       [&](int frame) {
         if (frame < 30) return true;
         Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true}, &turningRoom);
         return false;
       }},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.Name);
    ASSERT_TRUE(StepUntil([&] { return !drinks(); }, 600));
    hurt();
    hold.Begin();
    int tapped = 0;
    bool drankUnderIt = false;
    bool landedAfter = false;  // a tap is taken as it is lifted, which may be just after the hold
    for (int frame = 0; frame < 600 && hold.IsOn(frame) && !landedAfter; ++frame) {
      drankUnderIt |= drinks();
      if (MyGameEntry::MyHero->Hero && !MyGameEntry::MyInput->EnableOutput && Game().CanTap("BloodVial")) {
        Game().Tap("BloodVial");
        ++tapped;
        landedAfter = MyGameEntry::MyInput->EnableOutput;
      }
      Step();
    }
    EXPECT_GT(tapped, 0);
    EXPECT_FALSE(drankUnderIt);
    if (!landedAfter) {
      EXPECT_FALSE(StepUntil(drinks, 100)) << "after the hold";
    }
    StepUntil([&] { return !hold.IsOn(600); }, 300);
  }
}

}  // namespace
}  // namespace qv
