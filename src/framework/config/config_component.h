// Named values from a config asset, in which each line is a name, a tab and a value.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/resource/resource_component.h"

namespace qv {

struct LoadConfigSuccessEventArgs : ReadDataEvent<LoadConfigSuccessEventArgs> {};
struct LoadConfigFailureEventArgs : ReadDataEvent<LoadConfigFailureEventArgs> {};

class ConfigComponent : public FrameworkComponent {
 public:
  // Adds the asset's values in a later update, and fires one of the two events above.
  void ReadData(const std::string& assetName, int priority, Tracked* requester);

  std::string GetString(std::string_view name, std::string_view fallback = {}) const;

 private:
  void ParseData(std::string_view text);

  TextMap<std::string> m_values;
};

}  // namespace qv
