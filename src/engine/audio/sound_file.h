// A sound file, open for decoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace qv {

class SoundFile {
 public:
  // Throws, with the reason, unless the file holds mono or stereo sound.
  explicit SoundFile(const std::filesystem::path& file);

  int Rate() const { return m_rate; }
  int Channels() const { return m_channels; }
  std::int64_t Frames() const { return m_frames; }
  float Seconds() const { return static_cast<float>(m_frames) / m_rate; }

  void Seek(std::int64_t frame);
  // Interleaved samples; fewer than asked for at the end.
  std::vector<float> Read(std::int64_t frames);

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_file;
  int m_rate = 0;
  int m_channels = 0;
  std::int64_t m_frames = 0;
};

}  // namespace qv
