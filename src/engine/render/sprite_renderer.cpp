/*
 * Draws a sprite, flipped or resized, and keeps the light map's list of shadow-casting sprites in
 * step with its own state. Enabling, disabling and a change of casting mode all go through
 * ListAsCaster.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/renderer.h"

namespace qv {

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Sprite", Sprite);
  fields("Color", Color);
  fields("FlipX", FlipX);
  fields("FlipY", FlipY);
  fields("Mode", Mode);
  fields("Size", Size);
  fields("ShadowCasting", m_shadowCasting);
}

void SpriteRenderer::Draw(Batcher& batcher) {
  // In ShadowsOnly mode the sprite stays listed as a caster but is not drawn itself.
  if (Sprite && m_shadowCasting != ShadowCastingMode::ShadowsOnly) batcher.DrawSprite(*Sprite, Area(), Color, Mode);
}

void SpriteRenderer::SetShadowCasting(ShadowCastingMode mode) {
  m_shadowCasting = mode;
  if (IsActive()) ListAsCaster(true);
}

void SpriteRenderer::OnEnabled() {
  Drawable::OnEnabled();
  ListAsCaster(true);
}

void SpriteRenderer::OnDisabled() {
  Drawable::OnDisabled();
  ListAsCaster(false);
}

void SpriteRenderer::ListAsCaster(bool active) {
  Renderer* renderer = Renderer::Find();
  if (!renderer) return;
  std::vector<SpriteRenderer*>& casters = renderer->m_lightMap.CastingSprites;
  // Erasing first lets an active renderer be listed again without a duplicate, and takes it off
  // when the mode is now Off.
  std::erase(casters, this);
  if (active && m_shadowCasting != ShadowCastingMode::Off) casters.push_back(this);
}

Affine SpriteRenderer::DrawTransform() const {
  Affine transform = Drawable::DrawTransform();
  // Negating an axis mirrors the sprite about its pivot, so Area need not know of flips.
  if (FlipX) transform.AxisX = -transform.AxisX;
  if (FlipY) transform.AxisY = -transform.AxisY;
  return transform;
}

Vec2 SpriteRenderer::DrawnSize() const { return Size.value_or(Sprite ? Sprite->Size() : Vec2()); }

Rect SpriteRenderer::Area() const {
  const bool hasPicture = Sprite && Sprite->Size().x > 0 && Sprite->Size().y > 0;
  // Also keeps the division below from meeting a zero size.
  if (!hasPicture) return {};
  const Rect natural = Sprite->Bounds();
  if (!Size) return natural;
  // Scaling the bounds keeps the pivot at the same share: a sprite from -1 to 1 with a Size of 4
  // across runs from -2 to 2.
  const Vec2 stretch = *Size / Sprite->Size();
  return {natural.Min * stretch, natural.Max * stretch};
}

}  // namespace qv
