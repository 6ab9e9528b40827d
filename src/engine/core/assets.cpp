/*
 * Finds files by asset path and caches what is made from them, by type and full path. Load may be
 * entered again from inside a maker, when one asset needs another; m_loading holds the requests
 * under way.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"

namespace qv {

Assets::Assets(std::filesystem::path folder, std::string home) : m_folder(std::move(folder)), m_home(std::move(home)) {}

std::string Assets::FullPath(std::string_view path) const {
  return path.starts_with("Assets/") ? std::string(path) : m_home + std::string(path);
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view path) const {
  // The overlay comes first, so that its files win.
  for (const auto* folder : {&m_overlay, &m_folder}) {
    if (folder->empty()) continue;
    const std::filesystem::path file = *folder / FullPath(path);
    if (LookAt(file).IsFile()) return file;
  }
  return std::nullopt;
}

std::string Assets::Read(std::string_view path) const {
  const auto file = Locate(path);
  if (!file) throw DataError(FullPath(path) + ": no such asset");
  return ReadFile(*file);
}

Json Assets::ReadJson(std::string_view path) const { return Json::Parse(Read(path), FullPath(path)); }

std::shared_ptr<void> Assets::Load(std::type_index type, std::string_view path, Maker make) {
  const std::string fullPath = FullPath(path);
  // Stays valid while the maker loads other types, because a map does not move its entries.
  auto& cache = m_cache[type];
  if (const auto cached = cache.find(fullPath); cached != cache.end()) return cached->second;

  const std::pair request{type, fullPath};
  // If A needs B and B needs A, the second request for A is found here instead of recursing
  // without end.
  if (std::ranges::count(m_loading, request) > 0) throw DataError(fullPath + ": the asset needs itself");
  m_loading.push_back(request);
  const ScopeExit done([&] { m_loading.pop_back(); });
  // Stored only once made, so a maker that throws leaves nothing behind and the next Load tries
  // again.
  return cache.emplace(fullPath, make(fullPath)).first->second;
}

void Assets::ReleaseUnused() {
  // Releasing one asset can free another of its last holder.
  for (std::size_t released = 1; released > 0;) {
    released = 0;
    for (auto& [type, cache] : m_cache) {
      // A count of 1 means that the cache is the last holder.
      released += std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

}  // namespace qv
