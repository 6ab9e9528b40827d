// What the game knows before anything has been loaded or updated: its build information and the start-up's texts.
#pragma once

#include <optional>
#include <string>

#include "framework/base/framework_component.h"

namespace qv {

struct BuildInfo {
  std::string GameResourcesVersion;
  // Each a whole address, or a path at the service's host.
  std::string AndroidAppUpdateResourceUrl;
  std::string IOSAppUpdateResourceUrl;
  std::string SteamAppUpdateResourceUrl;

  void Describe(Fields& fields);
};

class BuiltinDataComponent : public FrameworkComponent {
 public:
  // Empty before the launch, and when it could not be read.
  std::optional<qv::BuildInfo> BuildInfo;

  void Describe(Fields& fields) override;

  void InitBuildInfo();
  void InitDefaultDictionary() const;
  // The address of the version check. Empty when the build names none.
  std::string CurrentPlatFormURL() const;

 private:
  std::string m_BuildInfoTextAsset;
  std::string m_DefaultDictionaryTextAsset;
};

}  // namespace qv
