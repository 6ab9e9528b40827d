// Plays the sprites of an atlas, in the file's order, on its object's SpriteRenderer: flames, banners, sparkles.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace qv {

// It starts over each time it is enabled.
class SpriteLoop : public Component {
 public:
  void Describe(Fields& fields) override;

  AtlasPtr Frames;
  float FrameSeconds = 0.1f;
  // Played once, it shows nothing after its last frame, unless it holds that.
  bool Loop = true;
  bool HoldLastFrame = false;
  // Starts at a frame that depends on where the object stands, so that a row of torches does not flicker in step.
  bool Staggered = false;

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void ShowFrame();

  Ref<SpriteRenderer> m_renderer;
  double m_startTime = 0;
};

}  // namespace qv
