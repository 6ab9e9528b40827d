/*
 * Handles what befalls an enemy: a drop or a leap to a perch, a hit, a daze and death. What a
 * state sets on the enemy while it lasts, such as its status, shell or stars, is given back in
 * OnLeave, so an override must still call the base. The states mostly end in the battle idle, but
 * a drop that did not come from a fight goes back to the patrol.
 */
#include "game/enemies/standard/reaction_states.h"
#include "game/items/effects/status_items.h"

namespace qv {
namespace {

constexpr Vec2 kStarPosition{0, 2};

}  // namespace

// The engine's gravity only brings it down from where it was spawned, before its states have run.
FsmEnemyDropBase::FsmEnemyDropBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, options.Animation), m_hurts(options.Hurts) {
  enemy.SetGravityScale(true);
}

void FsmEnemyDropBase::OnEnter() {
  m_cachedStartPosition = Enemy().Position();
  PlayAnimation(true);
  // OnFixedUpdate chooses between leap and plain fall by this alone, so a leap left from an
  // earlier visit must not remain.
  m_leap.reset();
  if (const auto* fall = FindEntryData<FsmEnemyDropBaseData>(); fall && fall->LeapTo) {
    m_leap = LeapVelocity(*fall->LeapTo);
    return Leap();
  }
  Fall();
}

// Up to a little over the perch, and down onto it, in units a second: its fall gains a step's share of its gravity
// at every step, as a drop's does.
Vec2 FsmEnemyDropBase::LeapVelocity(Vec2 feet) const {
  const EnemyBaseEntity& enemy = Enemy();
  const Vec2 way = feet - enemy.FootPoint();
  // A perch below the feet counts as level with them, so the leap still rises by the clearance.
  const float rise = std::max(0.f, Dot(way, enemy.Up())) + kLeapClearance;
  const float gravity = -enemy.Data().GravityPower;
  const float up = std::sqrt(2 * gravity * rise);
  // Time up plus time down from the clearance. If gravity were 20, the clearance 0.4 and the perch
  // 2.1 higher, the rise would be 2.5, the upward speed 10 and the time 0.5 + 0.2; 3.5 across then
  // needs 5 a second.
  const float seconds = up / gravity + std::sqrt(2 * kLeapClearance / gravity);
  return {Dot(way, enemy.Right()) / seconds, up};
}

void FsmEnemyDropBase::Leap() {
  EnemyBaseEntity& enemy = Enemy();
  SetVelocity(*m_leap);
  if (m_leap->x != 0) enemy.SetBodyDirection(m_leap->x);
  // Taken off after SetVelocity, so the first step has the full launch speed. From 10, with
  // GravityPower -20 and a step of 0.02, the next has 9.6.
  m_leap->y += FixedDeltaTime * enemy.Data().GravityPower;
}

void FsmEnemyDropBase::OnFixedUpdate(float step) {
  if (m_leap) {
    // Rising, it passes through the platforms; it lands once it comes down on one.
    if (m_leap->y > 0 || !Enemy().OnAllGround()) return Leap();
    // A leap always ends in the battle idle and skips the drop damage below.
    m_leap.reset();
    return EnterBattleIdle(false);
  }
  if (!Enemy().OnAllGround()) return Fall();
  const auto fall = EntryData<FsmEnemyDropBaseData>();
  if (m_hurts && fall.FromBattleStatus) Enemy().DropDamage(m_cachedStartPosition);
  // The drop damage may have killed it, and a dead enemy must not be sent to an idle.
  if (!Enemy().IsDeath()) Land(fall);
}

void FsmEnemyDropBase::Land(const FsmEnemyDropBaseData& fall) {
  fall.FromBattleStatus ? EnterBattleIdle(false) : EnterPatrolIdle();
}

void FsmEnemyDropBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  // Undoes what the constructor set. Nothing here turns it on again, so later drops move by Fall
  // or Leap alone.
  Enemy().SetGravityScale(false);
}

FsmEnemyOnHitBase::FsmEnemyOnHitBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, options.Animation), m_entry(options.Entry) {}

void FsmEnemyOnHitBase::OnEnter() {
  Enemy().CachedOnHitBattleAttackLevel = 1;
  Enemy().Status = BattleObjectStatusType::OnHit;
  Apply(m_entry);
  PlayAnimation(false);
}

void FsmEnemyOnHitBase::OnFixedUpdate(float step) {
  // While frozen it returns before the clip's end is asked, so the hit cannot run out under the
  // ice.
  if (EntryData<FsmEnemyOnHitBaseData>().Freeze && Enemy().IsFreeze()) return Rest();
  // If another clip has taken over, its own starts afresh, or the end tested below would be that
  // of the wrong clip.
  if (Animation().AnimationName() != AnimationName) {
    PlayAnimation(false);
    Enemy().UpdateBuffBodyMatEffect();
  }
  if (!HoldGround()) return;
  StandStill();
  if (IsAnimationEnd()) EnterBattleIdle(false);
}

void FsmEnemyOnHitBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  Enemy().CachedOnHitBattleAttackLevel = 0;
  Enemy().Status = BattleObjectStatusType::Null;
}

FsmEnemyVertigoBase::FsmEnemyVertigoBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, options.Animation), m_options(options) {}

void FsmEnemyVertigoBase::OnEnter() {
  m_cachedStartPosition.reset();
  Enemy().Status = BattleObjectStatusType::Vertigo;
  Apply(m_options.Entry);
  PlayAnimation(m_options.Loops);
  m_starItem = Enemy().AttachItem(MyGameEntry::MyItemObjectPool->CreateVertigoStarItem(), kStarPosition);
}

float FsmEnemyVertigoBase::Duration() const {
  // A VertigoTime of 2 with a defence of 0.25 lasts 1.5; a defence above 1 gives 0, not a negative
  // time.
  return Enemy().Data().VertigoTime * std::max(0.f, 1 - Enemy().Buffs().VertigoTimePercentDefendBuff);
}

void FsmEnemyVertigoBase::OnFixedUpdate(float step) {
  if (!Enemy().Flies()) AppressGround();
  if (HasReached(Duration())) return EnterBattleIdle(false);
  if (!Enemy().Flies() && !Enemy().OnAllGround()) {
    // Only the first step in the air sets this, so the damage is measured from where the fall
    // began.
    if (!m_cachedStartPosition) m_cachedStartPosition = Enemy().Position();
    return Fall();
  }
  StandStill();
  // Emptied on landing, so one fall hurts once and another in the same daze is measured anew.
  const std::optional<Vec2> fellFrom = std::exchange(m_cachedStartPosition, std::nullopt);
  if (fellFrom && m_options.FallsHurt) Enemy().DropDamage(*fellFrom);
}

void FsmEnemyVertigoBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  Enemy().Status = BattleObjectStatusType::Null;
  UnspawnIfHeld(m_starItem);
}

FsmEnemyDeadBase::FsmEnemyDeadBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, "Dead"), m_hideCDTime(options.HideCDTime) {}

void FsmEnemyDeadBase::OnEnter() {
  Enemy().EnabledShell(false);
  m_hideTime.Start(m_hideCDTime.value_or(0));
  PlayAnimation(false);
}

void FsmEnemyDeadBase::OnFixedUpdate(float step) {
  Enemy().Flies() ? Fall() : StandOrFall();
  if (!Enemy().IsDeath()) return EnterBattleIdle(true);
  // The countdown ticks only once the clip has ended, so HideCDTime adds to the clip's length: 1
  // and 3 seconds make about 4. Without a HideCDTime the body is not hidden here.
  if (!m_hideCDTime || !IsAnimationEnd()) return;
  if (m_hideTime.Tick()) Enemy().HideSelf();
}

void FsmEnemyDeadBase::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  Enemy().EnabledShell(true);
}

}  // namespace qv
