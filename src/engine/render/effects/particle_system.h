// Emits, moves and draws particles. It starts over each time it is enabled. Particles only decorate: they touch
// nothing and do not draw on the game's random numbers.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace qv {

// Each particle takes its own value between the two. In content it is [a, b], or one number.
struct ParticleRange {
  float From = 0;
  float To = From;

  float At(float share) const { return Lerp(From, To, share); }
};

template <>
struct FieldCodec<ParticleRange> {
  static void Load(const Json& json, ParticleRange& range, const FieldSource&);
};

// Where particles are born. A Line runs along x and reaches Radius to either side.
QV_ENUM(EmitterShape, Disc, Ring, Line, Box);

// What falling particles stop at, in the space that they move in: the height of the floor over each unit from Left on.
// Beyond its ends nothing stops them.
struct ParticleFloor {
  float Left = 0;
  std::vector<float> Heights;

  bool IsBelow(Vec2 point) const {
    const float column = std::floor(point.x - Left);
    return column >= 0 && column < static_cast<float>(Heights.size()) &&
           point.y < Heights[static_cast<std::size_t>(column)];
  }
};

class ParticleSystem : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override { return m_bounds; }
  Affine DrawTransform() const override { return WorldSpace ? Affine() : Drawable::DrawTransform(); }

  // Starts the first cycle; particles that are still alive stay.
  void Play();
  void Clear() { m_particles.clear(); }
  int Count() const { return static_cast<int>(m_particles.size()); }
  // Where each particle is, in the space that they move in.
  std::vector<Vec2> Positions() const;
  // A particle that moves down below the floor is gone, and none is born there; those that rise pass it.
  void SetFloor(ParticleFloor floor) { m_floor = std::move(floor); }
  const ParticleFloor& Floor() const { return m_floor; }

  // When: in cycles of Duration seconds, after Delay. Without Loop the running cycle is the last.
  bool Emission = true;
  bool Loop = true;
  bool Prewarm = false;  // starts as if it had been running
  float Delay = 0;
  float Duration = 1;
  int Burst = 0;          // at the start of each cycle
  float Rate = 0;         // a second
  float RatePerUnit = 0;  // that the object travels
  int MaxParticles = 500;

  // Where, in the object's space.
  EmitterShape Shape = EmitterShape::Disc;
  float Radius = 0;
  Vec2 BoxSize{1, 1};
  bool WorldSpace = true;  // otherwise particles go along with the object

  // How they move. Angles are in degrees, speeds in units a second.
  ParticleRange Lifetime{1};
  ParticleRange Speed;
  ParticleRange Direction{0, 360};
  bool Radial = false;  // away from the middle in place of Direction; a negative speed gathers them
  Vec2 Gravity;
  float Drag = 0;
  // Added for as long as a particle lives, so a change reaches those already flying.
  ParticleRange VelocityX;
  ParticleRange VelocityY;
  float Sway = 0;  // the greatest speed of a side-to-side flutter
  ParticleRange Rotation;
  ParticleRange Spin;

  // How they look: as Frames, Sprite, the material's picture, or else a square or, when Soft, a glow.
  AtlasPtr Frames;           // played once over a particle's life
  bool RandomFrame = false;  // each particle keeps one of the frames instead
  SpritePtr Sprite;
  bool Soft = false;
  ParticleRange Size;  // width in units; 0 is the sprite's own
  // Turns a particle along its way and lengthens it by the distance it flies in this many seconds.
  float Stretch = 0;
  std::vector<Color> Colors;         // each particle takes one
  std::vector<Color> ColorOverLife;  // evenly spaced stops that multiply it
  Curve AlphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
  Curve SizeOverLife{{0, 1}};

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    Vec2 Shares;  // of the ranges that are read all its life
    float Age;
    float Lifetime;
    float Scale;
    float Width;
    float Rotation;
    float Spin;
    Color Tint;
  };

  void OnEnabled() override;
  void OnLateUpdate() override;

  void Begin();
  void Advance(float seconds);
  void Move(float seconds);
  int AdvanceCycle(float seconds);
  void Emit(Vec2 shift);
  Vec2 BirthPlace();
  float Roll(ParticleRange range) { return range.At(m_random.Value()); }
  Vec2 VelocityOf(const Particle& particle) const;
  bool IsUnderFloor(const Particle& particle) const;
  const qv::Sprite& PictureOf(const Particle& particle) const;
  Vec2 FullSizeOf(const Particle& particle) const;
  void MeasureBounds();

  std::vector<Particle> m_particles;
  ParticleFloor m_floor;
  RandomStream m_random{0};
  Rect m_bounds;
  Vec2 m_lastPosition;
  float m_cycleTime = 0;
  float m_owed = 0;  // the fraction of a particle that the rates have added up to
  bool m_burstDue = false;
  bool m_begun = false;
};

}  // namespace qv
