// Reading and writing files. Every file that the game keeps in its data folder goes through here. Failures throw a
// DataError that names the file and the reason; a look never throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qv {

// Only a regular file, or a link to one, is read: anything else (a folder, a pipe, a device) fails at once.
std::string ReadFile(const std::filesystem::path& path);

enum class Durability { Cached, FlushedToDisk };
enum class Readers { Anyone, OwnerOnly };

// Replaces the file in one step, creating its folders: whatever happens, the old bytes or the new ones are there. The
// draft is "NAME.tmp", or "NAME.tmp-" and six letters of its own when something that is no file holds that one; what
// drafts of either name a killed write left are cleared by the next write of the file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Cached,
               Readers readers = Readers::Anyone);
// Adds the bytes at the end of the regular file, creating it and its folders: all of them, or none when the disk is
// full.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);
// Renames, in one step; whatever has the name `to` and is no folder is replaced.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives the file a second name, which keeps its bytes when the first is replaced, and takes no room on the disk.
// Nothing may hold the name `to`, and some disks have no such names. It fails as a move would.
void LinkFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A file or a link. Answers false when there was none.
bool RemoveFile(const std::filesystem::path& path);
void MakeFolders(const std::filesystem::path& folder);
// Whatever lies below the folder and is no folder itself, without following links. None when there is no folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

// What has a name. A link is followed; one that leads nowhere (to nothing, or round in a loop) is a `symlink`. When
// the name cannot even be looked up (a folder on the way that may not be searched, a loop of links above it), the
// type is `none` and `Error` says why: then something may well be there.
struct FileLook {
  std::filesystem::file_type Type = std::filesystem::file_type::none;
  std::uintmax_t Size = 0;  // of a file
  std::error_code Error;

  bool IsMissing() const { return Type == std::filesystem::file_type::not_found; }
  bool IsFile() const { return Type == std::filesystem::file_type::regular; }
};
FileLook LookAt(const std::filesystem::path& path);

// Whether files can be made and replaced in the folder: it is one, and neither the disk (mounted read-only) nor the
// folder's permissions (which let this player only read it) refuse. A look at the disk as it stands, which a FileFault
// does not change, and which cannot tell of a full disk.
bool CanWriteIn(const std::filesystem::path& folder);

// Holds a folder for this process while it lives, through advisory locks on the folder itself and on the file `name`
// in it, which copies that know only the file look at: another holder, in this process or any other, finds it held.
// The system lets go when the process ends, however it ends, so a copy that crashed or was killed holds nothing. The
// folder's own lock holds whatever has the file's name (a folder, a link, a pipe), and in a folder that may only be
// read; the file, when it is one, is locked even when it may only be read.
class FolderLock {
 public:
  FolderLock(const std::filesystem::path& folder, std::string_view name);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool IsHeldElsewhere() const { return m_heldElsewhere; }

 private:
  int m_folderDescriptor = -1;
  int m_fileDescriptor = -1;
  bool m_heldElsewhere = false;
};

// The calls above, for FileFault; a link is a move.
enum class FileCall { Look, Read, Write, Move, Remove, MakeFolder, List };

// While it lives, every such call on `below` or on any path under it fails with `error` (an errno value), as the
// system would fail it: so a test can meet a full disk, a folder it may not enter or a loop of links even as root, and
// a game that may not write its folder writes nothing there. Without a call, every call fails.
class FileFault {
 public:
  FileFault(std::filesystem::path below, FileCall call, int error);
  FileFault(std::filesystem::path below, int error);
  ~FileFault();
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
};

}  // namespace qv
