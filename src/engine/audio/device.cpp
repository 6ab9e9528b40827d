/*
 * Wraps OpenAL's device, buffers and sources for the voices of Audio. A source plays either one
 * filled buffer or a ring of small ones that Feed refills from an open file. KeepPlaying drives
 * both: its first call starts the sound, and later calls feed a stream and report whether the
 * sound goes on.
 */
#include "engine/audio/device_internal.h"

namespace qv {

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output) {
  const bool loopback = output == AudioOutput::Loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;

  // A side view needs left and right only; a headphone simulation would just colour the sounds.
  std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kMixRate});
  }
  // The list is made of pairs of name and value, and a 0 ends it.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // Audio works out the loudness by distance itself; OpenAL must not weaken it again.
  alDistanceModel(AL_NONE);
  return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
  // A context must not be current when it is destroyed, and the device can close only after its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_context);
  alcCloseDevice(m_device);
}

void SoundDevice::Render(std::span<float> stereo) {
  // OpenAL counts frames here, and a frame is two samples.
  alcRenderSamplesSOFT(m_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void SoundBuffer::Fill(const SoundFile& format, std::span<const float> samples) {
  alBufferData(m_id, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.Rate());
}

SoundSource::SoundSource(const SoundSettings& settings) {
  alGenSources(1, &m_id);
  // Positions are taken from the listener's own place, so SetLevel's direction holds wherever the
  // game's listener is.
  alSourcei(m_id, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(m_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo files go to the speakers as they are
  alSourcef(m_id, AL_PITCH, settings.Pitch);
}

SoundSource::SoundSource(const SoundBuffer& clip, const SoundSettings& settings) : SoundSource(settings) {
  alSourcei(m_id, AL_BUFFER, static_cast<ALint>(clip.Id()));
  alSourcei(m_id, AL_LOOPING, settings.Loop);
  alSourcef(m_id, AL_SEC_OFFSET, settings.StartSeconds);
}

SoundSource::SoundSource(SoundFile stream, const SoundSettings& settings) : SoundSource(settings) {
  if (settings.StartSeconds > 0) stream.Seek(std::lround(settings.StartSeconds * stream.Rate()));
  // Feed does the looping by seeking. AL_LOOPING stays off, since a looping source never reports
  // its queued buffers as processed.
  m_stream.reset(new Stream{.File = std::move(stream), .Loop = settings.Loop});
}

// This body runs before m_stream is destroyed, so the ring's buffers are free of the source when
// they are deleted.
SoundSource::~SoundSource() { alDeleteSources(1, &m_id); }

void SoundSource::SetLevel(float gain, float pan) {
  alSourcef(m_id, AL_GAIN, gain);
  // The speakers stand 30 degrees to either side.
  const float angle = ToRadians(30 * pan);
  // A point at distance 1, with the front along negative z: a pan of 1 gives x 0.5 and z about
  // -0.87.
  alSource3f(m_id, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void SoundSource::SetPaused(bool paused) {
  const int state = Get(AL_SOURCE_STATE);
  if (paused && state == AL_PLAYING) alSourcePause(m_id);
  if (!paused && state == AL_PAUSED) alSourcePlay(m_id);
}

bool SoundSource::KeepPlaying() {
  // Asked before feeding: a stream that has run dry counts all its buffers as played, so Feed replaces them all.
  const int state = Get(AL_SOURCE_STATE);
  if (m_stream) Feed();
  if (state == AL_PLAYING || state == AL_PAUSED) return true;
  // A stopped clip has ended, but a stopped stream may just have run dry; with buffers queued
  // again it is restarted.
  const bool hasMore = m_stream ? Get(AL_BUFFERS_QUEUED) > 0 : state == AL_INITIAL;
  if (hasMore) alSourcePlay(m_id);
  return hasMore;
}

int SoundSource::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(m_id, property, &value);
  return value;
}

void SoundSource::Feed() {
  std::array<ALuint, kStreamBuffers> played{};
  alSourceUnqueueBuffers(m_id, Get(AL_BUFFERS_PROCESSED), played.data());

  Stream& stream = *m_stream;
  // An eighth of a second, rounded up: 5513 frames at 44100, so that the full ring holds about two
  // seconds.
  const int frames = stream.File.Rate() / kBuffersPerSecond + 1;
  for (int queued = Get(AL_BUFFERS_QUEUED); queued < kStreamBuffers && !stream.Ended; ++queued) {
    std::vector<float> samples = stream.File.Read(frames);
    // An empty read marks the end of the file. If the read after the rewind is empty too, the
    // stream ends instead of trying forever.
    if (samples.empty() && stream.Loop) {
      stream.File.Seek(0);
      samples = stream.File.Read(frames);
    }
    stream.Ended = samples.empty();
    if (stream.Ended) return;

    // Buffers are played in the order of the ring, so with fewer than kStreamBuffers queued, the
    // one at Next is free to refill.
    SoundBuffer& buffer = stream.Ring[stream.Next];
    stream.Next = (stream.Next + 1) % kStreamBuffers;
    buffer.Fill(stream.File, samples);
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(m_id, 1, &id);
  }
}

}  // namespace qv
