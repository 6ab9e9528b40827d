// How something is shaded. A ".mat" file is a JSON object of the fields below, laid over the material that its
// "extends" names. A loaded material is shared by all who name it: change a Copy.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/render/sprite.h"

namespace qv {

class Fields;

// Flash     fills the shape with Highlight.
// Recolor   maps dark to Shade and light to Highlight, stirred by rising noise of strength Flicker.
// Invert    shows the negative.
// Dissolve  eats the shape away, with an edge of Highlight, as Fade falls from 2 to 0.
// Blur and Fringe are the passes of PostEffects.
QV_ENUM(ShaderEffect, None, Flash, Recolor, Invert, Dissolve, Blur, Fringe);

// What the shader needs to know. Neighbouring quads that agree on it, Lit aside, and on their texture are drawn in
// one call.
struct Shading {
  bool Lit = false;
  ShaderEffect Effect = ShaderEffect::None;
  Color Highlight;
  Color Shade = kBlack;
  float Amount = 1;  // how much of the effect shows
  float Flicker = 0;
  float Speed = 0;  // of the noise, in texels a second
  float Fade = 2;
  Vec2 Tiling{1, 1};  // repeats of the sprite over its area
  Vec2 Offset{0, 0};  // in repeats

  bool Repeats() const { return Tiling != Vec2(1, 1) || Offset != Vec2(0, 0); }
  bool operator==(const Shading&) const = default;
};

struct Material : Shading {
  Material() { Lit = true; }

  // For Assets::Load.
  static std::shared_ptr<Material> Load(const std::string& path);
  static const Material& Default();
  static const Material& Unlit();
  static const Material& Glowing();  // unlit and additive

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
  void Describe(Fields& fields);

  // The properties by the names that scripts use: "_fade", "_TintColor" or "_BaseColor" for Tint, and "_MainTex".
  // Any other name throws.
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetTextureScale(std::string_view property, Vec2 tiling);
  void SetTextureOffset(std::string_view property, Vec2 offset);

  std::string Name;  // the file's, without folder and extension; a copy keeps it
  Color Tint;
  bool Additive = false;
  Vec2 Scroll{0, 0};  // repeats a second, added to Offset
  SpritePtr Picture;  // for lines, trails, meshes and particles that name no sprite themselves
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace qv
