// The tricks of QuickSilver, PointyHead, the giant mosquito, the venom goblin and the spearmaiden.
#include "game/combat/attack_items/magic_balls.h"
#include "game/combat/battle_component.h"
#include "game/enemies/enemy_fixture.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/trail_items.h"

namespace qv {
namespace {

// The tests spawn an enemy, force a named state on it or let it choose its own, step the game, and
// read positions, hit points and the items that are out. Where a test loops over cases, it hides
// the enemy at the end of each one and steps on, so that nothing of that case stands in the way of
// the next.
class RosterTwo : public EnemyTest {
 protected:
  // A plain blow from that character, under a new attack id.
  static void Strike(IBattleObject& attacker, EnemyBaseEntity& victim) {
    // Child and owner are both the attacker itself, so the victim's guard judges the character and
    // not some item that he sent out.
    const BattleAttackData blow{.AttackID = MyGameEntry::MyBattle->AttackID(),
                                .AttackProperty = AttackPropertyType::GenericAttack,
                                .AttackerChild = &attacker,
                                .AttackerOwner = &attacker,
                                .AttackDamageRatio = 1,
                                .OriginDamageValue = 5,
                                .BattleAttackLevel = 1};
    // The blow is dealt straight to the main collider, so it needs neither the attacker's
    // animation nor his reach.
    blow.Strike(ColliderList{victim.MainCollider});
  }

  // The hero stands that far ahead of the enemy, facing it, or its way.
  static void PlaceHero(const EnemyBaseEntity& enemy, float distance, bool facesEnemy = true) {
    // A negative distance puts the hero behind the enemy. With the enemy at x 10 facing right, 1.5
    // puts him at 11.5 facing left, and -1.5 puts him at 8.5 facing right.
    Hero().Object().SetPosition(enemy.Position() + enemy.Forward() * distance + Vec2{0, 0.5f});
    const float side = Sign(distance) * enemy.BodyDirection();
    Hero().SetBodyDirection(facesEnemy ? -side : side);
  }

  // Jets of an earlier case may still be out, so callers compare with a count taken before the
  // blow and not with zero.
  static int JetsOut() { return std::ssize(ItemsOut<LightPointJetItem>()); }
};

// One blow: the state the enemy is struck in, who strikes, and whether its hit points stay whole.
struct Guarded {
  std::string_view State;
  bool ByPartner;
  bool Refused;
};

TEST_F(RosterTwo, QuickSilverGuardsAgainstTheHeroWhileItWaitsAndAgainstAnyoneWhileItMoves) {
  // The first two rows differ only in the attacker, which shows that the waiting guard looks at
  // who strikes. The row for FsmQuickSilverDefend shows that a blow landing during the guard
  // itself does hurt.
  const Guarded cases[] = {{"FsmQuickSilverBattleIdle", false, true},
                           {"FsmQuickSilverBattleIdle", true, false},
                           {"FsmQuickSilverTrackRun", true, true},
                           {"FsmQuickSilverMoveBack", false, true},
                           {"FsmQuickSilverPatrolIdle", false, false},
                           {"FsmQuickSilverDefend", false, false},
                           {"FsmQuickSilverBattleAttackBaseNear", false, false}};
  for (const Guarded& guard : cases) {
    SCOPED_TRACE(fmt::format("{} by {}", guard.State, guard.ByPartner ? "the partner" : "the hero"));
    EnemyBaseEntity& silver = SpawnEnemy("QuickSilver");
    PlaceHero(silver, 1.5f);
    // The partner stands on the hero's own spot, so the two attackers strike from the same place
    // and only their camp differs.
    Puppet& partner = Puppet::Show(Hero().Position(), CampType::Partner);
    const int jets = JetsOut();
    const float heroX = Hero().Position().x;

    // No frame passes between this and the blow, so the enemy's own logic cannot leave the state
    // first.
    silver.States.SetFsm(guard.State);
    // The cast gives both arms of the conditional one type, since Puppet and the hero's class
    // share only a base.
    Strike(guard.ByPartner ? static_cast<IBattleObject&>(partner) : Hero(), silver);
    EXPECT_EQ(silver.CurrentHp() == silver.HpValue(), guard.Refused);
    if (guard.Refused) {
      EXPECT_EQ(silver.States.CurrentName(), "FsmQuickSilverDefend");
    }
    EXPECT_EQ(JetsOut() > jets, guard.Refused) << "Light bursts where the blow is turned aside.";
    Step(5);
    // A few frames let the throw move him. He is moved only for his own refused blow, and towards
    // greater x, because he stands ahead of an enemy that faces right.
    if (guard.Refused && !guard.ByPartner) {
      EXPECT_GT(Hero().Position().x, heroX + 0.1f) << "The hero is thrown back.";
    }
    partner.HideSelf();
    silver.HideSelf();
    Step(2);
  }
}

TEST_F(RosterTwo, QuickSilverFlashesToTheHerosBackOrElseInFrontOfHim) {
  // It lands one unit from the hero. At 30 facing right, his back is at 29. At 0.7 before the
  // ledge facing left, his back would be 0.3 inside the wall, so it lands in front, at 1.7 before
  // the ledge.
  struct Flash {
    float HeroX;
    float HeroFacing;
    float LandsX;
  };
  // Facing the ledge, his back is free; with his back to it, only his front is.
  for (const Flash flash : {Flash{30, 1, 29}, Flash{kLedgeStart - 0.7f, -1, kLedgeStart - 1.7f}}) {
    SCOPED_TRACE(flash.HeroX);
    // Standing there, not still thrown by the last flash, whose pose would keep its reach from the ledge's wall.
    Hero().SetOperateAndFsm(ObjectMotionStatusType::Idle);
    Hero().Object().SetPosition({flash.HeroX, 1});
    Hero().SetBodyDirection(flash.HeroFacing);
    EnemyBaseEntity& silver = SpawnEnemy("QuickSilver", flash.HeroX - 6);
    Perform(silver, "FsmQuickSilverBattleAttackFlash");
    EXPECT_THAT(silver.Position(), IsNear({flash.LandsX, 1}, 0.1f));
    EXPECT_FALSE(ItemsOut<QuickSilverFlashEffectItem>().empty()) << "A streak shows where it went.";
    // Wherever it lands, it must have turned to the hero, ready to strike.
    EXPECT_TRUE(silver.IsForwardDirction(Hero().Position()));
    silver.HideSelf();
    Step(2);
  }
}

TEST_F(RosterTwo, QuickSilverFlashesToAHeroThatItCannotReachFromBattleIdle) {
  EnemyBaseEntity& silver = SpawnEnemy("QuickSilver", kLedgeStart - 3);
  Hero().Object().SetPosition({kLedgeStart + 2, 4.01f});  // up on the ledge, where none of its attacks reach
  Hero().SetBodyDirection(1);
  Step(2);
  // Only the idle state is forced here; the flash must be its own choice, within 150 frames.
  silver.States.SetFsm("FsmQuickSilverBattleIdle");
  EXPECT_TRUE(StepUntil([&] { return silver.Position().y > 3; }, 150))
      << "It ends up in " << silver.States.CurrentName();
  // The hero faces right at 2 past the ledge's start, so the spot behind him is 1 past it, which
  // is still on top of the ledge.
  EXPECT_THAT(silver.Position(), IsNear({kLedgeStart + 1, 4}, 0.1f));
}

TEST_F(RosterTwo, QuickSilverStepsBackOnlyWithRoomBehind) {
  // The first place has open floor behind the enemy. The second leaves 0.8 between its centre and
  // the ledge's wall.
  for (const float x : {30.f, kLedgeStart - 0.8f}) {
    SCOPED_TRACE(x);
    EnemyBaseEntity& silver = SpawnEnemy("QuickSilver", x);
    silver.SetBodyDirection(-1);  // its back to the ledge, in the second case
    Puppet& foe = ShowFoe(silver, 1);
    const float start = silver.Position().x;
    silver.States.SetFsm("FsmQuickSilverMoveBack");
    // Only the first x lies more than one unit before the ledge, so this tells the two cases
    // apart.
    if (x < kLedgeStart - 1) {
      EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(silver, 2));
      EXPECT_GT(silver.Position().x - start, 1.2f) << "It leaps away from the foe.";
    } else {
      // The name is read before any step, so entering the state must itself hand over to battle
      // idle. The ten frames after it show that no push is left over.
      EXPECT_EQ(silver.States.CurrentName(), "FsmQuickSilverBattleIdle") << "A wall behind calls it off at once.";
      Step(10);
      EXPECT_NEAR(silver.Position().x, start, 0.05f);
    }
    foe.HideSelf();
    silver.HideSelf();
    Step(2);
  }
}

TEST_F(RosterTwo, PointyHeadsShieldTurnsAsideFrontalBlowsOfTheHeroInMostStates) {
  struct Shielded {
    std::string_view State;
    float HeroAt;  // ahead of it, or behind
    bool Refused;
  };
  // The first and fourth rows share a state and differ only in the side the hero strikes from, so
  // the shield covers the front alone. The last two rows are frontal blows in states that leave it
  // open.
  const Shielded cases[] = {{"FsmPointyHeadBattleIdle", 1.5f, true},
                            {"FsmPointyHeadPatrolRun", 1.5f, true},
                            {"FsmPointyHeadBattleAttackForwarding", 1.5f, true},
                            {"FsmPointyHeadBattleIdle", -1.5f, false},
                            {"FsmPointyHeadPatrolIdleAction", 1.5f, false},
                            {"FsmPointyHeadBattleAttackBase", 1.5f, false}};
  for (const Shielded shield : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", shield.State, shield.HeroAt));
    EnemyBaseEntity& pointy = SpawnEnemy("PointyHead");
    PlaceHero(pointy, shield.HeroAt);
    Hero().SetBodyDirection(-Sign(shield.HeroAt) * pointy.BodyDirection());
    const int jets = JetsOut();
    pointy.States.SetFsm(shield.State);
    Strike(Hero(), pointy);
    EXPECT_EQ(pointy.CurrentHp() == pointy.HpValue(), shield.Refused);
    EXPECT_EQ(JetsOut() > jets, shield.Refused);
    if (shield.Refused) {
      // QuickSilver goes over to a defending state when it refuses a blow; this enemy carries on
      // with what it was doing.
      EXPECT_EQ(pointy.States.CurrentName(), shield.State) << "The shield changes nothing else.";
    }
    pointy.HideSelf();
    Step(2);
  }

  // The same state and distance as the first row of the table, but with a partner as the attacker.
  EnemyBaseEntity& pointy = SpawnEnemy("PointyHead");
  Puppet& partner = Puppet::Show(pointy.Position() + pointy.Forward() * 1.5f, CampType::Partner);
  pointy.States.SetFsm("FsmPointyHeadBattleIdle");
  Strike(partner, pointy);
  EXPECT_LT(pointy.CurrentHp(), pointy.HpValue()) << "Only the hero's blows are turned aside.";
}

TEST_F(RosterTwo, PointyHeadCreepsOnlyWhileItsSpinAllowsAndChargesForAFixedTime) {
  EnemyBaseEntity& pointy = SpawnEnemy("PointyHead");
  float start = pointy.Position().x;
  Perform(pointy, "FsmPointyHeadBattleAttackRotate");
  EXPECT_GT(pointy.Position().x - start, 1.5f) << "It creeps forward as it spins.";

  // The charge runs 40 units a second for 0.3 s, and halts in place at the ledge without ending sooner.
  for (const float x : {10.f, kLedgeStart - 6}) {
    SCOPED_TRACE(x);
    EnemyBaseEntity& charger = SpawnEnemy("PointyHead", x);
    start = charger.Position().x;
    charger.States.SetFsm("FsmPointyHeadBattleAttackForwardStart");
    ASSERT_TRUE(StepUntil([&] { return charger.States.CurrentName() == "FsmPointyHeadBattleAttackForwarding"; }, 60));
    // Measured from the first frame of the run, so that any movement in the wind-up does not count
    // towards the 12 units.
    const Vec2 runStart = charger.Position();
    EXPECT_FALSE(ItemsOut<TrailLineItem>().empty()) << "A red streak follows the run.";
    // The same limit of 30 frames holds for the blocked run, which must reach its end state
    // although it no longer moves.
    ASSERT_TRUE(StepUntil([&] { return charger.States.CurrentName() == "FsmPointyHeadBattleAttackForwardEnd"; }, 30));
    const float run = charger.Position().x - runStart.x;
    if (x < 20) {
      EXPECT_NEAR(run, 12, 1.5f);
    } else {
      // The position is the body's centre, so half the width is taken off to keep its front edge
      // out of the wall.
      EXPECT_LT(charger.Position().x, kLedgeStart - charger.Width() / 2) << "It stops short of the wall.";
    }
    EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(charger, 2));
    Step(15);
    EXPECT_TRUE(ItemsOut<TrailLineItem>().empty()) << "The streak goes soon after the run.";
    charger.HideSelf();
    Step(2);
  }
}

TEST_F(RosterTwo, TheMosquitoHoversChasesThroughTheAirAndFliesHome) {
  // With this tag the hero is no foe to the enemies, which leaves the puppet as the only one to
  // chase.
  Hero().Object().Tag = "Bystander";
  // The offset counts from the hero, so taking off his x puts the mosquito at x 22 wherever he
  // stands.
  auto& mosquito = Spawn<EnemyBaseEntity>(CharacterTypeId("GiantMosquito"), {22 - Hero().Position().x, 2});
  const Vec2 home = mosquito.Position();
  StepSeconds(1);
  EXPECT_THAT(mosquito.Position(), IsNear(home, 0.05f)) << "It neither falls nor wanders.";
  EXPECT_TRUE(mosquito.States.IsIn<FsmEnemyPatrolIdleBase>());

  // A foe up in the air, beyond the ledge: the mosquito flies through the ledge to reach it.
  Puppet& foe = Puppet::Show({kLedgeStart + 2, 6}, CampType::Hero);
  mosquito.SetBodyDirection(1);
  foe.MoveTo({29, 6});
  EXPECT_TRUE(StepUntil([&] { return foe.LostHp() > 0; }, 600)) << "It ends up in " << mosquito.States.CurrentName();
  EXPECT_GT(mosquito.Position().y, 4) << "It attacks from up there.";

  foe.HideSelf();
  // With its foe gone it must get back to patrol idle by itself, and the narrow tolerance below
  // asks for the very spot it was spawned at.
  EXPECT_TRUE(StepUntil([&] { return mosquito.States.CurrentName() == "FsmGiantMosquitoPatrolIdle"; }, 600));
  EXPECT_THAT(mosquito.Position(), IsNear(home, 0.01f));
}

TEST_F(RosterTwo, TheMosquitosDashKeepsItsHeadingAndEndsWhereTheCameraLosesIt) {
  Hero().Object().Tag = "Bystander";
  EnemyBaseEntity& mosquito = SpawnEnemy("GiantMosquito");
  Puppet& foe = ShowFoe(mosquito, 4);
  const Vec2 start = mosquito.Position();
  // Taken before the attack begins, as the foe is moved 4 up right after it and the dash must not
  // follow.
  const Vec2 heading = Normalized(foe.Position() - start);
  Step(2);
  mosquito.States.SetFsm("FsmGiantMosquitoBattleAttackBaseFar");
  foe.MoveTo(foe.Position() + Vec2{0, 4});  // too late: the line is drawn
  EXPECT_TRUE(StepUntil([&] { return mosquito.States.IsIn<FsmEnemyBattleIdleBase>(); }, 200));
  const Vec2 dash = mosquito.Position() - start;
  // As the heading has length one, the cross product is how far the dash strayed sideways, and the
  // dot product how far it went along the line.
  EXPECT_NEAR(Cross(heading, dash), 0, 0.2f) << "It keeps to the line it showed.";
  EXPECT_NEAR(Dot(heading, dash), 10, 1) << "The line is as long as the dash.";

  // Far from the hero its clip stops at the edge of the camera's range, and the dash with it.
  mosquito.Object().SetPosition({Hero().Position().x + 30, start.y});
  foe.MoveTo({Hero().Position().x + 34, start.y + 0.5f});
  Step(2);
  mosquito.States.SetFsm("FsmGiantMosquitoBattleAttackBaseFar");
  EXPECT_TRUE(StepUntil([&] { return mosquito.States.IsIn<FsmEnemyBattleIdleBase>(); }, 200));
  const float stop = mosquito.Position().x;
  // Further frames would show any speed left over from the dash after the state has ended.
  Step(20);
  EXPECT_NEAR(mosquito.Position().x, stop, 0.5f) << "It no longer flies on.";
}

TEST_F(RosterTwo, TheVenomGoblinsSeriesSpitsThreeBallsAndItsSingleSpitOne) {
  for (const auto& [attack, balls] :
       {std::pair{"FsmGoblinVenomBattleAttackBaseFireSeries", 3}, std::pair{"FsmGoblinVenomBattleAttackBaseFire", 1}}) {
    SCOPED_TRACE(attack);
    EnemyBaseEntity& goblin = SpawnEnemy("GoblinVenom");
    Puppet& foe = ShowFoe(goblin, 5);
    // A ball is seen on many frames, and the set counts it once. This holds as long as no ball
    // returns to the pool and leaves it again during one attack.
    std::set<GoblinVenomBallItem*> seen;
    goblin.States.SetFsm(attack);
    // The condition does the watching, frame by frame, and ends the loop once the goblin is out of
    // its attack.
    StepUntil([&] {
      for (GoblinVenomBallItem* ball : ItemsOut<GoblinVenomBallItem>()) {
        seen.insert(ball);
        EXPECT_GT(ball->Position().x, goblin.Position().x + 0.5f) << "It leaves from the goblin's mouth, ahead.";
      }
      return !goblin.States.IsIn<FsmEnemyAttackBase>();
    });
    EXPECT_EQ(std::ssize(seen), balls);
    EXPECT_TRUE(foe.HasBuff(DamageBuffType::Poison));
    foe.HideSelf();
    goblin.HideSelf();
    // Balls still in flight need time to go, or the next case would count them as its own.
    Step(60);
  }
}

TEST_F(RosterTwo, TheSpearmaidensLungeStrikesAgainAfterItsResetAndHerSeriesOnlyOnce) {
  struct Stabs {
    std::string_view Attack;
    float Distance;
    int Blows;
  };
  for (const auto& [attack, distance, blows] :
       {Stabs{"FsmGirlSpearBattleAttackForward", 5, 2}, Stabs{"FsmGirlSpearBattleAttackSeries", 2, 1}}) {
    SCOPED_TRACE(attack);
    EnemyBaseEntity& spear = SpawnEnemy("GirlSpear");
    Puppet& foe = ShowFoe(spear, distance);
    Step(2);
    int hits = 0;
    int lost = 0;
    spear.States.SetFsm(attack);
    StepUntil([&] {
      // A blow is a frame on which the total loss has grown, so two hits on the same frame would
      // count as one.
      if (foe.LostHp() > lost) ++hits;
      lost = foe.LostHp();
      return !spear.States.IsIn<FsmEnemyAttackBase>();
    });
    EXPECT_EQ(hits, blows);
    foe.HideSelf();
    spear.HideSelf();
    Step(2);
  }
}

TEST_F(RosterTwo, TheLungesStreakStaysWhereItWasLeftForASecond) {
  EnemyBaseEntity& spear = SpawnEnemy("GirlSpear");
  spear.States.SetFsm("FsmGirlSpearBattleAttackForward");
  ASSERT_TRUE(StepUntil([] { return !ItemsOut<MoveTrailLightPointItem>().empty(); }, 60));
  // A break cuts the lunge short; the streak is let go all the same.
  Hurt(spear, {.DamageValue = 1, .BreakValue = 1e6});
  MoveTrailLightPointItem& streak = *ItemsOut<MoveTrailLightPointItem>().front();
  const Vec2 left = streak.Position();
  // The two waits, 0.9 and then 0.2, enclose the one second: still there at 0.9, gone by 1.1.
  StepSeconds(0.9f);
  EXPECT_TRUE(streak.IsSpawned());
  EXPECT_THAT(streak.Position(), IsNear(left, 0.01f)) << "It no longer follows her.";
  StepSeconds(0.2f);
  EXPECT_TRUE(ItemsOut<MoveTrailLightPointItem>().empty());
}

}  // namespace
}  // namespace qv
