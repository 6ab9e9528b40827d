/*
 * Checks how the hero takes attacks: which ones he lets through, how a blow throws him, when a
 * guard turns it back, and how he dies and revives. A scripted foe stands in for the enemy; the
 * tests set its side and whether it can be rebounded, and read back how often it was. Acceptance
 * is asked through RequestAttack, while the throwing test hands its blow straight to Attack.
 */
#include "game/events/hero_events.h"
#include "game/hero/hero_fixture.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

class Foe : public Component, public IBattleObject {
 public:
  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return Side; }
  float AttackValue() const override { return 100; }
  bool Reboundable(IBattleObject& victim, int attackID) override { return CanRebound; }
  void Rebound(IBattleObject& defender, int attackID) override { ++Rebounds; }

  CampType Side = CampType::Enemy;
  bool CanRebound = true;
  int Rebounds = 0;
};

class HeroIntake : public HeroTest {
 protected:
  // The foe's place is relative to where the hero stands at the time of the call, so he must be
  // placed first.
  static Foe& AddFoe(Vec2 offset) {
    SceneObject& object = SceneObject::Create("Foe");
    object.SetLayer("Enemy");
    object.SetPosition(Hero().Position() + offset);
    object.Add<BoxCollider>().SetTrigger(true);
    return object.Add<Foe>();
  }

  static bool Accepts(Foe& foe, AttackPropertyType property = AttackPropertyType::GenericAttack) {
    return Hero().RequestAttack(foe, 1, property, 1);
  }
};

TEST_F(HeroIntake, WallsAndDodgesStopTheAttacksThatRespectThem) {
  using enum AttackPropertyType;
  struct Case {
    AttackPropertyType Property;
    bool HitsThroughFloor;
    bool HitsADodge;
  };
  Foe& near = AddFoe({2, 0});
  // Four units straight below him, so the floor lies between them. It is asked while his property
  // is Idle, so that a refusal can come from the floor and not from a dodge.
  Foe& buried = AddFoe({0, -4});
  for (const Case& attack : {Case{GenericAttack, false, false}, Case{IgnoreVisableAttack, true, false},
                             Case{IgnoreDodgeAttack, false, true}, Case{IgnoreVisableWithDodgeAttack, true, true}}) {
    SCOPED_TRACE(EnumName(attack.Property));
    // The round before ended in DisAttack, which refuses all four kinds of attack.
    Hero().BattleProperty = BattlePropertyType::Idle;
    EXPECT_TRUE(Accepts(near, attack.Property));
    EXPECT_EQ(Accepts(buried, attack.Property), attack.HitsThroughFloor);
    Hero().BattleProperty = BattlePropertyType::DodgeAttack;
    EXPECT_EQ(Accepts(near, attack.Property), attack.HitsADodge);
    Hero().BattleProperty = BattlePropertyType::DisAttack;
    EXPECT_FALSE(Accepts(near, attack.Property));
  }
  // Out of DisAttack again, so that the refusal below is due to the foe's side alone.
  Hero().BattleProperty = BattlePropertyType::Idle;
  near.Side = CampType::Partner;
  EXPECT_FALSE(Accepts(near));
}

TEST_F(HeroIntake, ABreakThrowsHimByItsLevelAndSide) {
  struct Case {
    int Level;
    float Side;
    ObjectMotionStatusType Reaction;
  };
  for (const Case& hit : {Case{1, 1, OnHitBack}, Case{1, -1, OnHitFront}, Case{2, 1, OnHitBackFly},
                          Case{2, -1, OnHitFrontFly}, Case{3, 1, OnHitBackRoll}, Case{3, -1, OnHitFrontRoll}}) {
    StandAt(0);
    // Side 1 puts the foe in front of him and -1 behind. A level 2 blow from the front thus gives
    // OnHitBackFly, and the same blow from behind OnHitFrontFly.
    Foe& foe = AddFoe(Hero().Facing() * hit.Side);
    Hero().Attack({.Attacker = &foe, .DamageValue = 1, .BreakValue = 1000, .BattleAttackLevel = hit.Level});
    EXPECT_EQ(Status(), hit.Reaction);
  }
}

TEST_F(HeroIntake, OnlyAFreshGuardParriesAndOnlyToTheFront) {
  Foe& front = AddFoe({1.5f, 0});
  Foe& behind = AddFoe({-1.5f, 0});
  Hold(Key::L);
  ASSERT_TRUE(Reaches(Defend));
  // Waits until the guard is 0.1 seconds older than the time in which it can parry; it then lets
  // the blow through.
  Game().StepSeconds(MyGameEntry::MyDataTable->GameConfig->DefendCounterTime + 0.1f);
  EXPECT_TRUE(Accepts(front));

  Release(Key::L);
  // The old guard has to end first, so that the next hold opens a new parry time.
  Step(60);
  Hold(Key::L);
  ASSERT_TRUE(Reaches(Defend));
  // No step is run between these requests, so they all meet the same fresh guard. The parry comes
  // last because it moves him on to CounterFire; the single rebound also shows that the accepted
  // requests caused none.
  EXPECT_TRUE(Accepts(behind));
  front.CanRebound = false;
  EXPECT_TRUE(Accepts(front));
  front.CanRebound = true;
  EXPECT_FALSE(Accepts(front));
  EXPECT_EQ(front.Rebounds, 1);
  EXPECT_EQ(Status(), CounterFire);
}

TEST_F(HeroIntake, AReboundPushesHimAwayAlsoUnderTurnedGravity) {
  PlaceHero({-76, 4});
  Physics::Get().SetGravity({-9.81f, 0});
  ASSERT_TRUE(Reaches(Idle));
  // With gravity to the left he rests on a wall, and sideways is up or down in the world. A foe
  // one unit below therefore pushes him up, from y = 4 to beyond 4.3.
  Hero().Rebound(AddFoe({0, -1}), 1);
  Step(25);
  EXPECT_GT(Hero().Position().y, 4.3f);
}

TEST_F(HeroIntake, DiesWhenHisHitPointsRunOutAndIsRevivedOnlyOnce) {
  EventCounter<HeroReliveSuccessEventArgs> revivals;
  Fire(RequestSetHeroHpEventArgs{.Value = -5});
  Step();
  EXPECT_TRUE(Hero().IsIn({OnHitBackDeath, OnHitFrontDeath}));

  Fire(RequestReliveHeroEventArgs{.ResumeHpValue = 30});
  // He is alive by now, so this second request changes neither his points nor the count.
  Fire(RequestReliveHeroEventArgs{});
  EXPECT_EQ(Hero().CurrentHp(), 30);
  EXPECT_EQ(revivals.Count, 1);
}

}  // namespace
}  // namespace qv
