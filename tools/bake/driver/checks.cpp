/*
 * Checks the stamps of all jobs against each other and answers the faults as text. The first pass
 * notes which job makes each asset; the second looks up every requirement there. Only a
 * requirement that names a sprite opens an atlas file, so the assets must already be on disk.
 */
#include "bake/driver/checks.h"

#include "engine/core/files.h"

namespace qv::bake {
namespace {

std::set<std::string> SpriteNames(const std::filesystem::path& file) {
  const Json atlas = Json::Parse(ReadFile(file), file.string());
  std::set<std::string> names;
  for (const Json& sprite : atlas["sprites"].Items()) names.insert(sprite["name"].AsString());
  return names;
}

}  // namespace

std::vector<std::string> CheckAssets(const Stamps& stamps, const std::filesystem::path& assetFolder) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> makers;
  for (const auto& [job, stamp] : stamps) {
    for (const std::string& asset : std::views::keys(stamp.Assets)) {
      const auto [maker, isNew] = makers.emplace(asset, job);
      // The job met first stays the maker, and each later one is reported against it.
      if (!isNew) faults.push_back(fmt::format("{}: {} is also made by {}", job, asset, maker->second));
    }
  }

  std::map<std::string, std::set<std::string>> atlases;
  for (const Stamp& stamp : std::views::values(stamps)) {
    for (const auto& [required, place] : stamp.Requirements) {
      // "Assets/GameMain/UI/Main.atlas#bow" splits into the asset and the sprite "bow". Without a
      // mark, substr takes the whole string and only the asset is checked.
      const std::size_t mark = required.find('#');
      const std::string asset = required.substr(0, mark);
      if (!makers.contains(asset)) {
        faults.push_back(fmt::format("{}: there is no asset {}", place, asset));
      } else if (mark != std::string::npos) {
        // Each atlas is parsed once, however many requirements name it.
        if (!atlases.contains(asset)) atlases[asset] = SpriteNames(assetFolder / asset);
        const std::string sprite = required.substr(mark + 1);
        if (atlases[asset].contains(sprite)) continue;
        faults.push_back(fmt::format("{}: {} has no sprite \"{}\"", place, asset, sprite));
      }
    }
  }
  return faults;
}

}  // namespace qv::bake
