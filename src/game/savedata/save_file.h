// The bytes of the save file, which the cloud archive carries between devices unchanged:
//
//   47 46 53, format version 0, the number of entries, then each entry's name and value, and nothing after them.
//
// Numbers are unsigned 32-bit, written seven bits to a byte, lowest first, in at most five bytes. A text is its length
// in bytes, then its UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "framework/setting/setting_component.h"

namespace qv {

// Names are written in bytewise order, and read in any.
std::string EncodeSaveFile(const SettingMap& entries);

// Throws a DataError for a damaged file; `entries` then holds those that came before the damage.
void DecodeSaveFile(std::string_view bytes, SettingMap& entries);

// Whether these bytes, such as a download, are fit to replace the player's save: the file is whole, and its progress
// record can be read.
bool IsSoundSaveFile(std::string_view bytes);

}  // namespace qv
