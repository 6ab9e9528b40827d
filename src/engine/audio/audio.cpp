/*
 * Keeps a list of voices and moves them on by the seconds given to Update, with or without an
 * OpenAL device. Play looks up the clip, finds room for a voice, and gives it a source if a device
 * is open. Advance then works out fade and level, and tells when the voice is over: by its source,
 * or by a countdown where there is none. Streams are refilled and fades progress only through
 * Advance, so Update must keep being called.
 */
#include "engine/audio/audio.h"

#include "engine/audio/device_internal.h"
#include "engine/core/log.h"

namespace qv {
namespace {

constexpr float kLongestKeptClipSeconds = 8;
constexpr float kFullVolumeShare = 0.25f;  // of a positional sound's MaxDistance
constexpr float kWidestPan = 0.7f;
constexpr float kWidestPanDistance = 12;  // half a view
constexpr float kSlowestPitch = 0.01f;

struct Clip {
  float Seconds = 0;
  std::map<float, SoundBuffer> DecodedFrom;  // by start offset

  const SoundBuffer& Decoded(const std::filesystem::path& file, float startSeconds) {
    if (!DecodedFrom.contains(startSeconds)) {
      SoundFile sound(file);
      sound.Read(std::lround(startSeconds * sound.Rate()));  // an mp3 is exact only when read from its beginning
      // Asks for the whole length even after a skip; Read trims the result to what was left.
      DecodedFrom[startSeconds].Fill(sound, sound.Read(sound.Frames()));
    }
    return DecodedFrom[startSeconds];
  }

  // Clips over the limit are streamed, with a file of their own for each source. A loop keeps its
  // offset and the uncut buffer, or it would come round to the cut instead of the clip's
  // beginning.
  std::unique_ptr<SoundSource> MakeSource(const std::filesystem::path& file, SoundSettings settings) {
    if (Seconds > kLongestKeptClipSeconds) return std::make_unique<SoundSource>(SoundFile(file), settings);
    // OpenAL fades in whatever starts at an offset, which would blunt every blow; so the buffer begins there instead.
    const float cut = settings.Loop ? 0 : std::exchange(settings.StartSeconds, 0);
    return std::make_unique<SoundSource>(Decoded(file, cut), settings);
  }
};

struct Voice {
  Audio::SoundId Id = 0;
  SoundSettings Settings;
  float SecondsLeft = 0;
  float Fade = 1;
  float FadePerSecond = 0;  // negative once stopped
  bool Paused = false;
  std::unique_ptr<SoundSource> Source;  // null without a device

  void ApplyLevel(Vec2 listener) const {
    if (!Source) return;
    const Vec2 away = Settings.Position - listener;
    // With a MaxDistance of 28 the sound is at full volume up to 7 away, at half by 17.5 and
    // silent from 28.
    const float nearness = Clamp01((1 - Length(away) / Settings.MaxDistance) / (1 - kFullVolumeShare));
    const float blend = Clamp01(Settings.SpatialBlend);
    const float pan = kWidestPan * Clamp(away.x / kWidestPanDistance, -1.f, 1.f);
    Source->SetLevel(Clamp01(Settings.Volume) * Fade * Lerp(1.f, nearness, blend), pan * blend);
  }

  // False once it is over.
  bool Advance(float seconds, Vec2 listener) {
    if (Paused) return true;
    Fade = Clamp01(Fade + FadePerSecond * seconds);
    // The sign matters: a voice that is fading in also starts with a Fade of 0, and must live.
    if (FadePerSecond < 0 && Fade == 0) return false;
    // At a pitch of 2, a clip of 3 seconds is over in 1.5. The countdown decides only when there
    // is no source.
    SecondsLeft -= seconds * Settings.Pitch;
    ApplyLevel(listener);
    return Source ? Source->KeepPlaying() : Settings.Loop || SecondsLeft > 0;
  }
};

void LogBadFile(const std::filesystem::path& file, const std::exception& error) {
  Log::Error("Can not play '{}': {}.", file.string(), error.what());
}

}  // namespace

struct Audio::State {
  AudioOutput Output = AudioOutput::Silent;
  // Members are destroyed from the last to the first: the voices with their sources, then the
  // clips' buffers, then the device. OpenAL will not delete a buffer that a source still uses, and
  // both need the context.
  std::unique_ptr<SoundDevice> Device;
  std::unordered_map<std::string, std::optional<Clip>> Clips;  // empty for a bad file
  std::vector<Voice> Voices;                                   // oldest first
  Vec2 Listener;
  SoundId LastId = 0;

  Voice* Find(SoundId id) {
    const auto found = std::ranges::find(Voices, id, &Voice::Id);
    return found == Voices.end() ? nullptr : &*found;
  }

  std::optional<Clip>& ClipOf(const std::filesystem::path& file) {
    // A bad file keeps its empty entry, so later calls neither open it nor log it again.
    const auto [entry, isNew] = Clips.try_emplace(file.native());
    if (!isNew) return entry->second;
    try {
      entry->second = Clip{SoundFile(file).Seconds()};
    } catch (const std::exception& error) {
      LogBadFile(file, error);
    }
    return entry->second;
  }

  bool FreeVoiceFor(int priority) {
    if (Voices.size() < kVoices) return true;
    // Orders by priority, then one-shots before loops. Among equals min_element gives the first,
    // which is the oldest because Play appends.
    const auto weakest = std::ranges::min_element(
        Voices, {}, [](const Voice& voice) { return std::pair(voice.Settings.Priority, voice.Settings.Loop); });
    const int standing = weakest->Settings.Priority;
    // The weakest is a loop only if every voice of that priority is one. So a new sound of
    // priority 0 replaces a one-shot of 0 or a loop of -1, but not a loop of 0.
    if (standing > priority || (standing == priority && weakest->Settings.Loop)) return false;
    Voices.erase(weakest);
    return true;
  }
};

Audio::Audio(AudioOutput output) : m_state(std::make_unique<State>()) {
  if (output == AudioOutput::Silent) return;
  m_state->Device = SoundDevice::Open(output);
  if (m_state->Device) {
    m_state->Output = output;
  } else {
    Log::Info("There is no sound device; the game runs silent.");
  }
}

Audio::~Audio() = default;

bool Audio::Load(const std::filesystem::path& file) { return m_state->ClipOf(file).has_value(); }

Audio::SoundId Audio::Play(const std::filesystem::path& file, const SoundSettings& wanted) {
  std::optional<Clip>& clip = m_state->ClipOf(file);
  if (!clip) return 0;

  Voice voice{.Id = ++m_state->LastId, .Settings = wanted};
  SoundSettings& settings = voice.Settings;
  // With a pitch of 0 or less, the countdown in Advance would never run out.
  settings.Pitch = std::max(kSlowestPitch, settings.Pitch);
  settings.StartSeconds = std::max(0.f, settings.StartSeconds);
  // Starting 7 seconds into a loop of 3 means starting at 1. The divisor is above 0, as SoundFile
  // refuses a file without frames.
  if (settings.Loop) settings.StartSeconds = std::fmod(settings.StartSeconds, clip->Seconds);
  voice.SecondsLeft = clip->Seconds - settings.StartSeconds;
  if (voice.SecondsLeft <= 0) return voice.Id;  // played, and over at once
  // Asked after the check above, so that a sound that is already over costs no other its voice.
  if (!m_state->FreeVoiceFor(settings.Priority)) return 0;
  if (settings.FadeInSeconds > 0) {
    voice.Fade = 0;
    voice.FadePerSecond = 1 / settings.FadeInSeconds;
  }

  try {
    if (m_state->Device) voice.Source = clip->MakeSource(file, settings);
  } catch (const std::exception& error) {
    LogBadFile(file, error);
    return 0;
  }
  // Sets the level and then starts the source, so a fade-in is silent from its first sample.
  voice.Advance(0, m_state->Listener);
  return m_state->Voices.emplace_back(std::move(voice)).Id;
}

void Audio::Stop(SoundId id, float fadeOutSeconds) {
  Voice* voice = m_state->Find(id);
  // A paused voice does not advance, so its fade would never end; it is removed at once. A
  // fade-out starts from the present Fade: at 0.5, a fade of 2 seconds takes 1.
  if (voice && fadeOutSeconds > 0 && !voice->Paused) {
    voice->FadePerSecond = -1 / fadeOutSeconds;
  } else {
    std::erase_if(m_state->Voices, [id](const Voice& each) { return each.Id == id; });
  }
}

void Audio::StopAll(float fadeOutSeconds) {
  // Runs backwards because Stop may erase the voice, which shifts those after it.
  for (int index = PlayingCount() - 1; index >= 0; --index) Stop(m_state->Voices[index].Id, fadeOutSeconds);
}

void Audio::SetPaused(SoundId id, bool paused) {
  Voice* voice = m_state->Find(id);
  if (!voice) return;
  voice->Paused = paused;
  if (voice->Source) voice->Source->SetPaused(paused);
}

void Audio::SetVolume(SoundId id, float volume) {
  Voice* voice = m_state->Find(id);
  if (!voice) return;
  voice->Settings.Volume = volume;
  voice->ApplyLevel(m_state->Listener);
}

void Audio::SetPosition(SoundId id, Vec2 position) {
  // Heard from the next Update on, unlike a new volume, which is applied at once.
  if (Voice* voice = m_state->Find(id)) voice->Settings.Position = position;
}

bool Audio::IsPlaying(SoundId id) const { return m_state->Find(id) != nullptr; }

int Audio::PlayingCount() const { return static_cast<int>(m_state->Voices.size()); }

void Audio::SetListener(Vec2 position) { m_state->Listener = position; }

void Audio::Update(float seconds) {
  for (Voice& voice : m_state->Voices) {
    // Only marked here, as erasing would upset the loop; ids handed out start at 1.
    if (!voice.Advance(seconds, m_state->Listener)) voice.Id = 0;
  }
  std::erase_if(m_state->Voices, [](const Voice& voice) { return voice.Id == 0; });
}

AudioOutput Audio::Output() const { return m_state->Output; }

std::vector<float> Audio::Mix(float seconds) {
  if (Output() != AudioOutput::Loopback) return {};
  // 882 samples, or 441 stereo frames: 10 milliseconds. Updating after every slice keeps fades
  // smooth and streams fed however long the mix is.
  constexpr std::size_t kSliceSamples = 2 * kMixRate / 100;
  std::vector<float> stereo(2 * std::lround(seconds * kMixRate));
  for (std::size_t done = 0; done < stereo.size(); done += kSliceSamples) {
    const std::span slice = std::span(stereo).subspan(done, std::min(kSliceSamples, stereo.size() - done));
    m_state->Device->Render(slice);
    Update(static_cast<float>(slice.size()) / (2 * kMixRate));
  }
  return stereo;
}

}  // namespace qv
