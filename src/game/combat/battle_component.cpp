/*
 * Turns hit requests into hits: each collider leads to a victim, and Resolve filters, files the
 * attack's id, asks the victim, reckons the damage and hands it over. Ids filed per victim last
 * until it dies or the next scene is about to load, while the ids of hit sounds last one step.
 * Respites, which keep a victim from being struck again too soon, are renewed or dropped at the
 * start of each step. The difficulty row is picked anew on each scene load and each change of
 * difficulty.
 */
#include "game/combat/battle_component.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/base/base_component.h"
#include "framework/scene/scene_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/events/startup_events.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/services/world_gravity.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Before any state machine runs.
constexpr int kFixedUpdateStartPriority = 200;
// After a blow of something that goes on striking him, and after he has got over it.
constexpr float kLastingRespiteSeconds = 0.5f;

// An idle victim is open to every property, a dodging one only to the two that ignore dodging, and
// one in any other state to none. IsUnhurtable comes first, so a victim that overrides it is
// spared even while idle.
bool IsExposedTo(const IBattleObject& victim, AttackPropertyType property) {
  const bool ignoresDodge =
      property == AttackPropertyType::IgnoreDodgeAttack || property == AttackPropertyType::IgnoreVisableWithDodgeAttack;
  if (victim.IsUnhurtable()) return false;
  return victim.BattleProperty == BattlePropertyType::Idle ||
         (victim.BattleProperty == BattlePropertyType::DodgeAttack && ignoresDodge);
}

}  // namespace

void BattleComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &BattleComponent::OnStartInitGameDataEvent);
  Subscribe(this, &BattleComponent::OnRequestExcuteAttackEvent);
  Subscribe<ObjectEntityDeathEventArgs>(
      this, [this](const ObjectEntityDeathEventArgs& death) { RequestBattleDict.erase(death.ObjectEntity); });
  Subscribe<ReadyLoadSceneEventArgs>(this, [this] {
    RequestBattleDict.clear();
    m_trapRespites.clear();
  });
  Subscribe<LoadSceneSuccessEventArgs>(this, &BattleComponent::UpdateCurrentDifficultyLevelDR);
  Subscribe<GameDifficultyLevelChangedEventArgs>(this, &BattleComponent::UpdateCurrentDifficultyLevelDR);
  Subscribe<KillEnemySuccessEventArgs>(this, [this](const KillEnemySuccessEventArgs& kill) {
    if (kill.Enemy) RewardKill(*kill.Enemy);
  });
  StartCachingSoulBalls();
  StartCounting();
}

void BattleComponent::OnStartInitGameDataEvent() {
  MyGameEntry::Base->AddFixedUpdateStartEvent(kFixedUpdateStartPriority,
                                              {this, &BattleComponent::OnFixedUpdateStartCallBack});
}

void BattleComponent::OnFixedUpdateStartCallBack() {
  CachedAttackIDSet.clear();
  KeepTrapRespites();
}

int BattleComponent::PitfallAttackID(float cdTime) {
  // Zero means that no id has been handed out yet, since AttackID starts at 1. The time runs from
  // the handing out and later calls do not extend it: with a `cdTime` of 2, a trap that asks after
  // 1.5 seconds still gets the old id, and one that asks after 2.5 gets a new one.
  if (m_pitfallAttackID == 0 || Clock::HasReachedSince(m_pitfallAttackStep, cdTime)) {
    m_pitfallAttackID = AttackID();
    m_pitfallAttackStep = Clock::StepCount();
  }
  return m_pitfallAttackID;
}

bool BattleComponent::IsSparedByTraps(const IBattleObject& victim) const {
  return std::ranges::any_of(m_trapRespites, [&victim](const TrapRespite& respite) {
    // The time is checked here too, because a respite that has run out stays in the list until the
    // next step starts.
    return respite.Victim == &victim && !Clock::HasReachedSince(respite.Since, respite.Seconds);
  });
}

void BattleComponent::SpareFromTraps(const IBattleObject& victim, float seconds) {
  const TrapRespite respite{&victim, Clock::StepCount(), seconds};
  // A victim has one respite at most, and the newest wins even if it is shorter: 0.5 seconds put
  // over a fresh 2 leave 0.5.
  const auto same = std::ranges::find(m_trapRespites, respite.Victim, &TrapRespite::Victim);
  if (same == m_trapRespites.end()) {
    m_trapRespites.push_back(respite);
  } else {
    *same = respite;
  }
}

// A respite runs on while its victim reels, however it reels and wherever it is.
void BattleComponent::KeepTrapRespites() {
  std::erase_if(m_trapRespites, [](TrapRespite& respite) {
    const IBattleObject* victim = respite.Victim;
    // The victim is gone, so nobody is left to spare.
    if (!victim) return true;
    // Reeling starts the count afresh on each step, so a respite of 0.5 seconds ends half a second
    // after the last step on which the victim reeled.
    if (victim->Status == BattleObjectStatusType::OnHit || victim->Status == BattleObjectStatusType::Vertigo) {
      respite.Since = Clock::StepCount();
    }
    return Clock::HasReachedSince(respite.Since, respite.Seconds);
  });
}

bool BattleComponent::HasAttackID(int attackID) const { return std::ranges::count(CachedAttackIDSet, attackID) > 0; }

void BattleComponent::AddAttackID(int attackID) {
  if (!HasAttackID(attackID)) CachedAttackIDSet.push_back(attackID);
}

bool BattleComponent::HasVictimAttackID(const IBattleObject& victim, int attackID) const {
  // Looked up with find, so that asking about a victim never struck does not file an empty list
  // for it.
  const auto ids = RequestBattleDict.find(&victim);
  return ids != RequestBattleDict.end() && std::ranges::count(ids->second, attackID) > 0;
}

void BattleComponent::AddVictimAttackID(const IBattleObject& victim, int attackID) {
  if (!HasVictimAttackID(victim, attackID)) RequestBattleDict[&victim].push_back(attackID);
}

// A parry or a kill can make the attacker drop its record and its list, so we work on copies.
void BattleComponent::OnRequestExcuteAttackEvent(const RequestExcuteAttackEventArgs& request) {
  if (!request.BattleData || request.NeedExcuteColliders.empty()) return;
  const BattleAttackData attack = *request.BattleData;
  for (const auto& collider : ColliderList(request.NeedExcuteColliders.begin(), request.NeedExcuteColliders.end())) {
    // The blow on an earlier collider may have removed the attacker, and then the remaining
    // colliders go unharmed.
    if (!attack.AttackerChild) return;
    if (!collider || !collider->Object().IsActiveInHierarchy()) continue;
    // A victim with two colliders in the request is resolved twice; the id filed the first time
    // turns the second away, unless ContinueDamage is set.
    if (auto* victim = collider->Object().Find<IBattleObject>()) Resolve(attack, *victim);
  }
}

void BattleComponent::Resolve(const BattleAttackData& attack, IBattleObject& victim) {
  IBattleObject& attacker = *attack.AttackerChild;
  const CampType camp = (attack.AttackerOwner ? *attack.AttackerOwner : attacker).Camp();
  if (victim.Camp() == camp || !IsExposedTo(victim, attack.AttackProperty) || victim.IsDeath()) return;
  if (!attack.ContinueDamage && HasVictimAttackID(victim, attack.AttackID)) return;
  // What goes on striking the hero spares him as a trap does, so that each blow leaves him time to get out of it.
  const bool spares = attack.ContinueDamage && dynamic_cast<const HeroBaseEntity*>(&victim);
  // Leaves before the id is filed and before the hero is asked, so a spared blow has no effect on
  // him at all.
  if (spares && IsSparedByTraps(victim)) return;

  // The id is filed before the victim is asked, so a refused swing cannot land on a later frame.
  AddVictimAttackID(victim, attack.AttackID);
  const BattleAttackValueData values = attack.Origin();
  // A refusal ends the blow before any respite is granted, so a hero who refuses it can be asked
  // again on the next step.
  if (!victim.RequestAttack(attacker, attack.AttackID, attack.AttackProperty, values.BattleAttackLevel)) return;

  if (spares) SpareFromTraps(victim, kLastingRespiteSeconds);
  const Damage damage = CalculateDamage(attack, attacker.AttackValue(), victim.DefendValue());
  // Listeners hear of the attack before the victim takes the hit, so they still find it as it was
  // before the damage.
  Fire(AttackingObjectEventArgs{.Attacker = &attacker, .AttackID = attack.AttackID}, this);
  victim.Attack({.Attacker = attack.AttackerChild,
                 .AttackID = attack.AttackID,
                 .DamageValue = damage.Value,
                 .SpasticityValue = values.SpasticityValue,
                 .BreakValue = values.BreakValue,
                 .VertigoValue = values.VertigoValue,
                 .RepelValue = values.RepelValue,
                 .RepelDirection = values.RepelDirection,
                 .AttackDamageRatio = attack.AttackDamageRatio,
                 .BattleAttackLevel = values.BattleAttackLevel,
                 .isCritical = damage.IsCritical});
}

bool BattleComponent::IsCriticaled(float criticalProbability) {
  // The first test matters when the draw is exactly 0, which would otherwise make a probability of
  // 0 critical.
  return criticalProbability > 0 && Random::Value() <= criticalProbability;
}

BattleComponent::Damage BattleComponent::CalculateDamage(const BattleAttackData& attack, float attackValue,
                                                         float defendValue) {
  const DRBattleConfig& config = *MyGameEntry::MyDataTable->BattleConfig;
  const bool critical = IsCriticaled(attack.OriginCriticalProbability);
  const float luck = Random::Range(config.CalculateDamageMinRandomRatio, config.CalculateDamageMaxRandomRatio);
  // Attack 300 against defence 100 gives 0.75, so a base damage of 40 becomes 30 before the other
  // ratios. Without defence the edge is 1. Two zeros give 0 here, where the division would give a
  // NaN that spreads into the victim's hit points.
  const float edge = attackValue + defendValue == 0 ? 0 : attackValue / (attackValue + defendValue);
  const float weight = critical ? config.CriticalDamageRatio : config.NotCriticalDamageRatio;
  return {edge * attack.OriginDamageValue * attack.AttackDamageRatio * weight * luck, critical};
}

float BattleComponent::CalculateDropDamage(Vec2 start, Vec2 end) {
  const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
  // Only the part along gravity counts, so a long leap sideways costs nothing by itself.
  const float height = Length(WorldGravity::VerticalPart(end - start));
  if (height < config.DropThresholdMinHeight) return 0;
  // With thresholds of 10 and 30 and shares of 0.1 and 0.5, a fall of 20 lies halfway and costs
  // 0.3. A fall of exactly 10 already costs 0.1, as only lower ones are free.
  return Lerp(config.DropDamageMinPercent, config.DropDamageMaxPercent,
              InverseLerp(config.DropThresholdMinHeight, config.DropThresholdMaxHeight, height));
}

// Training is always at the lowest difficulty.
void BattleComponent::UpdateCurrentDifficultyLevelDR() {
  const auto& tables = *MyGameEntry::MyDataTable;
  const DRScene* scene = tables.GetCurrentScene();
  const bool training = scene && scene->Map == MapType::Train;
  // Without a scene row the chosen difficulty applies. RewardKill looks up the current row itself,
  // so the lowering for training does not reach what a kill pays.
  m_difficulty = training ? tables.GetDifficultyLevelDataRow(0) : tables.GetCurrentDifficultyLevelDataRow();
}

float BattleComponent::GetCurrentDifficultyLevelData(BattleAttackPropertyType property, float defaultValue) const {
  // Before a row is set the caller gets its default, which is 1 unless it passes another, so a
  // ratio multiplied in changes nothing.
  return m_difficulty ? m_difficulty->DifficultyLevelRatio[property] : defaultValue;
}

}  // namespace qv
