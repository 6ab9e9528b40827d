// The faults that a disk can put in the way of a file, for tests that walk them all: what stands on the disk is made
// there, and the faults of calls come from the file layer's seam, so that they are met even as root.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace qv {

enum class Fault {
  FolderInPlace,
  PipeInPlace,
  Unreadable,
  Unwritable,
  ReadOnlyFolder,
  Unsearchable,
  LinkLoop,
  DanglingLink,
  FullDisk
};

constexpr Fault kFaults[] = {Fault::FolderInPlace, Fault::PipeInPlace,    Fault::Unreadable,
                             Fault::Unwritable,    Fault::ReadOnlyFolder, Fault::Unsearchable,
                             Fault::LinkLoop,      Fault::DanglingLink,   Fault::FullDisk};

inline const char* NameOf(Fault fault) {
  switch (fault) {
    case Fault::FolderInPlace: return "a folder in its place";
    case Fault::PipeInPlace: return "a pipe in its place";
    case Fault::Unreadable: return "unreadable";
    case Fault::Unwritable: return "unwritable";
    case Fault::ReadOnlyFolder: return "a folder that cannot be written";
    case Fault::Unsearchable: return "a folder that cannot be searched";
    case Fault::LinkLoop: return "a loop of links";
    case Fault::DanglingLink: return "a link to nothing";
    case Fault::FullDisk: return "a full disk";
  }
  return "";
}

// What stands on the disk stays there; the faults of calls last as long as the answer.
inline bool StandsOnDisk(Fault fault) {
  return fault == Fault::FolderInPlace || fault == Fault::PipeInPlace || fault == Fault::LinkLoop ||
         fault == Fault::DanglingLink;
}

// What that is, as a look without following links sees it.
inline std::filesystem::file_type TypeStanding(Fault fault) {
  switch (fault) {
    case Fault::FolderInPlace: return std::filesystem::file_type::directory;
    case Fault::PipeInPlace: return std::filesystem::file_type::fifo;
    default: return std::filesystem::file_type::symlink;
  }
}

inline std::vector<std::unique_ptr<FileFault>> Put(Fault fault, const std::filesystem::path& file) {
  std::vector<std::unique_ptr<FileFault>> faults;
  const std::filesystem::path folder = file.parent_path();
  if (StandsOnDisk(fault)) std::filesystem::remove(file);
  switch (fault) {
    case Fault::FolderInPlace: std::filesystem::create_directories(file / "inside"); break;
    case Fault::PipeInPlace: mkfifo(file.c_str(), 0644); break;
    case Fault::Unreadable: faults.push_back(std::make_unique<FileFault>(file, FileCall::Read, EACCES)); break;
    case Fault::Unwritable: faults.push_back(std::make_unique<FileFault>(file, FileCall::Write, EACCES)); break;
    case Fault::ReadOnlyFolder:
      for (const FileCall call : {FileCall::Write, FileCall::Move, FileCall::Remove, FileCall::MakeFolder})
        faults.push_back(std::make_unique<FileFault>(folder, call, EROFS));
      break;
    case Fault::Unsearchable: faults.push_back(std::make_unique<FileFault>(folder, EACCES)); break;
    case Fault::LinkLoop: std::filesystem::create_symlink(file.filename(), file); break;
    case Fault::DanglingLink: std::filesystem::create_symlink("nowhere", file); break;
    case Fault::FullDisk: faults.push_back(std::make_unique<FileFault>(folder, FileCall::Write, ENOSPC)); break;
  }
  return faults;
}

// The warnings and errors logged while it lives, on any thread, that hold `about`.
class Told {
 public:
  explicit Told(std::string about = {}, LogLevel least = LogLevel::Warning)
      : m_about(std::move(about)), m_least(least) {}

  std::vector<std::string> Lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
  }

 private:
  std::string m_about;
  LogLevel m_least;
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
  LogListener m_listener{[this](LogLevel level, std::string_view line) {
    const std::lock_guard lock(m_mutex);
    if (level >= m_least && line.find(m_about) != line.npos) m_lines.emplace_back(line);
  }};
};

}  // namespace qv
