/*
 * Turns battle callbacks into state changes: hits, breaks and freezes go through Reel to the
 * on-hit state, stuns and withstood attacks through Stun to the vertigo state. Only a plain hit
 * first asks the current state whether it flinches. A dead enemy, or a kind without the state in
 * question, changes nothing.
 */
#include "game/enemies/standard/standard_enemy.h"

namespace qv {

bool StandardEnemy::IsExposedTo(const IBattleObject& attacker, AttackPropertyType property) const {
  const bool needsNoSight = property == AttackPropertyType::IgnoreVisableAttack ||
                            property == AttackPropertyType::IgnoreVisableWithDodgeAttack;
  return needsNoSight || IsVisibleTargetToSelf(attacker.Self());
}

void StandardEnemy::OnBattleOnHit(const OnHitData& hit) {
  EnemyBaseEntity::OnBattleOnHit(hit);
  const auto* state = static_cast<const FsmEnemyLogicBase*>(States.CurrentFsm());
  if (state && state->Flinches) Reel(FsmEnemyOnHitBaseData());
}

void StandardEnemy::OnBattleBreak(const OnHitData& hit) {
  ClearOnHitBreakCachedSet();
  Reel(FsmEnemyOnHitBaseData(/*battleBreak=*/true));
}

void StandardEnemy::OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) {
  Reel(FsmEnemyOnHitBaseData(/*battleBreak=*/true, /*freeze=*/true));
}

void StandardEnemy::OnBattleVertigo(const OnHitData& hit) {
  EnemyBaseEntity::OnBattleVertigo(hit);
  Stun();
}

void StandardEnemy::OnWithstand(IBattleObject& defender, int attackID, int attackLevel) {
  EnemyBaseEntity::OnWithstand(defender, attackID, attackLevel);
  // Being withstood again during a stun does not enter the state afresh, whereas OnBattleVertigo
  // asks for it each time.
  if (!States.IsIn<FsmEnemyVertigoBase>()) Stun();
}

void StandardEnemy::OnDeath(const OnHitData& hit) {
  EnemyBaseEntity::OnDeath(hit);
  HideSelf();
}

void StandardEnemy::Reel(const FsmEnemyOnHitBaseData& how) {
  auto* state = States.GetFsm<FsmEnemyOnHitBase>();
  if (state && !IsDeath()) States.ChangeFsm(*state, std::make_shared<FsmEnemyOnHitBaseData>(how));
}

void StandardEnemy::Stun() {
  // Cleared ahead of the checks, so it happens even where no stun follows.
  ClearOnHitVertigoCachedSet();
  auto* state = States.GetFsm<FsmEnemyVertigoBase>();
  if (state && !IsDeath()) States.ChangeFsm(*state);
}

}  // namespace qv
