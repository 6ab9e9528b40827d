/*
 * Plays generated clips whose first half carries a low tone and whose second half a high one, so
 * that the amplitude at either pitch tells which part is sounding and how loud. In loopback, Mix
 * both returns samples and moves time on, so the order and lengths of the Mix calls decide what
 * the next measurement hears. Tests of voice priority look at ids and counts alone and use a
 * silent output, where no time passes unless Update is called.
 */
#include "engine/audio/audio.h"

#include "support/listening.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

constexpr float kLow = 400;
constexpr float kHigh = 1000;
constexpr float kHeard = 0.2f;
constexpr float kUnheard = 0.01f;
constexpr float kShort = 1;
constexpr float kStreamed = 9;

// A mono WAV file: the low tone for its first half, the high one for its second.
std::string TwoTones(float seconds) {
  const int frames = static_cast<int>(seconds * Audio::kMixRate);
  std::string bytes;
  // Appends the raw bytes of its arguments, so the type sets the field's width: a plain int fills
  // four bytes, a Short two. WAV fields are little-endian, which this relies on the machine to be.
  const auto put = [&](auto... numbers) {
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  using Short = std::int16_t;
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus 2 for each frame.
  put(36 + 2 * frames);
  bytes += "WAVEfmt ";
  put(16, Short{1}, Short{1}, Audio::kMixRate, 2 * Audio::kMixRate, Short{2}, Short{16});
  bytes += "data";
  put(2 * frames);
  for (int frame = 0; frame < frames; ++frame) {
    const double hertz = frame < frames / 2 ? kLow : kHigh;
    put(static_cast<Short>(16384 * std::sin(2 * M_PI * hertz * frame / Audio::kMixRate)));
  }
  return bytes;
}

class Sound : public testing::Test {
 protected:
  std::filesystem::path Clip(float seconds = kShort) {
    const std::string name = fmt::format("{}.wav", seconds);
    if (!std::filesystem::exists(m_folder / name)) m_folder.Write(name, TwoTones(seconds));
    return m_folder / name;
  }

  TempFolder m_folder;
};

class MixedSound : public Sound {
 protected:
  void SetUp() override { ASSERT_EQ(m_audio.Output(), AudioOutput::Loopback); }
  // Listening moves the sound on by 0.05 s as well, so two calls in a row hear successive windows.
  float Hear(float hertz) { return AmplitudeAt(m_audio.Mix(0.05f), hertz); }

  Audio m_audio{AudioOutput::Loopback};
};

TEST_F(MixedSound, StartsAtItsOffsetAndLoopsFromTheBeginning) {
  for (const float length : {kShort, kStreamed}) {
    SCOPED_TRACE(length);
    // For the short clip: play starts at 0.8 s, in the high half, and is at 0.85 after Hear.
    // Mixing 0.2 wraps it to 0.05, in the low half, and half a length more takes it from 0.1 to
    // 0.6, high again.
    const Audio::SoundId id = m_audio.Play(Clip(length), {.StartSeconds = length - 0.2f, .Loop = true});
    EXPECT_GT(Hear(kHigh), kHeard);
    m_audio.Mix(0.2f);
    EXPECT_GT(Hear(kLow), kHeard);
    m_audio.Mix(length / 2);
    EXPECT_GT(Hear(kHigh), kHeard);
    m_audio.Stop(id);
    m_audio.Mix(0.05f);
    EXPECT_LT(Hear(kHigh), kUnheard);
  }
}

TEST_F(MixedSound, AnOffsetDoesNotBluntTheAttack) {
  const auto firstMoment = [&](float startSeconds) {
    m_audio.Play(Clip(), {.StartSeconds = startSeconds});
    const float amplitude = AmplitudeAt(m_audio.Mix(0.01f), kLow);
    // Plays the clip out, so that the two measurements do not overlap, whichever of them is
    // evaluated first.
    m_audio.Mix(kShort);
    return amplitude;
  };
  EXPECT_NEAR(firstMoment(0.05f), firstMoment(0), 0.01);
}

TEST_F(MixedSound, FadesInFollowsItsVolumeAndFadesOut) {
  const Audio::SoundId id = m_audio.Play(Clip(kStreamed), {.FadeInSeconds = 1});
  // Hear then covers 0.48 to 0.53 s of a one-second fade, whose middle is at about half volume.
  m_audio.Mix(0.48f);
  const float halfway = Hear(kLow);
  m_audio.Mix(0.5f);
  const float full = Hear(kLow);
  EXPECT_NEAR(halfway / full, 0.5, 0.05);

  m_audio.SetVolume(id, 0.4f);
  m_audio.Stop(id, 1);
  m_audio.Mix(0.48f);
  // Volume 0.4 halfway through the fade-out: 0.4 * 0.5 = 0.2 of the full level.
  EXPECT_NEAR(Hear(kLow) / full, 0.2, 0.03);
  m_audio.Mix(0.5f);
  EXPECT_FALSE(m_audio.IsPlaying(id));
}

TEST_F(MixedSound, OnlyPositionalSoundsPanAndFadeWithDistance) {
  m_audio.SetListener({100, 0});
  const auto hearFrom = [&](float x, float blend) {
    m_audio.StopAll();
    m_audio.Play(Clip(), {.SpatialBlend = blend, .Position = {x, 0}});
    // Passes over the sound's first moment and measures the next one.
    m_audio.Mix(0.05f);
    const std::vector<float> mix = m_audio.Mix(0.05f);
    return Vec2(AmplitudeAt(mix, kLow, 0), AmplitudeAt(mix, kLow, 1));
  };
  const Vec2 flat = hearFrom(0, 0);
  EXPECT_NEAR(flat.x, flat.y, 0.005);
  EXPECT_NEAR(hearFrom(100, 1).x, flat.x, 0.005);
  const Vec2 fromRight = hearFrom(110, 1);
  EXPECT_GT(fromRight.y, 1.5f * fromRight.x);
  EXPECT_NEAR(hearFrom(90, 1).x, fromRight.y, 0.005);
  EXPECT_LT(hearFrom(120, 1).y, 0.7f * fromRight.y);
  EXPECT_LT(Length(hearFrom(0, 1)), kUnheard);
}

TEST_F(MixedSound, PausingKeepsThePlace) {
  const Audio::SoundId id = m_audio.Play(Clip());
  m_audio.SetPaused(id, true);
  // Longer than the whole clip: a sound that ran on while paused would have ended.
  m_audio.Mix(2);
  EXPECT_LT(Hear(kLow), kUnheard);
  m_audio.SetPaused(id, false);
  EXPECT_GT(Hear(kLow), kHeard);
}

TEST_F(Sound, LastsAsLongWithoutADeviceAsWithOne) {
  for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
    Audio audio(output);
    const auto pass = [&](float seconds) {
      output == AudioOutput::Silent ? audio.Update(seconds) : void(audio.Mix(seconds));
    };
    for (const float length : {kShort, kStreamed}) {
      const Audio::SoundId id = audio.Play(Clip(length), {.StartSeconds = length - 0.5f});
      // Half a second is left: 0.45 s stays within it, and 0.1 s more goes past it.
      pass(0.45f);
      EXPECT_TRUE(audio.IsPlaying(id));
      pass(0.1f);
      EXPECT_FALSE(audio.IsPlaying(id));
      audio.Stop(id);
      audio.Stop(0);
      EXPECT_FALSE(audio.IsPlaying(audio.Play(Clip(length), {.StartSeconds = 20})));
    }
  }
}

TEST_F(Sound, TheOldestOfTheLowestPriorityGivesWay) {
  Audio audio(AudioOutput::Silent);
  const Audio::SoundId music = audio.Play(Clip(), {.Priority = 9});
  const Audio::SoundId oldest = audio.Play(Clip(), {.Priority = 5});
  while (audio.PlayingCount() < Audio::kVoices) audio.Play(Clip(), {.Priority = 5});
  EXPECT_EQ(audio.Play(Clip(), {.Priority = 4}), 0);
  EXPECT_TRUE(audio.IsPlaying(audio.Play(Clip(), {.Priority = 5})));
  EXPECT_FALSE(audio.IsPlaying(oldest));
  EXPECT_TRUE(audio.IsPlaying(music));
}

// A steady loop keeps its voice against cues of its own standing, and takes one from them; loops do not take each
// other's, which would have them take turns.
TEST_F(Sound, ALoopGivesWayOnlyToAHigherPriority) {
  Audio audio(AudioOutput::Silent);
  const Audio::SoundId whirr = audio.Play(Clip(), {.Loop = true, .Priority = 5});
  while (audio.PlayingCount() < Audio::kVoices) audio.Play(Clip(), {.Priority = 5});
  EXPECT_TRUE(audio.IsPlaying(audio.Play(Clip(), {.Priority = 5})));
  EXPECT_TRUE(audio.IsPlaying(whirr)) << "a cue took the oldest cue's voice, not the loop's";
  EXPECT_TRUE(audio.IsPlaying(audio.Play(Clip(), {.Loop = true, .Priority = 5})));

  // Each success turns a cue's voice into a loop's, until no cue of this priority is left to
  // replace and Play returns 0.
  while (audio.Play(Clip(), {.Loop = true, .Priority = 5}) != 0) {
  }
  EXPECT_EQ(audio.PlayingCount(), Audio::kVoices);
  EXPECT_EQ(audio.Play(Clip(), {.Priority = 5}), 0) << "every voice is a loop of that standing";
  EXPECT_TRUE(audio.IsPlaying(whirr));
  EXPECT_TRUE(audio.IsPlaying(audio.Play(Clip(), {.Priority = 6})));
  EXPECT_FALSE(audio.IsPlaying(whirr)) << "the oldest loop gives way to a higher priority";
}

TEST_F(MixedSound, ABadFileLogsOneErrorThatNamesIt) {
  m_folder.Write("garbage.mp3", "this is no sound");
  const LoggedErrors errors;
  // The names alternate, so remembering just the last bad file would not be enough to keep the log
  // at one line for each.
  for (const char* name : {"garbage.mp3", "missing.mp3", "garbage.mp3", "missing.mp3"}) {
    EXPECT_EQ(m_audio.Play(m_folder / name), 0);
  }
  EXPECT_THAT(errors.Lines, testing::ElementsAre(testing::HasSubstr("garbage.mp3"), testing::HasSubstr("missing.mp3")));
}

}  // namespace
}  // namespace qv
