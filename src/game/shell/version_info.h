// The server's answer to the version check.
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace qv {

struct VersionInfo {
  bool TestMode = false;   // for the ad services
  bool DebugMode = false;  // shows the debugger
  bool ForceGameUpdate = false;
  std::string LatestGameVersion;
  int InternalResourceVersion = 0;
  std::string UpdateTip;
  std::string GameResourcesUpdateUrl;
  std::string AppDownLoadUrl;
  std::string CommunityURL;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;

  void Describe(Fields& fields);
};

namespace ExtendTool {

// The server's folder for those resources: "1_0_2_15". Empty unless the build's resource version has three parts.
std::string GetResourceVersionName(const VersionInfo& version);

}  // namespace ExtendTool
}  // namespace qv
