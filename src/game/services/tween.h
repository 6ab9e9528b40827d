// A change that is spread over the frames of a stretch of game time.
//
//   co_await Tween(kFadeSeconds, [this](float done) { m_sprite->Color.a = 1 - done; });
#pragma once

#include "engine/scene/component.h"

namespace qv {

// Calls `apply` now and in every later frame, with a share that runs from 0 to 1. It ends in the frame after the 1.
template <class Apply>
Routine Tween(float seconds, Apply apply, double (*now)() = &Clock::PreciseTime) {
  const double start = now();
  for (float done = 0; done < 1;) {
    done = Progress(static_cast<float>(now() - start), seconds);
    apply(done);
    co_await NextFrame();
  }
}

// The same on the unscaled clock, which a stop of play does not hold up: for what only shows (a curtain, a panel's
// slide, a count), so that nothing a window's stop freezes can cover the way out of it.
template <class Apply>
Routine RealTween(float seconds, Apply apply) {
  return Tween(seconds, std::move(apply), &Clock::PreciseRealTime);
}

}  // namespace qv
