// Adds up the lights of one view in a small texture, by which lit materials are then multiplied.
#pragma once

#include <vector>

#include "engine/render/batcher.h"
#include "engine/scene/layer.h"

namespace qv {

class Device;
class Light2D;
class ShadowCaster2D;
class SpriteRenderer;

class LightMap {
 public:
  // The answer is good until the next call.
  Lighting Render(Device& device, Batcher& batcher, LayerMask layers, const Affine& worldToPixels, IVec2 targetSize);

  // The active ones.
  std::vector<Light2D*> Lights;
  std::vector<ShadowCaster2D*> Casters;
  std::vector<SpriteRenderer*> CastingSprites;

 private:
  struct Obstacle {
    Rect Box;
    bool StopsAtEntry;
  };

  Color AmbientOf(LayerMask layers) const;
  void DrawLight(Batcher& batcher, const Light2D& light);
  void FindObstacles(const Rect& reach);
  void DrawUnshadowed(Batcher& batcher, const Rect& reach, Color color);
  Vec2 CastRay(const Rect& reach, float radians) const;

  TexturePtr m_map;
  std::vector<Obstacle> m_obstacles;
  std::vector<float> m_rayAngles;
};

}  // namespace qv
