// Bands drawn along a row of points: lines, and the trails of moving objects.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace qv {

// Width and colour change evenly along its length. Its picture is stretched once from start to end, unless the
// material tiles it.
class Ribbon : public Drawable {
 public:
  void Describe(Fields& fields) override;

  float StartWidth = 0.1f;  // world units, whatever the object's scale
  float EndWidth = 0.1f;
  Color StartColor;
  Color EndColor;
  SpritePtr Sprite;

 protected:
  // The points are in the world.
  void DrawAlong(Batcher& batcher, std::span<const Vec2> points, bool closed) const;

  // Reused from frame to frame.
  std::vector<Vec2> m_path;
};

class LineRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;

  std::vector<Vec2> Points;
  bool WorldSpace = true;  // otherwise the points are local
  bool Closed = false;
};

// It starts at the object and ends where that was Time seconds ago.
class TrailRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;

  void Clear() { m_marks.clear(); }

  float Time = 0.3f;
  float MinDistance = 0.1f;  // between the points that it keeps

 private:
  struct Mark {
    Vec2 Position;
    double Time;
  };

  void OnEnabled() override;
  void OnLateUpdate() override;

  std::vector<Mark> m_marks;  // oldest first
};

}  // namespace qv
