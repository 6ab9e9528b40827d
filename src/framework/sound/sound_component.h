// Plays sounds in groups, each with a volume and a mute switch.
//
//   MyGameEntry::Sound->PlaySound(path, "Sound", {.Time = 0.05f, .SpatialBlend = 1}, Position());
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "framework/base/framework_component.h"

namespace qv {

struct PlaySoundParams {
  float Time = 0;  // seconds into the clip
  bool Loop = false;
  int Priority = 0;  // when every voice is busy, the lowest gives way
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float Pitch = 1;
  float SpatialBlend = 0;  // 0 is flat, 1 positional
  float MaxDistance = SoundSettings{}.MaxDistance;
  // A sound of play, such as a saw's whirr, stands still while play is stopped and goes on with it.
  bool HoldsWithPlay = false;
};

// A change reaches the sounds that are playing in the next update.
struct SoundGroup {
  std::string Name;
  float Volume = 1;
  bool Mute = false;
};

class SoundComponent : public FrameworkModule {
 public:
  void Describe(Fields& fields) override;

  // Positional sounds are heard from here.
  Ref<SceneObject> Listener;

  // Both answer a serial id, or 0 if nothing plays. A missing asset and an unknown group are logged as errors.
  int PlaySound(std::string_view assetName, std::string_view groupName, const PlaySoundParams& params = {},
                Vec2 worldPosition = {});
  // The sound follows the object, and stops when that is destroyed or goes back to its pool.
  int PlaySound(std::string_view assetName, std::string_view groupName, const PlaySoundParams& params,
                SceneObject& bindingObject);

  // 0 and the id of a finished sound are harmless.
  void StopSound(int serialId, float fadeOutSeconds = 0) { Audio::Get().Stop(serialId, fadeOutSeconds); }
  void StopAllSounds() { Audio::Get().StopAll(); }
  bool IsPlaying(int serialId) const { return Audio::Get().IsPlaying(serialId); }

  // Null when there is none of that name.
  SoundGroup* GetSoundGroup(std::string_view name);

  // Every sound that starts, by its asset name.
  CallbackList<std::string_view> Played;

 private:
  struct Playing {
    int SerialId;
    const SoundGroup* Group;
    float VolumeInGroup;
    std::optional<Ref<SceneObject>> Binding;
    bool HoldsWithPlay;
    bool IsHeld = false;
  };

  void OnWake() override;
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  std::vector<std::string> m_groupNames;
  std::vector<SoundGroup> m_groups;
  std::vector<Playing> m_playing;
};

}  // namespace qv
