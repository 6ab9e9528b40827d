// The light and dust of an attack, drawn on one layer behind or in front of the figure.
#pragma once

#include "bake/rig/sweep.h"

namespace qv::bake::rig {

class EffectLayer {
 public:
  // A crescent that is widest where the sweep ends. A fading one is the wisp left a frame later.
  void Smear(const Sweep& sweep, float radius, const Ramp& ramp, bool fading);
  // `age` runs from 0 to 1.
  void Burst(Burst::Kind kind, Vec2 at, float size, float age, const Ramp& ramp);

  // Returns the picture and leaves the layer empty. The figure shows through whatever does not pass in front of it.
  Cutout Develop(const Cutout& figure);

 private:
  struct Glow {
    const Ramp* Tones = nullptr;
    float Heat = 0;  // 1 is white, toward 0 a faint tint
    bool InFront = false;
  };

  void Put(Vec2 point, const Glow& glow);
  void Disc(Vec2 centre, float radius, const Glow& glow);
  void Shard(Vec2 from, Vec2 to, float radius, const Ramp& ramp, bool inFront);

  Field<Glow> m_glows;
};

}  // namespace qv::bake::rig
