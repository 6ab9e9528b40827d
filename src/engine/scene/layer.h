// Layers sort objects for collisions, queries and cameras. A name becomes a layer when it is first used.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/fields.h"

namespace qv {

class LayerId {
 public:
  static constexpr int kCount = 32;

  // The layer "Default".
  LayerId() = default;
  LayerId(std::string_view name);
  LayerId(const char* name) : LayerId(std::string_view(name)) {}

  int Index() const { return m_index; }
  std::string_view Name() const;
  bool operator==(const LayerId&) const = default;

 private:
  int m_index = 0;
};

// A set of layers: LayerMask{"Ground", "Platform"}. Names are looked up, so keep masks that are used every step.
struct LayerMask {
  std::uint32_t Bits = 0;

  LayerMask() = default;
  LayerMask(LayerId layer) : Bits(1u << layer.Index()) {}
  LayerMask(std::initializer_list<LayerId> layers);
  static LayerMask All() { return ~LayerMask(); }

  bool Contains(LayerId layer) const { return Bits >> layer.Index() & 1; }
  LayerMask operator|(LayerMask other) const { return FromBits(Bits | other.Bits); }
  LayerMask operator&(LayerMask other) const { return FromBits(Bits & other.Bits); }
  LayerMask operator~() const { return FromBits(~Bits); }
  bool operator==(const LayerMask&) const = default;

 private:
  static LayerMask FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.Bits = bits;
    return mask;
  }
};

template <>
struct FieldCodec<LayerId> {
  static void Load(const Json& json, LayerId& layer, const FieldSource&) { layer = LayerId(json.AsString()); }
};

// A list of names, or "All".
template <>
struct FieldCodec<LayerMask> {
  static void Load(const Json& json, LayerMask& mask, const FieldSource&);
};

}  // namespace qv
