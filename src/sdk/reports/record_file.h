// A file of JSON records, one to a line, that never grows large: a full file becomes "NAME.old", in place of the one
// before it. Records that cannot be written are dropped, since reporting must never harm the game; the first of a run
// of them is logged.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

#include "engine/core/json.h"

namespace qv {

class RecordFile {
 public:
  static constexpr std::uintmax_t kFullBytes = 256 << 10;

  explicit RecordFile(std::filesystem::path path) : m_path(std::move(path)) {}

  // Adds the member "time", in seconds since 1970.
  void Append(Json record);

 private:
  std::filesystem::path m_path;
  std::atomic<bool> m_failing = false;
};

}  // namespace qv
