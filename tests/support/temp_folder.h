// A fresh folder that is gone after the test.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace qv {

// Owns one uniquely named folder on disk from construction to destruction, and reaches the files
// in it by name. It cannot be copied, since the first of two owners to go would remove the folder
// under the other.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern needs a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
  }
  ~TempFolder() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(std::string_view name) const { return m_path / name; }
  void Write(std::string_view name, std::string_view bytes) const { WriteFile(m_path / name, bytes); }
  std::string Read(std::string_view name) const { return ReadFile(m_path / name); }

 private:
  std::filesystem::path m_path;
};

}  // namespace qv
