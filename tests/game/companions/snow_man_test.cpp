// The snowman in play: called beside the hero, following him on foot, by a leap or a blink, and fighting with him.
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/companions/partner/snow_man_states.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/items/effects/trail_items.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

// Runs the companion inside a stepped game and checks what he does through the name of his current
// state, his position and the partner records. Most tests begin with the fixture's Call, which
// makes him the current partner and brings him out; SnowMan can look him up only after that. A
// test then moves the hero, spawns a foe or forces a state, steps the game and reads the result.
// Some tests write straight into the records, such as the call charge or the attack level, and
// rely on the game reading them afterwards.
constexpr PartnerType kSnowMan = PartnerType::SnowMan;

class Companion : public ProvingGround {
 protected:
  static PartnerComponent& Partners() { return *MyGameEntry::MyPartner; }

  // Hires him in the record alone and calls him from the status panel, as a player would.
  SnowManEntity& Call() {
    // The record is complete before the event is fired, and a step runs before the tap, so the
    // panel is pressed with the new partner already in place.
    Partners().AddPartner(kSnowMan);
    MyGameEntry::MyGameData->SetCurrentPartner(kSnowMan);
    Fire(RequestUpdateParnterCallStatusEventArgs{});
    Step();
    Game().Tap("Partner");
    // An EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(StepUntil([] { return Partners().HasPartnerEntity(); }));
    return SnowMan();
  }
  // Needs a partner who is out, since the id is dereferenced. The cast to a reference throws if
  // the current partner is of another class.
  static SnowManEntity& SnowMan() {
    return dynamic_cast<SnowManEntity&>(*EntityExtension::GetGameEntity(*Partners().CurrentPartnerEntityID));
  }
  // The states that he passes through in that many seconds.
  std::vector<std::string> StatesOver(SnowManEntity& snowMan, float seconds) {
    // Holds the states in order with direct repeats folded: idle, idle, run, idle becomes idle,
    // run, idle. The state is read once after each step, so one that is entered and left within a
    // single step does not show.
    std::vector<std::string> visited;
    for (int frame = 0; frame < RoundToInt(seconds / Harness::kFrameSeconds); ++frame) {
      Step();
      const std::string_view state = snowMan.States.CurrentName();
      if (visited.empty() || visited.back() != state) visited.emplace_back(state);
    }
    return visited;
  }
};

TEST_F(Companion, HeRunsToAHeroNearByLeapsAfterOneFurtherAndBlinksToOneFarAway) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  ASSERT_TRUE(snowMan.States.IsIn<FsmSnowManIdle>());
  struct Case {
    // Measured from where the snowman stands as the case starts, not from the world's origin; a
    // negative value puts the hero to his left.
    float HeroX;
    const char* Way;  // the state that takes him there, or none
  };
  // The distances 4.4, 5, 14 and 22 fall into four separate bands, so a change to his follow
  // limits may need new values here. The signs vary so that he has to travel both ways.
  for (const Case& c : {Case{4.4f, nullptr}, Case{-5, "FsmSnowManFollowRun"}, Case{-14, "FsmSnowManFollowJump"},
                        Case{22, "FsmSnowManFollowFlash"}}) {
    // Read anew for each case, because the case before may have moved him.
    const float start = snowMan.Position().x;
    PlaceHero({start + c.HeroX, 1});
    const std::vector<std::string> visited = StatesOver(snowMan, 3);
    if (!c.Way) {
      EXPECT_THAT(visited, testing::ElementsAre("FsmSnowManIdle")) << "4.4 is near enough";
      // Compared exactly: he must not creep even slightly towards a hero who is near enough.
      EXPECT_EQ(snowMan.Position().x, start);
      continue;
    }
    EXPECT_THAT(visited, testing::Contains(c.Way)) << c.HeroX;
    // The limit is below the 4.4 at which he rests, so he ends a trip well inside the band that
    // would let him stand.
    EXPECT_LT(std::abs(snowMan.Position().x - Hero().Position().x), 3.5f) << c.HeroX;
    EXPECT_TRUE(snowMan.OnAllGround());
  }
}

TEST_F(Companion, HidingHimInMidLeapPutsHisBodyBack) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  PlaceHero({snowMan.Position().x + 14, 1});
  ASSERT_TRUE(StepUntil([&] { return snowMan.States.IsIn<FsmSnowManFollowJump>(); }, 100));
  // Makes sure the leap has really changed the layer; otherwise finding "Default" after the
  // dismissal would prove nothing.
  ASSERT_EQ(snowMan.Body->SortingLayer, "ForeGround");
  ASSERT_EQ(ItemsOut<TrailLineItem>().size(), 1) << "a trail follows the leap";
  Game().Tap("Partner");
  EXPECT_FALSE(Partners().HasPartnerEntity());
  EXPECT_TRUE(ItemsOut<TrailLineItem>().empty()) << "and goes with him";
  // He is still read through the old reference here, so the test relies on the object outliving
  // his dismissal.
  EXPECT_EQ(snowMan.Body->SortingLayer, "Default");
  EXPECT_FALSE(snowMan.MainCollider->IsTrigger());
  EXPECT_EQ(snowMan.States.CurrentFsm(), nullptr);
}

TEST_F(Companion, HePunchesAnEnemyThatIsLevelAndCannotBeHurtHimself) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  constexpr int kDummy = 20000;
  // Spawn takes an offset from the hero, so the snowman's own offset is added first. With the hero
  // at 0 and the snowman at -2 the offset is 2, which is 4 to the snowman's right.
  ObjectBaseEntity& dummy = Spawn(kDummy, {snowMan.Position().x - Hero().Position().x + 4, 0});
  const int full = dummy.CurrentHp();
  const std::vector<std::string> visited = StatesOver(snowMan, 3);
  // Both states must occur, in whatever order and among others. At 4 units the dummy is beyond his
  // punching reach, so he has to run before he can strike.
  EXPECT_THAT(visited, testing::IsSupersetOf({"FsmSnowManBattleTrackRun", "FsmSnowManBattleAttack"}));
  EXPECT_LT(dummy.CurrentHp(), full);
  EXPECT_FALSE(snowMan.RequestAttack(dummy, 12345, AttackPropertyType::GenericAttack, 1));

  // A stronger level counts at the next read.
  const float attack = snowMan.AttackValue();
  // No step runs between this write and the next read, so an attack value that was only refreshed
  // by an update would fail the check.
  Partners().MyData.PartnerDict[kSnowMan].AttackLevel = 2;
  EXPECT_GT(snowMan.AttackValue(), attack);
}

// The hero goes far out of his view while the companion is in any of his states, the end of a punch among them: each
// that ends with its clip is over as it would be in view, and he comes to the hero.
TEST_F(Companion, TakenOutOfViewInAnyStateHeComesBackToTheHero) {
  SnowManEntity& snowMan = Call();
  struct Case {
    const char* State;
    // Forces the state directly, so each case starts from a known one without waiting for play to
    // lead there.
    std::function<void(SnowManEntity&)> Enter;
    bool Fights = false;  // with an enemy in reach
  };
  const std::vector<Case> cases = {
      {"FsmSnowManIdle", [](SnowManEntity& self) { self.SetOperateAndFsm<FsmSnowManIdle>(); }},
      {"FsmSnowManDrop",
       [](SnowManEntity& self) {
         // Lifted first, so that there is a height to fall through.
         self.Object().SetPosition(self.Position() + Vec2{0, 3});
         self.SetOperateAndFsm<FsmSnowManDrop>();
       }},
      {"FsmSnowManFollowRun", [](SnowManEntity& self) { self.SetOperateAndFsm<FsmSnowManFollowRun>(); }},
      {"FsmSnowManFollowJump",
       [](SnowManEntity& self) {
         // The leap takes its end points from this data, here 3 units to his left.
         auto leap = std::make_shared<FsmSnowManFollowJumpData>();
         leap->StartPosition = self.Position();
         leap->EndPosition = self.Position() - Vec2{3, 0};
         self.SetOperateAndFsm<FsmSnowManFollowJump>(leap);
       }},
      {"FsmSnowManFollowFlash",
       [](SnowManEntity& self) {
         auto blink = std::make_shared<FsmSnowManFollowFlashData>();
         // Both ends are the spot where he stands, so the blink itself does not carry him away.
         blink->StartPosition = blink->EndPosition = self.Position();
         self.SetOperateAndFsm<FsmSnowManFollowFlash>(blink);
       }},
      {"FsmSnowManBattleIdle", [](SnowManEntity& self) { self.SetOperateAndFsm<FsmSnowManBattleIdle>(); }, true},
      {"FsmSnowManBattleTrackRun", [](SnowManEntity& self) { self.SetOperateAndFsm<FsmSnowManBattleTrackRun>(); },
       true},
      {"FsmSnowManBattleAttack", [](SnowManEntity& self) { self.SetOperateAndFsm<FsmSnowManBattleAttack>(); }, true},
  };
  // The hero's x is a parameter because the same check serves at both ends of the trip, at 0
  // before a case and at kFar after it.
  const auto isBeside = [&snowMan](float heroX) {
    return snowMan.States.IsIn<FsmSnowManIdle>() && std::abs(snowMan.Position().x - heroX) < 3.5f &&
           snowMan.OnAllGround();
  };
  constexpr float kFar = 38;
  constexpr int kDummy = 20000;
  for (const Case& c : cases) {
    const std::string name = c.State;
    PlaceHero({0, 1});
    // Each case starts from the same footing: idle, grounded, beside the hero and in view,
    // whatever the case before left behind.
    ASSERT_TRUE(StepUntil([&] { return isBeside(0) && snowMan.MainCameraVisable; }, StepsOf(6))) << name;
    ObjectBaseEntity* dummy = nullptr;
    if (c.Fights) {
      // Three units ahead of him in the direction he faces. With the hero at 0 and the snowman at
      // -2 facing right, this gives 1.
      const float ahead = snowMan.Position().x - Hero().Position().x + 3 * snowMan.BodyDirection();
      dummy = &Spawn(kDummy, {ahead, 0});
      // The foe must already be his target before a battle state is forced on him.
      ASSERT_TRUE(StepUntil([&] { return snowMan.CurrentEnemy() == dummy; }, 50)) << name;
    }
    c.Enter(snowMan);
    ASSERT_EQ(snowMan.States.CurrentName(), name);
    // Read after Enter, when the controller plays the new state's clip. A clip that does not loop
    // marks a state that should end with it.
    const bool waitsForClip = !snowMan.AnimationController->IsLoop();
    const float clip = snowMan.AnimationController->TotalAnimationTime();
    Step();
    PlaceHero({kFar, 1});
    // The result is ignored on purpose: a looping state may change before he is out of view, and
    // that is allowed. The states that wait for a clip are held to more just below.
    StepUntil([&] { return !snowMan.MainCameraVisable || snowMan.States.CurrentName() != name; }, 20);
    if (waitsForClip) {
      ASSERT_FALSE(snowMan.MainCameraVisable) << name;
      ASSERT_EQ(snowMan.States.CurrentName(), name) << "he leaves the view before his clip ends";
      // Half a second is allowed beyond the clip's length; a clip that stopped advancing out of
      // view would run past it.
      EXPECT_TRUE(StepUntil([&] { return snowMan.States.CurrentName() != name; }, StepsOf(clip + 0.5f)))
          << name << " is not over by the end of its clip";
    }
    EXPECT_TRUE(StepUntil([&] { return isBeside(kFar); }, StepsOf(6)))
        << "from " << name << " he stays in " << snowMan.States.CurrentName() << " at " << snowMan.Position().x;
    // Removed so that it does not draw him into a fight in the next case.
    if (dummy) dummy->HideSelf();
  }
}

TEST_F(Companion, TheStatusPanelDismissesHimAndCallsHimAgainOnceCharged) {
  Call();
  EXPECT_TRUE(Partners().GetPartnerData(kSnowMan)->Called);
  Game().Tap("Partner");
  EXPECT_FALSE(Partners().HasPartnerEntity());
  EXPECT_TRUE(Partners().IsExcutingPartnerCallCDTime(kSnowMan));
  // This tap comes while the charge is still running and must have no effect, even five steps
  // later.
  Game().Tap("Partner");
  Step(5);
  EXPECT_FALSE(Partners().HasPartnerEntity()) << "not before the charge is full";

  // The charge counts up to its full time, so setting it 0.1 short leaves only a brief wait. If
  // the full time were 30, it would go on from 29.9.
  Partners().MyData.PartnerDict[kSnowMan].CallCDTime = Partners().GetPartnerCallCDTime(kSnowMan, 0) - 0.1f;
  ASSERT_TRUE(StepUntil([] { return Partners().EnablePartnerCall(kSnowMan); }, 20));
  Game().Tap("Partner");
  EXPECT_TRUE(StepUntil([] { return Partners().HasPartnerEntity(); }));
}

TEST_F(Companion, AFigureHiredInMidFallBecomesTheCompanion) {
  ObjectBaseEntity& figure = Spawn(SnowManEntity::kEntityTypeID, {3, 4});
  auto& snowMan = dynamic_cast<SnowManEntity&>(figure);
  ASSERT_TRUE(snowMan.Data().NPC);
  ASSERT_TRUE(snowMan.States.IsIn<FsmSnowManDrop>());
  MyGameEntry::MyGameData->MyData.MyCurrency[CurrencyType::Gold].CurrentCount = 1000;
  // The checks follow with no step between, so hiring must take effect while the event is handled.
  // It must also keep this very figure, as the equal ids show, rather than bring out a second one.
  Fire(RequestEmployPartnerEventArgs{.Partner = kSnowMan});
  EXPECT_EQ(MyGameEntry::MyGameData->CurrentPartner(), kSnowMan);
  EXPECT_EQ(Partners().CurrentPartnerEntityID, snowMan.Id());
  EXPECT_TRUE(StepUntil([&] { return snowMan.States.IsIn<FsmSnowManIdle>(); }, 200));
  EXPECT_EQ(snowMan.Master.Get(), &Hero());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(Companion, AnEnemyWithinTwoUnitsIsPunchedAndOneFurtherOffIsRunTo) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  constexpr int kDummy = 20000;
  // Six units off, so that he takes the dummy as his enemy before the distances that matter are
  // set by hand.
  ObjectBaseEntity& dummy = Spawn(kDummy, {snowMan.Position().x - Hero().Position().x + 6, 0});
  ASSERT_TRUE(StepUntil([&] { return snowMan.CurrentEnemy() == &dummy; }, 50));
  // The two gaps lie 0.1 on either side of the limit of 2, so moving the limit by more than that
  // fails one of them.
  for (const auto& [gap, next] : {std::pair{1.9f, "FsmSnowManBattleAttack"}, {2.1f, "FsmSnowManBattleTrackRun"}}) {
    snowMan.Object().SetPosition({dummy.Position().x - gap, snowMan.Position().y});
    // Battle idle is entered afresh for each gap, and the single step after it means that he must
    // choose at his first update.
    snowMan.SetOperateAndFsm<FsmSnowManBattleIdle>();
    Step();
    EXPECT_EQ(snowMan.States.CurrentName(), next) << gap;
  }
}

TEST_F(Companion, SwitchingToTheRunningStateChangesNothingAndIsLoggedWhenAsked) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  ASSERT_TRUE(snowMan.States.IsIn<FsmSnowManIdle>());
  const float entered = snowMan.States.CurrentFsm()->EnterTime;
  // Switched on for this one call only, so the single log entry expected below can come from
  // nothing but the repeated switch.
  MyGameEntry::MyGameManager->PrintPartnerFsmLog = true;
  snowMan.SetOperateAndFsm<FsmSnowManIdle>();
  MyGameEntry::MyGameManager->PrintPartnerFsmLog = false;
  EXPECT_EQ(snowMan.States.CurrentFsm()->EnterTime, entered);
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("重复设置状态机")));
}

// Called however the hero is off his feet, he comes in clear of him and of the ground, and soon stands on a floor out
// of water: in mid-jump, on the ladder and the rope, hanging under the high platform and from the wall's top.
TEST_F(Companion, CalledWhileTheHeroIsOffHisFeetHeComesInBesideHim) {
  using enum ObjectMotionStatusType;
  // Brings him out before the loop, because each case begins with a tap that must dismiss him.
  // Later cases dismiss the one called by the case before.
  Call();
  const struct {
    std::string_view Name;
    Vec2 Feet;
    std::vector<Key> Held;
    ObjectMotionStatusType Reached;
    int Steps;
  } kCases[] = {
      {"in mid-jump", {10, 0.01f}, {Key::Space}, JumpUp, 4},
      {"on the ladder", {64.3f, 0.01f}, {Key::W}, SpeelLadder, 40},
      {"on the rope", {-66.5f, 2.5f}, {Key::W}, SpeelRope, 10},
      {"hanging under the high platform", {66, 6.01f}, {Key::S, Key::Space}, SpeelHorizontal, 5},
      {"hanging from the wall's top", {81.7f, 6.5f}, {Key::D}, HoldSpeelWall, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Game().Tap("Partner");
    ASSERT_FALSE(Partners().HasPartnerEntity());
    // The hero's position is one unit above his feet, so feet at 0.01 place him at 1.01.
    PlaceHero(c.Feet + Vec2{0, 1});
    Step(5);
    for (const Key key : c.Held) {
      // Keys are added one after another and stay down together: for the platform S is already
      // held when Space is pressed.
      Game().SetKey(key, true);
      Step(10);
    }
    // The jump is the one case whose status is not awaited; it is timed by steps instead, 10 after
    // the key and 4 more, so 14 in all.
    if (c.Reached != JumpUp) {
      ASSERT_TRUE(StepUntil([&] { return Hero().IsIn({c.Reached}); }, 100)) << EnumName(Hero().CurrentStatus);
    }
    Step(c.Steps);
    for (const Key key : c.Held) Game().SetKey(key, false);
    // The dismissal at the top of the case started the charge, so it is filled here to let him be
    // called again.
    Partners().MyData.PartnerDict[kSnowMan].CallCDTime = Partners().GetPartnerCallCDTime(kSnowMan, 0);
    ASSERT_TRUE(StepUntil([] { return Partners().EnablePartnerCall(kSnowMan); }, 20));
    // Taken before the tap, since a hero in the air moves on while the call is awaited.
    const Vec2 heroAt = Hero().Position();
    Game().Tap("Partner");
    ASSERT_TRUE(StepUntil([] { return Partners().HasPartnerEntity(); }, 100));
    SnowManEntity& snowMan = SnowMan();
    const Vec2 at = snowMan.Position();
    const auto where = fmt::format("he is at ({}, {}), the hero at ({}, {}) in {}", at.x, at.y, heroAt.x, heroAt.y,
                                   EnumName(Hero().CurrentStatus));
    // Half of both widths together is the distance at which the bodies just touch: widths of 1 and
    // 1.4 would need 1.2.
    EXPECT_GE(std::abs(at.x - heroAt.x), (Hero().Width() + snowMan.Width()) / 2) << where;
    EXPECT_FALSE(snowMan.IsInsideGround()) << where;
    StepSeconds(2);
    EXPECT_TRUE(snowMan.OnAllGround() && !snowMan.FeetInWater()) << where;
  }
}

// Fighting at the hero's side he punches from beside the hero and the foe, never from inside the hero: a foe pressed
// to the hero's front, one a little farther off, one at the hero's back, a crowd at both sides, and a hero who walks
// through him while he punches. At every step of each fight, in whatever state he is (standing, running, punching,
// leaping), he is 0.8 or more from the hero, and he lands punches.
TEST_F(Companion, FightingAtTheHerosSideHeNeverStandsInHim) {
  constexpr float kRoom = 0.8f;
  constexpr int kDummy = 20000;
  const int wuKong = CharacterTypeId("WuKong");
  SnowManEntity& snowMan = Call();
  Fire(RequestSetHeroGodEventArgs{.Value = true});
  struct Case {
    const char* Name;
    int Kind;
    std::vector<float> Foes;  // across from the hero, towards the side the snowman stands on when negative
    bool HeroWalks = false;   // through the snowman, once he punches
  };
  const Case cases[] = {
      {"a foe at the hero's front", kDummy, {1.2f}},
      {"a foe two off his front", kDummy, {2.2f}},
      {"a foe at his back", kDummy, {-1.2f}},
      {"a crowd at both sides", wuKong, {-1.5f, -2.5f, -3.5f, 1.5f, 2.5f, 3.5f}},
      {"a hero who walks through him", kDummy, {1.2f}, true},
  };
  std::vector<std::string> faults;
  for (const Case& c : cases) {
    PlaceHero({0, 1});
    ASSERT_TRUE(StepUntil([&] { return snowMan.States.IsIn<FsmSnowManIdle>() && snowMan.OnAllGround(); }, StepsOf(4)));
    StepSeconds(0.5f);
    // The side the snowman stands on, -1 for left. With him on the left a foe at 1.2 spawns at
    // +1.2, across the hero from him, and one at -1.2 spawns on his own side.
    const float side = snowMan.Position().x < Hero().Position().x ? -1.f : 1.f;
    std::vector<ObjectBaseEntity*> foes;
    for (const float across : c.Foes) foes.push_back(&Spawn(c.Kind, {-side * across, 0}));
    std::vector<int> full;
    for (const ObjectBaseEntity* foe : foes) full.push_back(foe->CurrentHp());
    std::set<std::string> visited;
    // Starts as true where no walk is wanted, so the walking branch is skipped for those cases.
    bool walked = !c.HeroWalks;
    float nearest = kUnlimited;
    std::string nearestIn;
    for (int step = 0; step < StepsOf(6); ++step) {
      if (!walked && snowMan.States.IsIn<FsmSnowManBattleAttack>()) {
        const Key towards = snowMan.Position().x < Hero().Position().x ? Key::A : Key::D;
        // The goal is where he stood when the walk began, so the hero does not chase him if he
        // moves away.
        const float to = snowMan.Position().x;
        Hold(towards);
        StepUntil([&] { return std::abs(Hero().Position().x - to) < 0.1f; }, StepsOf(2));
        Release(towards);
        walked = true;
        // The walk takes one turn of the loop, and the distance is measured again from the next
        // step on.
        continue;
      }
      Step();
      visited.emplace(snowMan.States.CurrentName());
      // Measured over both axes, so a leap over the hero counts as clear when it passes high
      // enough.
      const float apart = Distance(snowMan.Position(), Hero().Position());
      if (apart < nearest) {
        nearest = apart;
        nearestIn = fmt::format("{} at x {:.2f}, the hero at {:.2f}", snowMan.States.CurrentName(),
                                snowMan.Position().x, Hero().Position().x);
      }
    }
    // Faults are collected rather than asserted, so every case runs and one failure lists them
    // all.
    if (nearest < kRoom) faults.push_back(fmt::format("{}: {:.2f} apart in {}", c.Name, nearest, nearestIn));
    if (!visited.contains("FsmSnowManBattleAttack")) faults.push_back(fmt::format("{}: he never punches", c.Name));
    bool hurt = false;
    // Death counts as well as lost health, and one harmed foe is enough.
    for (std::size_t i = 0; i < foes.size(); ++i) hurt |= foes[i]->IsDeath() || foes[i]->CurrentHp() < full[i];
    if (!hurt) faults.push_back(fmt::format("{}: no foe is hurt", c.Name));
    // Clears the field of active enemies, so the next case meets only its own foes.
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (enemy->IsActive()) enemy->HideSelf();
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A foe that hovers over the chasm just past the rim he stands at, which he can neither reach nor give up by its
// distance while the hero stays near: he never stands before it for more than 3 s.
TEST_F(Companion, HeGivesUpAFoeOverTheChasmThatHeCannotReach) {
  SnowManEntity& snowMan = Call();
  Hero().Object().Tag = "Bystander";
  PlaceHero({67, 1});
  // He stands 2.2 from the hovering foe, just beyond the two units at which he punches, with the
  // chasm between them.
  snowMan.Object().SetPosition({70.4f, 0.8f});
  StepSeconds(1);
  const Vec2 hover{72.6f, 1};
  auto& foe = Spawn<EnemyBaseEntity>(CharacterTypeId("GiantMosquito"), hover - Hero().FootPoint());
  float still = 0, longest = 0, tracked = 0;
  for (int step = 0; step < StepsOf(8); ++step) {
    // Put back before each step, so the foe cannot drift into his reach or away from him.
    foe.Object().SetPosition(hover);
    Step();
    const bool tracks = snowMan.CurrentEnemy() == &foe;
    tracked += tracks ? Clock::FixedStep() : 0;
    // Counts one unbroken stretch of standing and drops to 0 as soon as he moves or loses the foe.
    // With a step of 0.02 s, 150 still steps in a row make the 3 s allowed.
    still = tracks && Length(snowMan.MoveVelocity) < 1e-4f ? still + Clock::FixedStep() : 0;
    longest = std::max(longest, still);
  }
  // Without this the limit below would also hold for a snowman who never noticed the foe.
  EXPECT_GT(tracked, 0) << "he never takes it up";
  EXPECT_LE(longest, 3) << "he stands in " << snowMan.States.CurrentName() << " at " << snowMan.Position().x;
}

}  // namespace
}  // namespace qv
