// Texts in the player's language, and the floating tip that shows one.
#pragma once

#include <string>
#include <string_view>

#include "framework/localization/localization_component.h"
#include "game/services/utilities/figures.h"
#include "game/shell/my_game_entry.h"

namespace qv {

// With "{0}", "{1}" ... filled in. A text that is no key is answered as it is.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return MyGameEntry::Localization->GetString(key, args...);
}

// "Version：1.0.0"
template <class Value>
std::string Captioned(std::string_view captionKey, const Value& value) {
  return fmt::format("{}：{}", Localize(captionKey), value);
}

// Takes a finished text: ShowTip(Localize("UploadArchiveSuccess")).
void ShowTip(std::string text);

}  // namespace qv
