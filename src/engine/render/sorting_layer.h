// Sorting layers decide what is drawn over what. "Settings/render.json" lists their names from back to front.
#pragma once

#include <compare>
#include <string_view>

#include "engine/core/fields.h"

namespace qv {

class SortingLayerId {
 public:
  // The layer "Default".
  SortingLayerId() = default;
  // Throws a DataError for a name that is not listed.
  SortingLayerId(std::string_view name);
  SortingLayerId(const char* name) : SortingLayerId(std::string_view(name)) {}

  auto operator<=>(const SortingLayerId&) const = default;

 private:
  int m_rank = 0;  // places in front of "Default"
};

template <>
struct FieldCodec<SortingLayerId> {
  static void Load(const Json& json, SortingLayerId& layer, const FieldSource&);
};

}  // namespace qv
