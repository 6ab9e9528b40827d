/*
 * Plays a score into two channels and writes them as an MP3. Each voice becomes a mono track,
 * which is panned into both channels together with its echoes and also feeds one room signal
 * shared by all voices. Reverberation and the wrapping of the loop come next, and the level is set
 * last, so that it is measured on everything that will be heard.
 */
#include "bake/music/music_baker.h"

#include "bake/atlas/contact_sheet.h"
#include "bake/music/score.h"
#include "bake/sound/mp3.h"
#include "bake/sound/spectrogram.h"

namespace qv::bake {
namespace {

constexpr float kStandardDecibels = -21;  // under the effects, at the default volumes
constexpr float kForceVariation = 0.08f;  // no player strikes twice alike
constexpr float kEchoBeats = 0.75f;
constexpr int kEchoes = 3;

Signal Perform(const Voice& voice, float beatSeconds) {
  RandomStream random = RandomFor(voice.Name);
  // Notes of the same key and length share one rendering and differ in force. An empty signal
  // marks one not rendered yet.
  std::map<std::pair<int, float>, Signal> rendered;
  Signal track;
  for (const Note& note : voice.Notes) {
    Signal& sound = rendered[{note.Key, note.Beats}];
    if (sound.empty()) {
      // Twelve keys double the pitch: key 81 gives 2, key 57 gives 0.5, and kConcertAKey gives 1.
      const float pitch = std::exp2(static_cast<float>(note.Key - kConcertAKey) / 12);
      sound = RenderRecipe(*voice.Instrument, {.Pitch = pitch, .HeldSeconds = note.Beats * beatSeconds}, random);
    }
    const float force = note.Force * (1 + random.Range(-kForceVariation, kForceVariation));
    MixInto(track, sound, SamplesIn(note.Beat * beatSeconds), voice.Gain * force);
  }
  return track;
}

void MixPanned(std::vector<Signal>& stereo, const Signal& track, std::size_t start, float gain, float pan) {
  // A pan of -1, 0 or 1 becomes an angle of 0, 45 or 90 degrees; at 45 both sides get the same
  // share.
  const Vec2 shares = DirectionOf(45 * (1 + pan));
  MixInto(stereo[0], track, start, gain * shares.x);
  MixInto(stereo[1], track, start, gain * shares.y);
}

std::vector<Signal> Perform(const Score& score) {
  const float beatSeconds = 60 / score.BeatsPerMinute;
  std::vector<Signal> stereo(2);
  Signal room;
  for (const Voice& voice : score.Voices) {
    const Signal track = Perform(voice, beatSeconds);
    MixPanned(stereo, track, 0, 1, voice.Pan);
    MixInto(room, track, 0, voice.Room);
    // An echo of 0.5 sounds at gains 0.5, 0.25 and 0.125, after 0.75, 1.5 and 2.25 beats, on
    // alternating sides.
    for (int echo = 1; echo <= kEchoes && voice.Echo > 0; ++echo) {
      const float side = echo % 2 == 0 ? 0.7f : -0.7f;
      MixPanned(stereo, track, SamplesIn(echo * kEchoBeats * beatSeconds), std::pow(voice.Echo, echo), side);
    }
  }
  for (int side = 0; side < 2; ++side) {
    MixInto(stereo[side], Reverberation(room, score.RoomSeconds, side), 0, 1);
    WrapAround(stereo[side], SamplesIn(score.Beats * beatSeconds));
  }

  const float level = (Rms(stereo[0]) + Rms(stereo[1])) / 2;
  // Also keeps the division below away from zero.
  if (level < 1e-6f) score.Heading.Fail("the score is silent");
  for (Signal& channel : stereo) {
    // Both channels get the same factor, which keeps the balance between them.
    Scale(channel, FromDecibels(kStandardDecibels + score.Decibels) / level);
    Limit(channel);
  }
  return stereo;
}

void BakeScore(Job& job, const std::string& path) {
  const std::string name = NameBelow("music", path);
  const Score score = ReadScore(job, path);
  const Signal heard = WriteMp3(job, fmt::format("Music/{}.mp3", name), Perform(score), score.Heading);
  if (!job.WantsSheets()) return;

  ContactSheet sheet(2000, 1);
  sheet.Add(DrawSpectrogram(heard, 20, 208),
            fmt::format("{} {} s {}", name, heard.size() / kSampleRate, DescribeLevels(heard)));
  job.WriteSheet("music/" + name, sheet.Draw());
}

}  // namespace

void PlanMusic(Plan& plan) { plan.AddForEach("music", ".score", BakeScore); }

}  // namespace qv::bake
