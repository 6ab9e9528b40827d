// The list of the resources that make up one resource version. It is served as "VersionList.json" beside them:
//
//   {"InternalResourceVersion": 15,
//    "Resources": [{"Name": "Assets/GameMain/DataTables/Food.txt", "Length": 412, "Hash": "<SHA-256 in hex>"}]}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace qv {

std::string Sha256Hex(std::string_view bytes);

struct VersionList {
  static constexpr std::string_view kFileName = "VersionList.json";

  struct Resource {
    void Describe(Fields& fields);
    bool Matches(std::string_view bytes) const;

    std::string Name;
    std::int64_t Length = 0;
    std::string Hash;
    std::string Variant;  // empty for every language
  };

  // Throws a DataError for a malformed list, or one with a name that leads outside "Assets/".
  static VersionList Parse(std::string_view text);
  // What a version reply gives as the list's hash: the first four bytes of its SHA-256, big-endian.
  static int HashCodeOf(std::string_view text);
  void Describe(Fields& fields);

  int InternalResourceVersion = 0;
  std::vector<Resource> Resources;
};

}  // namespace qv
