/*
 * Follows a blow from the moment it is struck to what it leaves behind: whether it lands, what it
 * costs, which reactions it sets off, and what becomes of a victim that dies of it. Hit strikes
 * Victim with fresh values, Cost lands a prepared blow and returns the hit points it took, and
 * Strike runs one blow over a list of colliders. A prepared blow remembers whom it has struck, so
 * reusing one and making a new one give different results. Reactions pile up on the puppet until
 * TakeReactions empties them, so each check that uses it sees only what came since the last.
 */
#include "framework/sound/sound_component.h"
#include "game/combat/duel_fixture.h"
#include "game/events/combat_events.h"
#include "game/savedata/game_data_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Duel, DamageFollowsTheFormula) {
  Rules().CriticalDamageRatio = 2;
  Rules().MaxDamageValue = 200;
  // The results fit damage * ratio * attack / (attack + defend), doubled on a critical hit, scaled
  // by VictimRatio and cut to a whole number. The second case is 40 * 1.5 * 0.75 * 2 = 90, and the
  // third is 4.5 cut to 4. A blow worth nothing still costs 1, even where attack and defend are
  // both 0 and the quotient has no value. The last case passes the range of an int and must still
  // stop at the cap of 200.
  const struct {
    float Attack, Defend, Damage, Ratio, Critical, VictimRatio;
    int Expected;
  } cases[] = {
      {300, 100, 40, 1, 0, 1, 30}, {300, 100, 40, 1.5f, 1, 1, 90}, {100, 0, 9, 1, 0, 0.5f, 4},
      {0, 0, 40, 1, 0, 1, 1},      {100, 0, 0, 1, 0, 1, 1},        {1e8f, 100, 2147483648.f, 2, 0, 1, 200},
  };
  for (const auto& [attack, defend, damage, ratio, critical, victimRatio, expected] : cases) {
    Attacker->OriginAttackValue = attack;
    Victim->OriginDefendValue = defend;
    Victim->DamageRatio = victimRatio;
    BattleAttackData blow = Attacker->Blow({.DamageValue = damage, .CriticalProbability = critical});
    blow.AttackDamageRatio = ratio;
    EXPECT_EQ(Cost(blow), expected);
  }
}

TEST_F(Duel, AFallCostsByItsHeightAlongGravity) {
  const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
  const float halfWay = (config.DropThresholdMinHeight + config.DropThresholdMaxHeight) / 2;
  // The 100 units sideways count for nothing, and one unit short of the least height costs
  // nothing.
  EXPECT_EQ(BattleComponent::CalculateDropDamage({100, config.DropThresholdMinHeight - 1}, {}), 0);
  // Between the two heights the share grows in a straight line, so half way up gives the mean of
  // the two percentages.
  EXPECT_FLOAT_EQ(BattleComponent::CalculateDropDamage({0, halfWay}, {}),
                  (config.DropDamageMinPercent + config.DropDamageMaxPercent) / 2);
  EXPECT_FLOAT_EQ(BattleComponent::CalculateDropDamage({0, 1000}, {}), config.DropDamageMaxPercent);
}

TEST_F(Duel, AnAttackIdHurtsEachVictimOnceAndSoundsOncePerStep) {
  Puppet& second = Puppet::Show({7, 1.005f});
  Puppet& friendly = Puppet::Show({5, 1.005f}, CampType::Partner);
  int hitSounds = 0;
  // The handler holds a reference to the local counter, so it has to be removed under the same key
  // before the test returns.
  MyGameEntry::Sound->Played.Add(&second, [&](std::string_view path) { hitSounds += path.ends_with("OnHit_1.mp3"); });

  BattleAttackData blow = Attacker->Blow({.DamageValue = 10});
  EXPECT_EQ(Cost(blow), 10);
  // Victim has already paid for this attack above and second is listed twice, yet each ends at 10
  // lost. The sound stays at one because no step has passed since the first hit.
  blow.Strike(ColliderList{Victim->MainCollider, friendly.MainCollider, second.MainCollider, second.MainCollider});
  EXPECT_EQ(Victim->LostHp(), 10);
  EXPECT_EQ(second.LostHp(), 10);
  EXPECT_EQ(friendly.LostHp(), 0);
  EXPECT_EQ(hitSounds, 1);

  Step();
  // Lets the same attack hurt a victim that it has already struck.
  blow.ContinueDamage = true;
  EXPECT_EQ(Cost(blow), 10);
  EXPECT_EQ(hitSounds, 2);
  MyGameEntry::Sound->Played.RemoveAll(&second);
}

TEST_F(Duel, DodgingAndCoverDecideWhatLands) {
  using enum AttackPropertyType;
  // For each attack: "y" lands, "s" lands only in plain sight, "n" never does.
  const std::pair<BattlePropertyType, std::string> cases[] = {{BattlePropertyType::Null, "nnnn"},
                                                              {BattlePropertyType::Idle, "sysy"},
                                                              {BattlePropertyType::DodgeAttack, "nnsy"},
                                                              {BattlePropertyType::DisAttack, "nnnn"}};
  Victim->MoveTo({51, 1.005f});
  const auto lands = [this](AttackPropertyType property, float fromX) {
    Attacker->MoveTo({fromX, 1.005f});
    // A new blow for each try, because one refused for want of sight stays spent. Its damage of 0
    // still costs 1 when it lands, which is what the test for a loss relies on.
    BattleAttackData blow = Attacker->Blow({});
    blow.AttackProperty = property;
    return Cost(blow) > 0;
  };
  for (const auto& [guard, expected] : cases) {
    Victim->BattleProperty = guard;
    std::string found;
    for (const auto property : {GenericAttack, IgnoreVisableAttack, IgnoreDodgeAttack, IgnoreVisableWithDodgeAttack}) {
      // The hidden place is tried first: landing from there gives "y" at once, and only a miss
      // leads to the try in the open.
      found += lands(property, /*behind the ledge*/ 43) ? 'y' : lands(property, 52) ? 's' : 'n';
    }
    EXPECT_EQ(found, expected) << EnumName(guard);
  }
}

TEST_F(Duel, ARefusedBlowIsSpentButADodgedOneIsNot) {
  const BattleAttackData dodged = Attacker->Blow({.DamageValue = 10});
  Victim->BattleProperty = BattlePropertyType::DodgeAttack;
  EXPECT_EQ(Cost(dodged), 0);
  Victim->BattleProperty = BattlePropertyType::Idle;
  EXPECT_EQ(Cost(dodged), 10);

  const BattleAttackData unseen = Attacker->Blow({.DamageValue = 10});
  // Beyond the ledge, out of Victim's sight. Coming back into view afterwards does not revive the
  // blow.
  Attacker->MoveTo({52, 1});
  EXPECT_EQ(Cost(unseen), 0);
  Attacker->MoveTo({4, 1});
  EXPECT_EQ(Cost(unseen), 0);
}

TEST_F(Duel, ThresholdsAddUpOneAttackersHitsWithinTheWindow) {
  Puppet& helper = Puppet::Show({8, 1.005f}, CampType::Partner);
  Victim->SetThreshold(HitReaction::Break, {.Time = 0.5f, .Damage = 12});
  Hit({.BreakValue = 6});
  // The two hits add up to 12, the threshold, but come from different attackers, so neither sets
  // off a Break.
  helper.Hit(*Victim, {.BreakValue = 6});
  StepSeconds(0.6f);
  Hit({.BreakValue = 6});
  EXPECT_THAT(TakeReactions(), IsEmpty());
  EXPECT_EQ(Victim->OnHitBreakCached().size(), 1) << "the hits that left the window are dropped";

  StepSeconds(0.3f);
  // This 6 and the one from 0.3 s ago both lie within the 0.5 s window and come from one attacker,
  // so 12 is reached.
  Hit({.BreakValue = 6});
  EXPECT_THAT(TakeReactions(), ElementsAre("Break"));

  Victim->AddBuffData({.ID = 1, .BreakTimeThresholdDefendBuff = -1, .BreakDamageThresholdDefendBuff = 10});
  // The buff is added to the threshold: 12 + 10 = 22, which the hit of 21 below just misses. The
  // time would be 0.5 - 1 and is held at 0.
  EXPECT_EQ(Victim->EnableBreakDamageThresholdDefend(), 22);
  EXPECT_EQ(Victim->EnableBreakTimeThresholdDefend(), 0);
  Hit({.BreakValue = 21});
  EXPECT_THAT(TakeReactions(), IsEmpty());

  Victim->SetThreshold(HitReaction::Vertigo, {});
  Hit({});
  EXPECT_THAT(TakeReactions(), ElementsAre("Vertigo")) << "a threshold of 0 is reached by nothing";
}

TEST_F(Duel, AReelingOrStunnedVictimReactsLess) {
  Victim->OriginThresholds.fill({.Time = 1, .Damage = 1});
  const auto react = [this](BattleObjectStatusType status, int level) {
    Victim->Status = status;
    // Set anew for each case, so that the hit of one case cannot decide the next. While the victim
    // is in OnHit, a level of 2 does not beat this one and brings no Break, but 3 does.
    Victim->CachedOnHitBattleAttackLevel = 2;
    Hit({.SpasticityValue = 1, .BreakValue = 1, .VertigoValue = 1, .RepelValue = 1, .BattleAttackLevel = level});
    return TakeReactions();
  };
  using enum BattleObjectStatusType;
  EXPECT_THAT(react(Null, 1), ElementsAre("Spasticity", "Break", "Vertigo", "Repel"));
  EXPECT_THAT(react(OnHit, 2), ElementsAre("Vertigo", "Repel"));
  EXPECT_THAT(react(OnHit, 3), ElementsAre("Break", "Vertigo", "Repel"));
  EXPECT_THAT(react(Vertigo, 3), ElementsAre("Spasticity", "Repel"));
  react(Null, 1);
  // No step has run since the first hit, yet the pauses of several Spasticity hits come to the
  // maximum and not to their sum.
  EXPECT_FLOAT_EQ(Victim->AnimationController->PauseTime.SecondsLeft(), Victim->Data().MaxSpasticityTime);
}

TEST_F(Duel, TheGodFlagSparesTheHerosSideButNobodyElse) {
  Puppet& ally = Puppet::Show({8, 1.005f}, CampType::Hero);
  ally.OriginThresholds.fill({});
  // With thresholds of 0 any hit that counted would set off all four reactions, so an empty list
  // shows that the hit was dropped whole.
  Victim->OriginThresholds.fill({});
  MyGameEntry::MyGameData->God = true;
  Victim->Hit(ally, {.DamageValue = 50});
  Hit({.DamageValue = 50});
  MyGameEntry::MyGameData->God = false;
  EXPECT_EQ(ally.LostHp(), 0);
  EXPECT_THAT(ally.Reactions, IsEmpty());
  EXPECT_TRUE(ally.OnHitSpasticityCached().empty() && ally.OnHitRepelCached().empty()) << "no hit is recorded";
  EXPECT_GT(Victim->LostHp(), 0);
  EXPECT_THAT(TakeReactions(), ElementsAre("Spasticity", "Break", "Vertigo", "Repel"));
}

TEST_F(Duel, AKnockBackPushesAwayFromTheAttackerAndWearsOff) {
  Victim->SetThreshold(HitReaction::Repel, {});
  Attacker->MoveTo({8, 1.005f});
  // The attacker stands to the right, so the positive x is turned round and the victim goes left
  // from 6.
  Hit({.RepelDirection = {10, 0}});
  StepSeconds(Rules().RepelOffsetTime + 0.1f);
  const float pushedTo = Victim->Position().x;
  EXPECT_LT(pushedTo, 5.5f);
  Step(10);
  EXPECT_EQ(Victim->Position().x, pushedTo);
}

// An opponent is sensed once and let go once; its own side, or a body on another layer, never.
TEST_F(Duel, AnOpponentIsSensedOnceAndOnlyWithTheRightTagAndLayer) {
  Puppet& ally = Puppet::Show({3, 1.005f}, CampType::Partner);
  Puppet& hidden = Puppet::Show({7, 1.005f});
  // On the opposing side like Victim, so that the layer alone keeps it from being sensed.
  hidden.Object().SetLayer(LayerId("Player"));
  EXPECT_TRUE(Attacker->AddEnemy(Victim->Object()));
  EXPECT_FALSE(Attacker->AddEnemy(Victim->Object()));
  EXPECT_FALSE(Attacker->AddEnemy(ally.Object()));
  EXPECT_FALSE(Attacker->AddEnemy(hidden.Object()));
  ASSERT_EQ(Attacker->EnemySet.size(), 1u);
  EXPECT_EQ(Attacker->EnemySet[0].Get(), Victim.Get());
  EXPECT_EQ(Attacker->CurrentEnemy(), Victim.Get());
  EXPECT_TRUE(Attacker->RemoveEnemy(Victim->Object()));
  EXPECT_FALSE(Attacker->RemoveEnemy(Victim->Object()));
  EXPECT_EQ(Attacker->CurrentEnemy(), nullptr);
}

TEST_F(Duel, OnlyTheNamedVictimFollowsAnAttack) {
  Puppet& bystander = Puppet::Show({8, 1.005f});
  Attacker->OnSelfWillStartAttack(Victim);
  Attacker->OnSelfBeginAttack();
  EXPECT_EQ(Victim->GetEnemyAttackProgress(Attacker), AttackProgressType::BeginAttack);
  EXPECT_FALSE(bystander.HasWillStartAttackEnemy(Attacker));
  Hit({});
  EXPECT_EQ(Victim->GetEnemyAttackProgress(Attacker), AttackProgressType::Attacking);
  // Kills the attacker, which must also clear the attack that Victim was following.
  Victim->Hit(*Attacker, {.DamageValue = 5000});
  EXPECT_FALSE(Victim->HasWillStartAttackEnemy(Attacker));
}

TEST_F(Duel, AVictimThatDiesInsideItsAttackersCallComesBackClean) {
  const EventCounter<ObjectEntityDeathEventArgs> deaths;
  int successes = 0;
  Attacker->DOnAttackSuccess = {Attacker.Get(), [&] { ++successes; }};
  Victim->HidesOnDeath = true;
  // Ice, the push and the damage effect are all running at the moment of death, so whatever is not
  // cleared would show on the reused puppet.
  Victim->AddDamageBuffStatus(DamageBuffType::Ice, Attacker, 1);
  Victim->AddRepel({50, 0});
  Victim->ShowDamageEffect(true);

  BattleAttackData blow = Attacker->Blow({.DamageValue = 5000});
  blow.ContinueDamage = true;
  // ContinueDamage would let the second entry land too, but the first has already killed and
  // hidden the victim, so one death and one success are counted.
  blow.Strike(ColliderList{Victim->MainCollider, Victim->MainCollider});
  EXPECT_EQ(deaths.Count, 1);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(Victim->Object().IsActiveSelf());

  Step(2);
  Puppet& again = Puppet::Show({6, 1.005f});
  // Show hands back the very same puppet; without that the checks below would prove nothing about
  // leftovers. The ten steps then give a push of 50 time to move it off 6 if it had survived.
  ASSERT_EQ(&again, Victim.Get());
  Step(10);
  EXPECT_FALSE(again.HasBuff(DamageBuffType::Ice));
  EXPECT_EQ(again.Speed(), 1);
  EXPECT_THAT(again.Position(), IsNear({6, 1}));
}

TEST_F(Duel, ACharacterMayDieInsideItsOwnAnimationStep) {
  Victim->HidesOnDeath = true;
  int frames = 0;
  // The victim is killed from a callback of its own animation update. The update has to stop
  // there: five steps follow, but the callback may run only once.
  Victim->AnimationController->AnimationStartUpdateEventCallBack.Add(Attacker.Get(), [&, this] {
    ++frames;
    Hit({.DamageValue = 5000});
  });
  Victim->SetSpeed(50);
  Victim->AnimationController->Play("Idle", {.Loop = true});
  Step(5);
  EXPECT_EQ(frames, 1);
  EXPECT_THAT(Victim->Reactions, ElementsAre("Death"));
}

}  // namespace
}  // namespace qv
