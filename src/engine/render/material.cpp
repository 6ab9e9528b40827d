/*
 * Builds materials from JSON and maps the property names that scripts use onto their fields. Load
 * starts from a copy of the base material, lays the file's values over it through the fields named
 * in Describe, and names the result last. The three built-in materials are function statics, made
 * at their first call and then shared as const. The setters and GetColor check the property name
 * before they touch a field, so a wrong name throws and changes nothing.
 */
#include "engine/render/material.h"

#include "engine/core/fields.h"

namespace qv {
namespace {

void ExpectProperty(std::string_view property, std::initializer_list<std::string_view> known) {
  if (std::ranges::count(known, property) == 0) {
    throw std::invalid_argument(fmt::format("materials have no such property: \"{}\"", property));
  }
}

void ExpectTint(std::string_view property) { ExpectProperty(property, {"_TintColor", "_BaseColor"}); }
void ExpectTexture(std::string_view property) { ExpectProperty(property, {"_MainTex"}); }

Material MakeUnlit(bool additive) {
  Material material;
  material.Lit = false;
  material.Additive = additive;
  return material;
}

}  // namespace

// The base may be shared with other users, so the values are laid over a copy. "extends" leaves
// the JSON before the fields are read, since it is not one that Describe names. The name is set
// last because the copy brings its base's: "Effects/Glow.mat" becomes "Glow".
MaterialPtr Material::Load(const std::string& path) {
  Json json = Assets::Get().ReadJson(path);
  const Json* base = json.Find("extends");
  MaterialPtr material = base ? Assets::Get().Load<Material>(base->AsString())->Copy() : Default().Copy();
  if (base) json.Remove("extends");
  LoadField(json, *material, {});
  material->Name = std::filesystem::path(path).stem().string();
  return material;
}

const Material& Material::Default() {
  static const Material material;
  return material;
}

const Material& Material::Unlit() {
  static const Material material = MakeUnlit(/*additive=*/false);
  return material;
}

const Material& Material::Glowing() {
  static const Material material = MakeUnlit(/*additive=*/true);
  return material;
}

void Material::Describe(Fields& fields) {
  fields("Lit", Lit);
  fields("Additive", Additive);
  fields("Tint", Tint);
  fields("Effect", Effect);
  fields("Highlight", Highlight);
  fields("Shade", Shade);
  fields("Amount", Amount);
  fields("Flicker", Flicker);
  fields("Speed", Speed);
  fields("Fade", Fade);
  fields("Picture", Picture);
  fields("Tiling", Tiling);
  fields("Offset", Offset);
  fields("Scroll", Scroll);
}

void Material::SetFloat(std::string_view property, float value) {
  ExpectProperty(property, {"_fade"});
  Fade = value;
}

Color Material::GetColor(std::string_view property) const {
  ExpectTint(property);
  return Tint;
}

void Material::SetColor(std::string_view property, Color value) {
  ExpectTint(property);
  Tint = value;
}

void Material::SetTextureScale(std::string_view property, Vec2 tiling) {
  ExpectTexture(property);
  Tiling = tiling;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  ExpectTexture(property);
  Offset = offset;
}

}  // namespace qv
