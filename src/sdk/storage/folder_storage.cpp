/*
 * Keeps objects as files of one folder, with the work done before a call returns. The public
 * methods pass their work to AnswerWith, which hands back an answer that is already settled. They
 * call FileOf inside that work, so a bad key fails the answer instead of throwing at the caller.
 */
#include "sdk/storage/folder_storage.h"

#include <fmt/core.h>

#include "engine/core/files.h"

namespace qv {
namespace {

template <class Work>
auto AnswerWith(Work work) {
  Pending<decltype(work())> answer;
  try {
    answer.Resolve(work());
  } catch (const std::exception& error) {
    answer.Reject(StorageError(error.what()));
  }
  return answer;
}

}  // namespace

std::filesystem::path FolderStorage::FileOf(const std::string& key) const {
  const std::filesystem::path relative = std::filesystem::path(key).lexically_normal();
  // "a/../../b" becomes "../b" and is refused, while "a/../b" is plain "b". Emptiness is tested
  // first, as an empty path has no first part to look at.
  const bool leavesFolder = relative.empty() || relative.is_absolute() || *relative.begin() == "..";
  if (leavesFolder) throw StorageError("'" + key + "' is no key");
  return m_folder / relative;
}

Pending<bool> FolderStorage::Exists(const std::string& key) {
  return AnswerWith([&] {
    const FileLook look = LookAt(FileOf(key));
    if (look.Error) throw StorageError(fmt::format("'{}' cannot be looked for: {}", key, look.Error.message()));
    return look.IsFile();
  });
}

Pending<std::string> FolderStorage::Upload(const std::string& key, const std::filesystem::path& file,
                                           Progress progress) {
  return AnswerWith([&] {
    const std::string bytes = ReadFile(file);
    WriteFile(FileOf(key), bytes, Durability::FlushedToDisk);
    progress(std::ssize(bytes), std::ssize(bytes));
    return key;
  });
}

Pending<std::string> FolderStorage::Download(const std::string& key, const std::string&) {
  return AnswerWith([&] { return ReadFile(FileOf(key)); });
}

}  // namespace qv
