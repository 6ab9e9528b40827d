#include "game/bosses/boss_entity.h"

#include "game/events/hero_events.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// A boss leaps no higher than this, in units a second.
constexpr float kBossJumpPower = 10;

}  // namespace

bool BossEntityData::FillForSpawn() {
  JumpPower = kBossJumpPower;
  return EnemyBaseEntityData::FillForSpawn();
}

bool BossEntity::IsBattleMap() { return MyGameEntry::MyDataTable->CurrentMapType() == MapType::Battle; }

bool BossEntity::IsTrainMap() { return MyGameEntry::MyDataTable->CurrentMapType() == MapType::Train; }

void BossEntity::OnShow(const UserData& userData) {
  HeroDeath = false;
  m_subscriptions.Add(this, &BossEntity::OnHeroDeadEndEvent);
  m_subscriptions.Add(this, &BossEntity::OnHeroReliveSuccessEvent);
  EnemyBaseEntity::OnShow(userData);
}

// It falls into battle. On a battle map nothing can hurt it until the fight is called, or a stray arrow could break
// its entrance off and leave the arena waiting for a greeting that never comes.
void BossEntity::EnterFirstState() {
  const bool waitsForHero = IsBattleMap();
  BattleProperty = waitsForHero ? BattlePropertyType::DisAttack : BattlePropertyType::Idle;
  States.SetFsm(m_look.Drop, std::make_shared<FsmEnemyDropBaseData>(/*fromBattleStatus=*/true, waitsForHero));
}

void BossEntity::Reel(const IBattleObject* attacker) {
  const bool isInFront = attacker && IsForwardDirction(attacker->Self().Position());
  States.SetFsm(isInFront ? m_look.OnHitBack : m_look.OnHitFront, std::make_shared<FsmEnemyOnHitBaseData>());
}

// Only a patrol is interrupted by a plain hit: in battle the boss fights on.
void BossEntity::OnBattleOnHit(const OnHitData& hit) {
  EnemyBaseEntity::OnBattleOnHit(hit);
  if (IsDeath()) return;
  const auto* state = static_cast<const FsmEnemyLogicBase*>(States.CurrentFsm());
  if (state && state->Flinches) Reel(hit.Attacker.Get());
}

void BossEntity::OnBattleBreak(const OnHitData& hit) {
  EnemyBaseEntity::OnBattleBreak(hit);
  ClearOnHitBreakCachedSet();
  if (!IsDeath()) Reel(hit.Attacker.Get());
}

void BossEntity::OnBattleVertigo(const OnHitData& hit) {
  EnemyBaseEntity::OnBattleVertigo(hit);
  ClearOnHitVertigoCachedSet();
  if (!IsDeath()) States.SetFsm(m_look.Vertigo);
}

// Where an ordinary enemy reels, a boss only staggers.
void BossEntity::OnWithstand(IBattleObject& defender, int attackID, int attackLevel) {
  EnemyBaseEntity::OnWithstand(defender, attackID, attackLevel);
  if (Status == BattleObjectStatusType::OnHit || Status == BattleObjectStatusType::Vertigo || IsDeath()) return;
  ClearOnHitBreakCachedSet();
  Reel(&defender);
}

// Ice always takes it from the front, whatever it was doing.
void BossEntity::OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) {
  EnemyBaseEntity::OnIceFreeze(attacker, damageRatio, freezeTime);
  if (IsDeath()) return;
  States.SetFsm(m_look.OnHitFront, std::make_shared<FsmEnemyOnHitBaseData>(/*battleBreak=*/false, /*freeze=*/true));
}

// The body stays where it fell, and its states run on: a revived boss gets up and fights again.
void BossEntity::OnDeath(const OnHitData& hit) {
  EnemyBaseEntity::OnDeath(hit);
  if (States.CurrentName() != m_look.Dead) States.SetFsm(m_look.Dead);
}

}  // namespace qv
