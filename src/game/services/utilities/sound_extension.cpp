/*
 * Looks up a table row by id, turns it into an asset path and play settings, and hands both to the
 * sound component. Music differs from the other sounds in that g_music remembers what was started,
 * so that the next PlayMusic or a StopMusic can fade it out. The group functions that change
 * something set the live SoundGroup first and then write the same value to the settings, under a
 * key made from the group's name.
 */
#include "game/services/utilities/sound_extension.h"

#include "framework/entity/entity_logic.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/table/data_table_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/constant.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/rows/asset_rows.h"

namespace qv::SoundExtension {
namespace {

// Above every cue of play (100), so that no din of a fight silences it.
constexpr int kMusicPriority = 200;

// A serial id only means something to the sound component that gave it, so a restart forgets the music.
struct Music {
  Ref<SoundComponent> Player;
  int SerialId = 0;
} g_music;

template <class Row>
const Row* FindRow(std::string_view kind, auto id) {
  // The cast lets plain integers and UISoundID values share this lookup.
  const Row* row = MyGameEntry::DataTable->GetDataRow<Row>(static_cast<int>(id));
  if (!row) Log::Warning("Can not load {} '{}' from data table.", kind, id);
  return row;
}

std::optional<int> PlayUIRow(const DRUISound* row, float time) {
  // FindRow has already logged the missing row, so this only passes the failure on.
  if (!row) return std::nullopt;
  return MyGameEntry::Sound->PlaySound(AssetUtility::GetUISoundAsset(row->AssetName), "UISound",
                                       {.Time = time, .Priority = row->Priority, .VolumeInSoundGroup = row->Volume});
}

SoundGroup* FindGroup(std::string_view name) {
  // An empty name gets its own warning and is not looked up. Callers see null for it as for an
  // unknown group.
  if (name.empty()) {
    Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  SoundGroup* group = MyGameEntry::Sound->GetSoundGroup(name);
  if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
  return group;
}

}  // namespace

std::optional<int> PlayMusic(int musicId) {
  StopMusic();
  const DRMusic* row = FindRow<DRMusic>("music", musicId);
  if (!row) return std::nullopt;
  const PlaySoundParams params{.Loop = true, .Priority = kMusicPriority, .FadeInSeconds = FadeVolumeDuration};
  g_music.Player = MyGameEntry::Sound.Get();
  g_music.SerialId = g_music.Player->PlaySound(AssetUtility::GetMusicAsset(row->AssetName), "Music", params);
  return g_music.SerialId;
}

void StopMusic() {
  // Clearing g_music along with the stop makes a second StopMusic do nothing. The test for an
  // empty Player also covers a stop before any music was played.
  const Music music = std::exchange(g_music, {});
  if (music.Player) music.Player->StopSound(music.SerialId, FadeVolumeDuration);
}

std::optional<int> PlaySound(int soundId, const EntityLogic* bindingEntity) {
  const DRSound* row = FindRow<DRSound>("sound", soundId);
  if (!row) return std::nullopt;
  const std::string asset = AssetUtility::GetSoundAsset(row->AssetName);
  const PlaySoundParams params{.Loop = row->Loop,
                               .Priority = row->Priority,
                               .VolumeInSoundGroup = row->Volume,
                               .SpatialBlend = row->SpatialBlend};
  if (bindingEntity) return MyGameEntry::Sound->PlaySound(asset, "Sound", params, bindingEntity->Object());
  return MyGameEntry::Sound->PlaySound(asset, "Sound", params);
}

std::optional<int> PlayUISound(int uiSoundId, float time) {
  return PlayUIRow(FindRow<DRUISound>("UI sound", uiSoundId), time);
}

std::optional<int> PlayUISound(UISoundID soundID, float time) {
  return PlayUIRow(FindRow<DRUISound>("UI sound", soundID), time);
}

bool IsMuted(std::string_view soundGroupName) {
  const SoundGroup* group = FindGroup(soundGroupName);
  // An unknown group counts as muted, which agrees with the 0 that GetVolume answers for it.
  return !group || group->Mute;
}

void Mute(std::string_view soundGroupName, bool mute) {
  SoundGroup* group = FindGroup(soundGroupName);
  if (!group) return;
  group->Mute = mute;
  // Written only once FindGroup has found the group, so a mistyped name leaves no stray setting
  // behind.
  MyGameEntry::Setting->SetBool(fmt::format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
  MyGameEntry::Setting->Save();
}

float GetVolume(std::string_view soundGroupName) {
  const SoundGroup* group = FindGroup(soundGroupName);
  return group ? group->Volume : 0;
}

void SetVolume(std::string_view soundGroupName, float volume) {
  SoundGroup* group = FindGroup(soundGroupName);
  if (!group) return;
  // Held to the range 0 to 1, so 1.5 is kept as 1. The setting below takes the clamped value, not
  // the argument.
  group->Volume = Clamp01(volume);
  MyGameEntry::Setting->SetFloat(fmt::format(Constant::Setting::SoundGroupVolume, soundGroupName), group->Volume);
  MyGameEntry::Setting->Save();
}

}  // namespace qv::SoundExtension
