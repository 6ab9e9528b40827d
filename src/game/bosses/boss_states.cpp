#include "game/bosses/boss_states.h"

#include "engine/physics/physics.h"

namespace qv {
namespace {

// Of the point that a blow on the floor shakes, ahead of the feet.
constexpr float kStrikeReach = 2.25f;
constexpr float kStrikeRadius = 0.2f;
// How far ahead a dash or a roll looks for walls, edges and the hero, in body widths.
constexpr float kManoeuvreRoom = 2;

}  // namespace

bool StrikesTheFloor(const EnemyBaseEntity& boss) {
  const Vec2 point = boss.ConverLocalPositionToWorldPosition({kStrikeReach, -boss.Height() / 2});
  return Physics::Get().Overlaps(Shape::Circle(point, kStrikeRadius), boss.Data().CheckEnemyVisibleMask);
}

BossBattleIdle::BossBattleIdle(EnemyBaseEntity& boss, Options options)
    : FsmEnemyBattleIdleBase(boss, {}), m_onHeroDeath(options.OnHeroDeath) {}

void BossBattleIdle::OnFixedUpdate(float step) {
  if (!HoldGround()) return;
  if (!Boss().HeroDeath) return FsmEnemyBattleIdleBase::OnFixedUpdate(step);
  StandStill();
  Enemy().States.SetFsm(m_onHeroDeath, std::make_shared<FsmEnemyWaitBaseData>(false));
}

BossGloat::BossGloat(EnemyBaseEntity& boss, Options options) : StandardState(boss, options.Animation) {}

void BossGloat::OnEnter() {
  StandStill();
  FaceHero(*this);
  PlayAnimation(false);
}

void BossGloat::OnFixedUpdate(float step) {
  AppressGround();
  if (Target()) return EnterBattleIdle(false);
  if (!Enemy().OnAllGround()) return Fall();
  if (!IsAnimationEnd()) return StandStill();
  Enemy().States.SetFsm<FsmEnemyWaitBase>(std::make_shared<FsmEnemyWaitBaseData>(false));
}

BossManoeuvre::BossManoeuvre(EnemyBaseEntity& boss, Options options)
    : StandardState(boss, options.Animation), m_backwards(options.Backwards) {}

void BossManoeuvre::OnEnter() { PlayAnimation(false); }

void BossManoeuvre::OnFixedUpdate(float step) {
  if (!HoldGround()) return;
  if (IsAnimationEnd()) return EnterBattleIdle(false);
  StandStill();
}

// It stops short of walls, edges and the hero, in the way it goes, whatever the clip says.
void BossManoeuvre::OnAnimationEventCallBack(std::string_view key, float value) {
  StandardState::OnAnimationEventCallBack(key, value);
  if (key != "MoveForward_X") return;
  const Vec2 way = Enemy().Forward() * (m_backwards ? -1.f : 1.f);
  if (!HasFloor(way, kManoeuvreRoom) || !IsClearOfOpponents(way, kManoeuvreRoom)) return;
  const float speed = Enemy().Data().BattleMoveSpeed * FixedDeltaTime * value;
  SetVelocity({Enemy().BodyDirection() * speed, Enemy().MoveVelocity.y});
}

}  // namespace qv
