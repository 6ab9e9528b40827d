// The sound of one state's landings, which bumpy ground must not turn into a rattle.
#pragma once

#include "game/hero/entity/hero_base_entity.h"

namespace qv {

class LandingSound {
 public:
  void Play(HeroBaseEntity& hero) {
    if (!Clock::HasReachedSince(WaitStepSoundTime, StepSoundTimeCD)) return;
    WaitStepSoundTime = Clock::StepCount();
    hero.PlayDropGroundSound();
  }

 private:
  static constexpr float StepSoundTimeCD = 0.5f;

  // When it last sounded. It outlasts a visit, so that quick landings in a row make one sound.
  std::int64_t WaitStepSoundTime = 0;  // the clock's step of the last one
};

}  // namespace qv
