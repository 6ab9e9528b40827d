/*
 * Encodes channels to mp3 in memory, decodes the result and checks that before the job gets the
 * file. WriteMp3 opens the same memory file twice through Open, first to write and then to read.
 * The sample buffer is reused, so the checks and the returned mix see the decoded sound, not the
 * input.
 */
#include "bake/sound/mp3.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"

namespace qv::bake {
namespace {

constexpr float kQuietestDecibels = -45;
constexpr double kCompression = 0.4;  // of libsndfile's range; about 140 kbit/s for music

using SoundHandle = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// Opening touches tables that the encoder and libsndfile share between all files.
SoundHandle Open(const std::string& path, int mode, SF_INFO info) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  SoundHandle file(sf_open(path.c_str(), mode, &info), sf_close);
  if (!file) throw DataError(fmt::format("the mp3 coder failed: {}", sf_strerror(nullptr)));
  if (mode == SFM_WRITE) {
    // libsndfile wants the level before any audio is written.
    double compression = kCompression;
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const std::array<float, 2> none{};
    sf_writef_float(file.get(), none.data(), 0);
  }
  return file;
}

// Two channels come out as left 0, right 0, left 1, right 1. Each channel must be as long as the
// first.
Signal Interleaved(const std::vector<Signal>& channels) {
  Signal samples;
  for (std::size_t index = 0; index < channels.front().size(); ++index) {
    for (const Signal& channel : channels) samples.push_back(channel[index]);
  }
  return samples;
}

}  // namespace

Signal WriteMp3(Job& job, std::string_view asset, const std::vector<Signal>& channels, const SourceLine& source) {
  // The encoder goes back to note the exact length, so it needs a file; this one lives in memory.
  const int memory = memfd_create("mp3", MFD_CLOEXEC);
  // The memory file lasts only while it is open, so it closes after the final ReadFile.
  const ScopeExit closeMemory([memory] { close(memory); });
  const std::string path = fmt::format("/proc/self/fd/{}", memory);

  const int count = static_cast<int>(channels.size());
  const sf_count_t frames = std::ssize(channels.front());
  Signal samples = Interleaved(channels);
  const SF_INFO format{
      .samplerate = kSampleRate, .channels = count, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  // The temporary handle closes at the end of this statement, which completes the file before it
  // is read back.
  sf_writef_float(Open(path, SFM_WRITE, format).get(), samples.data(), frames);

  if (sf_readf_float(Open(path, SFM_READ, {}).get(), samples.data(), frames) != frames) {
    source.Fail(fmt::format("{} lost samples in the mp3 coder", asset));
  }
  // Written as a negated comparison so that NaN fails as well.
  if (!(ToDecibels(Loudness(samples)) > kQuietestDecibels)) source.Fail(fmt::format("{} is silent", asset));
  if (Peak(samples) >= 1) source.Fail(fmt::format("{} clips; lower its level", asset));
  job.Write(asset, ReadFile(path));

  Signal heard(frames);
  // With two channels, samples 0 and 1 each add half of themselves to heard[0].
  for (std::size_t index = 0; index < samples.size(); ++index) heard[index / count] += samples[index] / count;
  return heard;
}

}  // namespace qv::bake
