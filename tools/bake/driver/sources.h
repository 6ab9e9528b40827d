// The content folder as one bake sees it. Paths are relative to that folder. Safe to use from every worker.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace qv::bake {

// Hashes of the bakers' code, by folder of tools/bake.
using CodeHashes = std::map<std::string, std::string, std::less<>>;
CodeHashes CompiledCodeHashes();

std::string HashOf(std::string_view bytes);

// Something that a job's result depends on.
struct Input {
  enum class Type : char { File = 'F', Listing = 'L', Code = 'C' };
  Type Kind = Type::File;
  std::string Name;

  static Input Listing(std::string_view folder, std::string_view suffix);
  auto operator<=>(const Input&) const = default;
};

class Sources {
 public:
  Sources(std::filesystem::path folder, CodeHashes code);

  // Each file is read once, so an edit made during the bake cannot be stamped as baked.
  const std::optional<std::string>& Read(const std::string& path);
  // Throws if the file is missing.
  const std::string& ReadExisting(const std::string& path);
  Json ReadJson(const std::string& path);
  // The files at any depth below `folder` whose names end in `suffix`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;
  std::string Hash(const Input& input);

 private:
  std::string ComputeHash(const Input& input);

  std::filesystem::path m_folder;
  CodeHashes m_code;
  std::vector<std::string> m_paths;
  std::recursive_mutex m_mutex;
  std::map<std::string, std::optional<std::string>> m_files;
  std::map<Input, std::string> m_hashes;
};

}  // namespace qv::bake
