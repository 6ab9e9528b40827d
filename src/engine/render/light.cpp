/*
 * Lets lights and shadow casters enter the renderer's light map while they are enabled, and leave
 * it when disabled. Lights also draw their own haze, and casters work out their box whenever
 * asked.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"
#include "engine/render/stock_sprites.h"

namespace qv {

void Light2D::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Kind", Kind);
  fields("Color", Color);
  fields("Intensity", Intensity);
  fields("Radius", Radius);
  fields("Glow", Glow);
  fields("ShadowStrength", ShadowStrength);
}

void Light2D::Draw(Batcher& batcher) {
  if (Kind != LightKind::Point) return;
  batcher.SetMaterial(&Material::Glowing());
  // Glow is a share of the intensity: 0.2 at an intensity of 1.5 gives an alpha of 0.3.
  batcher.DrawSprite(GlowSprite(), *LocalBounds(), Color.WithAlpha(Glow * Intensity));
}

void Light2D::OnEnabled() {
  Drawable::OnEnabled();
  if (Renderer* renderer = Renderer::Find()) renderer->m_lightMap.Lights.push_back(this);
}

// The list holds plain pointers, so a light must leave it before it is destroyed.
void Light2D::OnDisabled() {
  Drawable::OnDisabled();
  if (Renderer* renderer = Renderer::Find()) std::erase(renderer->m_lightMap.Lights, this);
}

void ShadowCaster2D::Describe(Fields& fields) {
  fields("Size", Size);
  fields("Offset", Offset);
  fields("SelfShadows", SelfShadows);
  fields("UseRendererSilhouette", UseRendererSilhouette);
}

Rect ShadowCaster2D::WorldBox() const {
  const Drawable* drawable = UseRendererSilhouette ? Object().Find<Drawable>() : nullptr;
  // Without a drawable, or with one that has no bounds, Size and Offset count after all.
  if (const auto silhouette = drawable ? drawable->LocalBounds() : std::nullopt) {
    return BoundsAfter(drawable->DrawTransform(), *silhouette);
  }
  return BoundsAfter(Object().Matrix(), Rect::Around(Offset, Size));
}

void ShadowCaster2D::OnEnabled() {
  if (Renderer* renderer = Renderer::Find()) renderer->m_lightMap.Casters.push_back(this);
}

void ShadowCaster2D::OnDisabled() {
  if (Renderer* renderer = Renderer::Find()) std::erase(renderer->m_lightMap.Casters, this);
}

}  // namespace qv
