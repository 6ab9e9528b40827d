// Every reason to stop play holds until it ends, whatever writes the game's speed meanwhile: each window that stops
// play, a lost focus and a minimised window. No fixed step runs and no hit point goes behind a stop, and once the
// last stop ends play goes on at the speed that it would have had. Nothing that was set going before a stop ends
// behind it, and no key or button given behind a stop or a hold (the input held, a talk, a greeting, a journey)
// acts after it.
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "framework/base/base_component.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/hero/hero_component.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/pickups/currency_items.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/boss_map_fixture.h"
#include "game/world/boss_maps/boss_battle_map_manager.h"

namespace qv {
namespace {

constexpr int kSwordsman = 20011;
constexpr int kVillage = 2;
constexpr int kTrainingRoom = 11;
constexpr Vec2 kHighDoor{84, 9.01f};
constexpr Vec2 kTrainingPortal{-19, 1.01f};
constexpr PartnerType kSnowMan = PartnerType::SnowMan;

struct Stop {
  std::string Name;
  std::function<void(Harness&)> Begin;
  std::function<void(Harness&)> End;
  std::function<void(Harness&)> Clear = {};  // what it leaves, once it is over
};

Stop WindowStop(UIFormId form) {
  return {std::string(EnumName(form)),
          [form](Harness& game) {
            UIExtension::OpenUIForm(form);
            game.StepUntil([form] { return UIExtension::HasUIForm(form); }, 200);
          },
          [form](Harness& game) {
            if (FramixForm* shown = UIExtension::GetUIForm(form)) shown->Close(true);
            game.StepUntil([form] { return !UIExtension::HasUIForm(form); }, 300);
          }};
}

// The system's notices arrive with the next frame, in which no step runs once play has stopped.
Stop FocusLost() {
  return {"focus lost", [](Harness& game) { game.SetFocus(false), game.Step(); },
          [](Harness& game) { game.SetFocus(true), game.Step(); }};
}

Stop Minimised() {
  return {"minimised", [](Harness& game) { game.SetMinimised(true), game.Step(); },
          [](Harness& game) { game.SetMinimised(false), game.Step(); }};
}

class PlayStops : public BossMapTest {
 protected:
  static BaseComponent& Base() { return *MyGameEntry::Base; }

  // Every window that stops play here, found by opening each, and the window's own system's two; with `holds`, also
  // every window that only holds the input. What shows over play itself or over the title is left out: none of it is
  // a window over a fight.
  std::vector<Stop> EveryStop(bool holds = false) {
    using enum UIFormId;
    const UIFormId notOverAFight[] = {Null,
                                      DialogForm,
                                      LoginUIForm,
                                      NoticeUIForm,
                                      LoadSceneUIForm,
                                      DeveloperUIForm,
                                      PlayerInputMainUIForm,
                                      HeroStatusMainUIForm,
                                      TipUIForm,
                                      DirectionTipUIForm,
                                      TalkMessageUIForm,
                                      HeroWeaponInfoUIForm,
                                      HeroSkillInfoUIForm,
                                      HeroDeadUIForm,
                                      MaskUIForm};
    std::vector<Stop> stops;
    for (const UIFormId form : EnumValues<UIFormId>()) {
      if (std::ranges::count(notOverAFight, form) > 0 || !UIExtension::HasTemplate(form)) continue;
      Stop window = WindowStop(form);
      window.Begin(Game());
      const bool stopsPlay = Base().IsPlayStopped() || (holds && !MyGameEntry::MyInput->EnableOutput);
      window.End(Game());
      Step(2);
      if (stopsPlay) stops.push_back(std::move(window));
    }
    stops.push_back(FocusLost());
    stops.push_back(Minimised());
    return stops;
  }

  // The holds of play that are no window: a talk, a boss's greeting, a journey under its curtain and the next scene's
  // load, and the input held as a turning room holds it while it turns.
  // Its one line is typed out, so that the use key or the function button would end it.
  Stop ATalk() {
    using enum ObjectMotionStatusType;
    return {"a talk",
            [this](Harness&) {
              Fire(TalkMessageToHeroEventArgs{.Target = &Hero().Object(), .MessageSet = {TalkMeesageData{"Pass."}}});
              ASSERT_EQ(Hero().CurrentStatus, Talk);
              StepSeconds(1);
            },
            [this](Harness&) {
              if (Hero().CurrentStatus == Talk) Fire(RequestLeaveTalkEventArgs{});
              ASSERT_TRUE(StepUntil([] { return Hero().CurrentStatus != Talk; }, 10));
            }};
  }

  // A talk under a minimised window: nothing given behind the stop goes on with it.
  Stop ATalkBehindAStop() {
    const Stop talk = ATalk();
    const Stop stop = Minimised();
    return {"a talk, minimised", [=](Harness& game) { talk.Begin(game), stop.Begin(game); },
            [=, this](Harness& game) {
              stop.End(game);
              Step(5);
              EXPECT_EQ(EnumName(Hero().CurrentStatus), "Talk") << "the talk went on after the stop";
              talk.End(game);
            }};
  }

  // An arena whose trigger is where he stands, its boss landing six to the east.
  Stop AGreeting() {
    return {"a greeting",
            [this](Harness&) {
              ResetActor();
              const Vec2 at = Hero().Position();
              SceneObject& arena = Add(fmt::format(
                  R"({{"name": "Arena", "components": {{"BossBattleMapManager": {{"Portal": "Portal",
                      "BossSpawner": "Spawner"}}}}, "children": [{{"name": "Portal"}}, {},
                    {{"name": "Trigger", "position": [{}, {}], "components": {{"BoxCollider": {{"IsTrigger": true,
                      "Size": [1, 3]}}, "TriggerPlayerListener": {{}}}}}}]}})",
                  Spawner("Spawner", {BossStandIn::kType}, at + Vec2(6, 0)), at.x, at.y));
              arena.Get<BossBattleMapManager>().JoinStartedScene();
              ASSERT_TRUE(StepUntil([] { return Hero().CurrentStatus == ObjectMotionStatusType::SayHello; }, 300));
            },
            [this](Harness&) { ASSERT_TRUE(StepUntil([this] { return m_actor->StartSignals > 0; }, 1000)); },
            [](Harness& game) { game.ChangeScene(kSceneId); }};
  }

  // The use key at a door or a portal of the scene, under its curtain until he can move where it leads, which is
  // that scene for a door; a portal leaves the proving ground to be loaded again.
  Stop AJourney(std::string name, int scene, Vec2 at, int arrival) {
    using enum ObjectMotionStatusType;
    return {std::move(name),
            [this, scene, at](Harness& game) {
              if (scene != kSceneId) game.ChangeScene(scene);
              PlaceHero(at);
              StepSeconds(0.2f);
              Press(Key::O);
              ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::MaskUIForm); }, 300));
            },
            [this, arrival](Harness&) {
              ASSERT_TRUE(StepUntil(
                  [arrival] {
                    return MyGameEntry::MyDataTable->CurrentSceneID() == arrival && MyGameEntry::MyHero->Hero &&
                           MyGameEntry::MyInput->EnableOutput && !UIExtension::HasUIForm(UIFormId::MaskUIForm) &&
                           !Hero().IsIn({EnterIn, EnterOut});
                  },
                  900));
            },
            [arrival](Harness& game) {
              if (arrival != kSceneId) game.ChangeScene(kSceneId);
            }};
  }

  Stop AHoldOfTheInput() {
    return {"a hold of the input",
            [this](Harness& game) {
              Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false, .GuardsHero = true}, &m_holder);
              game.Step();
            },
            [this](Harness& game) {
              Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true}, &m_holder);
              game.Step();
            }};
  }

  // Three swordsmen at his sides, already fighting him.
  std::vector<ObjectBaseEntity*> Pack() {
    std::vector<ObjectBaseEntity*> pack;
    for (const float x : {-2.5f, 2.5f, 3.5f}) pack.push_back(&Spawn(kSwordsman, {x, 0}));
    Step(20);
    return pack;
  }

  // Steps over a stop that has begun while `write` runs on every frame; what ran or was lost behind it, if anything.
  std::string HeldOver(const std::function<void()>& write) {
    const std::int64_t steps = Base().FixedUpdateFrameCounter();
    const int hp = Hero().CurrentHp();
    for (int frame = 0; frame < 60; ++frame) {
      write();
      Step();
    }
    std::string fault;
    if (Base().FixedUpdateFrameCounter() != steps) {
      fault += fmt::format(" {} steps ran", Base().FixedUpdateFrameCounter() - steps);
    }
    if (Hero().CurrentHp() != hp) fault += fmt::format(" {} of {} hit points lost", hp - Hero().CurrentHp(), hp);
    return fault;
  }

 private:
  Tracked m_holder;
};

// The code box's "gamespeed" and the developer panel set the speed as below; a state that is left and a scene change
// put it back to normal, and a second window opened and closed over the first used to set it to 1.
TEST_F(PlayStops, NoWriterOfTheSpeedLiftsAnyStopAndPlayGoesOnAtTheSpeedLastWritten) {
  const std::vector<Stop> stops = EveryStop();
  EXPECT_GE(stops.size(), 10u) << "the windows that stop play were found";
  const Stop second = WindowStop(UIFormId::SettingUIForm);
  struct Writer {
    const char* Name;
    std::function<void(Harness&)> Write;
    float Speed;
  };
  const Writer writers[] = {
      {"set to 2", [](Harness&) { MyGameEntry::Base->SetGameSpeed(2); }, 2},
      {"reset to normal", [](Harness&) { MyGameEntry::Base->ResetNormalGameSpeed(); }, 1},
      {"slowed", [](Harness&) { MyGameEntry::Base->SetGameSpeed(0.25f); }, 0.25f},
      {"another window", [&second](Harness& game) { second.Begin(game), second.End(game); }, 0.25f},
  };
  std::vector<ObjectBaseEntity*> pack = Pack();
  std::vector<std::string> faults;
  for (const Stop& stop : stops) {
    for (const Writer& writer : writers) {
      // A window cannot be opened over itself.
      if (&writer == &writers[3] && stop.Name == second.Name) continue;
      Base().SetGameSpeed(0.25f);
      Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue()});
      bool written = false;
      stop.Begin(Game());
      const std::string fault = HeldOver([&] {
        if (!std::exchange(written, true)) writer.Write(Game());
      });
      if (!fault.empty()) faults.push_back(fmt::format("{}, {}:{}", stop.Name, writer.Name, fault));
      stop.End(Game());
      EXPECT_FLOAT_EQ(Base().GameSpeed(), writer.Speed) << stop.Name << ", " << writer.Name;
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  Base().ResetNormalGameSpeed();
  EXPECT_TRUE(StepUntil([this] { return Hero().CurrentHp() < Hero().HpValue(); }, 600)) << "Play goes on after.";
  for (ObjectBaseEntity* enemy : pack) enemy->HideSelf();
}

// The hero's own death slows play; under a stop it stands where it was, and goes on from there.
TEST_F(PlayStops, TheSlowMotionOfHisDeathStandsStillBehindEachStopAndGoesOnWhereItStood) {
  const Stop stops[] = {WindowStop(UIFormId::SettingUIForm), WindowStop(UIFormId::MapUIForm), FocusLost(), Minimised()};
  Puppet& foe = Puppet::Show(Hero().Position() + Hero().Forward());
  foe.Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
  Step(3);
  ASSERT_TRUE(Hero().IsDeath());
  for (const Stop& stop : stops) {
    stop.Begin(Game());
    const float slowed = Base().SpeedOfPlay();
    EXPECT_LT(slowed, 1) << stop.Name;
    EXPECT_EQ(HeldOver([] {}), "") << stop.Name;
    EXPECT_EQ(Base().SpeedOfPlay(), slowed) << stop.Name;
    stop.End(Game());
    EXPECT_FLOAT_EQ(Base().GameSpeed(), slowed) << stop.Name;
    Step(2);
  }
  foe.HideSelf();
}

// Losing the focus lets go of the keys that were held, so that he does not run on once it is back.
TEST_F(PlayStops, KeysHeldWhenTheFocusWentAreLetGo) {
  Hold(Key::D);
  Step(20);
  const float running = Hero().Position().x;
  EXPECT_GT(running, 0.5f);
  Game().SetFocus(false);
  Step(5);
  Game().SetFocus(true);
  Step(30);
  EXPECT_LT(Hero().Position().x - running, 0.5f) << "He ran on without the key.";
  EXPECT_EQ(Hero().CurrentStatus, ObjectMotionStatusType::Idle);
}

// A key or an on-screen button given behind a stop or a hold, let go behind it or held past its end: nothing of play
// changes after it. A run key or a guard, which acts for as long as it is held, acts once the stop or the hold is
// over if it is still held, and not if it was let go. Each of them acts in free play, so that none is missed for being
// deaf; a button out of reach behind a window is not tapped there.
TEST_F(PlayStops, NoKeyOrButtonGivenBehindAStopOrAHoldActsAfterIt) {
  constexpr int kFury = 3;
  constexpr Vec2 kFloor{0, 1.01f};
  GiveHero(HeroSkillType::Dash);
  PartnerComponent& partners = *MyGameEntry::MyPartner;
  GameDataComponent& saved = *MyGameEntry::MyGameData;
  partners.AddPartner(kSnowMan);
  saved.SetCurrentPartner(kSnowMan);
  saved.MyData.CurrentStreamerID = kFury;
  Fire(RequestUpdateParnterCallStatusEventArgs{});
  Fire(CurrentStreamerIDChangedEventArgs{});

  struct Given {
    std::string Name;
    std::function<void(Harness&)> Down, Up;
    Vec2 At = kFloor;   // by what it uses
    bool Held = false;  // it acts for as long as it is held
  };
  std::vector<Given> given;
  std::map<std::string, int> tapped;
  const auto key = [](Key key) {
    return std::pair<std::function<void(Harness&)>, std::function<void(Harness&)>>{
        [key](Harness& game) { game.SetKey(key, true); }, [key](Harness& game) { game.SetKey(key, false); }};
  };
  for (const Key one : {Key::Space, Key::I, Key::J, Key::K, Key::U, Key::O, Key::D, Key::L}) {
    auto [down, up] = key(one);
    given.push_back({fmt::format("key {}", EnumName(one)), down, up, one == Key::O ? kHighDoor : kFloor,
                     one == Key::D || one == Key::L});
  }
  using enum InputOperateType;
  for (const InputOperateType button : {Jump, Roll, Punch, Leg, Skill}) {
    given.push_back({fmt::format("button {}", EnumName(button)),
                     [button](Harness&) { MyGameEntry::MyInput->SetPlayerInputOperateValue(button, 1); },
                     [](Harness&) {}});
  }
  given.push_back({"button Defend", [](Harness&) { MyGameEntry::MyInput->SetPlayerInputOperateValue(Defend, 1); },
                   [](Harness&) { MyGameEntry::MyInput->SetPlayerInputOperateValue(Defend, 0); }, kFloor, true});
  // The function button and the status bar's three are taken as they are let go.
  for (const char* button : {"Function", "BloodVial", "Streamer", "Partner"}) {
    given.push_back({fmt::format("button {}", button),
                     [button, &tapped](Harness& game) {
                       if (!game.CanTap(button)) return;
                       game.Tap(button);
                       ++tapped[button];
                     },
                     [](Harness&) {}, std::string_view(button) == "Function" ? kHighDoor : kFloor});
  }

  // Hurt, with full vials, a banner ready and the companion out, on his feet by what the press uses.
  const EventCounter<UseStreamerSuccessEventArgs> banners;
  int bannersBefore = 0;
  const auto standReady = [&](const Given& one) {
    PlaceHero(one.At);
    ASSERT_TRUE(StepUntil([this] { return Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
    saved.ResumeSkillCDTimes = MyGameEntry::MyDataTable->HeroSkillCDTime;
    Fire(RequestSetHeroBloodVialDefaultValueEventArgs{});
    Fire(RequestSetHeroHpEventArgs{.Value = Hero().HpValue() / 2});
    if (saved.GetStreamerCount(kFury) < 2) saved.AddStreamer(kFury);
    saved.MyData.StreamerSet[kFury].CurrentCDTime = 0;
    Fire(StreamerCountChangedEventArgs{});
    if (!partners.HasPartnerEntity()) {
      const int level = partners.GetPartnerCallCDTimeLevel(kSnowMan);
      partners.MyData.PartnerDict[kSnowMan].CallCDTime = partners.GetPartnerCallCDTime(kSnowMan, level);
      ASSERT_TRUE(StepUntil([&] { return partners.EnablePartnerCall(kSnowMan); }, 10));
      Game().Tap("Partner");
      ASSERT_TRUE(StepUntil([&] { return partners.HasPartnerEntity(); }, 100));
    }
    Step();
    bannersBefore = banners.Count;
  };
  // What changed of play within the next steps, if anything.
  const auto actsWithin = [&](int steps) -> std::string {
    for (int step = 0; step < steps; ++step) {
      Step();
      if (Hero().CurrentStatus != ObjectMotionStatusType::Idle) return std::string(EnumName(Hero().CurrentStatus));
      if (banners.Count != bannersBefore) return "a banner planted";
      if (!partners.HasPartnerEntity()) return "the companion sent away";
    }
    return "";
  };
  for (const Given& one : given) {
    standReady(one);
    one.Down(Game());
    const std::string acted = actsWithin(5);
    one.Up(Game());
    EXPECT_NE(acted, "") << one.Name << " acts in free play";
  }
  tapped.clear();

  std::vector<Stop> stops = EveryStop(true);
  stops.push_back(ATalk());
  stops.push_back(ATalkBehindAStop());
  stops.push_back(AGreeting());
  stops.push_back(AJourney("a door's journey", kSceneId, kHighDoor, kSceneId));
  stops.push_back(AJourney("a portal's journey", kVillage, kTrainingPortal, kTrainingRoom));
  stops.push_back(AHoldOfTheInput());
  std::vector<std::string> faults;
  for (const Stop& stop : stops) {
    for (const Given& one : given) {
      for (const bool heldPast : {false, true}) {
        SCOPED_TRACE(fmt::format("{}, {}{}", stop.Name, one.Name, heldPast ? " held past it" : ""));
        standReady(one);
        stop.Begin(Game());
        one.Down(Game());
        Step(2);
        if (!heldPast) one.Up(Game()), Step(2);
        stop.End(Game());
        const std::string acted = actsWithin(15);
        if (heldPast) one.Up(Game()), Step();
        if (stop.Clear) stop.Clear(Game());
        const bool shouldAct = one.Held && heldPast;
        if (acted.empty() == shouldAct) {
          faults.push_back(fmt::format("{}, {}{}: {}", stop.Name, one.Name, heldPast ? " held past it" : "",
                                       shouldAct ? "nothing" : acted));
        }
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  for (const char* button : {"Function", "BloodVial", "Streamer", "Partner"}) {
    EXPECT_GT(tapped[button], 0) << button << " was tapped behind some stop or hold";
  }
}

// A key that went down just before a stop, in a frame without a step of play (a slow motion has many), has not acted
// yet: it acts once the stop ends if it is still held, and not at all if it was let go behind it.
TEST_F(PlayStops, AKeyPressedAsAStopBeginsActsAfterItOnlyIfStillHeld) {
  for (const Stop& stop : {WindowStop(UIFormId::SettingUIForm), Minimised()}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", stop.Name, held ? "held" : "let go"));
      PlaceHero({0, 1.01f});
      ASSERT_TRUE(StepUntil([this] { return Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
      Base().SetGameSpeed(0.01f);
      Step();
      const std::int64_t steps = Base().FixedUpdateFrameCounter();
      Hold(Key::Space);
      Step();
      ASSERT_EQ(Base().FixedUpdateFrameCounter(), steps) << "no step of play took the press";
      stop.Begin(Game());
      if (!held) Release(Key::Space);
      Step(5);
      stop.End(Game());
      Base().ResetNormalGameSpeed();
      const bool jumped = StepUntil([this] { return Hero().CurrentStatus == ObjectMotionStatusType::JumpUp; }, 15);
      EXPECT_EQ(jumped, held);
      Release(Key::Space);
      Step();
    }
  }
}

// A coin burst on its way to the purse, the journey through a door once the curtain is down, and the death's way home
// once its curtain is down: each stands still behind every stop and ends once it is over.
TEST_F(PlayStops, NothingSetGoingBeforeAStopEndsBehindIt) {
  constexpr int kForest = 3;
  struct Mover {
    const char* Name;
    int Scene;  // the way home is only from a battle
    Vec2 At;
    std::function<void()> SetGoing;
    std::function<std::string()> Ended;  // what shows that it has, or empty
  };
  const auto gold = [] { return MyGameEntry::MyGameData->GoldValue(); };
  int goldBefore = 0;
  Vec2 stoodAt;
  const auto curtainDown = [this] {
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::MaskUIForm); }, 300));
  };
  const Mover movers[] = {
      {"a coin burst",
       kSceneId,
       {0, 1.01f},
       [&] {
         goldBefore = gold();
         ShowEffect<GoldFragmentItem>({Hero().Position() + Vec2(5, 0)}, 17);
         // Until its first piece makes for him, gravity off.
         ASSERT_TRUE(StepUntil(
             [this] {
               return std::ranges::any_of(ItemsOut<GoldFragmentItem>(), [](const GoldFragmentItem* burst) {
                 return std::ranges::any_of(burst->Object().FindAllInChildren<RigidBody>(), [](const RigidBody* piece) {
                   return piece->Object().IsActiveInHierarchy() && piece->GravityScale == 0;
                 });
               });
             },
             100));
       },
       [&] { return gold() != goldBefore ? fmt::format("{} gold paid", gold() - goldBefore) : ""; }},
      {"the journey through a door",
       kSceneId,
       {0, 1.01f},
       [&] {
         PlaceHero({84, 9.01f});
         StepSeconds(0.2f);
         stoodAt = Hero().Position();
         Press(Key::O);
         curtainDown();
       },
       [&] { return Distance(Hero().Position(), stoodAt) > 5 ? "he went through" : ""; }},
      {"the way home after his death",
       kForest,
       {10, 1.01f},
       [&] {
         ASSERT_TRUE(StepUntil([] { return !MyGameEntry::MyInput->GuardsHero(); }, 600));
         Puppet& foe = Puppet::Show(Hero().Position() + Hero().Forward());
         foe.Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
         ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Confirm"); }, 600));
         foe.HideSelf();
         Game().Tap("Confirm");
         curtainDown();
       },
       [] { return MyGameEntry::MyDataTable->CurrentSceneID() != kForest ? "the scene changed" : ""; }},
  };
  for (const Stop& stop : EveryStop()) {
    for (const Mover& mover : movers) {
      SCOPED_TRACE(fmt::format("{}, {}", stop.Name, mover.Name));
      if (MyGameEntry::MyDataTable->CurrentSceneID() != mover.Scene) Game().ChangeScene(mover.Scene);
      PlaceHero(mover.At);
      // Out of the moment after a hold, in which nothing hurts him.
      StepSeconds(InputControllerComponent::kGuardAfterHold + 0.1f);
      mover.SetGoing();
      stop.Begin(Game());
      Step(300);
      EXPECT_EQ(mover.Ended(), "") << "behind the stop";
      stop.End(Game());
      EXPECT_TRUE(StepUntil([&] { return !mover.Ended().empty(); }, 600)) << "after it";
      ASSERT_TRUE(StepUntil([] {
        return MyGameEntry::MyHero->Hero && MyGameEntry::MyInput->EnableOutput &&
               !UIExtension::HasUIForm(UIFormId::MaskUIForm);
      })) << "he plays again";
    }
  }
}

}  // namespace
}  // namespace qv
