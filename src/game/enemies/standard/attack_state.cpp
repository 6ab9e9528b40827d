/*
 * Runs an enemy's attack from entry to exit. Entering takes an attack ID, hooks the animation
 * callbacks and starts the clip; each fixed step then checks the ground and either moves or
 * finishes into the next state. Striking is driven by the clip instead: the end of a frame looks
 * up its hit box, loads the hit at AttackIndex and strikes under AttackID. Items draw on a
 * separate projectile table and get IDs of their own.
 */
#include "game/enemies/standard/attack_state.h"

#include "engine/core/random.h"
#include "game/combat/battle_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
// The base is built before m_options, so it receives the event table first and the remaining
// options are moved afterwards. Do not read m_options.Events later, as it may have been emptied.
FsmEnemyAttackBase::FsmEnemyAttackBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, options.Animation, std::move(options.Events)), m_options(std::move(options)) {}

void FsmEnemyAttackBase::OnEnter() {
  AttackIndex = 0;
  if (m_options.TakesAttackID) ResetAttackID();
  Enemy().Status = BattleObjectStatusType::ReadyAttack;
  Enemy().DOnAttackSuccess = {this, &FsmEnemyAttackBase::OnAttackSuccessCallBack};
  Animation().AnimationStartUpdateEventCallBack.Add(this, &FsmEnemyAttackBase::OnAnimationStartUpdateEventCallBack);
  Animation().AnimationEndUpdateEventCallBack.Add(this, &FsmEnemyAttackBase::OnAnimationUpdateEventCallBack);

  Apply(m_options.Entry);
  // The clip must be chosen before PlayAnimation. "Attack_{0}" with 3 clips gives "Attack_0",
  // "Attack_1" or "Attack_2"; with 0 the name is left alone.
  if (m_options.RandomClips > 0) {
    AnimationName = fmt::format(fmt::runtime(m_options.Animation), Random::Range(0, m_options.RandomClips));
  }
  PlayAnimation(m_options.LoopSeconds.has_value());

  // A chain record means the attack is already under way, so its sound is taken over and the start
  // notices are skipped, even if Announces is set.
  if (const auto* chain = FindEntryData<FsmEnemyAttackChainData>()) {
    AttackSoundID = chain->AttackRotateSoundID;
  } else if (m_options.Announces) {
    Enemy().OnSelfWillStartAttack(Target());
    Enemy().OnSelfBeginAttack();
  }
  for (const EventAction& action : m_options.AtEntry) action(*this, 0);
}

void FsmEnemyAttackBase::OnFixedUpdate(float step) {
  if (m_options.StandsStillFirst) StandStill();
  const bool stands = m_options.Snaps ? HoldGround() : StayOnGround();
  // Without ground the state neither finishes nor moves in this step.
  if (!stands) return;
  IsOver() ? Finish() : Move(step);
}

bool FsmEnemyAttackBase::IsOver() const {
  if (!m_options.LoopSeconds) return IsAnimationEnd();
  return m_options.EndsPastLoop ? HasPassed(*m_options.LoopSeconds) : HasReached(*m_options.LoopSeconds);
}

// Each link of a chain strikes on its own, so none is begun on a foe who cannot be hurt, as the first was not.
void FsmEnemyAttackBase::Finish() {
  StandStill();
  const ObjectBaseEntity* foe = Target();
  // Having no target does not break the chain; only a present foe who may not be struck does.
  if (m_options.Next.empty() || (foe && !Enemy().MayStrike(foe))) return EnterBattleIdle(m_options.Pauses);
  // The exchange clears this state's sound ID as it hands it over, so only the next link holds it.
  const FsmData chain = m_options.Chained ? m_options.ChainRecord(std::exchange(AttackSoundID, 0)) : nullptr;
  Enemy().States.SetFsm(m_options.Next, chain);
}

void FsmEnemyAttackBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  Enemy().Status = BattleObjectStatusType::Null;
  Enemy().DOnAttackSuccess = nullptr;
  // The cast also accepts a kind's own record derived from the chain data. A null record counts as
  // the end of the attack.
  const bool goesOn = dynamic_cast<const FsmEnemyAttackChainData*>(next.get()) != nullptr;
  if (!goesOn) Enemy().OnSelfEndAttack();
}

void FsmEnemyAttackBase::ResetAttackID() { AttackID = MyGameEntry::MyBattle->AttackID(); }

void FsmEnemyAttackBase::OnAnimationStartUpdateEventCallBack(std::string_view animation, std::string_view frame) {
  Enemy().ShowEffectSprites(Enemy().EffectNameHead, animation, frame);
}

void FsmEnemyAttackBase::OnAnimationUpdateEventCallBack(std::string_view animation, std::string_view frame) {
  ExcuteBattleAttack(animation, frame);
}

bool FsmEnemyAttackBase::ExcuteBattleAttack(std::string_view animation, std::string_view frame) {
  // The callback can arrive when the state is no longer current, and must not strike then.
  if (!EnableAttack || !IsCurrent()) return false;
  const BattleAttackColliderData* box = Animation().Clips().FindHitBox(animation, frame);
  Enemy().Status = box ? BattleObjectStatusType::Attacking : BattleObjectStatusType::ReadyAttack;
  if (!box) return false;

  // The ID has to be renewed before the blow is built, since MakeAttack copies it.
  if (!m_options.LoopAttackID) ResetAttackID();
  UpdateBattleData();
  MakeAttack(AttackID, Enemy(), AttackRatio, Enemy().ScaleBlow(m_hit)).Strike(Enemy().ExcuteBattleCollision(*box));
  return true;
}

// When the table has no entry or the index is too high, m_hit keeps its last value. Entering does
// not reset it, so that may come from an earlier attack.
void FsmEnemyAttackBase::UpdateBattleData() {
  const BattleFsmAttackData* hits = Enemy().GetBattleAttackData(RegisteredName);
  if (!hits || hits->AttackValueSet.empty()) return;
  if (AttackIndex >= std::ssize(hits->AttackValueSet)) {
    return Log::Error("攻击索引超出长度：{}:{}_{}", Enemy().Object().Name, Animation().ObjectName(), AnimationName);
  }
  m_hit = hits->AttackValueSet[AttackIndex];
}

BattleAttackData FsmEnemyAttackBase::MakeAttack(int attackID, IBattleObject& part, float ratio,
                                                const BattleAttackValueData& hit) const {
  return BattleAttackData{.AttackID = attackID,
                          .AttackProperty = m_options.AttackProperty,
                          .AttackerChild = &part,
                          .AttackerOwner = &Enemy(),
                          .AttackAnimationName = AnimationName,
                          .AttackDamageRatio = ratio,
                          .AttackType = m_options.AttackType,
                          .ContinueDamage = m_options.ContinueDamage}
      .WithOrigin(hit);
}

const BattleAttackValueData* FsmEnemyAttackBase::BattlePropData() const {
  const BattleFsmAttackData* hits =
      MyGameEntry::MyDataTable->GetEnemyPropAttackProperty(Enemy().Data().TypeId, RegisteredName);
  // Items use the first hit whatever AttackIndex says.
  if (hits && !hits->AttackValueSet.empty()) return &hits->AttackValueSet.front();
  Log::Error("EnemyPropProperty has no hit for '{}'.", RegisteredName);
  return nullptr;
}

std::optional<BattleAttackData> FsmEnemyAttackBase::ItemAttack(IBattleObject& item) const {
  const BattleAttackValueData* hit = BattlePropData();
  if (!hit) return std::nullopt;
  // The item is the striking part while the enemy stays the owner. The new ID keeps its hits apart
  // from the state's own blows.
  return MakeAttack(MyGameEntry::MyBattle->AttackID(), item, AttackDamageRatio, Enemy().ScaleShot(*hit));
}

void FsmEnemyAttackBase::OnAttackSuccessCallBack(int attackID, IBattleObject& victim) {
  // Hits by items, or by blows from before a reset, carry another ID and are ignored, so they do
  // not apply Buff here.
  if (attackID == AttackID) OnAttackSuccess(victim);
}

void FsmEnemyAttackBase::OnAttackSuccess(IBattleObject& victim) {
  if (m_options.Buff == DamageBuffType::Null) return;
  victim.AddDamageBuffStatus(m_options.Buff, &Enemy(), Enemy().BuffDamageRatios().Of(m_options.Buff));
}

}  // namespace qv
