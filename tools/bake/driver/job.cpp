/*
 * Gives a job its sources and collects what it makes. Each read, listing or use of code passes
 * through DependOn, which notes the input with its hash, while assets, sheets and requirements
 * pile up in m_result. Nothing here writes to disk; the driver takes the result once the job has
 * run.
 */
#include "bake/driver/job.h"

namespace qv::bake {

std::string FullAssetPath(std::string_view asset) {
  return fmt::format("{}{}", asset.starts_with("Assets/") ? "" : "Assets/GameMain/", asset);
}

std::string NameBelow(std::string_view folder, std::string_view path) {
  return std::filesystem::path(path).lexically_relative(folder).replace_extension();
}

const std::string& Job::Read(const std::string& path) {
  DependOn({Input::Type::File, path});
  return m_sources.ReadExisting(path);
}

Json Job::ReadJson(const std::string& path) {
  DependOn({Input::Type::File, path});
  return m_sources.ReadJson(path);
}

bool Job::Exists(const std::string& path) {
  // Noted even if the file is absent, so the job runs again when it appears.
  DependOn({Input::Type::File, path});
  return m_sources.Read(path).has_value();
}

std::vector<std::string> Job::List(std::string_view folder, std::string_view suffix) {
  // Depends on the names alone; a change inside a listed file counts only if the job also reads
  // it.
  DependOn(Input::Listing(folder, suffix));
  return m_sources.List(folder, suffix);
}

void Job::UseCode(std::string_view folder) { DependOn({Input::Type::Code, std::string(folder)}); }

void Job::Write(std::string_view asset, std::string bytes) {
  // Normalised before the check, so ".." cannot hide: "../x.png" becomes "Assets/x.png" and
  // passes, "../../x.png" becomes "x.png" and is refused.
  const std::string path = std::filesystem::path(FullAssetPath(asset)).lexically_normal();
  if (!path.starts_with("Assets/")) throw DataError(fmt::format("{} lies outside the asset folder", asset));
  if (!m_result.Assets.emplace(path, std::move(bytes)).second) throw DataError(fmt::format("{} is made twice", asset));
}

void Job::WriteJson(std::string_view asset, const Json& json) { Write(asset, json.Dump()); }

void Job::WritePng(std::string_view asset, const Bitmap& picture) { Write(asset, picture.EncodePng()); }

void Job::Require(std::string_view asset, std::string_view place) {
  m_result.Requirements.push_back({FullAssetPath(asset), std::string(place)});
}

void Job::WriteSheet(std::string_view name, const Bitmap& picture) {
  if (m_wantsSheets) m_result.Sheets[fmt::format("{}.png", name)] = picture.EncodePng();
}

void Job::DependOn(const Input& input) { m_result.Inputs[input] = m_sources.Hash(input); }

}  // namespace qv::bake
