#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/core/error.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Fault {
  const FileFault* Owner;
  fs::path Below;
  std::optional<FileCall> Call;
  int Error;
};

struct Faults {
  std::mutex Mutex;
  std::vector<Fault> List;
  std::atomic<bool> Any = false;  // so that a game without faults never waits for the lock
};

Faults& AllFaults() {
  static Faults faults;
  return faults;
}

bool IsBelow(const fs::path& path, const fs::path& below) {
  const fs::path whole = path.lexically_normal();
  const fs::path top = below.lexically_normal();
  auto part = whole.begin();
  for (auto topPart = top.begin(); topPart != top.end(); ++topPart, ++part) {
    if (topPart->empty() && std::next(topPart) == top.end()) return true;  // a trailing separator
    if (part == whole.end() || *part != *topPart) return false;
  }
  return true;
}

void AddFault(Fault fault) {
  Faults& faults = AllFaults();
  const std::lock_guard lock(faults.Mutex);
  faults.List.push_back(std::move(fault));
  faults.Any = true;
}

// The error that a fault puts in place of the call, or 0.
int Injected(FileCall call, const fs::path& path) {
  Faults& faults = AllFaults();
  if (!faults.Any.load(std::memory_order_acquire)) return 0;
  const std::lock_guard lock(faults.Mutex);
  for (const Fault& fault : faults.List) {
    if ((!fault.Call || fault.Call == call) && IsBelow(path, fault.Below)) return fault.Error;
  }
  return 0;
}

DataError Failure(const fs::path& path, std::string_view action, int error) {
  return DataError(fmt::format("{}: cannot {}: {}", path.string(), action, std::generic_category().message(error)));
}

void Check(FileCall call, const fs::path& path, std::string_view action) {
  if (const int error = Injected(call, path)) throw Failure(path, action, error);
}

// Closes on every way out.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
  ~Descriptor() {
    if (m_descriptor >= 0) close(m_descriptor);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_descriptor; }
  explicit operator bool() const { return m_descriptor >= 0; }

 private:
  int m_descriptor;
};

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The drafts of their own names that writes of this run hold open, so that clearing what killed saves left never
// takes one that is still being written.
struct Drafts {
  std::mutex Mutex;
  std::set<std::string> Open;
};

Drafts& OpenDrafts() {
  static Drafts drafts;
  return drafts;
}

constexpr std::string_view kUniqueDraft = ".tmp-XXXXXX";

// A draft of its own name that a killed save left beside the file: the same name with six letters for the X's, and a
// file, for a folder or a link under such a name is no draft of ours.
bool IsLeftDraft(const fs::path& candidate, const std::string& stem) {
  const std::string name = candidate.filename().string();
  if (name.size() != stem.size() + kUniqueDraft.size() || !name.starts_with(stem + ".tmp-")) return false;
  struct stat info {};
  return lstat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whatever drafts of its own name earlier runs left: each killed save would leave one more.
void ClearLeftDrafts(const fs::path& path) {
  const std::string stem = path.filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(path.parent_path(), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    if (OpenDrafts().Open.contains(entry->path().string()) || !IsLeftDraft(entry->path(), stem)) continue;
    unlink(entry->path().c_str());
  }
}

// A new file that is ours alone: "NAME.tmp", after whatever file or link a killed save left there, or else a name that
// nothing holds, since a folder may stand in that place.
Descriptor OpenDraft(const fs::path& path, Readers readers, fs::path& draft) {
  const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
  const std::lock_guard lock(OpenDrafts().Mutex);
  ClearLeftDrafts(path);
  draft = path.string() + ".tmp";
  unlink(draft.c_str());
  if (const int error = Injected(FileCall::Write, draft)) {
    errno = error;
  } else if (Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)); file) {
    return file;
  }
  if (errno != EEXIST && errno != EISDIR) return Descriptor(-1);
  std::string unique = path.string() + std::string(kUniqueDraft);
  Descriptor own(mkostemp(unique.data(), O_CLOEXEC));
  if (!own) return own;
  if (readers == Readers::Anyone) fchmod(own.Get(), 0644);
  draft = unique;
  OpenDrafts().Open.insert(unique);
  return own;
}

// Once the draft is renamed or removed, the name is free to be cleared in later writes.
void CloseDraft(const fs::path& draft) {
  Drafts& drafts = OpenDrafts();
  const std::lock_guard lock(drafts.Mutex);
  drafts.Open.erase(draft.string());
}

// Only a regular file is read or added to: a pipe or a device in the file's place would hold the game for as long as
// it pleases, so it is opened without waiting and refused.
Descriptor OpenRegular(const fs::path& path, int flags, std::string_view action, mode_t mode = 0) {
  const auto refused = [&] {
    return DataError(fmt::format("{}: cannot {}: it is no regular file", path.string(), action));
  };
  Descriptor file(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode));
  if (!file && errno == ENXIO) throw refused();  // a pipe that nothing reads, or a device that is not there
  struct stat info {};
  if (!file || fstat(file.Get(), &info) != 0) throw Failure(path, action, errno);
  if (S_ISDIR(info.st_mode)) throw Failure(path, action, EISDIR);
  if (!S_ISREG(info.st_mode)) throw refused();
  fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  return file;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  Check(FileCall::Read, path, "read");
  const Descriptor file = OpenRegular(path, O_RDONLY, "read");
  std::string bytes;
  char block[1 << 16];
  for (;;) {
    const ssize_t count = read(file.Get(), block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw Failure(path, "read", errno);
    if (count == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(count));
  }
}

void WriteFile(const fs::path& path, std::string_view bytes, Durability durability, Readers readers) {
  std::error_code ignored;  // a folder that cannot be made fails the write below
  if (!Injected(FileCall::MakeFolder, path.parent_path())) fs::create_directories(path.parent_path(), ignored);
  Check(FileCall::Write, path, "write");
  fs::path draft;
  const Descriptor file = OpenDraft(path, readers, draft);
  if (!file) throw Failure(path, "write", errno);
  const bool written = WriteAll(file.Get(), bytes) && (durability == Durability::Cached || fsync(file.Get()) == 0);
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return CloseDraft(draft);
  const int error = errno;
  unlink(draft.c_str());
  CloseDraft(draft);
  throw Failure(path, "write", error);
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  if (!Injected(FileCall::MakeFolder, path.parent_path())) fs::create_directories(path.parent_path(), ignored);
  Check(FileCall::Write, path, "write");
  const Descriptor file = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, "write", 0666);
  // A line is whole or absent: what a full disk let through is taken back, or the next line would run on from it.
  struct stat before {};
  const bool measured = fstat(file.Get(), &before) == 0;
  if (WriteAll(file.Get(), bytes)) return;
  const int error = errno;
  if (measured) std::ignore = ftruncate(file.Get(), before.st_size);
  throw Failure(path, "write", error);
}

void MoveFile(const fs::path& from, const fs::path& to) {
  Check(FileCall::Move, from, "move");
  Check(FileCall::Move, to, "move");
  if (std::rename(from.c_str(), to.c_str()) != 0) throw Failure(from, fmt::format("move to {}", to.string()), errno);
}

void LinkFile(const fs::path& from, const fs::path& to) {
  Check(FileCall::Move, from, "link");
  Check(FileCall::Move, to, "link");
  if (link(from.c_str(), to.c_str()) != 0) throw Failure(from, fmt::format("link to {}", to.string()), errno);
}

bool RemoveFile(const fs::path& path) {
  Check(FileCall::Remove, path, "remove");
  if (unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  throw Failure(path, "remove", errno);
}

void MakeFolders(const fs::path& folder) {
  Check(FileCall::MakeFolder, folder, "make");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Failure(folder, "make", error.value());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  Check(FileCall::List, folder, "list");
  std::vector<fs::path> files;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, error);
  if (error == std::errc::no_such_file_or_directory) return files;
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->symlink_status(error).type() != fs::file_type::directory) files.push_back(entry->path());
  }
  if (error) throw Failure(folder, "list", error.value());
  return files;
}

FileLook LookAt(const fs::path& path) {
  using fs::file_type;
  if (const int error = Injected(FileCall::Look, path)) return {.Error = {error, std::generic_category()}};
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {.Type = file_type::not_found};
    return {.Error = {errno, std::generic_category()}};
  }
  if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) return {.Type = file_type::symlink};
  const file_type type = S_ISREG(info.st_mode)   ? file_type::regular
                         : S_ISDIR(info.st_mode) ? file_type::directory
                                                 : file_type::unknown;
  return {.Type = type, .Size = type == file_type::regular ? static_cast<std::uintmax_t>(info.st_size) : 0};
}

bool CanWriteIn(const fs::path& folder) {
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

namespace {

// The lock file, to be written where it may be and read where it may not: a lock needs neither. Whatever else has its
// name (a folder, a link, a pipe) is left as it is and not opened.
int OpenLockFile(const fs::path& path) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return -1;
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | kFlags);
  if (descriptor >= 0 && (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

// False only when another holds it.
bool TakeLock(int descriptor) {
  if (descriptor < 0) return true;
  int taken = 0;
  do {
    taken = flock(descriptor, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  return taken == 0 || errno != EWOULDBLOCK;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder, std::string_view name)
    : m_folderDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_fileDescriptor(OpenLockFile(folder / name)) {
  m_heldElsewhere = !TakeLock(m_folderDescriptor) || !TakeLock(m_fileDescriptor);
}

FolderLock::~FolderLock() {
  for (const int descriptor : {m_folderDescriptor, m_fileDescriptor}) {
    if (descriptor >= 0) close(descriptor);
  }
}

FileFault::FileFault(fs::path below, FileCall call, int error) { AddFault({this, std::move(below), call, error}); }

FileFault::FileFault(fs::path below, int error) { AddFault({this, std::move(below), std::nullopt, error}); }

FileFault::~FileFault() {
  Faults& faults = AllFaults();
  const std::lock_guard lock(faults.Mutex);
  std::erase_if(faults.List, [this](const Fault& fault) { return fault.Owner == this; });
  faults.Any = !faults.List.empty();
}

}  // namespace qv
