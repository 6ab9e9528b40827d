/*
 * Fights a puppet with each weapon and with several skills, driven by key presses, and compares
 * the clips that hurt it. Play steps the game, refills the target and notes its wounds in Hits;
 * Finish lets the attack end, empties Hits and answers the clip names with neighbouring repeats
 * merged. An expected list therefore covers what was noted since Hits was last emptied, and a test
 * that needs the number of hits must read Hits before Finish. The parameterised tests take their
 * clip names from the Weapon table; the others go into chains, bonuses, ammunition and skills.
 */
#include "engine/core/random.h"
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/events/camera_events.h"
#include "game/hero_combat/attack_move.h"
#include "game/hero_combat/sparring_fixture.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps is how many clips the series has before it starts over, and Range how far ahead the target
// is held.
struct Weapon {
  HeroWeaponsType Type;
  int Steps;
  float Range;
  // The first clip of each attack.
  std::string Series, Forward, Crouch, Air, Guard;
};

// Builds the clip names from the enumerator's name, so the two must agree: Hammer gives
// HammerAttack, HammerForwardAttack and HammerDefend. Crouching and in the air a melee weapon
// plays the first step of its series, HammerAttack_0.
Weapon Melee(HeroWeaponsType type, int steps = 3) {
  const std::string name(EnumName(type));
  return {type,           steps, 1.3f, name + "Attack", name + "ForwardAttack", name + "Attack_0", name + "Attack_0",
          name + "Defend"};
}

Weapon Ranged(HeroWeaponsType type) {
  const std::string name(EnumName(type));
  return {type,           3, 5, name + "Attack", name + "ForwardAttack", name + "CrouchAttack", name + "JumpAttack_0",
          name + "Defend"};
}

std::vector<Weapon> AllWeapons() {
  using enum HeroWeaponsType;
  // Bare hands are written out, as their clips do not start with the enumerator's name.
  return {{GongFu, 3, 1, "PunchAttack", "PunchForwardAttack", "CrouchPunchAttack", "JumpPunchAttack_0", "Defend"},
          Melee(DestroySword, 4),
          Melee(Hammer),
          Melee(DoubleSword),
          Melee(ShieldSword),
          Melee(Sword),
          Melee(Nunchakus),
          Melee(ThreeSticks),
          Ranged(Mitts),
          Ranged(Pistol),
          Ranged(Bow)};
}

// The test framework finds this by argument-dependent lookup and, through PrintToStringParamName,
// uses the text as the end of the test's name, so it must be unique and fit for an identifier.
void PrintTo(const Weapon& weapon, std::ostream* out) { *out << EnumName(weapon.Type); }

class EveryWeapon : public Sparring, public testing::WithParamInterface<Weapon> {
 protected:
  void SetUp() override {
    Sparring::SetUp();
    GiveHero(GetParam().Type);
    KeepTargetAhead(GetParam().Range);
  }
};

TEST_P(EveryWeapon, EachAttackPlaysHurtsAndEnds) {
  const Weapon& weapon = GetParam();
  std::vector<std::string> series;
  // One step more than the series has, so that it must start over: 0, 1, 2, 0 for three steps.
  for (int step = 0; step <= weapon.Steps; ++step) {
    series.push_back(fmt::format("{}_{}", weapon.Series, step % weapon.Steps));
    ASSERT_TRUE(Hero().UsingWeapon() ? TapUntil(Key::J, series.back()) : TapOnceFor(Key::J, series.back())) << step;
  }
  EXPECT_EQ(Finish(), series);

  Hold(Key::A);
  Play(40);
  Tap(Key::J);
  Release(Key::A);
  EXPECT_THAT(Finish(), ElementsAre(weapon.Forward));

  Hold(Key::S);
  Play(20);
  Tap(Key::J);
  EXPECT_THAT(Finish(), ElementsAre(weapon.Crouch));

  JumpToApex();
  const float apex = FeetY();
  Tap(Key::J);
  Play(3);
  EXPECT_NEAR(FeetY(), apex, 0.1f) << "he hangs";
  // He sinks while his shot flies, so the target stays where it is.
  const Vec2 level = Target().Position();
  if (Saved().NeedAmmunition(weapon.Type)) {
    // This sends the target out of reach, so its position is read before and set again after.
    KeepTargetAhead({});
    Target().MoveTo(level);
  }
  EXPECT_THAT(Finish(), ElementsAre(weapon.Air));
}

TEST_P(EveryWeapon, AFreshGuardCountersAndALateOneHalvesTheBlow) {
  const std::string& guard = GetParam().Guard;
  const int fullHp = Hero().CurrentHp();
  KeepTargetAhead(1.2f);
  Hold(Key::L);
  Play(2);
  EXPECT_EQ(Clip(), guard);
  Target().Hit(Hero(), {.DamageValue = 20});
  EXPECT_EQ(Clip(), guard + "CounterFire");
  EXPECT_EQ(Hero().CurrentHp(), fullHp);
  EXPECT_TRUE(PlayUntil([] { return Status() != CounterFire; }));
  EXPECT_EQ(Status(), Idle) << "a held button does not end the counter";
  EXPECT_THAT(Finish(), ElementsAre(guard + "CounterFire"));

  Hold(Key::L);
  Play(50);
  EXPECT_EQ(Clip(), guard + "Idle");
  Target().Hit(Hero(), {.DamageValue = 30});
  const int guarded = fullHp - Hero().CurrentHp();
  Finish();
  Target().Hit(Hero(), {.DamageValue = 30});
  // The second loss without the first: with 100 points at the start, 85 after the guard and 55 at
  // the end, 15 / 30 gives 0.5.
  const int open = fullHp - guarded - Hero().CurrentHp();
  EXPECT_GT(guarded, 0);
  EXPECT_NEAR(static_cast<float>(guarded) / open, 0.5f, 0.2f);
}

TEST_P(EveryWeapon, TheDiveAndTheDashHurt) {
  KeepTargetAhead({});
  JumpToApex();
  Target().MoveTo({X() + 0.4f, 1});
  Hold(Key::S);
  Tap(Key::Space);
  EXPECT_TRUE(PlayUntil([] { return Status() == LandDropGround; }));
  EXPECT_TRUE(PlayUntil([] { return Status() == CrouchLoop; }));
  EXPECT_THAT(Finish(), ElementsAre("Landing", "LandDropGround"));

  GiveHero(HeroSkillType::Dash);
  const float start = X();
  // Within the dash's path of about 5, so he must pass the target rather than stop at it.
  Target().MoveTo({start + 3, 1});
  Tap(Key::U);
  EXPECT_THAT(Finish(), ElementsAre("Dash"));
  EXPECT_NEAR(X() - start, 5, 1);
}

// Beside a wall, the water, the tunnel and a ledge, each with another skill.
TEST_P(EveryWeapon, ABrawlLeavesHimNeitherStuckNorProtected) {
  constexpr Key kKeys[] = {Key::A, Key::D, Key::W, Key::S, Key::Space, Key::I, Key::J, Key::J, Key::K, Key::L, Key::U};
  using enum HeroSkillType;
  // Seeded by the weapon, so a failing brawl plays out the same keys when it is run again.
  RandomStream random(static_cast<int>(GetParam().Type));
  DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  for (const auto& [start, skill] : {std::pair{-75.f, ThrowFire}, {-50.f, Pull}, {-42.f, Dash}, {42.f, HitGround}}) {
    tables.HeroSkillCDTime[skill] = 0.5f;
    StandAt(start);
    GiveHero(skill);
    ObjectBaseEntity& enemy = Spawn(CharacterTypeId("BullKing"), {1, 0});
    for (int frame = 0; frame < 800; ++frame) {
      // In about half of the frames one key is set, pressed in two of five cases and let go in the
      // others. The upper bounds are exclusive, or the index could run past the keys.
      if (random.Range(0, 2) == 0) Game().SetKey(kKeys[random.Range(0, int{std::size(kKeys)})], random.Range(0, 5) < 2);
      Hero().SetCurrentHp(Hero().HpValue());
      if (!enemy.IsDeath()) enemy.SetCurrentHp(enemy.HpValue());
      Step();
      ASSERT_FALSE(Physics::Get().Overlaps(Shape::Point(Hero().BodyCenter()), Hero().Data().GroundLayerMask)) << Clip();
    }
    enemy.HideSelf();
    for (const Key key : kKeys) Release(key);
    // Time for what was started to run out; a status, protection or damage ratio that is still
    // there afterwards was left behind by some state.
    Step(250);
    EXPECT_EQ(Hero().Status, BattleObjectStatusType::Null) << Clip();
    EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::Idle) << Clip();
    EXPECT_EQ(Hero().DamageRatio, 1) << Clip();
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::ValuesIn(AllWeapons()), testing::PrintToStringParamName());

TEST_F(Sparring, KicksSpinsAndUppercutsChain) {
  KeepTargetAhead(0.9f);
  Tap(Key::K);
  EXPECT_TRUE(TapOnceFor(Key::K, "LegAttack_1"));
  EXPECT_TRUE(TapUntil(Key::J, "RotatePunchAttack"));
  Hold(Key::W);
  EXPECT_TRUE(TapUntil(Key::K, "UpLegAttack"));
  Play(10);
  EXPECT_GT(FeetY(), 1);
  EXPECT_THAT(Finish(), ElementsAre("LegAttack_0", "LegAttack_1", "RotatePunchAttack", "UpLegAttack"));

  Tap(Key::J);
  EXPECT_TRUE(TapUntil(Key::K, "RotateLegAttack"));
  Hold(Key::W);
  EXPECT_TRUE(TapUntil(Key::J, "UpPunchAttack"));
  EXPECT_THAT(Finish(), ElementsAre("PunchAttack_0", "RotateLegAttack", "UpPunchAttack"));

  JumpToApex();
  EXPECT_TRUE(TapUntil(Key::K, "JumpLegAttack_2"));
  EXPECT_THAT(Finish(), ElementsAre("JumpLegAttack_0", "JumpLegAttack_1", "JumpLegAttack_2"));

  Hold(Key::D);
  Play(40);
  Tap(Key::K);
  Release(Key::D);
  EXPECT_THAT(Finish(), ElementsAre("LegForwardAttack"));

  Hold(Key::S);
  Play(20);
  Tap(Key::K);
  Tap(Key::K);
  Play(60);
  // Read before Finish, which merges the two hits of the one clip.
  EXPECT_EQ(Hits.size(), 2u) << "the repeat hurts anew";
  EXPECT_THAT(Finish(), ElementsAre("CrouchLegAttack"));
}

TEST_F(Sparring, ASeriesGoesOnOnlyAfterAShortPauseAndOnlyFistsKeepAnEarlyPress) {
  KeepTargetAhead(1);
  Tap(Key::J);
  Tap(Key::J);
  EXPECT_THAT(Finish(), ElementsAre("PunchAttack_0", "PunchAttack_1"));
  GiveHero(HeroWeaponsType::Hammer);
  EventCounter<RequestShakeScreenEffectEventArgs> shakes;
  KeepTargetAhead({});
  Tap(Key::J);
  Tap(Key::J);
  // Had the second press been kept, the series would stand one step further and 20 frames would
  // give HammerAttack_2. After 30 frames it has lapsed and starts over.
  for (const auto& [pause, clip] : {std::pair{20, "HammerAttack_1"}, {30, "HammerAttack_0"}}) {
    ASSERT_TRUE(Reaches(Idle));
    Play(pause);
    Tap(Key::J);
    EXPECT_EQ(Clip(), clip);
  }
  EXPECT_GT(shakes.Count, 0) << "the hammer meets the ground";
}

TEST_F(Sparring, AHitCarriesItsRecordAndTheBonusesOnceAndOnlyAhead) {
  GiveHero(HeroWeaponsType::Sword);
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  const BattleAttackPropertyData& record = tables.HeroSwordAttack->SeriesAttackProperty[0][0];
  Saved().SetWeaponQualityLevel(HeroWeaponsType::Sword, 2);
  const float quality = tables.GetWeaponQualityDamageRatio(HeroWeaponsType::Sword, 2);
  // With a ratio of 0 the damage check below would pass without the bonus.
  ASSERT_GT(quality, 0);
  Hero().AddBuffData({.ID = -1, .CriticalValueBuff = 0.25f, .SpasticityDamageThresholdAttackBuff = 3});
  Puppet& behind = Puppet::Show({-2, 1});
  Puppet& beyond = Puppet::Show({5, 1});
  KeepTargetAhead(1.5f);
  Tap(Key::J);
  Play(40);
  ASSERT_EQ(Hits.size(), 1u);
  // The bonus counts once: 10 points at a ratio of 0.2 make 12; applied twice it would make 14.4.
  EXPECT_FLOAT_EQ(Hits[0].Values.DamageValue, record.DamageValue * (1 + quality));
  EXPECT_FLOAT_EQ(Hits[0].Values.SpasticityValue, record.SpasticityValue + 3);
  EXPECT_FLOAT_EQ(Hits[0].Values.CriticalProbability, record.CriticalProbability + 0.25f);
  EXPECT_EQ(behind.LostHp() + beyond.LostHp(), 0);
}

TEST_F(Sparring, AShortTableIsReportedAndItsLastStepServes) {
  const AttackSeries series{{BattleAttackPropertyData{{.DamageValue = 7}}}};
  // Step 2 of a series with one step falls back to that step; an empty series gives no hits. Each
  // of the two is reported, hence two errors.
  EXPECT_EQ(HitsOf(series)(2)[0].DamageValue, 7);
  EXPECT_TRUE(HitsOf(AttackSeries{})(0).empty());
  EXPECT_EQ(Game().TakeErrors().size(), 2u);
}

TEST_F(Sparring, AShotCostsOneUnitAndAnEmptyWeaponStaysDown) {
  KeepTargetAhead(5);
  for (const HeroWeaponsType weapon : GameDataComponent::HeroAmmunitionSet) {
    SCOPED_TRACE(EnumName(weapon));
    GiveHero(weapon);
    while (Saved().SurplusAmmunition(weapon) > 1) Saved().UsingAmmunition(weapon);
    Tap(Key::J);
    ASSERT_TRUE(PlayUntil([] { return Status() == Idle; }));
    EXPECT_EQ(Saved().SurplusAmmunition(weapon), 0);
    Tap(Key::J);
    EXPECT_EQ(Status(), Idle);
    Hero().SetOperateAndFsm(Punch);
    EXPECT_EQ(Status(), Idle);
    Play(20);
    EXPECT_EQ(Hits.size(), 1u);
    // Empties Hits, so that the count starts anew for the next weapon.
    Finish();
  }
}

TEST_F(Sparring, WhatIsStillInHandGoesBackWhenHeIsKnockedDown) {
  // Waits until the thing is out, knocks the hero down and looks again with no step between, so it
  // must be put away at the moment the state is left.
  const auto interruptWith = [this](Key key, const std::function<bool()>& isPutAway) {
    Tap(key);
    ASSERT_TRUE(PlayUntil([&] { return !isPutAway(); }));
    Hero().SetOperateAndFsm(OnHitBack);
    EXPECT_TRUE(isPutAway());
    Finish();
  };
  GiveHero(HeroWeaponsType::Bow);
  const int arrows = Saved().SurplusAmmunition(HeroWeaponsType::Bow);
  interruptWith(Key::J, [] { return ItemsOut<ArrowItem>().empty(); });
  EXPECT_EQ(Saved().SurplusAmmunition(HeroWeaponsType::Bow), arrows);
  GiveHero(HeroSkillType::Pull);
  interruptWith(Key::U, [] { return ItemsOut<SkillGrappleItem>().empty(); });
  GiveHero(HeroSkillType::ThrowFire);
  interruptWith(Key::U, [] { return ItemsOut<ThrowPropItem>().empty(); });
}

TEST_F(Sparring, TheGrappleDragsAnEnemyInAndThenCoolsDown) {
  GiveHero(HeroSkillType::Pull);
  Target().MoveTo({7, 1});
  Target().SetThreshold(HitReaction::Repel, {.Time = 1, .Damage = 1});
  Tap(Key::U);
  EXPECT_THAT(Finish(), ElementsAre("Pull"));
  EXPECT_LT(Target().Position().x, 4);
  EXPECT_THAT(ItemsOut<SkillGrappleItem>(), IsEmpty());

  // Still within the wait of the first use, so the key does nothing.
  Tap(Key::U);
  EXPECT_EQ(Status(), Idle);
  StepSeconds(MyGameEntry::MyDataTable->HeroSkill->PullCDTime);
  Tap(Key::U);
  EXPECT_EQ(Status(), Skill);
}

TEST_F(Sparring, ThePotsFireBurnsAgainAndAgain) {
  GiveHero(HeroSkillType::ThrowFire);
  Tap(Key::U);
  ASSERT_TRUE(PlayUntil([] { return !ItemsOut<GroundFireAttackItem>().empty(); }));
  const Vec2 fire = ItemsOut<GroundFireAttackItem>().front()->Position();
  EXPECT_GT(fire.x, 4);
  // Off the fire's position by 2.5, so its width counts as well.
  Target().MoveTo({fire.x + 2.5f, 1});
  Play(100);
  EXPECT_GT(Hits.size(), 2u);
  EXPECT_TRUE(Target().HasBuff(DamageBuffType::Fire));
}

TEST_F(Sparring, TheGroundStrikeRunsBothWaysButNeedsTheGround) {
  GiveHero(HeroSkillType::HitGround);
  JumpToApex();
  Tap(Key::U);
  EXPECT_NE(Status(), Skill);
  Finish();
  // The waves must reach 8 to either side and stop short of 11. Hits are noted for the Target
  // alone, so the other two are judged by the hit points they lost.
  Puppet& behind = Puppet::Show({-8, 1});
  Puppet& beyond = Puppet::Show({11, 1});
  Target().MoveTo({8, 1});
  Tap(Key::U);
  EXPECT_THAT(Finish(), ElementsAre("Action"));
  EXPECT_GT(behind.LostHp(), 0);
  EXPECT_EQ(beyond.LostHp(), 0);
}

}  // namespace
}  // namespace qv
