// The baked asset folder, and a cache of what has been made from its files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"

namespace qv {

// Reading and loading throw a DataError that names the file.
class Assets : public Service<Assets> {
 public:
  // A path that does not start with "Assets/" is taken below `home`.
  explicit Assets(std::filesystem::path folder, std::string home = "Assets/GameMain/");

  // Files in this folder (downloaded updates) take the place of baked ones. An empty path switches that off.
  void SetOverlay(std::filesystem::path folder) { m_overlay = std::move(folder); }

  std::string FullPath(std::string_view path) const;
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  bool Exists(std::string_view path) const { return Locate(path).has_value(); }
  std::string Read(std::string_view path) const;
  Json ReadJson(std::string_view path) const;

  // The one instance for that path, made on first use by `static std::shared_ptr<T> T::Load(const std::string& path)`.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    const auto make = [](const std::string& fullPath) -> std::shared_ptr<void> { return T::Load(fullPath); };
    return std::static_pointer_cast<T>(Load(typeid(T), path, make));
  }
  // Forgets the assets that nobody else holds.
  void ReleaseUnused();

 private:
  using Maker = std::shared_ptr<void> (*)(const std::string&);

  std::shared_ptr<void> Load(std::type_index type, std::string_view path, Maker make);

  std::filesystem::path m_folder;
  std::filesystem::path m_overlay;
  std::string m_home;
  std::map<std::type_index, TextMap<std::shared_ptr<void>>> m_cache;
  std::vector<std::pair<std::type_index, std::string>> m_loading;
};

}  // namespace qv
