// Draws solids with depth and turns them into lit, outlined pixel art.
#pragma once

#include "bake/paint/solids/field.h"
#include "bake/paint/solids/placement.h"
#include "bake/paint/solids/ramp.h"

namespace qv::bake {

enum class Finish { Matte, Metal, Fur, Glow };

struct Material {
  Ramp Tones;
  Finish Sheen = Finish::Matte;
};

struct Brush {
  const Material* Substance = nullptr;
  int Tone = 0;         // steps up or down the ramp
  int Owner = 0;        // whose pixels these are, for painting over them later
  int Piece = 0;        // a line parts two pieces sooner than two solids of one piece
  bool Shaded = false;  // out of the direct light
};

// Polygon tests shared by plates and by paint.
bool Contains(std::span<const Vec2> polygon, Vec2 point);
// How far along the segment, from 0 to 1, the point nearest to `point` lies.
float NearestAlong(Vec2 from, Vec2 to, Vec2 point);

class SolidCanvas {
 public:
  // A tapered capsule.
  void Rod(Vec3 from, float fromRadius, Vec3 to, float toRadius, const Brush& brush);
  // The ball of radius 1, placed and stretched.
  void Ball(const Placement& placement, const Brush& brush);
  // The cube from -1 to 1, placed and stretched, with bevelled edges.
  void Box(const Placement& placement, const Brush& brush);
  // A polygon in the placement's xy plane, whose rim slopes over `bevel` pixels.
  void Plate(const Placement& placement, std::span<const Vec2> outline, float bevel, const Brush& brush);
  // One pixel that ignores the light.
  void Dot(IVec2 pixel, float depth, const Brush& brush);

  // Gives the pixels of the brush's owner whose surface point passes the test a new material, and keeps their light.
  void Paint(const std::function<bool(Vec3)>& covers, const Brush& brush);
  // Like Dot, but only over a pixel of the brush's owner.
  void PaintDot(IVec2 pixel, const Brush& brush);

  // Returns the picture and leaves the canvas empty.
  Cutout Develop();

 private:
  struct Surface {
    Brush Stroke;
    float Depth = -1e6f;
    float Light = 0;
    bool Unlit = false;
  };

  void Put(IVec2 pixel, float depth, Vec3 normal, const Brush& brush);
  int LitTone(IVec2 pixel) const;
  bool LiesUnder(IVec2 pixel, IVec2 offset, float gap) const;
  Color SurfaceColor(IVec2 pixel) const;
  Color OutlineColor(IVec2 pixel) const;

  Field<Surface> m_surfaces;
};

}  // namespace qv::bake
