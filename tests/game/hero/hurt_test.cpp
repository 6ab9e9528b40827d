/*
 * Lets a puppet strike the hero and checks the status, clip and events that follow, from
 * knock-backs, ice and stun to death. Values of 1e6 make one blow enough to break or kill, and the
 * level of the blow chooses how he falls. A death is told through a fixed row of events and leads
 * to a dialog, unless a revival is requested while it is being told. Confirming revives him on the
 * spot in training and sends him to the village from a battlefield.
 */
#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/events/ui_events.h"
#include "game/hero/hero_fixture.h"
#include "game/hero/states/hero_state_data.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

class HeroHurt : public HeroTest {
 protected:
  // The base set-up comes first, as the puppet needs a running game. The puppet stands to the
  // right of the hero, so its blows drive him left.
  void SetUp() override {
    HeroTest::SetUp();
    m_foe = &Puppet::Show({2, 1});
  }
  // Carries no damage, so the hero's reaction comes from the break alone.
  void Break(int level) { m_foe->Hit(Hero(), {.BreakValue = 1e6, .BattleAttackLevel = level}); }
  void Kill(int level) { m_foe->Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = level}); }
  bool AwaitDialog() {
    return StepUntil([this] { return Game().CanTap("Confirm"); }, 500);
  }

  Ref<Puppet> m_foe;
};

TEST_F(HeroHurt, OnlyAHarderBlowBreaksIntoAKnockBackAndNoneIntoATumble) {
  Break(2);
  Step(5);
  // Weaker than the blow that he is still flying from, so the status must stay. The level 3 after
  // it is harder and takes over.
  Break(1);
  EXPECT_EQ(Status(), OnHitBackFly);
  Break(3);
  EXPECT_EQ(Status(), OnHitBackRoll);
  const float start = X();
  // Even a deadly blow does nothing during the tumble: he gets up and comes to Idle.
  Kill(3);
  ASSERT_TRUE(Reaches(GetUpFront));
  EXPECT_LT(X(), start - 0.3f);
  ASSERT_TRUE(Reaches(Idle));
  Break(1);
  EXPECT_EQ(Status(), OnHitBack);
  EXPECT_TRUE(Reaches(Idle));
}

TEST_F(HeroHurt, IceHoldsThePoseThatItCaught) {
  Hold(Key::D);
  Step(8);
  // The sprite of the run at the moment of the catch. It has to stay although the status changes
  // to a hit with a clip of its own.
  const SpritePtr pose = Hero().Body->Sprite;
  const float x = X();
  Hero().SetOperateAndFsm(OnHitBack, MakeHeroData(FsmHeroOnHitData{.Freeze = true}));
  Hero().FreezeTime.Start(1);
  StepSeconds(0.9f);
  EXPECT_EQ(Hero().Body->Sprite, pose);
  EXPECT_NEAR(X(), x, 0.01);
  EXPECT_TRUE(Reaches(Idle, 50));
}

TEST_F(HeroHurt, AStunLastsItsTimeWhateverIsPressed) {
  m_foe->Hit(Hero(), {.VertigoValue = 1e6});
  Hold(Key::A);
  StepSeconds(Hero().Data().VertigoTime - 0.1f);
  EXPECT_EQ(Clip(), "VertigoIdle");
  EXPECT_NEAR(X(), 0, 0.01);
  // The left key is still down, yet he passes through Idle first. Ten frames leave room for the
  // 0.1 s that remain.
  EXPECT_TRUE(Reaches(Idle, 10));
  EXPECT_EQ(Hero().Status, BattleObjectStatusType::Null);
}

TEST_F(HeroHurt, DeathInTrainingSlowsTimeAndTheDialogRevivesHim) {
  const EventCounter<HeroDeadEndEventArgs> ends;
  Kill(1);
  Step(5);
  EXPECT_EQ(ends.Count, 1);
  EXPECT_LT(MyGameEntry::Base->GameSpeed(), 0.5);
  ASSERT_TRUE(AwaitDialog());
  Game().Tap("Confirm");
  ASSERT_TRUE(Reaches(GetUpBack, 5));
  EXPECT_EQ(Hero().CurrentHp(), Hero().HpValue());
  EXPECT_EQ(MyGameEntry::Base->GameSpeed(), 1);
  Hold(Key::A);
  EXPECT_TRUE(Reaches(ObjectMotionStatusType::Run));
}

TEST_F(HeroHurt, ARevivalOfferedAtTheDeathWaitsForTheFallAndOpensNoDialog) {
  const EventCounter<HeroDeadEndEventArgs> ends;
  Tracked banner;
  // The request is made from inside the start event, before the death has been told to its end.
  // That is why no end event and no dialog follow.
  Subscribe<HeroDeadStartEventArgs>(&banner,
                                    [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 0.5f}); });
  Kill(2);
  Step(10);
  EXPECT_EQ(Clip(), "OnHitRoll");
  EXPECT_TRUE(Hero().IsDeath());
  ASSERT_TRUE(Reaches(GetUpFront));
  EXPECT_EQ(Hero().CurrentHp(), Hero().HpValue() / 2);
  EXPECT_EQ(ends.Count, 0);
  EXPECT_FALSE(Game().HasForm("HeroDeadUIForm"));
}

// Either way he falls, the game is told in one order, masks first, and before the body changes: the shell is still on,
// nothing has made him dodge, and his fall has not begun.
TEST_F(HeroHurt, EveryDeathIsToldBeforeTheBodyFalls) {
  // The side of the foe chooses between falling back and front. The third case shares its status
  // with the first and differs only in the clip, because level 2 makes him roll.
  const struct {
    float FoeX;
    int Level;
    ObjectMotionStatusType Death;
    const char* Fall;
  } deaths[] = {{2, 1, OnHitBackDeath, "OnHitBackDead"},
                {-2, 1, OnHitFrontDeath, "OnHitFrontDead"},
                {2, 2, OnHitBackDeath, "OnHitRoll"}};
  for (const auto& death : deaths) {
    SCOPED_TRACE(death.Fall);
    std::vector<std::string> heard;
    // Looks at the body at the moment of each event and marks the entry if it has already changed.
    // One comparison of the list then checks both the order and the timing.
    const auto note = [this, &heard](std::string_view what) {
      const bool untouched = Hero().ShellCollider->Object().IsActiveSelf() &&
                             Hero().BattleProperty != BattlePropertyType::DodgeAttack && Clip() != "OnHitBackDead" &&
                             Clip() != "OnHitFrontDead" && Clip() != "OnHitRoll";
      heard.push_back(fmt::format("{}{}", what, untouched ? "" : " after the fall began"));
    };
    Tracked listener;
    Subscribe<RequestEnableHeroStatusMaskEventArgs>(&listener, [&] { note("status mask"); });
    Subscribe<RequestEnableHeroInputMaskEventArgs>(&listener, [&] { note("input mask"); });
    Subscribe<HeroDeadStartEventArgs>(&listener, [&] { note("start"); });
    Subscribe<HeroDeadEndEventArgs>(&listener, [&] { note("end"); });
    // Placed relative to the hero, since the fall before has moved him.
    m_foe->Object().SetPosition({Hero().Position().x + death.FoeX, 1});
    Step(2);
    Kill(death.Level);
    EXPECT_THAT(heard, testing::ElementsAre("status mask", "input mask", "start", "end"));
    EXPECT_EQ(Hero().CurrentStatus, death.Death);
    EXPECT_EQ(Clip(), death.Fall);
    EXPECT_FALSE(Hero().ShellCollider->Object().IsActiveSelf());
    EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DodgeAttack);
    ASSERT_TRUE(AwaitDialog());
    Game().Tap("Confirm");
    ASSERT_TRUE(StepUntil([this] { return !Hero().IsDeath() && !Game().HasForm("HeroDeadUIForm"); }));
    StepSeconds(2);
  }
}

TEST_F(HeroHurt, DeathInBattleSendsHimHomeBehindTheMask) {
  // The proving ground plays both places: a battlefield until he confirms, and then the village.
  DRScene& scene = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->GetCurrentScene());
  scene.Map = MapType::Battle;
  // The village row borrows the asset of this scene, so the journey home loads the proving ground
  // again.
  DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->GetVillageScene()).AssetName = scene.AssetName;
  const EventCounter<HeroDeadFinishedEventArgs> finishes;
  Kill(1);
  ASSERT_TRUE(AwaitDialog());
  Press(Key::Return);
  EXPECT_EQ(finishes.Count, 1);
  // The mask has to appear first. Waiting only for its absence would be over at once, before the
  // journey has begun.
  ASSERT_TRUE(StepUntil([this] { return Game().HasForm("MaskUIForm"); }, 10));
  ASSERT_TRUE(StepUntil([this] { return !Game().HasForm("MaskUIForm"); }));
  EXPECT_EQ(MyGameEntry::MyDataTable->CurrentMapType(), MapType::Village);
  EXPECT_EQ(Hero().CurrentHp(), Hero().HpValue());
  EXPECT_TRUE(Hero().InputData().EnableOutput);
}

// The dialog promises that he wakes in the village rested and whole, and so he does when the game is quit while it
// stands, as when it is confirmed.
TEST_F(HeroHurt, AGameQuitAtTheDeathDialogWakesHimInTheVillageRestedAndWhole) {
  DRScene& scene = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->GetCurrentScene());
  scene.Map = MapType::Battle;
  Kill(1);
  ASSERT_TRUE(AwaitDialog());
  // Closes the game with the dialog still open. The next use of Game() launches it on the same
  // data folder, so the checks below see what was saved.
  QuitGame();

  Game().Enter();
  const GameDataComponent& data = *MyGameEntry::MyGameData;
  EXPECT_EQ(MyGameEntry::MyDataTable->CurrentMapType(), MapType::Village);
  EXPECT_EQ(data.HP(), data.TotalHPValue());
  EXPECT_EQ(Hero().CurrentHp(), data.TotalHPValue());
  EXPECT_GE(data.CurrentBloodVialSurplus(), MyGameEntry::MyDataTable->BloodVial->OriginBloodVialCapacity);
}

}  // namespace
}  // namespace qv
