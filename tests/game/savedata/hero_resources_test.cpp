/*
 * Fires the game's events at a launched game and reads hit points, blood vial, soul balls,
 * weapons, shots and skills back through Data(). Each test edits the table values its sums rest on
 * before it acts, so the expected numbers can be worked out from the test itself. Announcements
 * are noted as text in the order they come. Heard() returns the notes and starts a new list, so a
 * second call sees just what came after the first. Cool-downs move on while RunSeconds advances
 * the game.
 */
#include "game/data_fixture.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/savedata/save_data_events.h"

namespace qv {
namespace {

using enum BattleSoulBallType;
using enum HeroWeaponsType;

class HeroResources : public DataFixture {
 protected:
  void SetUp() override {
    Launch();
    // These edits need the launched tables and must come before the reset, so that he starts from
    // a base of 100. One Guard ball then adds a quarter, 25 points.
    Edit(Tables().HeroBaseProperty).HpValue = 100;
    Edit(Tables().GetBattlePropProperty(Guard)).HpAdvancePercent = 0.25f;
    Data().ResetHPValue();
    GoTo(kVillage);
  }

  static void PickUp(BattleSoulBallType kind, int count = 1) {
    while (count-- > 0) Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = kind});
  }
};

// The ball's share is taken of the base alone and the weapon's points are added after it: 100 *
// 1.25 + 10 = 135. Taking the share of 110 would give 137.5.
TEST_F(HeroResources, MaximumHitPointsAddSoulBallsAndWeapon) {
  Edit(Tables().GetHeroWeaponProperty(Hammer)).HpValueBuff = 10;
  Data().SetCurrentWeapon(Hammer);
  PickUp(Guard);
  Subscribe<HeroHpValueChangedEventArgs>(
      this, [this](const auto& e) { Note(fmt::format("{}>{} of {}", e.OldHpValue, e.NewHpValue, e.TotalHpValue)); });
  // The old value 0 in the expected note shows that -5 stops at zero, and 500 later stops at the
  // total of 135. Just the reset is noted, neither of the two SetHP calls.
  Data().SetHP(-5);
  Fire(RequestResetHeroHPEventArgs{});
  Data().SetHP(500);
  EXPECT_EQ(Heard(), "0>135 of 135");
  EXPECT_EQ(Data().HP(), 135);
}

// What the village kept for him is spent on the way home, also when he comes back with more.
TEST_F(HeroResources, TrainingCostsNothingAndIgnoresSoulBalls) {
  PickUp(Guard);
  // He gets home with the larger of the two values. Leaving with 120 and coming back with 10 gives
  // 120; leaving with 50 and coming back with 90 gives 90. 120 is possible in the village because
  // the Guard ball lifts the total to 125 there.
  for (const auto& [left, cameBack, home] : {std::tuple{120, 10, 120}, {50, 90, 90}}) {
    Data().SetHP(left);
    GoTo(kTraining);
    // Asking for the battle properties to be worked out again must not bring the ball's 25 points
    // into the training room.
    Fire(RequestUprateHeroBattlePropPrpertyDataEventArgs{});
    EXPECT_EQ(Data().TotalHPValue(), 100);
    Data().SetHP(cameBack);
    GoTo(kVillage);
    EXPECT_EQ(Data().HP(), home);
    EXPECT_EQ(Data().MyData.CachedVillageHP, 0);
  }
}

TEST_F(HeroResources, ResumingInABattleMapRestoresWhatWasCarriedIn) {
  // The forest counts as a battle map, so the 80 points and the reserve of 50 from the moment of
  // entry return. The mine does not, so he goes on with what he had when he left: 20 points and 50
  // - 40 = 10.
  for (const auto& [scene, hp, reserve] : {std::tuple{kForest, 80, 50}, {kMine, 20, 10}}) {
    GoTo(kVillage);
    Data().SetHP(80);
    Data().MyData.CurrentBloodVialSurplus = 50;
    GoTo(scene);
    Data().SetHP(20);
    Data().AddBloodVialSurplus(-40);
    GoTo(kMenu);
    Fire(ReadyEnterGameEventArgs{});
    EXPECT_EQ(Data().HP(), hp);
    EXPECT_EQ(Data().CurrentBloodVialSurplus(), reserve);
  }
}

TEST_F(HeroResources, ADrinkCostsOnlyWhatItHeals) {
  Subscribe<AllowConsumeBloodVialEventArgs>(this, [this](const auto& offer) {
    Note(std::to_string(offer.RecoverValue));
    Fire(ConsumeBloodVialSuccessEventArgs{.ResumeValue = std::min(offer.RecoverValue, 25)});
  });
  Data().MyData.CurrentBloodVialSurplus = 55;
  // The offer is the smaller of the 40 asked for and the reserve, and the reserve falls by what
  // was healed: 55 - 25 = 30, 30 - 25 = 5, 5 - 5 = 0. The fourth request finds the vial empty and
  // makes no offer.
  for (int drink = 0; drink < 4; ++drink) Fire(RequestConsumeBloodVialEventArgs{.ResumeValue = 40});
  EXPECT_EQ(Heard(), "40, 30, 5");
  Fire(RequestSetHeroBloodVialDefaultValueEventArgs{});
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), Tables().BloodVial->OriginBloodVialCapacity);
  // The largest int checks that the refill stops at the capacity and that the sum does not
  // overflow on the way.
  Fire(RequestResumeBloodVialEventArgs{.Value = INT_MAX});
  EXPECT_EQ(Data().CurrentBloodVialSurplus(), Data().TotalBloodVialCapacity());
}

TEST_F(HeroResources, SoulBallBonusesAreRoundedAndShareTheLastCap) {
  const auto attackBonus = [] { return Data().BattleAttackPropertyAdvancePercent(BattleAttackPropertyType::Attack); };
  Edit(Tables().GetBattlePropProperty(Violent)).AttackAdvancePercent = 0.123456f;
  // Violent's own maximum of 0.01 must have no effect: one ball already gives 0.1235, which is
  // 0.123456 rounded to four places. The limit that counts is the one set on FistFight, which
  // holds five balls, about 0.617, down to 0.5.
  Edit(Tables().GetBattlePropProperty(Violent)).MaxAdvancePercent = 0.01f;
  Edit(Tables().GetBattlePropProperty(FistFight)).MaxAdvancePercent = 0.5f;
  GoTo(kForest);
  PickUp(Violent);
  PickUp(BattleSoulBallType::Null);
  EXPECT_EQ(attackBonus(), 0.1235f);
  GoTo(kRuins);
  PickUp(Violent, 4);
  EXPECT_EQ(attackBonus(), 0.5f);
  // Balls are counted by the scene in which they were picked up, so one kind can have several
  // entries.
  EXPECT_EQ(Data().MyData.SoulBallSet[Violent].SoulBallCount, (OrderedMap<int, int>{{kForest, 1}, {kRuins, 4}}));

  Fire(RequestClearHeroSoulBallEventArgs{});
  EXPECT_EQ(attackBonus(), 0);
  PickUp(Violent);
  // Clearing empties what he carries but not the records: 1 is held now, 5 were held at once
  // before, and 1 + 4 + 1 = 6 were picked up in all.
  EXPECT_EQ(Data().GetCurrentSoulBallCount(Violent), 1);
  EXPECT_EQ(Data().MaxHasSoulBallCount(Violent), 5);
  EXPECT_EQ(Data().TotalGetSoulBallCount(Violent), 6);
}

TEST_F(HeroResources, WeaponsAreWonOnceAndCountTheirKills) {
  Listen<HeroWeaponGetSuccessEventArgs>("won");
  Listen<SetHeroWeaponQualityLevelSuccessEventArgs>("quality");
  // He does not own the bow yet, so this request is dropped without a note. The second Bow and the
  // unknown weapon 77 are dropped in the same way, which leaves one "won".
  Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = Bow, .QualityLevel = 1});
  for (const auto weapon : {Bow, Bow, HeroWeaponsType{77}}) Fire(RequestAddHeroWeaponEventArgs{.Weapon = weapon});
  Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = Bow, .QualityLevel = 3});
  EXPECT_EQ(Heard(), "won, quality");
  // A kill goes to the weapon in hand at that moment: one for GongFu and two for Bow, three in
  // total.
  for (const auto weapon : {GongFu, Bow, Bow}) {
    Data().SetCurrentWeapon(weapon);
    Fire(KillEnemySuccessEventArgs{});
  }
  EXPECT_EQ(Data().CurrentWeaponQualityLevel(), 3);
  EXPECT_EQ(Data().GetWeaponKillEnemyCount(Bow), 2);
  EXPECT_EQ(Data().GetWeaponKillEnemyTotalCount(), 3);
}

TEST_F(HeroResources, ShotsRechargeUpToTheThresholdOrTheCapacity) {
  DRHeroAmmunitionConfig& bow = Edit(Tables().GetHeroAmmunitionConfig(Bow));
  bow.OriginCapacity = 3;
  bow.SurplusCountResumeThreshold = 2;
  bow.OriginResumeCDTime = 1;
  Data().MyData.Ammunitions[Bow].CurrentSurplus = 1;
  Data().SetCurrentWeapon(Bow);
  ListenToChange<HeroAmmunitionCountChangedEventArgs>("shots");
  // The first use takes the last shot. The second finds none and the Sword is another weapon, so
  // neither changes the bow's count.
  for (const auto weapon : {Bow, Bow, Sword}) Data().UsingAmmunition(weapon);
  RunSeconds(0.5f);
  EXPECT_FALSE(Data().AllowEnablePunch());
  EXPECT_NEAR(Data().GetAmmunitionCDPercent(Bow), 0.5f, 0.01f);
  // After 4.5 seconds at one second a shot there was time for four, but recharging stops at the
  // threshold of 2, below the capacity of 3.
  RunSeconds(4);
  EXPECT_TRUE(Data().AllowEnablePunch());
  EXPECT_EQ(Heard(), "shots 1>0, shots 0>1, shots 1>2");
  // With a threshold above the capacity, the capacity is the limit. A recharge time of zero must
  // also give a finished percentage of 1 and not a division by zero.
  bow.SurplusCountResumeThreshold = 50;
  bow.OriginResumeCDTime = 0;
  RunSeconds(1);
  EXPECT_EQ(Heard(), "shots 2>3");
  EXPECT_EQ(Data().GetAmmunitionCDPercent(Bow), 1);
}

TEST_F(HeroResources, ASkillIsReadyAgainAfterItsCoolDown) {
  constexpr HeroSkillType kDash = HeroSkillType::Dash;
  Tables().HeroSkillCDTime[kDash] = 2;
  EXPECT_FALSE(Data().AllowEnableSkill(kDash));
  Fire(RequestAddHeroSkillEventArgs{.Skill = kDash});
  EXPECT_TRUE(Data().AllowEnableSkill(kDash));

  Listen<StartResumeHeroSkillCDTimeEventArgs>("used");
  Listen<HeroSkillResumeCDTimeFinishedEventArgs>("ready");
  Fire(EnableHeroSkillEventArgs{.Skill = kDash});
  RunSeconds(1.5f);
  EXPECT_FALSE(Data().AllowEnableSkill(kDash));
  EXPECT_NEAR(Data().GetHeroSkillSurplusCDTime(kDash), 0.5f, 0.01f);
  // The percentage is the part that has passed, 1.5 of 2 seconds, while the surplus is the part
  // still to come.
  EXPECT_NEAR(Data().GetHeroSkillCDTimePercent(kDash), 0.75f, 0.01f);
  RunSeconds(1);
  EXPECT_TRUE(Data().AllowEnableSkill(kDash));
  EXPECT_EQ(Heard(), "used, ready");
  EXPECT_EQ(Data().GetHeroSkillCDTimePercent(HeroSkillType::Null), 1);
}

// Every cool-down that the save keeps ends on the step its time comes to, however long the game has run before: that
// of a shot, of a skill and of a streamer, at times on which a sum of step lengths in floats comes a step early or
// late.
TEST_F(HeroResources, EveryCoolDownOfTheSaveEndsOnTheStepItsTimeComesTo) {
  // Static, so that the lambdas with empty capture lists can use it even where it is bound to a
  // reference.
  static constexpr HeroSkillType kDash = HeroSkillType::Dash;
  Fire(RequestAddHeroSkillEventArgs{.Skill = kDash});
  DRHeroAmmunitionConfig& bow = Edit(Tables().GetHeroAmmunitionConfig(Bow));
  bow.OriginCapacity = bow.SurplusCountResumeThreshold = 3;
  ASSERT_FALSE(Data().DRStreamers.empty());
  const int streamer = Data().DRStreamers.front()->Id();
  const auto framesUntil = [this](const std::function<bool()>& done) {
    int frames = 0;
    // The limit turns a cool-down that never ends into a failed check instead of a hang. It stands
    // at 40 seconds of play, well above the longest case of 13.
    for (; !done() && frames < 2000; ++frames) RunSeconds(0.02f);
    return frames;
  };
  const struct {
    std::string_view Name;
    std::function<void(float)> Start;
    std::function<bool()> HasEnded;
  } coolDowns[] = {
      {"a skill's",
       [](float seconds) {
         Tables().HeroSkillCDTime[kDash] = seconds;
         Fire(EnableHeroSkillEventArgs{.Skill = kDash});
       },
       [] { return Data().IsReadyHeroSkill(kDash); }},
      {"a shot's",
       [&bow](float seconds) {
         bow.OriginResumeCDTime = seconds;
         // Replacing the whole entry also drops any recharge time left from the round before, so
         // each round starts at zero.
         Data().MyData.Ammunitions[Bow] = {.Weapon = Bow, .CurrentSurplus = 0};
       },
       [] { return Data().GetAmmunitionCount(Bow) > 0; }},
      {"a streamer's", [streamer](float seconds) { Data().MyData.StreamerSet[streamer].CurrentCDTime = seconds; },
       [streamer] { return Data().StreamerCDTime(streamer) == 0; }},
  };
  for (const auto& coolDown : coolDowns) {
    for (const float seconds : {0.7f, 2.f, 6.1f, 13.f}) {
      // Moves the game's running time on between rounds, so that the cool-downs start at different
      // moments and not all at a round one.
      RunSeconds(0.38f);
      coolDown.Start(seconds);
      EXPECT_EQ(framesUntil(coolDown.HasEnded), Clock::StepsToReach(seconds)) << coolDown.Name << " of " << seconds;
    }
  }
}

}  // namespace
}  // namespace qv
