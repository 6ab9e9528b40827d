/*
 * Numbers layers in the order in which their names are first used, from one list that the process
 * shares.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

namespace qv {
namespace {

std::deque<std::string>& LayerNames() {
  // A deque leaves its strings in place as it grows, so views from Name stay valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

LayerId::LayerId(std::string_view name) {
  auto& names = LayerNames();
  // An unknown name gets the list's length, which is the next free index; with 32 names taken that
  // is 32, and it is refused.
  m_index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (m_index == kCount) throw DataError(fmt::format("layer \"{}\" is one more than the {} we can have", name, kCount));
  if (m_index == std::ssize(names)) names.emplace_back(name);
}

std::string_view LayerId::Name() const { return LayerNames()[m_index]; }

LayerMask::LayerMask(std::initializer_list<LayerId> layers) {
  for (const LayerId layer : layers) Bits |= LayerMask(layer).Bits;
}

void FieldCodec<LayerMask>::Load(const Json& json, LayerMask& mask, const FieldSource&) {
  if (json == Json("All")) {
    mask = LayerMask::All();
    return;
  }
  mask = {};
  for (const Json& name : json.Items()) mask = mask | LayerId(name.AsString());
}

}  // namespace qv
