/*
 * Walks the list that Describe fills and hands each field to the codec of its type, through the
 * function pointers in its Kind. The list points into the described object, so it must not outlive
 * it. The codec bodies that need no template are here too.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include "engine/core/text.h"

namespace qv {

void Fields::Load(const Json& object, const FieldSource& source) const {
  // The document leads, not the list: a field it doesn't mention keeps its value.
  for (const auto& [name, json] : object.Members()) {
    const auto field = std::ranges::find(m_fields, name, &Field::Name);
    if (field != m_fields.end()) {
      field->Kind->LoadOrKeep(json, field->Value, source, name);
    } else if (source.Strict) {
      json.Fail(fmt::format("unknown field \"{}\"", name));
    }
  }
}

FieldSource FieldSource::Below(std::string_view name) const {
  FieldSource below = *this;
  // Names join from the inside out: "MaxHas" told below "Gold" reaches the outer handler as
  // "Gold.MaxHas". Call this only with a Fault set, as LoadOrKeep does, because the wrapper calls
  // it unchecked.
  below.Fault = [outer = Fault, name = std::string(name)](const std::string& path, const DataError& fault) {
    outer(name + "." + path, fault);
  };
  return below;
}

Json Fields::Save() const {
  Json object = Json::Object{};
  for (const Field& field : m_fields) object.Set(field.Name, field.Kind->Save(field.Value));
  return object;
}

void Fields::CopyFrom(const Fields& original) const {
  // Fields pair up by position, so both objects must list the same fields in the same order.
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    m_fields[i].Kind->Copy(original.m_fields[i].Value, m_fields[i].Value);
}

void Fields::Remap(const CloneMap& copies) const {
  for (const Field& field : m_fields) field.Kind->Remap(field.Value, copies);
}

void FieldCodec<Vec3>::Load(const Json& json, Vec3& value, const FieldSource&) {
  const bool hasZ = json.Items().size() == 3;
  value = hasZ ? Vec3{json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat()} : Vec3{json.AsVec2(), 0};
}

Json FieldCodec<Vec3>::Save(Vec3 value) { return Json::Array{value.x, value.y, value.z}; }

void FieldCodec<Curve>::Load(const Json& json, Curve& value, const FieldSource&) {
  value = Curve(ReadContent<std::vector<Vec2>>(json));
}

int ReadEnumValue(const Json& json, const EnumTable& members) {
  // A number is taken as it stands; only a name is looked up.
  if (!json.IsString()) return json.AsInt();
  const std::optional<int> value = members.ValueOf(json.AsString());
  if (!value) json.Fail(fmt::format("\"{}\" is not one of the allowed names", json.AsString()));
  return *value;
}

Json KeyAsJson(const std::string& key, const Json& place) {
  const std::optional<int> number = ParseInt(key);
  return (number ? Json(*number) : Json(key)).PlacedAt(place);
}

}  // namespace qv
