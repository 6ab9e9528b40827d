// All that a boss's file needs; see docs/bosses.md.
#pragma once

#include "game/bosses/boss_states.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/services/sound_cue.h"

namespace qv {

void RegisterBossIronFist();
void RegisterBossBrawler();
void RegisterBossDespot();

// Seconds from the end of the death clip until the body is taken away: only on a training map.
inline std::optional<float> DeadBodyHideTime() {
  return BossEntity::IsTrainMap() ? std::optional<float>(3) : std::nullopt;
}

}  // namespace qv
