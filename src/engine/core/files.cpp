#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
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

// A new file that is ours alone: "NAME.tmp", after whatever file or link a killed save left there, or else a name that
// nothing holds, since a folder may stand in that place.
Descriptor OpenDraft(const fs::path& path, Readers readers, fs::path& draft) {
  const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
  draft = path.string() + ".tmp";
  unlink(draft.c_str());
  if (const int error = Injected(FileCall::Write, draft)) {
    errno = error;
  } else if (Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)); file) {
    return file;
  }
  if (errno != EEXIST && errno != EISDIR) return Descriptor(-1);
  std::string unique = path.string() + ".tmp-XXXXXX";
  Descriptor own(mkostemp(unique.data(), O_CLOEXEC));
  if (own && readers == Readers::Anyone) fchmod(own.Get(), 0644);
  draft = unique;
  return own;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  Check(FileCall::Read, path, "read");
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) throw Failure(path, "read", errno);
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
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const int error = errno;
  unlink(draft.c_str());
  throw Failure(path, "write", error);
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  if (!Injected(FileCall::MakeFolder, path.parent_path())) fs::create_directories(path.parent_path(), ignored);
  Check(FileCall::Write, path, "write");
  const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!file || !WriteAll(file.Get(), bytes)) throw Failure(path, "write", errno);
}

void MoveFile(const fs::path& from, const fs::path& to) {
  Check(FileCall::Move, from, "move");
  Check(FileCall::Move, to, "move");
  if (std::rename(from.c_str(), to.c_str()) != 0) throw Failure(from, fmt::format("move to {}", to.string()), errno);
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

FileFault::FileFault(fs::path below, FileCall call, int error) { AddFault({this, std::move(below), call, error}); }

FileFault::FileFault(fs::path below, int error) { AddFault({this, std::move(below), std::nullopt, error}); }

FileFault::~FileFault() {
  Faults& faults = AllFaults();
  const std::lock_guard lock(faults.Mutex);
  std::erase_if(faults.List, [this](const Fault& fault) { return fault.Owner == this; });
  faults.Any = !faults.List.empty();
}

}  // namespace qv
