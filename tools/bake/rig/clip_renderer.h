// Turns a clip into its frames: figure, effects, time, events and hit box.
#pragma once

#include "bake/rig/effects.h"

namespace qv::bake::rig {

struct Frame {
  Cutout Figure;
  Cutout Background;
  Cutout Foreground;
  float Seconds = 0;
  std::vector<FrameEvent> Events;
  PixelArea Hit;
};

struct RenderedClip {
  const Clip* Source = nullptr;
  std::vector<Frame> Frames;
};

class ClipRenderer {
 public:
  ClipRenderer(const Rig& rig, const Skin& skin);

  RenderedClip Render(const Clip& clip);

 private:
  void DrawSmears(std::span<const PosedFrame> frames, size_t index, bool loop);
  void DrawBursts(const PosedFrame& origin, float seconds);
  const Ramp& RampOf(const std::string& color, const Key& key) const;

  const Rig& m_rig;
  const Skin& m_skin;
  Materials m_materials;
  std::string m_weapon;  // of the clip being drawn; a colour of that name stands in for "smear"
  SolidCanvas m_canvas;
  EffectLayer m_background;
  EffectLayer m_foreground;
};

}  // namespace qv::bake::rig
