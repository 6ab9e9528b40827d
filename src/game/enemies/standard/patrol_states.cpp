/*
 * Keeps an unengaged enemy going round a loop: a wait of random length, sometimes a fidget, then a
 * turn and a move that lasts until the floor ahead gives out. Each kind of step also asks
 * TryNotice, which may hand over to the battle. By then the state has been left, so the callers
 * return at once when it answers true.
 */
#include "game/enemies/standard/patrol_states.h"

#include "engine/core/random.h"

namespace qv {
namespace {

constexpr float kEdgeWidths = 2;

}  // namespace

PatrolState::PatrolState(EnemyBaseEntity& enemy, std::string_view animation, Notice notices, bool flinches,
                         EventTable events)
    : StandardState(enemy, animation, std::move(events)), m_notices(notices) {
  Flinches = flinches;
}

bool PatrolState::TryNotice() {
  // Tested first, so such a patrol ignores even the hero of its fight.
  if (m_notices == Notice::Never) return false;
  // A foe of a fight that must end has no patrol while he is in its room: its fight goes on where he is.
  if (TryLeapOntoPerch()) return true;
  if (HeroOfItsFight()) {
    EnterBattleIdle(false);
    return true;
  }
  const ObjectBaseEntity* hero = Target();
  if (!hero) return false;
  // Anywhere sets neither flag. With a range of 5, a hero 3 behind is noticed under InRange but
  // not under AheadInRange; one at exactly 5 still counts as in range.
  const bool mustBeAhead = m_notices == Notice::AheadInRange || m_notices == Notice::Ahead;
  const bool mustBeInRange = m_notices == Notice::AheadInRange || m_notices == Notice::InRange;
  if (mustBeAhead && !Enemy().IsForwardDirction(hero->Position())) return false;
  if (mustBeInRange && Length(hero->Position() - Enemy().Position()) > Enemy().Data().EnemyVisibleDistance)
    return false;
  if (!Enemy().AttackableTarget(hero)) return false;
  EnterBattleIdle(false);
  return true;
}

void PatrolState::TurnOrGo() {
  StateMachine& states = Enemy().States;
  // The move is looked for before turning, so a kind without one does not turn on the spot, and
  // Pick is not reached.
  if (!states.GetFsm<PatrolMove>() || !TurnToFreeSide()) return;
  std::vector<PatrolMove*> moves;
  for (const auto& state : states.FsmLogicDict()) {
    if (auto* move = dynamic_cast<PatrolMove*>(state.get())) moves.push_back(move);
  }
  states.ChangeFsm(*Random::Pick(moves));
}

FsmEnemyPatrolIdleBase::FsmEnemyPatrolIdleBase(EnemyBaseEntity& enemy, Options options)
    : PatrolState(enemy, options.Animation, options.Notices, options.Flinches), m_fidgets(options.Fidgets) {}

void FsmEnemyPatrolIdleBase::OnEnter() {
  m_waitTime = Random::Range(MinWaitCDTime, MaxWaitCDtime);
  PlayAnimation(true);
  StandStill();
}

void FsmEnemyPatrolIdleBase::OnFixedUpdate(float step) {
  // Off camera the test stops before HoldGround, so not even the ground is looked after, unless
  // its fight has a hero.
  if ((!Enemy().MainCameraVisable && !HeroOfItsFight()) || !HoldGround()) return;
  StandStill();
  if (TryNotice() || !HasReached(m_waitTime)) return;

  StateMachine& states = Enemy().States;
  // No two fidgets follow each other with only a wait between: after a fidget, the next wait goes
  // straight to TurnOrGo. Otherwise a coin decides.
  const bool mayFidget = m_fidgets && !states.CameFrom<FsmEnemyPatrolIdleActionBase>();
  if (mayFidget && Random::Coin()) return states.SetFsm<FsmEnemyPatrolIdleActionBase>();
  TurnOrGo();
}

FsmEnemyPatrolIdleActionBase::FsmEnemyPatrolIdleActionBase(EnemyBaseEntity& enemy, Options options)
    : PatrolState(enemy, options.Animation, options.Notices, options.Flinches), m_movesOn(options.MovesOn) {}

void FsmEnemyPatrolIdleActionBase::OnEnter() {
  PlayAnimation(false);
  StandStill();
}

void FsmEnemyPatrolIdleActionBase::OnFixedUpdate(float step) {
  const bool restsOffCamera = m_movesOn && !Enemy().MainCameraVisable && !HeroOfItsFight();
  if (restsOffCamera || !HoldGround()) return;
  StandStill();
  if (TryNotice() || !IsAnimationEnd()) return;
  m_movesOn ? TurnOrGo() : EnterPatrolIdle();
}

// Clip and speed fall back on the gait separately, so a walk given Pace::Run keeps its walking
// clip. Only Events is moved out of the options, so the fields read after it are still whole.
PatrolMove::PatrolMove(EnemyBaseEntity& enemy, Options options, Pace gait)
    : PatrolState(enemy, options.Animation.empty() ? ClipOf(gait) : options.Animation, options.Notices,
                  options.Flinches, std::move(options.Events)),
      m_pace(options.Speed.value_or(gait)),
      m_fidgetsAtEdge(options.FidgetsAtEdge),
      m_startsAtFullSpeed(options.StartsAtFullSpeed) {}

void PatrolMove::OnEnter() {
  if (m_startsAtFullSpeed) Advance();
  PlayAnimation(true);
}

void PatrolMove::OnFixedUpdate(float step) {
  if (!HoldGround() || TryNotice()) return;
  // Tested before Advance, so no new push is given toward an edge. The turn is left to TurnOrGo,
  // after the wait or fidget that follows.
  if (!HasFloorAllTheWay(Enemy().Forward(), kEdgeWidths)) return StopAtEdge();
  Advance();
}

void PatrolMove::StopAtEdge() {
  if (m_fidgetsAtEdge && Random::Coin()) return Enemy().States.SetFsm<FsmEnemyPatrolIdleActionBase>();
  EnterPatrolIdle();
}

}  // namespace qv
