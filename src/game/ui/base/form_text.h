// Texts in the player's language, and the floating tip that shows one.
#pragma once

#include <string>
#include <string_view>

#include "framework/localization/localization_component.h"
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

// 12.5, 30 or 0.96000004: the shortest text that reads back as the same single-precision number.
std::string PlainNumber(float value);
// A share as the percentage that its own digits say, in plain form: 0.6 gives 60, where 0.6f * 100 would be 60.000004.
std::string PercentNumber(float share);

// Takes a finished text: ShowTip(Localize("UploadArchiveSuccess")).
void ShowTip(std::string text);

}  // namespace qv
