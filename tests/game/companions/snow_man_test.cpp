// The snowman in play: called beside the hero, following him on foot, by a leap or a blink, and fighting with him.
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/companions/partner/snow_man_states.h"
#include "game/events/partner_events.h"
#include "game/items/effects/trail_items.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

constexpr PartnerType kSnowMan = PartnerType::SnowMan;

class Companion : public ProvingGround {
 protected:
  static PartnerComponent& Partners() { return *MyGameEntry::MyPartner; }

  // Hires him in the record alone and calls him from the status panel, as a player would.
  SnowManEntity& Call() {
    Partners().AddPartner(kSnowMan);
    MyGameEntry::MyGameData->SetCurrentPartner(kSnowMan);
    Fire(RequestUpdateParnterCallStatusEventArgs{});
    Step();
    Game().Tap("Partner");
    EXPECT_TRUE(StepUntil([] { return Partners().HasPartnerEntity(); }));
    return SnowMan();
  }
  static SnowManEntity& SnowMan() {
    return dynamic_cast<SnowManEntity&>(*EntityExtension::GetGameEntity(*Partners().CurrentPartnerEntityID));
  }
  // The states that he passes through in that many seconds.
  std::vector<std::string> StatesOver(SnowManEntity& snowMan, float seconds) {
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
    float HeroX;
    const char* Way;  // the state that takes him there, or none
  };
  for (const Case& c : {Case{4.4f, nullptr}, Case{-5, "FsmSnowManFollowRun"}, Case{-14, "FsmSnowManFollowJump"},
                        Case{22, "FsmSnowManFollowFlash"}}) {
    const float start = snowMan.Position().x;
    PlaceHero({start + c.HeroX, 1});
    const std::vector<std::string> visited = StatesOver(snowMan, 3);
    if (!c.Way) {
      EXPECT_THAT(visited, testing::ElementsAre("FsmSnowManIdle")) << "4.4 is near enough";
      EXPECT_EQ(snowMan.Position().x, start);
      continue;
    }
    EXPECT_THAT(visited, testing::Contains(c.Way)) << c.HeroX;
    EXPECT_LT(std::abs(snowMan.Position().x - Hero().Position().x), 3.5f) << c.HeroX;
    EXPECT_TRUE(snowMan.OnAllGround());
  }
}

TEST_F(Companion, HidingHimInMidLeapPutsHisBodyBack) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  PlaceHero({snowMan.Position().x + 14, 1});
  ASSERT_TRUE(StepUntil([&] { return snowMan.States.IsIn<FsmSnowManFollowJump>(); }, 100));
  ASSERT_EQ(snowMan.Body->SortingLayer, "ForeGround");
  ASSERT_EQ(ItemsOut<TrailLineItem>().size(), 1) << "a trail follows the leap";
  Game().Tap("Partner");
  EXPECT_FALSE(Partners().HasPartnerEntity());
  EXPECT_TRUE(ItemsOut<TrailLineItem>().empty()) << "and goes with him";
  EXPECT_EQ(snowMan.Body->SortingLayer, "Default");
  EXPECT_FALSE(snowMan.MainCollider->IsTrigger());
  EXPECT_EQ(snowMan.States.CurrentFsm(), nullptr);
}

TEST_F(Companion, HePunchesAnEnemyThatIsLevelAndCannotBeHurtHimself) {
  SnowManEntity& snowMan = Call();
  StepSeconds(1);
  constexpr int kDummy = 20000;
  ObjectBaseEntity& dummy = Spawn(kDummy, {snowMan.Position().x - Hero().Position().x + 4, 0});
  const int full = dummy.CurrentHp();
  const std::vector<std::string> visited = StatesOver(snowMan, 3);
  EXPECT_THAT(visited, testing::IsSupersetOf({"FsmSnowManBattleTrackRun", "FsmSnowManBattleAttack"}));
  EXPECT_LT(dummy.CurrentHp(), full);
  EXPECT_FALSE(snowMan.RequestAttack(dummy, 12345, AttackPropertyType::GenericAttack, 1));

  // A stronger level counts at the next read.
  const float attack = snowMan.AttackValue();
  Partners().MyData.PartnerDict[kSnowMan].AttackLevel = 2;
  EXPECT_GT(snowMan.AttackValue(), attack);
}

TEST_F(Companion, TheStatusPanelDismissesHimAndCallsHimAgainOnceCharged) {
  Call();
  EXPECT_TRUE(Partners().GetPartnerData(kSnowMan)->Called);
  Game().Tap("Partner");
  EXPECT_FALSE(Partners().HasPartnerEntity());
  EXPECT_TRUE(Partners().IsExcutingPartnerCallCDTime(kSnowMan));
  Game().Tap("Partner");
  Step(5);
  EXPECT_FALSE(Partners().HasPartnerEntity()) << "not before the charge is full";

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
  ObjectBaseEntity& dummy = Spawn(kDummy, {snowMan.Position().x - Hero().Position().x + 6, 0});
  ASSERT_TRUE(StepUntil([&] { return snowMan.CurrentEnemy() == &dummy; }, 50));
  for (const auto& [gap, next] : {std::pair{1.9f, "FsmSnowManBattleAttack"}, {2.1f, "FsmSnowManBattleTrackRun"}}) {
    snowMan.Object().SetPosition({dummy.Position().x - gap, snowMan.Position().y});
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
  MyGameEntry::MyGameManager->PrintPartnerFsmLog = true;
  snowMan.SetOperateAndFsm<FsmSnowManIdle>();
  MyGameEntry::MyGameManager->PrintPartnerFsmLog = false;
  EXPECT_EQ(snowMan.States.CurrentFsm()->EnterTime, entered);
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("重复设置状态机")));
}

}  // namespace
}  // namespace qv
