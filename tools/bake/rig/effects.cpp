/*
 * Paints smears and bursts as heat on a field of pixels and turns the heat into colour at the end.
 * Every shape comes down to Put, which keeps the hottest glow of a pixel, so overlapping strokes
 * do not add up. Develop then picks each colour from the glow's ramp, hides what lies behind the
 * figure and clears the field for the next frame. Glows only point at their ramps, which must live
 * until then.
 */
#include "bake/rig/effects.h"

namespace qv::bake::rig {
namespace {

constexpr float kStride = 0.4f;       // pixels between samples; small enough to leave no holes
constexpr float kFrontOfFigure = 16;  // depth
constexpr float kShortestWisp = 24;
constexpr float kLaneWidth = 2.5f;
constexpr Vec2 kShockShape{0.35f, 1};  // a ring around a straight blow, seen almost edge on
// Each lane of a smear trails by its own amount, which reads as speed lines.
constexpr std::array kLaneLengths{1.0f, 1.0f, 0.8f, 1.15f, 0.7f, 1.0f, 0.85f, 1.2f};

struct Ray {
  float Degrees;
  float Length;
};
constexpr std::array<Ray, 7> kImpactRays{
    {{12, 1.2f}, {38, 0.8f}, {64, 1.15f}, {92, 0.7f}, {114, 1.0f}, {143, 0.75f}, {168, 1.1f}}};
constexpr std::array<Ray, 6> kDustPuffs{{{8, 1.0f}, {22, 0.6f}, {50, 0.3f}, {135, 0.35f}, {160, 0.65f}, {173, 1.05f}}};
constexpr std::array<Ray, 4> kStreaks{{{25, 1.2f}, {-30, 1.0f}, {110, 0.8f}, {-115, 0.7f}}};

Vec2 Heading(float degrees) { return Vec2(Spin(degrees)[0]); }

// Heat falls into four bands with hard borders, not a gradient: 0.6 gives the highlight, 0.5 the
// base colour at 0.75 alpha and 0.2 the same at 0.42.
Color GlowColor(const Ramp& ramp, float heat) {
  if (heat > 0.8f) return Lerp(ramp.Highlight, kWhite, 0.8f);
  Color color = heat > 0.55f ? ramp.Highlight : ramp.Base;
  color.a = heat > 0.55f ? 0.95f : heat > 0.28f ? 0.75f : 0.42f;
  return color;
}

// The same path, in steps of at most kStride.
Sweep Resampled(const Sweep& sweep) {
  Sweep fine;
  for (size_t end = 1; end < sweep.size(); ++end) {
    const EdgePosition& from = sweep[end - 1];
    const EdgePosition& to = sweep[end];
    // The tip alone sets the number of steps: one pixel of travel gives 3 steps of a third. A
    // segment whose tip stands still gives none and disappears.
    const float steps = std::ceil(glm::distance(from.Tip, to.Tip) / kStride);
    // Starting at 1 keeps the joint between two segments from being sampled twice.
    for (float step = 1; step <= steps; ++step) {
      fine.push_back({glm::mix(from.Root, to.Root, step / steps), glm::mix(from.Tip, to.Tip, step / steps)});
    }
  }
  return fine;
}

}  // namespace

void EffectLayer::Put(Vec2 point, const Glow& glow) {
  // Points outside the field are dropped here, so the shapes need no clipping of their own.
  const IVec2 pixel(glm::floor(point));
  if (Field<Glow>::Holds(pixel) && glow.Heat > m_glows[pixel].Heat) m_glows.Set(pixel, glow);
}

void EffectLayer::Disc(Vec2 centre, float radius, const Glow& glow) {
  PixelArea area;
  area.Include(centre, radius);
  area.ForEach([&](IVec2 pixel) {
    const float distance = glm::distance(CentreOf(pixel), centre);
    // Heat falls to half at the rim. A radius of 0 covers no pixel, so it never divides.
    if (distance < radius) Put(CentreOf(pixel), {glow.Tones, glow.Heat * (1 - 0.5f * distance / radius), glow.InFront});
  });
}

void EffectLayer::Shard(Vec2 from, Vec2 to, float radius, const Ramp& ramp, bool inFront) {
  const float steps = std::ceil(glm::distance(from, to) / kStride);
  for (float step = 0; step < steps; ++step) {
    const float along = step / steps;
    // Swells to full width a quarter of the way along, then thins out slowly toward `to`. The
    // extra half pixel below keeps the ends from vanishing.
    const float width = std::min(along * 4, (1 - along) * 1.33f);
    Disc(glm::mix(from, to, along), 0.5f + radius * width, {&ramp, 1.15f, inFront});
  }
}

void EffectLayer::Smear(const Sweep& sweep, float radius, const Ramp& ramp, bool fading) {
  const Sweep path = Resampled(sweep);
  // A wisp with fewer than 60 samples is too short to show.
  if (fading && path.size() * kStride < kShortestWisp) return;
  for (size_t index = 0; index < path.size(); ++index) {
    const auto& [root, tip] = path[index];
    const float along = (index + 1.0f) / path.size();
    // A wisp has lost its tail and tapers at both ends.
    const float body = fading ? 1.6f * (along - 0.35f) * (1 - along) : std::pow(along, 1.4f);
    // A wisp's first 35 percent comes out negative and is skipped. Its widest point, near 0.675,
    // reaches only 0.17 of the full body.
    if (body <= 0) continue;
    const float heat = fading ? 0.75f : 1;
    // At least one stride, so that an edge whose root meets its tip cannot cause a division by
    // zero.
    const float length = std::max(glm::distance(root, tip), kStride);
    Disc(Vec2(tip), radius * body, {&ramp, heat * 1.2f, tip.z > kFrontOfFigure});
    for (float inward = 0; inward < length; inward += kStride) {
      const float lane = kLaneLengths[static_cast<size_t>(inward / kLaneWidth) % kLaneLengths.size()];
      // The glow cools from the tip toward the root and ends where this reaches 1. With length 20,
      // body 0.5 and lane 1, a point 4 pixels in has 0.4 and keeps 0.6 of the heat.
      const float coldness = inward / (length * body * lane);
      const Vec3 point = glm::mix(tip, root, inward / length);
      // Each point is tested by its own depth, so one smear can pass from in front of the figure
      // to behind it.
      if (coldness < 1) Put(Vec2(point), {&ramp, heat * (1 - coldness), point.z > kFrontOfFigure});
    }
  }
}

void EffectLayer::Burst(Burst::Kind kind, Vec2 at, float size, float age, const Ramp& ramp) {
  // Growth is quick at first and then slows, from 0.45 at birth to 1.2 at the end, while life runs
  // down from 1 to 0.
  const float spread = 0.45f + 0.75f * std::sqrt(age);
  const float life = 1 - age;
  switch (kind) {
    case Burst::Kind::Impact:
      for (const auto [degrees, length] : kImpactRays) {
        const Vec2 reach = Heading(degrees) * size * length;
        // The inner end travels faster than the outer: the ray spans 0 to 0.85 of its reach at
        // first and nearly 1.4 to 1.6 at the end.
        Shard(at + reach * age * 1.4f, at + reach * (spread + 0.4f), size * 0.09f * life * life, ramp, true);
      }
      break;
    case Burst::Kind::Dust:
      for (const auto [degrees, length] : kDustPuffs) {
        const float radius = size * 0.3f * life * (1.5f - length * 0.7f);
        // This heat stays just under the highlight's 0.55, so dust keeps the base colour and thins
        // out at the rim. Puffs that fly further are smaller.
        Disc(at + Heading(degrees) * size * length * spread + Vec2(0, radius * 0.7f), radius, {&ramp, 0.54f});
      }
      break;
    case Burst::Kind::Ring:
      for (float degrees = 0; degrees < 360; ++degrees) {
        Disc(at + Heading(degrees) * size * spread, 0.6f + size * 0.08f * life, {&ramp, 0.4f + life * 0.7f, true});
      }
      break;
    case Burst::Kind::Shock:
      for (float degrees = 0; degrees < 360; ++degrees) {
        const Vec2 heading = Heading(degrees);
        const Vec2 point = at + Vec2(size * age * 0.4f, 0) + heading * kShockShape * size * (spread + 0.3f);
        // The half of the ring with negative x lies in front of the figure and the other half
        // behind, so the ring seems to go round the body.
        Disc(point, 0.6f + size * 0.06f * life * (1 + heading.x), {&ramp, 0.45f + life * 0.6f, heading.x < 0});
      }
      break;
    case Burst::Kind::Streaks:
      for (const auto [degrees, length] : kStreaks) {
        const Vec2 front = at + Heading(degrees) * size * (0.3f + age * 0.6f) + Vec2(size * 0.2f, 0);
        // The shard starts at its leading end and trails back almost level, shortening as life
        // runs out.
        Shard(front, front - Vec2(size * length * life * 1.8f, -Heading(degrees).y * size * 0.2f), size * 0.04f * life,
              ramp, false);
      }
      break;
    case Burst::Kind::Flash:
      for (float degrees = 0; degrees < 360; degrees += 90) {
        Shard(at, at + Heading(degrees + age * 45) * size * life, size * 0.07f * life, ramp, true);
      }
      break;
  }
}

Cutout EffectLayer::Develop(const Cutout& figure) {
  Cutout picture = m_glows.Cut(0, [&](IVec2 pixel) {
    const Glow& glow = m_glows[pixel];
    // Only a fully opaque pixel of the figure hides a glow behind it, so soft edges let it
    // through.
    const bool shows = glow.Tones && (glow.InFront || figure.At(pixel).a < 1);
    return shows ? GlowColor(*glow.Tones, glow.Heat) : kClear;
  });
  // Clearing must wait until the picture is cut, as the colours are read from these glows.
  m_glows.Clear();
  return picture;
}

}  // namespace qv::bake::rig
