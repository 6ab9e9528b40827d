// The hero's timed ends fall on the step that the limit's word gives, however long the game has run before: a limit
// that "is reached" on the step its time comes to it, one that "is passed" on the step after.
#include "game/events/hero_events.h"
#include "game/hero/hero_fixture.h"
#include "game/hero/states/hero_state_data.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

class HeroTimedEnds : public HeroTest {
 protected:
  static const DRGameConfig& Config() { return *MyGameEntry::MyDataTable->GameConfig; }
  void LeadIn(int steps) {
    StandAt(0);
    Step(steps);
  }
};

TEST_F(HeroTimedEnds, AStateEndsOnTheStepItsWordGives) {
  const struct {
    std::string_view Name;
    std::function<void()> Start;
    std::function<bool()> HasEnded;
    int Steps;
  } cases[]{
      {"the stun, past its 1.2 s",
       [] { Hero().SetOperateAndFsm(Vertigo, MakeHeroData(FsmHeroVertigoData{.VertigoTime = 1.2f})); },
       [] { return Status() != Vertigo; }, StepsOf(1.2f) + 1},
      {"the counter's untouchable time, once passed", [] { Hero().SetOperateAndFsm(CounterFire); },
       [] { return Hero().BattleProperty != BattlePropertyType::DisAttack; }, StepsOf(Config().CounterFireGodTime) + 1},
      {"the guard's cool-down, when reached", [] { Hero().EnterDefendFsm(); }, [] { return Hero().DefendFsmEnabled(); },
       StepsOf(MyGameEntry::MyDataTable->HeroBaseProperty->DefendFsmCDTime)},
  };
  for (const auto& c : cases) {
    for (const int leadIn : kLeadIns) {
      LeadIn(leadIn);
      c.Start();
      EXPECT_EQ(StepsUntil(c.HasEnded, 500), c.Steps) << c.Name << ", after " << leadIn << " steps of play";
      Hero().SetOperateAndFsm(Idle);
    }
  }
}

// The run-up of a forward attack is "at least" its time: a punch on the step that comes to it goes forward.
TEST_F(HeroTimedEnds, APunchOnTheStepTheRunUpIsCompleteGoesForward) {
  const int runUp = StepsOf(Config().ForwardAttackCDTime);
  for (const int leadIn : kLeadIns) {
    for (const auto& [steps, attack] : {std::pair(runUp - 1, Punch), std::pair(runUp, ForwardPunch)}) {
      LeadIn(leadIn);
      Hold(Key::D);
      ASSERT_TRUE(Reaches(Run));
      // A key held now reaches the state on the second step.
      Step(steps - 2);
      Hold(Key::J);
      Step();
      ASSERT_EQ(Status(), Run);
      Step();
      EXPECT_EQ(Status(), attack) << "a punch on step " << steps << " of the run, after " << leadIn << " steps";
      Release(Key::J);
      Release(Key::D);
      ASSERT_TRUE(Reaches(Idle));
    }
  }
}

TEST_F(HeroTimedEnds, AThroneRefillsOnTheStepItsTimeComesTo) {
  GameDataComponent& saved = *MyGameEntry::MyGameData;
  Template::Load("Templates/Level/Throne.prefab")->Instantiate();
  Step(2);
  Press(Key::O);
  ASSERT_TRUE(Reaches(SitLoop));
  StepSeconds(Config().ChairResumeBloodVialCDTime + 0.5f);
  // Its time ran on while the vial was full, so the first refill comes at once and the second a whole time later.
  saved.MyData.CurrentBloodVialSurplus = 0;
  const auto hasRefills = [&saved](int count) {
    return [&saved, count] { return saved.CurrentBloodVialSurplus() == count * Config().ChairResumeBloodVialValue; };
  };
  ASSERT_TRUE(StepUntil(hasRefills(1), 2));
  EXPECT_EQ(StepsUntil(hasRefills(2), 200), StepsOf(Config().ChairResumeBloodVialCDTime));
}

TEST_F(HeroTimedEnds, TheDeathDialogOpensASecondOfStepsAfterTheFall) {
  Puppet::Show({2, 1}).Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
  const SpriteAnimationController& clip = *Hero().AnimationController;
  ASSERT_TRUE(StepUntil([&clip] { return clip.IsPlayEnd(clip.AnimationName()); }, 500));
  EXPECT_EQ(StepsUntil([this] { return Game().HasForm("HeroDeadUIForm"); }, 500), StepsOf(1));
}

}  // namespace
}  // namespace qv
