// The records that enemy states are entered with.
#pragma once

#include <optional>

#include "game/characters/states/fsm_logic_base.h"

namespace qv {

struct FsmEnemyDropBaseData : FsmDataBase {
  explicit FsmEnemyDropBaseData(bool fromBattleStatus = false, bool waitPlayer = false)
      : FromBattleStatus(fromBattleStatus), WaitPlayer(waitPlayer) {}

  // The fall costs hit points, and the fight goes on after it.
  bool FromBattleStatus;
  // A boss waits for the hero after it.
  bool WaitPlayer;
  // A leap up onto a perch, to land with its feet there; no fall.
  std::optional<Vec2> LeapTo;
};

struct FsmEnemyBattleIdleBaseData : FsmDataBase {
  explicit FsmEnemyBattleIdleBaseData(bool needWaitTime = true) : NeedWaitTime(needWaitTime) {}

  // Whether it pauses before its next attack.
  bool NeedWaitTime;
};

struct FsmEnemyOnHitBaseData : FsmDataBase {
  explicit FsmEnemyOnHitBaseData(bool battleBreak = false, bool freeze = false)
      : BattleBreak(battleBreak), Freeze(freeze) {}

  // A knock-down rather than a flinch.
  bool BattleBreak;
  // It holds still for as long as the ice lasts.
  bool Freeze;
};

}  // namespace qv
