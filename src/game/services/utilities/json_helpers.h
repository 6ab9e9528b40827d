// Records to and from JSON text. Malformed text throws a DataError.
#pragma once

#include "engine/core/fields.h"

namespace qv {

// For what comes from a server, which may know fields that this version does not.
struct QuillonJsonHelper {
  static std::string ToJson(const auto& record) { return qv::ToJson(record).Dump(); }

  template <class T>
  static T ToObject(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    T record{};
    FromJson(Json::Parse(text), record);
    return record;
  }
};

// For files that people edit: it writes them indented, and refuses a field that it does not know.
struct TesselJsonHelper {
  static std::string ToJson(const auto& record) { return qv::ToJson(record).Dump(2); }

  template <class T>
  static T ToObject(std::string_view text) {
    return ReadContent<T>(Json::Parse(text));
  }
};

}  // namespace qv
