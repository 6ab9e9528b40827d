// Reading a setting that lists names, separated by tabs.
#pragma once

#include "engine/core/text.h"
#include "framework/setting/setting_component.h"
#include "game/shell/my_game_entry.h"

namespace qv::savedata {

inline constexpr char kNameSeparator = '\t';

inline std::string NameListText(std::string_view setting) { return MyGameEntry::Setting->GetString(setting, ""); }

inline std::vector<std::string> ListedNames(std::string_view setting) {
  const std::string text = NameListText(setting);
  // An empty setting means no names, not one blank name.
  if (text.empty()) return {};
  const std::vector<std::string_view> names = Split(text, kNameSeparator);
  // The pieces are views into the local text, so they are copied into strings before it goes.
  return {names.begin(), names.end()};
}

// Compares whole names, and case counts: "Sun" is not found in a list holding only "Sunny".
inline bool IsListed(std::string_view setting, std::string_view name) {
  return std::ranges::count(ListedNames(setting), name) > 0;
}

}  // namespace qv::savedata
