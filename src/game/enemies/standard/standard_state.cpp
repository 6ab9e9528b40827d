#include "game/enemies/standard/standard_state.h"

#include "game/enemies/standard/battle_states.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/enemies/standard/reaction_states.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"

namespace qv {
namespace {

// In units: the least and the most that a perch stands over its feet, as high as the hero's double jump takes him,
// how far across it leaps, and how far over and under the spot beside him it looks for his floor.
constexpr float kLeastPerch = 1.5f;
constexpr float kHighestPerch = 7;
constexpr float kPerchReach = 7;
constexpr float kLeapLook = 0.5f;

}  // namespace

bool StandardState::HoldGround() {
  if (Enemy().Flies() || Enemy().OnAllGround()) return true;
  AppressGround();
  return StayOnGround();
}

bool StandardState::StayOnGround() {
  if (Enemy().Flies() || Enemy().OnAllGround()) return true;
  Enemy().States.SetFsm<FsmEnemyDropBase>(std::make_shared<FsmEnemyDropBaseData>(!IsPatrol()));
  return false;
}

void StandardState::EnterBattleIdle(bool needWaitTime) {
  Enemy().States.SetFsm<FsmEnemyBattleIdleBase>(std::make_shared<FsmEnemyBattleIdleBaseData>(needWaitTime));
}

void StandardState::EnterPatrolIdle() { Enemy().States.SetFsm<FsmEnemyPatrolIdleBase>(); }

void StandardState::Apply(EntryVelocity entry) {
  if (entry == EntryVelocity::Settle) Settle();
  if (entry == EntryVelocity::StandStill) StandStill();
}

float StandardState::SpeedAt(Pace pace) const {
  return pace == Pace::Run ? Enemy().Data().RunSpeed : Enemy().Data().WalkSpeed;
}

void StandardState::Rest() { Enemy().Flies() ? StandStill() : StandOrFall(); }

// A foe of a fight that must end leaves the hero no perch over it: when he stands on a floor above it, within a leap
// of the height of his own double jump and near across, with the way up clear of rock, it leaps up beside him, on its
// side of him where his floor goes on there, and else on his other side. A platform it passes through; rock over its
// head, in the way or under the spot stops it.
bool StandardState::TryLeapOntoPerch() {
  EnemyBaseEntity& enemy = Enemy();
  // Its fight knows where he is, whether or not it senses him up there.
  ObjectBaseEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // A boss's own hall has no perch, and its fall is its entrance.
  if (!enemy.HasJoinedTheFight || enemy.Data().IsBoss || enemy.Flies() || !hero || !hero->OnAllGround() ||
      !enemy.OnAllGround())
    return false;
  const Vec2 way = hero->FootPoint() - enemy.FootPoint();
  const float rise = Dot(way, enemy.Up());
  const float across = Dot(way, enemy.Right());
  if (rise < kLeastPerch || rise > kHighestPerch || std::abs(across) > kPerchReach) return false;
  const LayerMask rock = enemy.Data().GroundLayerMask;
  const float climb = rise + kLeapClearance;
  if (Physics::Get().Raycast(enemy.FootPoint() + enemy.Up() * enemy.Height(), enemy.Up(), climb, rock)) return false;
  const Vec2 apex = enemy.BodyCenter() + enemy.Up() * climb;
  const float near = across < 0 ? 1.f : -1.f;
  for (const float side : {near, -near}) {
    const Vec2 feet = hero->FootPoint() + enemy.Right() * (side * enemy.Width());
    const float reach = Dot(feet - enemy.FootPoint(), enemy.Right());
    const bool isBlocked =
        Physics::Get().Raycast(apex, enemy.Right() * (reach < 0 ? -1.f : 1.f), std::abs(reach), rock).has_value();
    if (isBlocked || !enemy.RayCheckDownGround(feet + enemy.Up() * kLeapLook, 0, 2 * kLeapLook)) continue;
    auto leap = std::make_shared<FsmEnemyDropBaseData>(true);
    leap->LeapTo = feet;
    enemy.States.SetFsm<FsmEnemyDropBase>(std::move(leap));
    return true;
  }
  return false;
}

ObjectBaseEntity* StandardState::HeroOfItsFight() const {
  const EnemyBaseEntity& enemy = Enemy();
  if (!enemy.HasJoinedTheFight || enemy.Flies()) return nullptr;
  ObjectBaseEntity* hero = MyGameEntry::MyHero->Hero.Get();
  if (!hero || hero->IsDeath()) return nullptr;
  // One who is on his way up from below, by a ladder or in a jump, is in its room once he stands, or is level with it.
  const float rise = Dot(hero->FootPoint() - enemy.FootPoint(), enemy.Up());
  const bool isInItsRoom = rise > -kLeastPerch || (rise >= -kHighestPerch && hero->OnAllGround());
  return isInItsRoom ? hero : nullptr;
}

bool StandardState::StandsUnder(ObjectBaseEntity& hero) const {
  const EnemyBaseEntity& enemy = Enemy();
  return hero.OnAllGround() && Dot(hero.FootPoint() - enemy.FootPoint(), enemy.Up()) <= -kLeastPerch;
}

float StandardState::WayDownTo(const ObjectBaseEntity& hero) const {
  const EnemyBaseEntity& enemy = Enemy();
  const float across = Dot(hero.FootPoint() - enemy.FootPoint(), enemy.Right());
  const float toward = std::abs(across) > enemy.Width() ? (across < 0 ? -1.f : 1.f) : enemy.BodyDirection();
  for (const float way : {toward, -toward}) {
    if (HasWayOn(enemy.Right() * way)) return way;
  }
  return 0;
}

// A foe of a fight that must end comes down off a perch after the hero, where it is free to step on over the edge, to
// a floor that lies within a leap of it and under no water; any other keeps to its floor.
bool StandardState::HasWayOn(Vec2 direction) const {
  if (HasFloor(direction, 1)) return true;
  const EnemyBaseEntity& enemy = Enemy();
  if (!enemy.HoldsAFight || enemy.Flies() || !enemy.CapsuleCheckDirectionGround(direction, enemy.Width() / 2)) {
    return false;
  }
  const Vec2 beyond = enemy.BodyCenter() + direction * (2 * enemy.Width());
  const float depth = kHighestPerch + enemy.Height();
  const std::optional<CastHit> below =
      Physics::Get().Raycast(beyond, -enemy.Up(), depth, enemy.Data().AllStepGroundLayerMask);
  return below && below->Target->Layer() != LayerId("Water");
}

}  // namespace qv
