#include "engine/core/files.h"

#include <fmt/core.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/core/error.h"

namespace qv {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

DataError LastFailure(const std::filesystem::path& path, std::string_view action) {
  return DataError(fmt::format("{}: cannot {}: {}", path.string(), action, std::generic_category().message(errno)));
}

bool WriteInPlace(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  const File file = Open(path, "wb");
  if (!file) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  if (std::fflush(file.get()) != 0) return false;
  return durability == Durability::Cached || fsync(fileno(file.get())) == 0;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const File file = Open(path, "rb");
  if (!file) throw LastFailure(path, "read");
  std::string bytes;
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) throw LastFailure(path, "read");
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  std::error_code ignored;  // a folder that cannot be made fails the write below
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::filesystem::path draft = path.string() + ".tmp";
  if (WriteInPlace(draft, bytes, durability) && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const DataError failure = LastFailure(path, "write");
  std::filesystem::remove(draft, ignored);
  throw failure;
}

}  // namespace qv
