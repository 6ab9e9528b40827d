// Every reason to stop play holds until it ends, whatever writes the game's speed meanwhile: each window that stops
// play, a lost focus and a minimised window. No fixed step runs and no hit point goes behind a stop, and once the
// last stop ends play goes on at the speed that it would have had.
#include <functional>

#include <fmt/format.h>

#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/proving_ground.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

constexpr int kSwordsman = 20011;

struct Stop {
  std::string Name;
  std::function<void(Harness&)> Begin;
  std::function<void(Harness&)> End;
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

class PlayStops : public ProvingGround {
 protected:
  static BaseComponent& Base() { return *MyGameEntry::Base; }

  // Every window that stops play here, found by opening each, and the window's own system's two.
  // What shows over play itself or over the title is left out: none of it is a window over a fight.
  std::vector<Stop> EveryStop() {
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
      const bool stopsPlay = Base().IsPlayStopped();
      window.End(Game());
      Step(2);
      if (stopsPlay) stops.push_back(std::move(window));
    }
    stops.push_back(FocusLost());
    stops.push_back(Minimised());
    return stops;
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

}  // namespace
}  // namespace qv
