#include "framework/sound/sound_component.h"

#include "engine/core/clock.h"

namespace qv {
namespace {

float VolumeOf(const SoundGroup& group, float volumeInGroup) { return group.Mute ? 0 : group.Volume * volumeInGroup; }

}  // namespace

void SoundComponent::Describe(Fields& fields) {
  fields("Groups", m_groupNames);
  fields("Listener", Listener);
}

void SoundComponent::OnWake() {
  for (const std::string& name : m_groupNames) m_groups.push_back({.Name = name});
}

int SoundComponent::PlaySound(std::string_view assetName, std::string_view groupName, const PlaySoundParams& params,
                              Vec2 worldPosition) {
  const SoundGroup* group = GetSoundGroup(groupName);
  const std::optional<std::filesystem::path> file = Assets::Get().Locate(assetName);
  if (!group || !file) {
    Log::Error("Can not play '{}' in the group '{}': there is no such {}.", assetName, groupName,
               group ? "asset" : "group");
    return 0;
  }
  const int serialId = Audio::Get().Play(*file, {.StartSeconds = params.Time,
                                                 .Loop = params.Loop,
                                                 .Volume = VolumeOf(*group, params.VolumeInSoundGroup),
                                                 .Pitch = params.Pitch,
                                                 .FadeInSeconds = params.FadeInSeconds,
                                                 .Priority = params.Priority,
                                                 .SpatialBlend = params.SpatialBlend,
                                                 .Position = worldPosition,
                                                 .MaxDistance = params.MaxDistance});
  Played(assetName);
  if (serialId != 0) {
    m_playing.push_back({.SerialId = serialId,
                         .Group = group,
                         .VolumeInGroup = params.VolumeInSoundGroup,
                         .HoldsWithPlay = params.HoldsWithPlay});
  }
  return serialId;
}

int SoundComponent::PlaySound(std::string_view assetName, std::string_view groupName, const PlaySoundParams& params,
                              SceneObject& bindingObject) {
  const int serialId = PlaySound(assetName, groupName, params, bindingObject.Position());
  if (serialId != 0) m_playing.back().Binding = &bindingObject;
  return serialId;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
  const auto group = std::ranges::find(m_groups, name, &SoundGroup::Name);
  return group == m_groups.end() ? nullptr : &*group;
}

void SoundComponent::UpdateModule(float, float) {
  if (Listener) Audio::Get().SetListener(Listener->Position());
  std::erase_if(m_playing, [this](const Playing& sound) { return !IsPlaying(sound.SerialId); });
  const bool isPlayStopped = Clock::Scale() <= 0;
  for (Playing& sound : m_playing) {
    if (sound.HoldsWithPlay && sound.IsHeld != isPlayStopped) {
      sound.IsHeld = isPlayStopped;
      Audio::Get().SetPaused(sound.SerialId, isPlayStopped);
    }
    Audio::Get().SetVolume(sound.SerialId, VolumeOf(*sound.Group, sound.VolumeInGroup));
    if (!sound.Binding) continue;
    if (sound.Binding->IsSameUse()) {
      Audio::Get().SetPosition(sound.SerialId, (*sound.Binding)->Position());
    } else {
      StopSound(sound.SerialId);
    }
  }
}

void SoundComponent::Shutdown() { StopAllSounds(); }

}  // namespace qv
