// Plays sound files over OpenAL. Without a sound device everything behaves the same, in silence: sounds then last as
// long as their clips by the time that Update is given.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace qv {

enum class AudioOutput {
  Device,    // falls back to Silent
  Loopback,  // mixed on demand, by Audio::Mix
  Silent,
};

struct SoundSettings {
  float StartSeconds = 0;  // into the clip
  bool Loop = false;
  float Volume = 1;
  float Pitch = 1;
  float FadeInSeconds = 0;
  // When every voice is busy, the oldest of the lowest gives way to a higher one, and to an equal one unless it is a
  // loop: a steady sound (a saw's whirr, a spin) that lost its voice to a passing cue would fall silent for good.
  int Priority = 0;
  float SpatialBlend = 0;  // 0 is flat; 1 pans and fades by the way from the listener to Position
  Vec2 Position;
  float MaxDistance = 28;  // where a positional sound has faded away, a little over one view's width
};

class Audio : public Service<Audio> {
 public:
  using SoundId = int;  // 0 is no sound. Every call takes it, and a finished sound's id, and does nothing.
  static constexpr int kVoices = 48;
  static constexpr int kMixRate = 44100;

  explicit Audio(AudioOutput output = AudioOutput::Device);
  ~Audio() override;

  // Checks the file ahead of its first use. A missing or malformed one logs one error, once, and gives false.
  bool Load(const std::filesystem::path& file);
  // Gives 0 for a bad file, or when no voice gives way. Short clips are decoded once and kept; music is streamed.
  SoundId Play(const std::filesystem::path& file, const SoundSettings& settings = {});
  void Stop(SoundId id, float fadeOutSeconds = 0);
  void StopAll(float fadeOutSeconds = 0);
  void SetPaused(SoundId id, bool paused);
  void SetVolume(SoundId id, float volume);
  void SetPosition(SoundId id, Vec2 position);
  // Also while paused or fading out.
  bool IsPlaying(SoundId id) const;
  int PlayingCount() const;

  void SetListener(Vec2 position);
  // Once a frame, with real (unscaled) seconds.
  void Update(float seconds);

  AudioOutput Output() const;
  // Loopback only: mixes the next `seconds`, updating as it goes, into interleaved stereo at kMixRate.
  std::vector<float> Mix(float seconds);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace qv
