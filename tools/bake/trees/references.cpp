#include "bake/trees/references.h"

namespace qv::bake {
namespace {

constexpr std::array kAssetExtensions = {".prefab", ".scene", ".mat", ".atlas", ".png", ".mp3", ".clips", ".xml"};

bool NamesAsset(const std::string& text) {
  const bool isAddress = text.find("://") != std::string::npos;
  if (isAddress) return false;
  if (text.find(".atlas#") != std::string::npos) return true;
  return std::ranges::any_of(kAssetExtensions, [&](const char* extension) { return text.ends_with(extension); });
}

}  // namespace

void RequireNamedAssets(Job& job, const Json& json, const std::string& sourcePath) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) RequireNamedAssets(job, item, sourcePath);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) RequireNamedAssets(job, member, sourcePath);
  } else if (json.IsString() && NamesAsset(json.AsString())) {
    // What an expander made has no line.
    job.Require(json.AsString(), json.Place().empty() ? "content/" + sourcePath : json.Place());
  }
}

}  // namespace qv::bake
