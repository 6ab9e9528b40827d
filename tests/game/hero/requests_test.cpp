/*
 * Sends the hero requests and key presses and checks which he takes up, which he leaves unanswered
 * and what he keeps across a scene change. The tests fire events or press keys, step the game
 * where the answer needs time, and then read his public state. Where he needs something to touch,
 * a trigger object is put on the spot where he stands and records what he does to it.
 */
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/hero/hero_component.h"
#include "game/hero/hero_fixture.h"
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/savedata/game_data_component.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lever : public Component, public IInterActive {
 public:
  void ShowOrHideInterActiveTip(bool show) override { ShowsTip = show; }
  void EnableInterActive(ObjectBaseEntity& user) override { ++Pulls; }

  bool ShowsTip = false;
  int Pulls = 0;
};

// Tracked is a base so that a test can name itself as the owner of a subscription and as the
// sender of a request.
class HeroRequests : public HeroTest, public Tracked {
 protected:
  // Puts the lever where the hero stands, so that its trigger touches him. The two steps let him
  // notice it: callers check the tip and press keys right after the call.
  Lever& AddLever() {
    SceneObject& object = SceneObject::Create("Lever");
    object.SetLayer("Function");
    object.SetPosition(Hero().Position());
    object.Add<BoxCollider>().SetTrigger(true);
    Lever& lever = object.Add<Lever>();
    Step(2);
    return lever;
  }
};

TEST_F(HeroRequests, TakesUpOnlyWhatIsOwnedAndRunsOnMeanwhile) {
  EventCounter<HeroWeaponChangedEventArgs> heard;
  const float bareAttack = Hero().AttackValue();
  Fire(RequestSetHeroWeaponEventArgs{.Weapon = HeroWeaponsType::Hammer});
  Fire(RequestSwitchCurrentWeaponEventArgs{});
  Fire(RequestSetHeroSkillEventArgs{.Skill = HeroSkillType::HitGround});
  // Neither hammer nor skill is owned, and with no second weapon the switch has nowhere to go.
  EXPECT_EQ(Hero().CurrentWeapon(), HeroWeaponsType::GongFu);
  EXPECT_NE(Hero().CurrentSkill(), HeroSkillType::HitGround);
  EXPECT_EQ(heard.Count, 0);

  Hold(Key::D);
  Step(5);
  GiveHero(HeroWeaponsType::Hammer);
  GiveHero(HeroWeaponsType::Hammer);
  EXPECT_EQ(heard.Count, 1);
  EXPECT_EQ(Status(), Run);
  EXPECT_FALSE(Hero().AllowEnableWeaponAttackFsm(RotateLeg));

  GiveHero(HeroWeaponsType::Bow);
  Fire(RequestSwitchCurrentWeaponEventArgs{});
  EXPECT_EQ(Hero().CurrentWeapon(), HeroWeaponsType::GongFu);
  EXPECT_EQ(Hero().AttackValue(), bareAttack) << "no weapon's buff stays behind";
}

TEST_F(HeroRequests, TheFunctionKeyUsesTheLatestThingAndUpSwitchesBetweenThem) {
  Lever& first = AddLever();
  Lever& second = AddLever();
  EXPECT_TRUE(second.ShowsTip && !first.ShowsTip);
  Press(Key::O);
  EXPECT_EQ(second.Pulls, 1);

  Press(Key::W);
  // Were this push taken as well, the choice would be back at the second lever, since there are
  // just two.
  Press(Key::W);
  EXPECT_TRUE(first.ShowsTip && !second.ShowsTip) << "the second push came too soon";

  first.Object().SetActive(false);
  EXPECT_TRUE(second.ShowsTip && !first.ShowsTip);
  StandAt(10);
  Press(Key::O);
  EXPECT_FALSE(second.ShowsTip);
  EXPECT_EQ(first.Pulls + second.Pulls, 1);
}

TEST_F(HeroRequests, HeListensToUpOnlyWhileHeTouchesSomething) {
  const auto& up = Hero().InputData().InputVerticalEvent;
  EXPECT_TRUE(up.IsEmpty());
  AddLever();
  // With two touched, a listener that is added for each but removed once would show up in the last
  // check.
  AddLever();
  EXPECT_FALSE(up.IsEmpty());
  StandAt(10);
  EXPECT_TRUE(up.IsEmpty());
}

TEST_F(HeroRequests, AWeaponBringsItsOwnAttacksAndGuardButMovesLikeBareHands) {
  using enum HeroWeaponsType;
  GiveHero(Sword);
  GiveHero(Bow);
  const ArdunEntity& hero = Hero();
  EXPECT_FALSE(hero.WeaponBaseAttackSet.contains(Hammer));
  for (const HeroWeaponsType weapon : {Sword, Bow}) {
    EXPECT_EQ(hero.WeaponBaseIdleSet.at(weapon), hero.WeaponBaseIdleSet.at(GongFu));
    EXPECT_EQ(hero.WeaponBaseCrouchStay.at(weapon), hero.WeaponBaseCrouchStay.at(GongFu));
    EXPECT_EQ(hero.WeaponBaseUpPunchAttackSet.at(weapon), hero.WeaponBaseAttackSet.at(weapon));
  }
  EXPECT_EQ(hero.WeaponBaseJumpAttackSet.at(Sword), hero.WeaponBaseAttackSet.at(Sword));

  const auto served = [&](std::initializer_list<ObjectMotionStatusType> statuses) {
    std::vector<std::string> names;
    for (const ObjectMotionStatusType status : statuses) names.push_back(hero.GetFsm(status)->Name());
    return names;
  };
  EXPECT_THAT(served({CrouchPunch, JumpPunch, UpPunch, Defend}),
              ElementsAre("FsmHeroBowCrouchAttack", "FsmHeroBowJumpAttack", "FsmHeroBowAttack", "FsmHeroBowDefend"));
  GiveHero(Sword);
  EXPECT_THAT(
      served({CrouchPunch, JumpPunch, UpPunch, CounterFire}),
      ElementsAre("FsmHeroSwordAttack", "FsmHeroSwordAttack", "FsmHeroSwordAttack", "FsmHeroSwordDefendCounterFire"));

  const FsmHeroLogicBase* attack = hero.GetFsm(Punch);
  Game().ChangeScene(kSceneId);
  EXPECT_EQ(Hero().GetFsm(Punch), attack) << "the weapons' own states outlast a scene";
  // The sword is in hand here, so the bow's table must have been renewed too, not just that of the
  // current weapon.
  EXPECT_EQ(Hero().WeaponBaseRunSet.at(Bow), Hero().GetFsm(Run)) << "and take up its new movement states";
}

TEST_F(HeroRequests, ASwitchIsAnsweredInItsOwnNameAndOnlyWhileHeStandsStill) {
  std::vector<Tracked*> answered;
  Subscribe<AllowSwitchMagicSquareDoorEventArgs>(this,
                                                 [&](const auto& consent) { answered.push_back(consent.Sender); });
  Fire(ReuqestSwitchMagicSquareDoorEventArgs{}, this);
  Hold(Key::D);
  Step(3);
  // He runs by now, so this request gets no answer and the list keeps its single entry.
  Fire(ReuqestSwitchMagicSquareDoorEventArgs{}, this);
  EXPECT_THAT(answered, ElementsAre(static_cast<Tracked*>(this)));
}

TEST_F(HeroRequests, HealingStopsAtTheMaximumAndTakesNoMoreFromTheVial) {
  const int full = Hero().HpValue();
  Fire(RequestSetHeroHpEventArgs{.Value = full - 5});
  const int vial = MyGameEntry::MyGameData->CurrentBloodVialSurplus();
  // Just 5 points are missing, so of the 30 offered 5 are healed and 5 leave the vial.
  Fire(RequestConsumeBloodVialEventArgs{.ResumeValue = 30});
  EXPECT_EQ(Hero().CurrentHp(), full);
  EXPECT_EQ(MyGameEntry::MyGameData->CurrentBloodVialSurplus(), vial - 5);

  Fire(RequestSetHeroHpEventArgs{.Value = 1});
  Fire(RequestEatFoodEventArgs{.FoodIndex = 999, .ResumeHpPercent = 0.5f});
  // Half of the maximum is added to the 1 left: with a maximum of 100 he would have 51.
  EXPECT_EQ(Hero().CurrentHp(), 1 + full / 2) << "also food without a row heals";
}

TEST_F(HeroRequests, AStatusWithoutAStateLeavesHimPlayable) {
  Fire(RequestForceSetHeroStatusEventArgs{.Status = Null});
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("no state for Null")));
  Press(Key::Space);
  EXPECT_EQ(Status(), JumpUp);
}

TEST_F(HeroRequests, AStateForcedWhileAnotherIsBeingLeftIsLeftInItsTurn) {
  Fire(RequestForceSetHeroStatusEventArgs{.Status = GetUpBack});
  // The finish event comes while the get-up state is being left, and the handler forces a jump in
  // the middle of that. One event in all shows that the get-up is not left twice, and the jump as
  // previous state shows that it was entered and left before Idle.
  EventCounter<HeroGetUpFinishedEventArgs> heard;
  Subscribe<HeroGetUpFinishedEventArgs>(this, [] { Fire(RequestForceSetHeroStatusEventArgs{.Status = JumpUp}); });
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_EQ(heard.Count, 1);
  EXPECT_EQ(Hero().PreviouMontionFsm.Get(), Hero().GetFsm(JumpUp));
}

TEST_F(HeroRequests, HeComesIntoTheNextSceneWithHisWeaponAndNothingElse) {
  GiveHero(HeroWeaponsType::Sword);
  const float attack = Hero().AttackValue();
  AddLever();
  // The scene changes with a lever touched and a key just pressed, so there are ties to the old
  // scene to be dropped.
  Press(Key::I);
  EventCounter<HideHeroSuccessEventArgs> heard;
  Game().ChangeScene(kSceneId);
  EXPECT_EQ(heard.Count, 1);
  EXPECT_EQ(Hero().CurrentWeapon(), HeroWeaponsType::Sword);
  EXPECT_EQ(Hero().AttackValue(), attack);
  EXPECT_EQ(Hero().CurrentInterActive(), nullptr);
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::Idle);
  Press(Key::Space);
  EXPECT_EQ(Status(), JumpUp);
}

}  // namespace
}  // namespace qv
