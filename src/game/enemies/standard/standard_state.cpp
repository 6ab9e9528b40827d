#include "game/enemies/standard/standard_state.h"

#include "game/enemies/standard/battle_states.h"
#include "game/enemies/standard/patrol_states.h"
#include "game/enemies/standard/reaction_states.h"

namespace qv {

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

}  // namespace qv
