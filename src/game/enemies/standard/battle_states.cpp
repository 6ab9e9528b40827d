#include "game/enemies/standard/battle_states.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/enemies/standard/reaction_states.h"
#include "game/tables/rows/enemy_rows.h"

namespace qv {
FsmEnemyBattleIdleBase::FsmEnemyBattleIdleBase(EnemyBaseEntity& enemy, Options options)
    : StandardState(enemy, options.Animation), m_options(options) {}

void FsmEnemyBattleIdleBase::OnEnter() {
  const DREnemyBaseProperty& row = Enemy().BaseProperty();
  const auto* data = FindEntryData<FsmEnemyBattleIdleBaseData>();
  const bool pauses = data && data->NeedWaitTime;
  CurrentWaitAttackCDTime = pauses ? Random::Range(row.MinNeedWaitAttackCDTime, row.MaxNeedWaitAttackCDTime) : 0;
  CurrentWaitPatrollCDTime.Start(row.NeedWaitPatrollCDTime);
  if (Target() && Enemy().States.CameFrom<PatrolState>()) Enemy().OnSelfEnterBattleLogic(Target());
  PlayAnimation(true);
  Apply(m_options.Entry);
}

void FsmEnemyBattleIdleBase::OnFixedUpdate(float step) {
  if (!HoldGround()) return;
  StandStill();
  ObjectBaseEntity* hero = Target();
  if (!m_options.Passive && TryLeapOntoPerch()) return;
  if (m_options.Passive || !CanFight(hero)) return WaitForTarget(step);
  if (!HasReached(CurrentWaitAttackCDTime)) return;

  CurrentWaitPatrollCDTime.Start(Enemy().BaseProperty().NeedWaitPatrollCDTime);
  const TargetSurvey survey = Enemy().Survey(*hero);
  if (TryAttack(*hero, survey)) return;
  FaceTarget();
  if (!TryChase(*hero, survey)) GoAfterHero();
}

TargetSurvey FsmEnemyBattleIdleBase::Measured(const ObjectBaseEntity& hero, const TargetSurvey& survey) const {
  TargetSurvey measured = survey;
  if (m_options.WholeDistance) measured.Distance = Length(hero.Position() - Enemy().Position());
  return measured;
}

bool FsmEnemyBattleIdleBase::TryAttack(ObjectBaseEntity& hero, const TargetSurvey& survey) {
  EnemyDirection = hero.Position() - Enemy().Position();
  FsmEnemyLogicBase* attack = Enemy().GetFsmBattleAttack(Measured(hero, survey));
  if (!attack) return false;
  FaceTarget();
  Enemy().States.ChangeFsm(*attack);
  return true;
}

// A chase that would give him up on its first step is not begun: it would hand back to the patrol, which notices him
// at once, and so on every step.
bool FsmEnemyBattleIdleBase::TryChase(ObjectBaseEntity& hero, const TargetSurvey& survey) {
  const bool isFar = survey.Distance >= Enemy().Data().TrackEnableDistance;
  if (!isFar || !HasWayOn(Enemy().Forward()) || !Enemy().IsForwardHorizontalDirection(hero.Self())) return false;
  const auto* chase = Enemy().States.GetFsm<TrackMove>();
  if (chase && !chase->Sees(hero)) return false;
  Enemy().States.SetFsm<TrackMove>();
  return true;
}

void FsmEnemyBattleIdleBase::WaitForTarget(float step) {
  if (!m_options.Passive && GoAfterHero()) return;
  if (CurrentWaitPatrollCDTime.Tick()) GiveUp();
}

// Where nothing else brings it to him, a foe of a fight that must end never gives him up: it sets off down off its
// floor to his when he stands under it, or along it toward where he is, and otherwise waits there facing him. It
// sets off along its floor from as far as a chase would, and the chase stops nearer, so the two take no turns.
bool FsmEnemyBattleIdleBase::GoAfterHero() {
  ObjectBaseEntity* hero = HeroOfItsFight();
  if (!hero) return false;
  FaceTowards(hero->Position());
  const EnemyBaseEntity& enemy = Enemy();
  const bool isFar = Length(enemy.EnemyHorizontalDirection(*hero)) >= enemy.Data().TrackEnableDistance;
  const bool setsOff = StandsUnder(*hero) ? WayDownTo(*hero) != 0 : isFar && HasWayOn(enemy.Forward());
  if (setsOff) Enemy().States.SetFsm<TrackMove>();
  return true;
}

TrackMove::TrackMove(EnemyBaseEntity& enemy, Options options, Pace gait)
    : StandardState(enemy, options.Animation.empty() ? ClipOf(gait) : options.Animation, std::move(options.Events)),
      m_pace(options.Speed.value_or(gait)),
      m_entry(options.Entry),
      m_losesByDistanceAlone(options.LosesByDistanceAlone),
      m_relentless(options.Relentless) {}

void TrackMove::OnEnter() {
  HorizontalValue = 0;
  m_wayDown = 0;
  m_hasTurned = false;
  Apply(m_entry);
  PlayAnimation(true);
}

// A foe of a fight that must end does not lose the hero: its fight knows where he is.
void TrackMove::OnFixedUpdate(float step) {
  if (!HoldGround()) return;
  ObjectBaseEntity* sensed = Target();
  ObjectBaseEntity* fought = HeroOfItsFight();
  ObjectBaseEntity* hero = sensed && Sees(*sensed) ? sensed : fought;
  if (!hero) return EnterPatrolIdle();
  if (hero == fought && StandsUnder(*hero)) return GoDownTo(*hero);

  FaceTowards(hero->Position());
  // Of one whom it does not sense, only the distance tells: no attack would be started on him.
  const bool hasArrived =
      hero == sensed ? HasArrived(*hero) : Enemy().Survey(*hero).Distance < Enemy().Data().TrackStopDistance;
  if (!HasWayOn(Enemy().Forward()) || hasArrived) return EnterBattleIdle(false);
  HorizontalValue = EnemyDirectionValue = Enemy().GetTargetHorizontalDirection(hero->Position());
  Walk(HorizontalValue * SpeedAt(m_pace));
}

// It keeps to the way that it set off in until it is off its floor, though it pass over him, and turns back once,
// where that way ends in a wall or in no floor that it can come down to.
void TrackMove::GoDownTo(const ObjectBaseEntity& hero) {
  if (m_wayDown == 0) m_wayDown = WayDownTo(hero);
  if (m_wayDown != 0 && !HasWayOn(Enemy().Right() * m_wayDown)) {
    m_wayDown = !std::exchange(m_hasTurned, true) && HasWayOn(Enemy().Right() * -m_wayDown) ? -m_wayDown : 0;
  }
  if (m_wayDown == 0) return EnterBattleIdle(false);
  HorizontalValue = EnemyDirectionValue = m_wayDown;
  Walk(m_wayDown * SpeedAt(m_pace));
}

bool TrackMove::Sees(const ObjectBaseEntity& hero) const {
  const float range = Enemy().Data().EnemyVisibleDistance;
  if (m_losesByDistanceAlone) return Length(Enemy().EnemyHorizontalDirection(hero)) <= range;
  return Enemy().IsVisiblePlayer(hero.Self(), range);
}

bool TrackMove::HasArrived(const ObjectBaseEntity& hero) const {
  const TargetSurvey survey = Enemy().Survey(hero);
  const bool isNear = survey.Distance < Enemy().Data().TrackStopDistance;
  const auto* idle = Enemy().States.GetFsm<FsmEnemyBattleIdleBase>();
  const bool canAttack = Enemy().GetFsmBattleAttack(idle ? idle->Measured(hero, survey) : survey) != nullptr;
  return m_relentless ? isNear && canAttack : isNear || canAttack;
}

void BattleManoeuvre::OnEnter() {
  Enemy().CachedOnHitBattleAttackLevel = 1;
  Settle();
  PlayAnimation(false);
}

void BattleManoeuvre::OnFixedUpdate(float step) {
  if (!HoldGround()) return;
  StandStill();
  if (IsAnimationEnd()) EnterBattleIdle(false);
}

void BattleManoeuvre::OnLeave(const FsmData& next) {
  StandardState::OnLeave(next);
  Enemy().CachedOnHitBattleAttackLevel = 0;
}

}  // namespace qv
