#include "game/services/sound_cue.h"

#include "framework/sound/sound_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

int SoundCue::Play(Vec2 position) const {
  constexpr int kPriority = 100;
  return MyGameEntry::Sound->PlaySound(Path, "Sound",
                                       {.Time = StartTime,
                                        .Loop = Loop,
                                        .Priority = kPriority,
                                        .VolumeInSoundGroup = Volume,
                                        .SpatialBlend = SpatialBlend,
                                        .HoldsWithPlay = Loop},
                                       position);
}

void SoundCue::Stop(int serialId) { MyGameEntry::Sound->StopSound(serialId); }

}  // namespace qv
