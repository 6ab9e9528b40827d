// A class lists its data fields once; loading, cloning and saving all walk that list.
//
//   void Door::Describe(Fields& fields) {
//     fields("HoldSeconds", m_holdSeconds);
//     fields("Leaf", m_leaf);  // a Ref, written in content as a path: "Frame/Leaf", "..", "."
//   }
//
// A field may be a number, bool, string, vector, colour, curve, Json, QV_ENUM, Ref, shared asset, a struct with a
// Describe of its own, or an optional, std::array, std::vector or OrderedMap of those. Specialise FieldCodec for more.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace qv {

// How a document is read.
struct FieldSource {
  // Content is strict: an unknown field is an error. Stored records are not, and null leaves their field as it is.
  bool Strict = true;
  // Finds what a path names, among the objects that `accepts` takes. Only object trees have paths.
  std::function<Tracked*(const Json& path, bool (*accepts)(Tracked&))> Resolve;
  // When given, a field, item or entry that cannot be read is told of here, by its path ("MyCurrency.Gold.MaxHas"),
  // and keeps what it held before (an entry that was not there stays out): so one bad value costs only itself.
  std::function<void(const std::string& path, const DataError& fault)> Fault;

  // The source for what lies below `name`, which tells of its faults under that name.
  FieldSource Below(std::string_view name) const;
};

// Loads with `load`; with a Fault handler, a DataError puts the value back as it was and is told of there.
template <class T>
void LoadOrKeep(T& value, const FieldSource& source, std::string_view name, auto load) {
  if (!source.Fault) return load(source);
  T before = value;
  try {
    load(source.Below(name));
  } catch (const DataError& fault) {
    value = std::move(before);
    source.Fault(std::string(name), fault);
  }
}

// Takes each object inside a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// `static void Load(const Json&, T&, const FieldSource&)`, and where they apply `static Json Save(const T&)` and
// `static void Remap(T&, const CloneMap&)`.
template <class T>
struct FieldCodec;

template <class T>
void LoadField(const Json& json, T& value, const FieldSource& source) {
  if (source.Strict || !json.IsNull()) FieldCodec<T>::Load(json, value, source);
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { FieldCodec<T>::Save(value); }) {
    return FieldCodec<T>::Save(value);
  } else {
    return {};
  }
}

template <class T>
void RemapField(T& value, const CloneMap& copies) {
  if constexpr (requires { FieldCodec<T>::Remap(value, copies); }) FieldCodec<T>::Remap(value, copies);
}

// Reads a stored or received record over the defaults in `value`.
template <class T>
void FromJson(const Json& json, T& value) {
  LoadField(json, value, {.Strict = false});
}

// Reads a piece of content.
template <class T>
T ReadContent(const Json& json) {
  T value{};
  LoadField(json, value, {});
  return value;
}

class Fields {
 public:
  template <class T>
  static Fields Of(const T& object) {
    Fields fields;
    const_cast<T&>(object).Describe(fields);
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    m_fields.push_back({name, &value, &kTypeOf<T>});
  }

  void Load(const Json& object, const FieldSource& source) const;
  Json Save() const;
  // `original` lists an object of the same class.
  void CopyFrom(const Fields& original) const;
  void Remap(const CloneMap& copies) const;

 private:
  struct Type {
    void (*Load)(const Json&, void*, const FieldSource&);
    void (*LoadOrKeep)(const Json&, void*, const FieldSource&, std::string_view name);
    Json (*Save)(const void*);
    void (*Copy)(const void*, void*);
    void (*Remap)(void*, const CloneMap&);
  };
  struct Field {
    std::string_view Name;
    void* Value;
    const Type* Kind;
  };

  template <class T>
  static constexpr Type kTypeOf{
      [](const Json& json, void* value, const FieldSource& source) {
        LoadField(json, *static_cast<T*>(value), source);
      },
      [](const Json& json, void* value, const FieldSource& source, std::string_view name) {
        T& field = *static_cast<T*>(value);
        LoadOrKeep(field, source, name, [&](const FieldSource& below) { LoadField(json, field, below); });
      },
      [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
      [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* value, const CloneMap& copies) { RemapField(*static_cast<T*>(value), copies); },
  };

  std::vector<Field> m_fields;
};

}  // namespace qv

#include "engine/core/field_codecs.h"
