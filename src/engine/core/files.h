// Reading and writing whole files. Failures throw a DataError that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

std::string ReadFile(const std::filesystem::path& path);

enum class Durability { Cached, FlushedToDisk };

// Replaces the file in one step, creating its folders: whatever happens, the old bytes or the new ones are there.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Cached);

}  // namespace qv
