// OpenAL's objects, each owned by one of ours.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"

namespace qv {

class SoundDevice {
 public:
  // Null when there is no such device.
  static std::unique_ptr<SoundDevice> Open(AudioOutput output);

  SoundDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {}
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void Render(std::span<float> stereo);

 private:
  ALCdevice* m_device;
  ALCcontext* m_context;
};

class SoundBuffer {
 public:
  SoundBuffer() { alGenBuffers(1, &m_id); }
  ~SoundBuffer() { alDeleteBuffers(1, &m_id); }
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  void Fill(const SoundFile& format, std::span<const float> samples);
  ALuint Id() const { return m_id; }

 private:
  ALuint m_id = 0;
};

// Plays one decoded clip, or one file as it decodes it.
class SoundSource {
 public:
  SoundSource(const SoundBuffer& clip, const SoundSettings& settings);
  SoundSource(SoundFile stream, const SoundSettings& settings);
  ~SoundSource();
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  // `pan` runs from -1 (left) to 1.
  void SetLevel(float gain, float pan);
  void SetPaused(bool paused);
  // Starts the sound and keeps a stream fed; false once it has ended.
  bool KeepPlaying();

 private:
  // Two seconds ahead, so that music plays through the loading of a level.
  static constexpr int kStreamBuffers = 16;
  static constexpr int kBuffersPerSecond = 8;

  struct Stream {
    SoundFile File;
    bool Loop = false;
    bool Ended = false;
    std::array<SoundBuffer, kStreamBuffers> Ring;
    int Next = 0;
  };

  explicit SoundSource(const SoundSettings& settings);
  int Get(ALenum property) const;
  void Feed();

  ALuint m_id = 0;
  std::unique_ptr<Stream> m_stream;
};

}  // namespace qv
