/*
 * Puts the drawable into the renderer while it is enabled, and settles the pose, material, picture
 * and order that it is drawn with.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace qv {

void Drawable::Describe(Fields& fields) {
  fields("SortingLayer", SortingLayer);
  fields("SortingOrder", SortingOrder);
  fields("Material", Material);
  fields("OnScreen", OnScreen);
}

Affine Drawable::DrawTransform() const {
  Affine transform = Object().Matrix();
  transform.Origin += Object().DrawOffset();
  return transform;
}

Material& Drawable::OwnMaterial() {
  // A null pointer has a use count of 0, so it too gets a copy, of the default material.
  if (Material.use_count() != 1) Material = (Material ? *Material : qv::Material::Default()).Copy();
  return *Material;
}

bool Drawable::IsDrawnBefore(const Drawable& other) const {
  const auto turn = [](const Drawable& d) {
    // Negated, because the larger z is drawn first; the serial settles ties.
    return std::tuple(d.SortingLayer, d.SortingOrder, -d.Object().Z(), d.m_serial);
  };
  return turn(*this) < turn(other);
}

void Drawable::OnEnabled() {
  if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void Drawable::OnDisabled() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

const Sprite& Drawable::PictureOr(const SpritePtr& named, const Sprite& fallback) const {
  if (named) return *named;
  return Material && Material->Picture ? *Material->Picture : fallback;
}

}  // namespace qv
