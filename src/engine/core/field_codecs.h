// How the common field types are read, written and cloned. Include fields.h, not this.
#pragma once

#include "engine/core/fields.h"

namespace qv {

// Reads through the Json accessor passed as `Read`. Save takes part only where a Json can be built
// from T; without it ToJson falls back to a default Json.
template <class T, auto Read>
struct PlainFieldCodec {
  static void Load(const Json& json, T& value, const FieldSource&) { value = (json.*Read)(); }
  static Json Save(const T& value) requires std::is_constructible_v<Json, T> { return value; }
};

// clang-format off
template <> struct FieldCodec<bool> : PlainFieldCodec<bool, &Json::AsBool> {};
template <> struct FieldCodec<int> : PlainFieldCodec<int, &Json::AsInt> {};
template <> struct FieldCodec<std::int64_t> : PlainFieldCodec<std::int64_t, &Json::AsInt64> {};
template <> struct FieldCodec<float> : PlainFieldCodec<float, &Json::AsFloat> {};
template <> struct FieldCodec<double> : PlainFieldCodec<double, &Json::AsDouble> {};
template <> struct FieldCodec<std::string> : PlainFieldCodec<std::string, &Json::AsString> {};
template <> struct FieldCodec<Vec2> : PlainFieldCodec<Vec2, &Json::AsVec2> {};
template <> struct FieldCodec<Color> : PlainFieldCodec<Color, &Json::AsColor> {};
// clang-format on

template <>
struct FieldCodec<Json> {
  static void Load(const Json& json, Json& value, const FieldSource&) { value = json; }
  static Json Save(const Json& value) { return value; }
};

// [x, y] or [x, y, z].
template <>
struct FieldCodec<Vec3> {
  static void Load(const Json& json, Vec3& value, const FieldSource&);
  static Json Save(Vec3 value);
};

// There is no Save here, so ToJson gives a default Json for a curve.
template <>
struct FieldCodec<Curve> {
  static void Load(const Json& json, Curve& value, const FieldSource&);
};

int ReadEnumValue(const Json& json, const EnumTable& members);

// Read by name or number; written as a number.
template <NamedEnum E>
struct FieldCodec<E> {
  static void Load(const Json& json, E& value, const FieldSource&) {
    value = static_cast<E>(ReadEnumValue(json, EnumTable::Of<E>()));
  }
  static Json Save(E value) { return static_cast<int>(value); }
};

// Met by a class whose Describe can be called with a Fields; it is then read and written as a
// nested object.
template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

template <Described T>
struct FieldCodec<T> {
  // The source goes down unchanged, so strictness, Resolve and the Fault handler with its path so
  // far hold for the nested fields too.
  static void Load(const Json& json, T& value, const FieldSource& source) { Fields::Of(value).Load(json, source); }
  static Json Save(const T& value) { return Fields::Of(value).Save(); }
  static void Remap(T& value, const CloneMap& copies) { Fields::Of(value).Remap(copies); }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Load(const Json& json, Ref<T>& value, const FieldSource& source) {
    // It captures nothing, because Resolve takes a plain function pointer. It lets the search pass
    // over objects of another class.
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    // This stands before the null test, so a null that gets this far also fails when there is no
    // Resolve.
    if (!source.Resolve) json.Fail("a reference makes no sense here");
    value = json.IsNull() ? nullptr : dynamic_cast<T*>(source.Resolve(json, accepts));
  }
  static void Remap(Ref<T>& value, const CloneMap& copies) {
    // A target outside the cloned tree is not in the map, and the reference goes on pointing at
    // it.
    const auto copy = copies.find(value.template As<const Tracked>());
    if (copy != copies.end()) value = dynamic_cast<T*>(copy->second);
  }
};

// An asset, named by its path.
template <class T>
requires requires(const std::string& path) { T::Load(path); }
// Without a Remap, a clone keeps sharing the asset that CopyFrom gave it. For a pointer to const T
// the asset is loaded as plain T.
struct FieldCodec<std::shared_ptr<T>> {
  static void Load(const Json& json, std::shared_ptr<T>& value, const FieldSource&) {
    value = json.IsNull() ? nullptr : Assets::Get().Load<std::remove_const_t<T>>(json.AsString());
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Load(const Json& json, std::optional<T>& value, const FieldSource& source) {
    // Null gets here only from a strict source, since LoadField skips it for stored records; there
    // the old value stays.
    if (json.IsNull()) return value.reset();
    // A value already present is loaded over, so a nested object may give just some of its fields.
    // An empty one starts from T's defaults.
    LoadField(json, value ? *value : value.emplace(), source);
  }
  static Json Save(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Remap(std::optional<T>& value, const CloneMap& copies) {
    if (value) RemapField(*value, copies);
  }
};

template <class List>
struct ListFieldCodec {
  static void Load(const Json& json, List& list, const FieldSource& source) {
    const std::size_t count = json.Items().size();
    // A vector is replaced by `count` fresh items, so nothing of its old content shows through. An
    // array has no resize: it keeps its items, and they serve as defaults.
    if constexpr (requires { list.resize(count); }) list = List(count);
    // Only an array can fail here: one of 3 refuses a list of 2.
    if (list.size() != count) json.Fail(fmt::format("expected {} items", list.size()));
    for (std::size_t i = 0; i < count; ++i) LoadField(json[i], list[i], source);
  }
  static Json Save(const List& list) {
    Json json = Json::Array{};
    for (const auto& item : list) json.Push(ToJson(item));
    return json;
  }
  static void Remap(List& list, const CloneMap& copies) {
    for (auto& item : list) RemapField(item, copies);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListFieldCodec<std::vector<T>> {};
template <class T, std::size_t Count>
struct FieldCodec<std::array<T, Count>> : ListFieldCodec<std::array<T, Count>> {};

// A member name as the number it spells, or else as a text.
Json KeyAsJson(const std::string& key, const Json& place);

// A JSON object. Keys are texts, whole numbers, or members of an enumeration (written by name). Loaded entries are
// laid over those already there.
template <class Key, class Value>
struct FieldCodec<OrderedMap<Key, Value>> {
  static void Load(const Json& json, OrderedMap<Key, Value>& map, const FieldSource& source) {
    for (const auto& [name, member] : json.Members()) {
      const auto load = [&](const FieldSource& below) {
        // A text key skips KeyAsJson, or else "7" would arrive as a number. The key is read inside
        // `load`, so that a bad key is handled like a bad value.
        const Key key = ReadContent<Key>(std::is_same_v<Key, std::string> ? Json(name) : KeyAsJson(name, member));
        // map[key] adds a missing entry before its value has been read. If the read then throws,
        // LoadOrKeep puts back the whole map as it was, which takes the new entry out again.
        LoadField(member, map[key], below);
      };
      LoadOrKeep(map, source, name, load);
    }
  }
  static Json Save(const OrderedMap<Key, Value>& map) {
    Json json = Json::Object{};
    // An enumeration key formats as its name, or as its number when it is no member. KeyAsJson and
    // ReadEnumValue take both forms back.
    for (const auto& [key, value] : map) json.Set(fmt::format("{}", key), ToJson(value));
    return json;
  }
  static void Remap(OrderedMap<Key, Value>& map, const CloneMap& copies) {
    for (auto& entry : map) RemapField(entry.second, copies);
  }
};

}  // namespace qv
