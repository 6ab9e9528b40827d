// The sound of one state's landings, which bumpy ground must not turn into a rattle.
#pragma once

#include "game/hero/entity/hero_base_entity.h"

namespace qv {

class LandingSound {
 public:
  void Play(HeroBaseEntity& hero) {
    if (Clock::Time() - m_waitStepSoundTime < kStepSoundTimeCD) return;
    m_waitStepSoundTime = Clock::Time();
    hero.PlayDropGroundSound();
  }

 private:
  static constexpr float kStepSoundTimeCD = 0.5f;

  float m_waitStepSoundTime = 0;
};

}  // namespace qv
