// Music, sounds and interface sounds by their table ids, and the volumes of the sound groups with their settings.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum.h"

namespace qv {

class EntityLogic;

// The rows of the UISound table.
QV_ENUM(UISoundID, Null, Click, Open, Close, Select, Set, Tip, Map, Disable);

// Playing answers the sound's serial id. An id without a row, or an unknown group, is a warning.
namespace SoundExtension {

inline constexpr float FadeVolumeDuration = 1;

// Fades the current music out, whether or not the new one exists.
std::optional<int> PlayMusic(int musicId);
void StopMusic();
std::optional<int> PlaySound(int soundId, const EntityLogic* bindingEntity = nullptr);
// `time` is seconds into the clip.
std::optional<int> PlayUISound(int uiSoundId, float time = 0);
std::optional<int> PlayUISound(UISoundID soundID, float time = 0);

// The groups are "Music", "Sound" and "UISound". Changing one also saves the settings.
bool IsMuted(std::string_view soundGroupName);
void Mute(std::string_view soundGroupName, bool mute);
float GetVolume(std::string_view soundGroupName);
void SetVolume(std::string_view soundGroupName, float volume);

}  // namespace SoundExtension
}  // namespace qv
