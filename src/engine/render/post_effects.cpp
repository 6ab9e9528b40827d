/*
 * Applies colour fringes and blur to a finished picture in place, using scratch textures kept in
 * the component. Apply runs the fringes first, so the blur softens them along with the picture.
 * Each pass goes through the caller's batcher and is drawn before the next one begins, because
 * every step reads what the step before it wrote. Enabling and disabling enters the component in
 * the renderer's list and takes it out again.
 */
#include "engine/render/post_effects.h"

#include "engine/render/gl/device.h"
#include "engine/render/renderer.h"

namespace qv {
namespace {

// The distance of the blur's taps at full strength, as a share of the picture's height.
constexpr float kWidestTap = 0.0075f;
// The small blurred picture is never sharp, so it fades in over this first part of the strength.
constexpr float kFadeInStrength = 0.3f;

// The draw is finished before this returns, so a temporary material such as that of BlurAlong
// lives long enough.
void Copy(Device& device, Batcher& batcher, const Texture& from, const Texture& to,
          const Material& material = Material::Unlit()) {
  batcher.Begin(to.Size());
  batcher.SetMaterial(&material);
  batcher.Overwrite(from, to.Area());
  device.Draw(batcher, to);
}

// For this effect Offset carries the step between taps, not a shift of the picture.
Material BlurAlong(Vec2 tap) {
  Material material = Material::Unlit();
  material.Effect = ShaderEffect::Blur;
  material.Offset = tap;
  return material;
}

}  // namespace

void PostEffects::Describe(Fields& fields) {
  fields("DepthOfField", DepthOfField.Active);
  fields("Aperture", DepthOfField.Aperture);
  fields("ChromaticAberration", ChromaticAberration.Active);
  fields("ChromaticIntensity", ChromaticAberration.Intensity);
}

void PostEffects::Apply(Device& device, Batcher& batcher, const Texture& picture) {
  if (ChromaticAberration.Active && ChromaticAberration.Intensity > 0) Fringe(device, batcher, picture);
  // The bounds run backwards: aperture 14 gives 0, 7.5 gives 0.5 and 1 gives 1.
  const float blur = InverseLerp(kSharpAperture, 1, DepthOfField.Aperture);
  if (DepthOfField.Active && blur > 0) Blur(device, batcher, picture, blur);
}

void PostEffects::Blur(Device& device, Batcher& batcher, const Texture& picture, float strength) {
  const Texture& half = FitTarget(m_half, picture.Size() / 2, TextureFilter::Smooth);
  const Texture& across = FitTarget(m_quarters[0], picture.Size() / 4, TextureFilter::Smooth);
  const Texture& blurred = FitTarget(m_quarters[1], picture.Size() / 4, TextureFilter::Smooth);
  // Both passes scale the tap by the height of the texture they read, the horizontal one too, so
  // the blur is equally wide both ways. At full strength a half picture 400 high gives 3 texels,
  // and a quarter 200 high gives 1.5, the same share.
  const float tap = kWidestTap * strength;
  Copy(device, batcher, picture, half);
  Copy(device, batcher, half, across, BlurAlong({tap * half.Size().y, 0}));
  Copy(device, batcher, across, blurred, BlurAlong({0, tap * across.Size().y}));

  batcher.Begin(picture.Size());
  // Drawn over the sharp picture, which stays beneath: strength 0.15 gives an alpha of 0.5, and
  // 0.3 reaches 1.
  batcher.DrawRegion(blurred, blurred.Area(), picture.Area(), kWhite.WithAlpha(strength / kFadeInStrength));
  device.Draw(batcher, picture);
}

void PostEffects::Fringe(Device& device, Batcher& batcher, const Texture& picture) {
  Material fringe = Material::Unlit();
  fringe.Effect = ShaderEffect::Fringe;
  fringe.Amount = Clamp01(ChromaticAberration.Intensity);
  const Texture& copy = FitTarget(m_copy, picture.Size(), TextureFilter::Smooth);
  // A texture cannot be read while it is drawn into, so the pass reads a copy and writes back to
  // the picture.
  device.Copy(picture, copy);
  Copy(device, batcher, copy, picture, fringe);
}

// Joining at the end matters, since the renderer applies the last entry. When that one is
// disabled, the one before it takes over.
void PostEffects::OnEnabled() {
  if (Renderer* renderer = Renderer::Find()) renderer->m_postEffects.push_back(this);
}

void PostEffects::OnDisabled() {
  if (Renderer* renderer = Renderer::Find()) std::erase(renderer->m_postEffects, this);
}

}  // namespace qv
