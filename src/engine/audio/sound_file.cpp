/*
 * Decodes through libsndfile, counting in frames of one sample per channel; a constructed object
 * has an open file with a positive rate and length.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

namespace qv {

SoundFile::SoundFile(const std::filesystem::path& file) : m_file(nullptr, sf_close) {
  SF_INFO info{};
  // Owned from here on, so the file is closed even if a check below throws.
  m_file.reset(sf_open(file.c_str(), SFM_READ, &info));
  if (!m_file) throw std::runtime_error(std::filesystem::exists(file) ? "not a sound file" : "no such file");
  if (info.frames <= 0 || info.samplerate <= 0) throw std::runtime_error("it holds no sound");
  if (info.channels > 2) throw std::runtime_error("it has more than two channels");
  m_rate = info.samplerate;
  m_channels = info.channels;
  m_frames = info.frames;
}

void SoundFile::Seek(std::int64_t frame) { sf_seek(m_file.get(), frame, SEEK_SET); }

std::vector<float> SoundFile::Read(std::int64_t frames) {
  std::vector<float> samples(frames * m_channels);
  const sf_count_t read = sf_readf_float(m_file.get(), samples.data(), frames);
  // An empty result tells the caller that nothing is left.
  samples.resize(std::max<sf_count_t>(read, 0) * m_channels);
  return samples;
}

}  // namespace qv
