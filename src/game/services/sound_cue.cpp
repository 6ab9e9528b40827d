/*
 * Turns a cue's fields into play parameters and passes them to the sound component, either for a
 * fixed position or for a scene object.
 */
#include "game/services/sound_cue.h"

#include "framework/sound/sound_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

namespace {

// Loop also decides HoldsWithPlay, so a one-shot cue never asks to be held.
PlaySoundParams ParamsOf(const SoundCue& cue) {
  constexpr int kPriority = 100;
  return {.Time = cue.StartTime,
          .Loop = cue.Loop,
          .Priority = kPriority,
          .VolumeInSoundGroup = cue.Volume,
          .SpatialBlend = cue.SpatialBlend,
          .HoldsWithPlay = cue.Loop};
}

}  // namespace

int SoundCue::Play(Vec2 position) const {
  return MyGameEntry::Sound->PlaySound(Path, "Sound", ParamsOf(*this), position);
}

int SoundCue::Play(SceneObject& source) const {
  return MyGameEntry::Sound->PlaySound(Path, "Sound", ParamsOf(*this), source);
}

void SoundCue::Stop(int serialId) { MyGameEntry::Sound->StopSound(serialId); }

}  // namespace qv
