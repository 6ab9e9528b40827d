/*
 * Reads the content folder for all jobs and hashes what they depend on. The constructor takes the
 * list of paths once, and file bytes and hashes are kept after their first use, so the jobs of one
 * bake see the same state. Hash covers three kinds of input: a file's bytes, the names in a
 * listing, and code hashes built into the program.
 */
#include "bake/driver/sources.h"

#include <sodium.h>

#include "bake/driver/bake_error.h"
#include "engine/core/files.h"

namespace qv::bake {
namespace {

constexpr char kListingWildcard = '*';

}  // namespace

CodeHashes CompiledCodeHashes() {
  return {
#include "code_hashes.inc"
  };
}

std::string HashOf(std::string_view bytes) {
  // As a static it runs once, even with several threads. libsodium is to be initialised before its
  // other functions are used.
  [[maybe_unused]] static const int picksFastestCode = sodium_init();
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  // Two hex digits for each byte, and one place for the terminating zero that sodium_bin2hex adds.
  std::array<char, 2 * hash.size() + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

Input Input::Listing(std::string_view folder, std::string_view suffix) {
  // ComputeHash splits this at the first wildcard, so the folder must not contain one. "sounds"
  // and ".json" become "sounds*.json".
  return {Type::Listing, fmt::format("{}{}{}", folder, kListingWildcard, suffix)};
}

Sources::Sources(std::filesystem::path folder, CodeHashes code) : m_folder(std::move(folder)), m_code(std::move(code)) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) m_paths.push_back(entry.path().lexically_relative(m_folder));
  }
  // Directory order is unspecified; sorting keeps listings, and so their hashes, the same from run
  // to run.
  std::ranges::sort(m_paths);
}

const std::optional<std::string>& Sources::Read(const std::string& path) {
  const std::scoped_lock lock(m_mutex);
  // A missing file is remembered too, as an empty optional.
  const auto [file, isNew] = m_files.try_emplace(path);
  if (isNew && std::filesystem::is_regular_file(m_folder / path)) file->second = ReadFile(m_folder / path);
  return file->second;
}

const std::string& Sources::ReadExisting(const std::string& path) {
  const std::optional<std::string>& bytes = Read(path);
  if (!bytes) throw BakeError(path, "no such file");
  return *bytes;
}

Json Sources::ReadJson(const std::string& path) { return Json::Parse(ReadExisting(path), "content/" + path); }

std::vector<std::string> Sources::List(std::string_view folder, std::string_view suffix) const {
  std::string prefix(folder);
  // The slash keeps "sound" from matching "sounds/bow.json". An empty folder stands for all of the
  // content.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> found;
  std::ranges::copy_if(m_paths, std::back_inserter(found),
                       [&](const std::string& path) { return path.starts_with(prefix) && path.ends_with(suffix); });
  return found;
}

std::string Sources::Hash(const Input& input) {
  const std::scoped_lock lock(m_mutex);
  const auto known = m_hashes.find(input);
  return known != m_hashes.end() ? known->second : m_hashes[input] = ComputeHash(input);
}

std::string Sources::ComputeHash(const Input& input) {
  if (input.Kind == Input::Type::Code) return m_code[input.Name];
  // "absent" can't equal a real hash, which is longer and all hex digits, so a file that appears
  // or vanishes counts as a change.
  if (input.Kind == Input::Type::File) return Read(input.Name) ? HashOf(*Read(input.Name)) : "absent";

  const std::size_t wildcard = input.Name.find(kListingWildcard);
  std::string listing;
  for (const std::string& path : List(input.Name.substr(0, wildcard), input.Name.substr(wildcard + 1))) {
    // The line break keeps neighbouring names apart, so "a", "bc" and "ab", "c" hash differently.
    listing += path + '\n';
  }
  return HashOf(listing);
}

}  // namespace qv::bake
