// Shots, waves and areas, between a hero far away and puppets on the open floor.
#include <functional>
#include <tuple>

#include "engine/render/effects/particle_system.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_tree.h"
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/electric_ring_item.h"
#include "game/combat/attack_items/fly_saw_pitfall_item.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/combat/attack_items/straight_shots.h"
#include "game/combat/attack_items/thor_items.h"
#include "game/combat/attack_items/venom.h"
#include "game/combat/battle_component.h"
#include "game/events/combat_events.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/proving_ground.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using Attack = const BattleAttackData&;
using HitCounter = EventCounter<AttackingObjectEventArgs>;

constexpr float kCasterX = -8;
// The muzzle is at x = -7, so a shot at a victim three units from the caster has 2 units to fly to
// its centre.
constexpr Vec2 kMuzzle{kCasterX + 1, 1.2f};

// The item comes from a pool and may serve another launch once it has gone back. A test that looks
// at one later keeps a Ref and asks IsSameUse.
template <class Item>
Item& At(Vec2 position) {
  return *CreateItem<Item>({position});
}
// The filter lets both sides through, so it is up to the item to spare its own caster.
ContactFilter Everyone() { return LayerMask{"Player", "Enemy"}; }

// The victim stands three units in front of the caster.
struct Case {
  std::string Name;
  CampType Caster;
  // Counts the attacking events of a single launch up to the moment when the item is gone, not the
  // hit points lost.
  int Hits;
  // Null means that the victim must stay free of a buff.
  DamageBuffType Buff;
  std::function<void(Attack)> Launch;
};

template <class Ball>
void ThrowBall(Attack attack) {
  At<Ball>(kMuzzle).SetData(attack, kRight, 1);
}
template <class Shot>
void Shoot(Attack attack) {
  At<Shot>(kMuzzle).SetData(0.5f, 0.5f, {25, 0}, {1, 1}, attack);
}
template <class Wave>
void SendWave(Attack attack) {
  At<Wave>({kCasterX + 1, 0.1f}).SetData(attack, kRight, 10, 1, 1, Everyone());
}
void ShootArchersArrow(Attack attack) { At<GirlArcherArrowItem>(kMuzzle).SetData(0.5f, 0.5f, {20, 0}, 30, attack); }
void ThrowHammer(Attack attack) { At<ThorHammerItem>(kMuzzle).SetData(0.3f, 0.2f, 20, {20, 0}, attack); }
void Spit(Attack attack) { At<KingCobraVenomItem>(kMuzzle).SetData(attack, {1, 0.2f}, 2, 1); }
// Takes the blow by value, so the caller's own copy keeps its flag.
BattleAttackData Lasting(BattleAttackData attack) {
  attack.ContinueDamage = true;
  return attack;
}

// One row for each kind of item, with the hits that one launch must land. Fire shows how a count
// comes about: it burns 1 s and checks every 0.3 s, so at 0, 0.3, 0.6 and 0.9 s, which makes 4. A
// change to a time or an interval in a row changes its count as well.
std::vector<Case> Cases() {
  using enum DamageBuffType;
  constexpr CampType kHero = CampType::Hero;
  constexpr CampType kEnemy = CampType::Enemy;
  // Static, so that the lambdas can name it without a capture and still use it after this function
  // has returned.
  static constexpr Vec2 kFeet{kCasterX + 3, 0};
  return {
      {"Arrow", kHero, 1, Null,
       [](Attack a) {
         At<ArrowItem>(kMuzzle).SetData(0.5f, 0.5f, {25, 0}, a);
       }},
      {"Bullet", kHero, 1, Null, Shoot<PistolBulletItem>},
      {"Laser", kHero, 1, Null, Shoot<MittsLaserItem>},
      {"Counter", kHero, 1, Null,
       [](Attack a) {
         At<MittsDefendCounterFireItem>(kMuzzle).SetData({20, 0}, a);
       }},
      {"RockWave", kHero, 1, Null, SendWave<GroundAttackStorageItem>},
      {"Fire", kHero, 4, Fire,
       [](Attack a) { At<GroundFireAttackItem>(kFeet).SetData(1, 1, 0.3f, 1, Lasting(a), Everyone(), true); }},
      {"ArchersArrow", kEnemy, 1, Null, ShootArchersArrow},
      {"SnowBall", kEnemy, 1, Ice, ThrowBall<SnowGirlBallItem>},
      {"RobotBall", kEnemy, 1, Null, ThrowBall<RobotWhiteBallItem>},
      {"MageBall", kEnemy, 1, Null, ThrowBall<GoblinMageBallItem>},
      {"VenomBall", kEnemy, 1, Poison, ThrowBall<GoblinVenomBallItem>},
      {"Spit", kEnemy, 1, Poison, Spit},
      {"Hammer", kEnemy, 2, Null, ThrowHammer},
      {"Lightning", kEnemy, 2, Electric,
       [](Attack a) {
         At<ThorLightningItem>({kCasterX + 1, 0.5f}).SetData(2, a, 0, kRight, 1);
       }},
      {"IceWave", kEnemy, 1, Ice, SendWave<GroundAttackIceItem>},
      {"Ring", kEnemy, 1, Electric, [](Attack a) { At<ElectricRingItem>(kMuzzle).SetData(a, 1); }},
      {"DeathBall", kEnemy, 1, Null, [](Attack a) { At<DeathBallItem>(kMuzzle).SetData(kRight, Lasting(a)); }},
      {"DeathWind", kEnemy, 11, Null, [](Attack a) { At<DeathWhirlWindItem>(kFeet).SetData(Lasting(a)); }},
      {"Fog", kEnemy, 14, Poison,
       [](Attack a) { At<GroundPoisonFogAttackItem>(kFeet).SetData(2, 1, Lasting(a), Everyone()); }},
      {"Bubbles", kEnemy, 4, Null, [](Attack a) { At<GroundPoisonBubbleAttackItem>(kFeet).SetData(1, Lasting(a)); }},
  };
}

class AttackItems : public ProvingGround {
 protected:
  void SetUp() override {
    ProvingGround::SetUp();
    // The hero stands 12 units behind the caster, who fires to the right, so it is the puppet that
    // gets hit.
    PlaceHero({-20, 1});
  }

  // Shows a fresh pair on opposite sides and points m_caster and m_victim at it, so a second call
  // in a test leaves the first pair behind. A negative distance puts the victim behind the caster,
  // out of the line of fire. The layers are set by hand because the hit filters choose by layer,
  // and the two steps let the pair settle before anything is launched.
  void Face(CampType casterCamp, float distance = 3) {
    const bool isHero = casterCamp == CampType::Hero;
    m_caster = &Puppet::Show({kCasterX, 1}, casterCamp);
    m_victim = &Puppet::Show({kCasterX + distance, 1}, isHero ? CampType::Enemy : CampType::Hero);
    m_caster->Object().SetLayer(isHero ? "Player" : "Enemy");
    m_victim->Object().SetLayer(isHero ? "Enemy" : "Player");
    Step(2);
  }
  // The blow is made by the caster and so belongs to it. Face must have run first, since m_caster
  // is null until then.
  BattleAttackData Blow(float damage = 20) { return m_caster->Blow({.DamageValue = damage}); }
  // Plays on in whole seconds until no attack item is out, at most 12 of them, and fails if one
  // still is. It thus also checks that everything launched has gone back.
  void RunOut() {
    for (int second = 0; second < 12 && !ItemsOut<AttackItem>().empty(); ++second) StepSeconds(1);
    EXPECT_THAT(ItemsOut<AttackItem>(), testing::IsEmpty());
  }

  Puppet* m_caster = nullptr;
  Puppet* m_victim = nullptr;
};

class EveryAttackItem : public AttackItems, public testing::WithParamInterface<Case> {};

// The second pass launches from a pool that already holds the item of the first, so anything left
// over from its earlier use shows as a wrong count or a missing buff.
TEST_P(EveryAttackItem, HurtsItsVictimAsOftenAsItShouldAndGoesBack) {
  Face(GetParam().Caster);
  for (const bool isReused : {false, true}) {
    // Made anew in each pass, so that it counts the hits of one launch only.
    const HitCounter hits;
    GetParam().Launch(Blow(2));
    bool wasBuffed = false;
    // The buff is looked for before every one of the first 60 steps, as it may have run out long
    // before the item is gone.
    for (int frame = 0; frame < 60; ++frame, Step(1)) wasBuffed = wasBuffed || m_victim->HasBuff(GetParam().Buff);
    RunOut();
    EXPECT_EQ(hits.Count, GetParam().Hits) << (isReused ? "reused" : "new");
    EXPECT_EQ(wasBuffed, GetParam().Buff != DamageBuffType::Null);
    // Otherwise a buff left from the first pass would be taken for one given by the second.
    m_victim->RemoveAllDamageBuff();
  }
  EXPECT_EQ(m_caster->LostHp(), 0);
}

TEST_P(EveryAttackItem, OutlivesItsOwner) {
  Face(GetParam().Caster);
  GetParam().Launch(Blow());
  // Read while the caster is still shown; afterwards the item has to know its owner's type by
  // itself.
  const int casterType = m_caster->Data().TypeId;
  m_caster->HideSelf();
  for (const AttackItem* item : ItemsOut<AttackItem>()) EXPECT_EQ(item->OwnerTypeId(), casterType);
  RunOut();
  // Every row has at least one hit, so the victim must be hurt even though the caster has gone.
  EXPECT_EQ(m_victim->LostHp() > 0, GetParam().Hits > 0);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryAttackItem, testing::ValuesIn(Cases()), [](const auto& row) { return row.param.Name; });

TEST_F(AttackItems, WhatIsTurnedBackHurtsItsCaster) {
  // Seven units leave room to catch the shot in flight: the archer's arrow covers 20 * 0.2 = 4
  // units before it is turned, from -7 to -3, with the victim at -1.
  Face(CampType::Enemy, 7);
  m_victim->Object().SetTurned(true);
  for (const auto launch :
       {ShootArchersArrow, ThrowBall<SnowGirlBallItem>, ThrowBall<GoblinMageBallItem>, Spit, ThrowHammer}) {
    // The losses of all the throws add up in one caster, so each is measured from where the last
    // one ended.
    const int lostBefore = m_caster->LostHp();
    launch(Blow());
    StepSeconds(0.2f);
    AttackItem& item = *ItemsOut<AttackItem>().at(0);
    ASSERT_TRUE(item.Reboundable(*m_victim, 0));
    // The turned item gets a new attack number, as a new attack would.
    item.Rebound(*m_victim, MyGameEntry::MyBattle->AttackID());
    // Copied now, because the item is back in its pool by the time the message needs it.
    const std::string name = item.Object().Name;
    RunOut();
    EXPECT_GT(m_caster->LostHp(), lostBefore) << name;
    // A poison still at work would hurt the caster during the next throw and pass for its hit.
    m_caster->RemoveAllDamageBuff();
  }
  EXPECT_EQ(m_victim->LostHp(), 0);
}

// The guard turns the item in the middle of its own hit check.
TEST_F(AttackItems, ATimedGuardSendsAShotBackUnharmed) {
  // The hero himself is the target here, 5 units in front of the caster, so the puppet victim is
  // put behind it.
  Face(CampType::Enemy, -5);
  Hold(Key::A);
  // He has to face the caster for his guard to meet the shot. The second after the key is let go
  // gives him time to stand still.
  StepUntil([] { return Hero().Facing().x < 0; });
  Release(Key::A);
  StepSeconds(1);
  for (const auto launch :
       {ShootArchersArrow, ThrowBall<RobotWhiteBallItem>, ThrowBall<GoblinMageBallItem>, Spit, ThrowHammer}) {
    PlaceHero({kCasterX + 5, 1});
    const int heroHp = Hero().CurrentHp();
    const int lostBefore = m_caster->LostHp();
    launch(Blow());
    const Ref<AttackItem> item = ItemsOut<AttackItem>().at(0);
    const std::string name = item->Object().Name;
    // Guarding starts only when the shot is less than 2.5 units away, which at 20 units a second
    // is about 0.125 s before it arrives. The key then stays down until the shot has flown back
    // and gone.
    StepUntil([&] { return Hero().Position().x - item->Position().x < 2.5f; });
    Hold(Key::L);
    RunOut();
    Release(Key::L);
    EXPECT_EQ(Hero().CurrentHp(), heroHp) << name;
    EXPECT_GT(m_caster->LostHp(), lostBefore) << name;
    m_caster->RemoveAllDamageBuff();
    // Time to come out of the guard before the next shot, so that each one meets a new guard.
    StepSeconds(1);
  }
}

// Thor's hammer flies its whole time at full speed, however long the game has run, and slows from the next step on.
TEST_F(AttackItems, TheHammerFliesAtFullSpeedForItsTimeAndThenBrakes) {
  constexpr float kFlySeconds = 0.3f;
  constexpr float kBrakeSeconds = 0.2f;
  constexpr float kSpeed = 20;
  // 20 units a second over a step of 0.02 s make 0.4 units a step.
  const float fullStride = kSpeed * Clock::FixedStep();
  // The victim is far out of reach, since a hit would spoil the strides: the hammer covers 15 *
  // 0.4 = 6 units at full speed and about 1.8 more while braking.
  Face(CampType::Enemy, 40);
  // Each lead-in starts the flight at another reading of the clock, so a time that is kept as a
  // rounded sum would give one step more or less for some of them.
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    auto& hammer = At<ThorHammerItem>(kMuzzle);
    hammer.SetData(kFlySeconds, kBrakeSeconds, kSpeed, {kSpeed, 0}, Blow());
    std::vector<float> strides;
    for (float x = hammer.Position().x; std::ssize(strides) < StepsOf(kFlySeconds + kBrakeSeconds);) {
      Step();
      // The exchange stores the new x and hands back the previous one, so the difference is the
      // stride of this step alone.
      strides.push_back(hammer.Position().x - std::exchange(x, hammer.Position().x));
    }
    const auto isFull = [fullStride](float stride) { return std::abs(stride - fullStride) < 1e-3f; };
    const auto slowed = std::ranges::find_if_not(strides, isFull);
    EXPECT_EQ(slowed - strides.begin(), StepsOf(kFlySeconds)) << "after " << leadIn << " steps of play";
    // The checks below read through this iterator, so the test has to stop here if the hammer
    // never slowed.
    ASSERT_NE(slowed, strides.end());
    // Braking takes 0.2 s, or 10 steps, and each takes a tenth of full speed away: the first
    // stride is 0.4 * 0.9 = 0.36 and the tenth is 0.
    EXPECT_NEAR(*slowed, fullStride * (1 - 1 / static_cast<float>(StepsOf(kBrakeSeconds))), 1e-3f)
        << "The first braking step slows it by a share.";
    EXPECT_NEAR(strides.back(), 0, 1e-3f) << "The last braking step stops it.";
    hammer.Unspawn();
  }
}

// An arrow flies level for its whole time and drops from the next step on.
TEST_F(AttackItems, AnArrowFliesLevelForItsTimeAndThenDrops) {
  constexpr float kFlySeconds = 0.3f;
  Face(CampType::Hero, 40);
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    auto& arrow = At<ArrowItem>(kMuzzle);
    arrow.SetData(kFlySeconds, 0.5f, {25, 0}, Blow());
    int levelSteps = 0;
    // Goes one step beyond the 15 expected, so an arrow that stays level too long counts 16 and
    // fails too. The heights can be compared exactly because level flight adds nothing to y.
    for (const float y = arrow.Position().y; levelSteps <= StepsOf(kFlySeconds) && arrow.Position().y == y;) {
      Step();
      levelSteps += arrow.Position().y == y;
    }
    EXPECT_EQ(levelSteps, StepsOf(kFlySeconds)) << "after " << leadIn << " steps of play";
    arrow.Unspawn();
  }
}

TEST_F(AttackItems, APointBlankShotHitsAtOnceAndAFarOneHasLostItsForce) {
  Face(CampType::Hero, 1.2f);
  Shoot<PistolBulletItem>(Blow(200));
  // No step is taken between the shot and this reading. The muzzle is only 0.2 from the victim's
  // centre, so the hit has to come from the launch itself, not from the first step of flight.
  const int nearDamage = m_victim->LostHp();
  EXPECT_GT(nearDamage, 100);
  EXPECT_THAT(ItemsOut<AttackItem>(), testing::IsEmpty());

  m_victim->MoveTo({kMuzzle.x + 10, 1});
  // The first phase lasts 0.05 s and covers 25 * 0.05 = 1.25 units. The victim is 10 away, so the
  // bullet reaches it well into the second phase, where it has lost force.
  At<PistolBulletItem>(kMuzzle).SetData(0.05f, 0.4f, {25, 0}, {1, 1}, Blow(200));
  RunOut();
  EXPECT_THAT(m_victim->LostHp() - nearDamage, testing::AllOf(testing::Gt(0), testing::Lt(nearDamage / 2)));
}

TEST_F(AttackItems, TheGroundBurstsABulletHoldsAnArrowAndStopsThePot) {
  // The victim stands behind the caster, so that the ground is the only thing met.
  Face(CampType::Hero, -5);
  CreateItem<PistolBulletItem>(Pose::Along({0, 3}, kDown))->SetData(0.5f, 0.5f, {0, -25}, {1, 1}, Blow());
  // Held as a Ref because the arrow is asked after below, when its use is over.
  const Ref<ArrowItem> arrow = &At<ArrowItem>({2, 3});
  arrow->SetData(0.5f, 0.5f, {0, -25}, Blow());
  std::optional<Vec2> landing;
  // The pot leaves its end to this callback, which must send it back itself. The landing is noted
  // first, and its being set shows that the callback ran.
  At<ThrowPropItem>({-6, 2}).SetData(Normalized({1, 1}), 750, {m_caster, [&](ThrowPropItem& pot) {
                                                                 landing = pot.Position();
                                                                 pot.Unspawn();
                                                               }});
  // A moment at which the bullet's burst is still shown and the arrow still sticks in the ground;
  // 0.4 s later the arrow has gone.
  StepSeconds(0.9f);
  EXPECT_THAT(ItemsOut<PistolBulletExplosionItem>().at(0)->Position(), IsNear({0, 0}, 0.1f));
  EXPECT_THAT(arrow->Position(), IsNear({2, 0}, 0.6f));
  StepSeconds(0.4f);
  EXPECT_FALSE(arrow.IsSameUse());
  ASSERT_TRUE(landing);
  EXPECT_THAT(*landing, IsNear({2, 0.18f}, 1));
}

TEST_F(AttackItems, TheGrappleStopsAtItsFirstVictimAndComesBack) {
  Face(CampType::Hero, 6);
  auto& grapple = At<SkillGrappleItem>(kMuzzle);
  grapple.StartPosition = grapple.EndPosition = kMuzzle;
  grapple.SetData(kRight, Blow());
  // The flight is driven by hand in shares of the way, not by the clock. The victim is at -2, and
  // the calls that follow the hit must leave the end there.
  for (const float percent : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) grapple.ExcuteGo(percent);
  EXPECT_NEAR(grapple.EndPosition.x, m_victim->Position().x, 0.6f);
  EXPECT_GT(m_victim->LostHp(), 0);
  grapple.ExcuteBack(1);
  EXPECT_THAT(grapple.EndPosition, IsNear(kMuzzle));
}

TEST_F(AttackItems, AWaveHasElevenSegmentsAndAFireWithoutAnIntervalEnds) {
  Face(CampType::Hero, -5);
  SendWave<GroundAttackStorageItem>(Blow());
  // An interval of zero must neither hang the game nor keep the fire alive, which RunOut checks
  // below.
  At<GroundFireAttackItem>({0, 0}).SetData(1, 1, 0, 1, Blow(), Everyone(), true);
  StepSeconds(1);
  // With 10 passed in, eleven are out: the segment that was launched and the ten that follow it.
  EXPECT_EQ(ItemsOut<GroundWaveItem>().size(), 11u);
  RunOut();
}

// A wave of a kind that has no template: the pool gives it no next segment.
struct LoneWave : GroundAttackStorageItem {};

TEST_F(AttackItems, AWaveWhosePoolGivesNoNextSegmentStopsThereAndStillHurts) {
  // The type must be registered before the template is read, since the template names it.
  ComponentTypes::Add<LoneWave>("LoneWave");
  Face(CampType::Hero, 1.5f);
  // Made straight from a template and not through the pool, so it is not among the items out and
  // has to be destroyed by hand at the end.
  SceneObject& made = Template(Json::Parse(R"({
    "layer": "Attack",
    "components": {
      "LoneWave": {"Collider": ".", "Effect": "Effect", "Parent": "Effect/Parent"},
      "BoxCollider": {"IsTrigger": true, "Size": [0.9, 1.4], "Offset": [0, 0.7], "Enabled": false}
    },
    "children": [{"name": "Effect", "active": false, "children": [{"name": "Parent", "children": [
      {"name": "Rocks", "children": [{"name": "Rock", "components": {"SpriteRenderer": {}}}]}]}]}]
  })"))
                          .Instantiate(nullptr, Vec2{kCasterX + 1, 0.1f});
  const HitCounter hits;
  made.Get<LoneWave>().SetData(Blow(), kRight, 10, 1, 1, Everyone());
  StepSeconds(1);
  EXPECT_EQ(hits.Count, 1);
  EXPECT_THAT(ItemsOut<GroundWaveItem>(), testing::IsEmpty()) << "No segment came out of a pool.";
  // Taking the errors also shows that the missing template was reported just once.
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no template")));
  made.Destroy();
}

// Fire, fog and bubbles stop repeating as the damage phase ends, so they die out, and repeat again out of the pool.
TEST_F(AttackItems, AGroundAreasParticlesDieOutAfterItsDamageAndLoopAgainOutOfThePool) {
  Face(CampType::Hero);
  static constexpr Vec2 kFeet{kCasterX + 3, 0};
  // The number is how many seconds to wait until the damage phase of that area is over.
  const std::vector<std::pair<float, std::function<GroundAreaItem&(Attack)>>> launches{
      {1,
       [](Attack a) -> GroundAreaItem& {
         auto& fire = At<GroundFireAttackItem>(kFeet);
         fire.SetData(1, 1, 0.3f, 1, a, Everyone(), true);
         return fire;
       }},
      {4,
       [](Attack a) -> GroundAreaItem& {
         auto& fog = At<GroundPoisonFogAttackItem>(kFeet);
         fog.SetData(1, 1, a, Everyone());
         return fog;
       }},
      {1, [](Attack a) -> GroundAreaItem& {
         auto& bubbles = At<GroundPoisonBubbleAttackItem>(kFeet);
         bubbles.SetData(1, a);
         return bubbles;
       }}};
  const auto looping = [](const GroundAreaItem& area) {
    std::vector<bool> loops;
    for (const ParticleSystem* particles : area.Object().FindAllInChildren<ParticleSystem>())
      loops.push_back(particles->Loop);
    return loops;
  };
  for (const auto& [seconds, launch] : launches) {
    for (const bool isReused : {false, true}) {
      GroundAreaItem& area = launch(Lasting(Blow()));
      // Each also holds for an empty list, so without this check an area with no particles would
      // pass.
      ASSERT_THAT(looping(area), testing::Not(testing::IsEmpty()));
      EXPECT_THAT(looping(area), testing::Each(true)) << (isReused ? "reused" : "new");
      // The area is still out half a second after its damage, with its last particles fading, so
      // it can still be looked into.
      StepSeconds(seconds + 0.5f);
      EXPECT_THAT(looping(area), testing::Each(false));
      RunOut();
    }
  }
}

// What lasts a time counts it in whole steps. A ground area checks on its first step and then once every interval that
// begins within its time (3 s at 0.3 s is ten checks, where a sum of floats makes eleven), and the ball of gloom
// drifts for the 500 steps of its ten seconds, unless rock ends its way.
TEST_F(AttackItems, EveryTimedAreaCountsItsTimeInWholeSteps) {
  Face(CampType::Hero);
  static constexpr Vec2 kFeet{kCasterX + 3, 0};
  const struct {
    float Seconds, Interval;
    int Checks;
  } fires[] = {{3, 0.3f, 10}, {0.6f, 0.2f, 3}, {2.4f, 0.3f, 8}, {1.5f, 0.5f, 3}};
  for (const auto& fire : fires) {
    const HitCounter hits;
    At<GroundFireAttackItem>(kFeet).SetData(1, fire.Seconds, fire.Interval, 0, Lasting(Blow(1)), Everyone(), false);
    RunOut();
    EXPECT_EQ(hits.Count, fire.Checks) << fire.Seconds << " s at " << fire.Interval;
    m_victim->RemoveAllDamageBuff();
  }

  // A new pair, with the victim 30 units off, so that the balls meet nobody.
  Face(CampType::Enemy, 30);
  // In the open it drifts all its time; the wall 10 units off ends it at once.
  for (const auto& [start, way, steps] : {std::tuple{Vec2(-55, 30), kRight, Clock::StepsToReach(10)},
                                          std::tuple{Vec2(-68, 1), kLeft, Clock::StepsToReach(1)}}) {
    auto& ball = At<DeathBallItem>(start);
    ball.SetData(way, Blow());
    const SceneObject& force = ball.Object().At("Effect/Force");
    int drifted = 0;
    // The ball drifts for as long as its force is active. The limit of 600 lies above the 500
    // expected, so a ball that never ends fails the count and does not hang the test.
    while (force.IsActiveSelf() && drifted < 600) {
      Step();
      ++drifted;
    }
    EXPECT_EQ(drifted, steps) << start.x;
    RunOut();
  }
}

TEST_F(AttackItems, TheIceWindHurtsUntilItIsToldToStop) {
  Face(CampType::Enemy);
  const HitCounter hits;
  auto& wind = At<IceGuardianWhirlWindItem>({kCasterX + 3, 0});
  wind.SetData(Lasting(Blow()), 1);
  StepSeconds(1.3f);
  // Two hits have landed in the 1.3 s so far. RunOut plays on after this call, so a wind that went
  // on hurting would raise the count.
  wind.DelayHide();
  RunOut();
  EXPECT_EQ(hits.Count, 2);
}

// Death's whirlwind ends on its own and the guardian's when told; either way its motes slow to a stop, and the next
// one out of the pool spins up again.
TEST_F(AttackItems, AWhirlwindsSpinEasesDownWhenItsDangerEndsAndRunsAgainOutOfThePool) {
  Face(CampType::Enemy);
  static constexpr Vec2 kFeet{kCasterX + 3, 0};
  // Both launchers return the base type, so one loop can test the two kinds; the cast below finds
  // the one that has to be told to stop.
  const std::vector<std::function<LastingAreaItem&(Attack)>> launches{[](Attack a) -> LastingAreaItem& {
                                                                        auto& wind = At<DeathWhirlWindItem>(kFeet);
                                                                        wind.SetData(a);
                                                                        return wind;
                                                                      },
                                                                      [](Attack a) -> LastingAreaItem& {
                                                                        auto& wind =
                                                                            At<IceGuardianWhirlWindItem>(kFeet);
                                                                        wind.SetData(a, 1);
                                                                        return wind;
                                                                      }};
  for (const auto& launch : launches) {
    for (const bool isReused : {false, true}) {
      LastingAreaItem& wind = launch(Lasting(Blow()));
      const auto* spin = wind.Object().FindInChildren<RotateControl>();
      ASSERT_NE(spin, nullptr);
      StepSeconds(1);
      EXPECT_TRUE(spin->Run) << (isReused ? "reused" : "new");
      EXPECT_NEAR(spin->CurrentSpeed, spin->RotateSpeed, 0.1f);
      if (auto* ice = dynamic_cast<IceGuardianWhirlWindItem*>(&wind))
        ice->DelayHide();
      else
        StepSeconds(5);
      // Long enough for the spin to fall below a tenth of its full speed, but it must not swing
      // past zero and turn backwards.
      StepSeconds(0.6f);
      EXPECT_FALSE(spin->Run);
      EXPECT_LT(spin->CurrentSpeed, 0.1f * spin->RotateSpeed);
      EXPECT_GE(spin->CurrentSpeed, 0);
      RunOut();
      // The spin is already switched on again when the wind has gone back, before anybody launches
      // it anew.
      EXPECT_TRUE(spin->Run);
    }
  }
}

TEST_F(AttackItems, TheSawTakesAShareOfTheHerosLifeAndCutsEnemiesOnItsWayBack) {
  Face(CampType::Enemy);
  SceneObject& start = SceneObject::Create("Start");
  SceneObject& end = SceneObject::Create("End");
  // The way runs from -10 to 2, past the caster at -8 first and then the victim at -5. The caster
  // is of the enemy's side and must come through the first pass unhurt.
  start.SetPosition({kCasterX - 2, 1});
  end.SetPosition({kCasterX + 10, 1});
  const Ref<FlySawPitfallItem> saw = &At<FlySawPitfallItem>(start.Position());
  saw->SetData(start, end, true, true);
  saw->StartOrStopFly(true);
  StepSeconds(0.6f);
  // Read from the table, so the test keeps up with a change of balance; a quarter of the share
  // either way is allowed.
  const float share = MyGameEntry::MyDataTable->GetPitfallDamagePercent(DmagePropType::FlySaw);
  EXPECT_NEAR(m_victim->LostHp(), share * Puppet::kHp, share * Puppet::kHp / 4);
  EXPECT_EQ(m_caster->LostHp(), 0);

  // Once turned back, the saw cuts the caster on its way to the start, and its use is over within
  // 0.8 s.
  saw->Rebound(*m_victim, 0);
  StepSeconds(0.8f);
  EXPECT_GT(m_caster->LostHp(), 0);
  EXPECT_FALSE(saw.IsSameUse());
}

}  // namespace
}  // namespace qv
