/*
 * Plays a music track through the loopback output and judges it by the samples mixed, so muting is
 * heard and not just read from a flag. The same run checks that group volume and mute reach the
 * settings.
 */
#include "game/services/utilities/sound_extension.h"

#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/table/data_table_component.h"
#include "game/game_fixture.h"
#include "game/tables/rows/asset_rows.h"

namespace qv {
namespace {

using Sounds = GameTest;

// Mixes a second and takes the peak of its latter half, so a volume still settling at the start
// does not count.
float Loudness() {
  const std::vector<float> mix = Audio::Get().Mix(1);
  return std::ranges::max(std::span(mix).last(mix.size() / 2));
}

TEST_F(Sounds, MusicFollowsItsGroupWhoseVolumeIsSavedAndAnUnknownIdStopsIt) {
  Options.Engine.Sound = AudioOutput::Loopback;
  Game();
  MyGameEntry::DataTable->CreateDataTable<DRMusic>().ParseData(Assets::Get().Read("DataTables/Music.txt"));
  const int music = SoundExtension::PlayMusic(2).value();
  EXPECT_GT(Loudness(), 0.01f);

  SoundExtension::Mute("Music", true);
  Step();
  EXPECT_LT(Loudness(), 0.001f);
  SoundExtension::SetVolume("Music", 0.25f);
  EXPECT_EQ(MyGameEntry::Setting->GetFloat("Setting.MusicVolume"), 0.25f);
  EXPECT_TRUE(MyGameEntry::Setting->GetBool("Setting.MusicMuted"));

  EXPECT_FALSE(SoundExtension::PlayMusic(-1));
  // The stopped track fades out first, so it counts as playing until the fade's length has been
  // mixed.
  Audio::Get().Mix(SoundExtension::FadeVolumeDuration + 0.1f);
  EXPECT_FALSE(MyGameEntry::Sound->IsPlaying(music));
}

}  // namespace
}  // namespace qv
