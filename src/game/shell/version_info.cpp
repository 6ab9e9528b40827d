/*
 * Gives the members of the version answer to a Fields visitor by name, and joins the build's own
 * resource version with the answer's resource number into a folder name.
 */
#include "game/shell/version_info.h"

#include "engine/core/text.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {

// The names are plain strings, so renaming a member does not change the name that Fields receives.
void VersionInfo::Describe(Fields& fields) {
  fields("TestMode", TestMode);
  fields("DebugMode", DebugMode);
  fields("ForceGameUpdate", ForceGameUpdate);
  fields("LatestGameVersion", LatestGameVersion);
  fields("InternalResourceVersion", InternalResourceVersion);
  fields("UpdateTip", UpdateTip);
  fields("GameResourcesUpdateUrl", GameResourcesUpdateUrl);
  fields("AppDownLoadUrl", AppDownLoadUrl);
  fields("CommunityURL", CommunityURL);
  fields("VersionListLength", VersionListLength);
  fields("VersionListHashCode", VersionListHashCode);
  fields("VersionListZipLength", VersionListZipLength);
  fields("VersionListZipHashCode", VersionListZipHashCode);
}

std::string ExtendTool::GetResourceVersionName(const VersionInfo& version) {
  const std::optional<BuildInfo>& build = MyGameEntry::BuiltinData->BuildInfo;
  if (!build) return {};
  const std::vector<std::string_view> parts = Split(build->GameResourcesVersion, '.');
  // "2.4.1" with resource number 7 gives "2_4_1_7", while "2.4" has only two parts and gives an
  // empty name.
  if (parts.size() != 3) return {};
  return fmt::format("{0}_{1}_{2}_{3}", parts[0], parts[1], parts[2], version.InternalResourceVersion);
}

}  // namespace qv
