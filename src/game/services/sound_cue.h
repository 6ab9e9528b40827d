// A sound effect as the game plays it.
//
//   constexpr SoundCue kSwing{.Path = "Sounds/Attacks/Swing.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
//   kSwing.Play(Position());
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace qv {

class SceneObject;

struct SoundCue {
  std::string_view Path;
  float StartTime = 0;  // seconds into the clip
  float Volume = 1;
  float SpatialBlend = 0;  // 0 is flat, 1 positional
  bool Loop = false;       // a loop is of play, and stands still while play is stopped

  // Answers the sound's serial id.
  int Play(Vec2 position = {}) const;
  // Heard where the source is as it moves, and stopped when it goes.
  int Play(SceneObject& source) const;
  // 0 and the id of a finished sound are harmless.
  static void Stop(int serialId);
};

}  // namespace qv
