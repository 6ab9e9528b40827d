/*
 * Plays the hero's dealings with speakers, props, benches and portals from the event or key that
 * starts them to the status that ends them. Most tests fire a request, let the game step, and then
 * compare his status, the bubble's text, his hit points or the blood vial. Event counters are made
 * before the events they count. Expected amounts are worked out from the same config and saved
 * data that the game uses, so a change in the tables does not break them.
 */
#include "engine/scene/object_tree.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/events/scene_events.h"
#include "game/events/talk_events.h"
#include "game/hero/hero_fixture.h"
#include "game/items/hero_prop.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {
namespace {

struct FakeProp : Component, IHeroProp {
  HeroPropType HeroProp() const override { return Kind; }
  SceneObject& Target() const override { return Object(); }
  // Notes the place at each call, so the list tells both where the prop was taken and how many
  // times.
  void EnableProp() override { TakenAt.push_back(Object().Position()); }

  HeroPropType Kind{};
  std::vector<Vec2> TakenAt;
};

class HeroInteraction : public HeroTest {
 protected:
  static std::string Bubble() {
    const auto* form = dynamic_cast<TalkMessageUIForm*>(UIExtension::GetUIForm(UIFormId::TalkMessageUIForm));
    // A missing form gives a text of its own, so a closed bubble differs from an open one with no
    // text yet.
    return form ? std::string(form->ShownText()) : "(none)";
  }
  std::string NextLine() {
    Press(Key::O);
    StepSeconds(0.5f);
    return Bubble();
  }
  // Returns void because the ASSERT macros need it; a failure there ends this helper, not the test
  // that called it.
  void SitOn(std::string_view seat) {
    Template::Load(fmt::format("Templates/Level/{}.prefab", seat))->Instantiate();
    Step(2);
    Press(Key::O);
    ASSERT_TRUE(Reaches(SitLoop));
  }
  static const DRGameConfig& Config() { return *MyGameEntry::MyDataTable->GameConfig; }
};

TEST_F(HeroInteraction, ATalkShowsRepliesBetweenTheSpeakersLinesAndIgnoresEarlyPresses) {
  const TalkMeesageData question{"Who goes there?", {{"HeroTalkMessage", "Me."}, {"HeroTalkMessage", "Me."}}};
  Fire(TalkMessageToHeroEventArgs{.Target = &Hero().Object(), .MessageSet = {question, {"Pass."}}});
  Step(5);
  // The line is spelled out bit by bit: after five steps it has begun but is not complete.
  EXPECT_THAT(Bubble(), testing::AllOf(testing::StartsWith("W"), testing::Ne(question.Message)));
  // This press comes while the question is still being spelled out, so it does not skip ahead to
  // the reply.
  EXPECT_EQ(NextLine(), question.Message);
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DisAttack);
  // The two replies read alike, so their number is what counts: were one left out, the second
  // press would already show "Pass.".
  for (const char* line : {"Me.", "Me.", "Pass.", "(none)"}) EXPECT_EQ(NextLine(), line);
  EXPECT_EQ(Status(), Idle);

  // A talk without lines still puts him in Talk, and a single press ends it.
  Fire(TalkMessageToHeroEventArgs{});
  ASSERT_EQ(Status(), Talk);
  Press(Key::O);
  EXPECT_TRUE(Reaches(Idle, 2));
}

TEST_F(HeroInteraction, HeAnswersOnlyHisOwnBossAndOnlyLinesThatHaveAReply) {
  // The reply is found under the boss's message with "_Hero" added: "Taunt" leads to "Taunt_Hero".
  // "Growl" has no such entry.
  MyGameEntry::Localization->AddRawString("Taunt_Hero", "Never.");
  Puppet& boss = Puppet::Show({-4, 1});
  const EventCounter<HeroTalkMessageEndEventArgs> replies;
  const EventCounter<HeroNotHasTalkMessageEventArgs> silences;
  Fire(RequestHeroSayHelloEventArgs{.Target = &boss});
  EXPECT_EQ(Hero().BodyDirection(), -1);
  // The target is not the boss who greeted him, so this line adds to neither count. Of the three
  // lines, one is ignored, one meets silence and one gets a reply.
  Fire(EnemyTalkMessageEndEventArgs{.Target = &Hero(), .Message = "Taunt"});
  Fire(EnemyTalkMessageEndEventArgs{.Target = &boss, .Message = "Growl"});
  Fire(EnemyTalkMessageEndEventArgs{.Target = &boss, .Message = "Taunt"});
  StepSeconds(0.8f);
  EXPECT_EQ(Bubble(), "Never.");
  StepSeconds(0.6f);
  EXPECT_EQ(Bubble(), "(none)");
  EXPECT_EQ(replies.Count, 1);
  EXPECT_EQ(silences.Count, 1);
  Fire(BossSayHelloFinishedEventArgs{});
  EXPECT_EQ(Status(), Idle);
}

TEST_F(HeroInteraction, APropIsTakenOnceAndASoulBallOverhead) {
  const struct {
    HeroPropType Kind;
    BattlePropertyType Protection;
    Vec2 TakenAt;
  } kProps[] = {{HeroPropType::Food, BattlePropertyType::Idle, {1, 0}},
                {HeroPropType::Weapon, BattlePropertyType::DisAttack, {1, 0}},
                {HeroPropType::BattleSoulBall, BattlePropertyType::DisAttack, {0.3f, 2.5f}}};
  for (const auto& one : kProps) {
    FakeProp& prop = SceneObject::Create("Prop").Add<FakeProp>();
    prop.Kind = one.Kind;
    prop.Object().SetPosition({1, 0});
    Fire(RequestPickUpBattlePropEventArgs{.Prop = &prop});
    EXPECT_EQ(Hero().BattleProperty, one.Protection);
    ASSERT_TRUE(Reaches(Idle));
    // The soul ball was put at (1, 0) but is enabled at (0.3, 2.5), so it is moved over his head
    // first. The other two are enabled where they lie.
    EXPECT_THAT(prop.TakenAt, testing::ElementsAre(IsNear(one.TakenAt)));
  }
}

TEST_F(HeroInteraction, ADrinkMovesOneDoseFromTheVialToHim) {
  GameDataComponent& saved = *MyGameEntry::MyGameData;
  const int vial = saved.CurrentBloodVialSurplus();
  // The dose is cut to whole points, not rounded: a share of 0.25 of 110 points would give 27. The
  // vial is counted in hit points too, so it loses just what he gains.
  const int dose = TruncateToInt(saved.BloodVialResumePercent() * Hero().HpValue());
  Hero().SetCurrentHp(1);
  Fire(RequestDrinkBloodVialEventArgs{});
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_EQ(Hero().CurrentHp(), 1 + dose);
  EXPECT_EQ(saved.CurrentBloodVialSurplus(), vial - dose);
}

TEST_F(HeroInteraction, ABenchHealsAtItsPaceUntilHeStandsUp) {
  SitOn("Bench");
  // The first pause is waited out before his points are lowered, so the heal is due within three
  // steps and not a full pause later.
  StepSeconds(Config().ChairResumeHPCDTime + 0.1f);
  const int heal = RoundToInt(Config().ChairResumeHpPercent * Hero().HpValue());
  Hero().SetCurrentHp(1);
  Step(3);
  EXPECT_EQ(Hero().CurrentHp(), 1 + heal);
  StepSeconds(Config().ChairResumeHPCDTime);
  EXPECT_EQ(Hero().CurrentHp(), 1 + 2 * heal);
  Press(Key::O);
  EXPECT_EQ(Status(), SitUp);
  EXPECT_TRUE(Reaches(Idle));
}

TEST_F(HeroInteraction, AThroneRefillsTheVialOnly) {
  Hero().SetCurrentHp(1);
  // With an empty vial, the amount found after one pause is exactly one refill. His single hit
  // point shows that a throne does not heal.
  MyGameEntry::MyGameData->MyData.CurrentBloodVialSurplus = 0;
  SitOn("Throne");
  StepSeconds(Config().ChairResumeBloodVialCDTime + 0.1f);
  EXPECT_EQ(MyGameEntry::MyGameData->CurrentBloodVialSurplus(), Config().ChairResumeBloodVialValue);
  EXPECT_EQ(Hero().CurrentHp(), 1);
}

TEST_F(HeroInteraction, APortalGetsHimOnlyOnceTheScreenIsCoveredAndTheNextSceneLiftsTheMask) {
  const EventCounter<RequestEnterPortalEventArgs> entries;
  // His own collider serves as the portal here.
  Fire(ReadyEnterPortalEventArgs{.Portal = Hero().ShellCollider.Get()});
  ASSERT_TRUE(StepUntil([this] { return Game().HasForm("MaskUIForm"); }, 200));
  EXPECT_EQ(Hero().Body->Color.a, 0);
  // The request to enter is sent between 0.4 and 1.4 seconds after the mask form appears, not
  // along with it.
  StepSeconds(0.4f);
  EXPECT_EQ(entries.Count, 0);
  StepSeconds(1);
  EXPECT_EQ(entries.Count, 1);

  Game().ChangeScene(kSceneId);
  EXPECT_FALSE(Game().HasForm("MaskUIForm"));
  EXPECT_EQ(Hero().Body->Color.a, 1);
}

}  // namespace
}  // namespace qv
