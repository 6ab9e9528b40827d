/*
 * Draws a cloth as a chain of links hanging from its bone. Spine lays out the chain from the
 * present pose, the pose a moment ago and the flutter's phase, and DrawCloth covers it with rods
 * or with flat plates shaped by Strip. Nothing carries over from frame to frame, so equal poses
 * and phases give equal cloth.
 */
#include "bake/rig/cloth.h"

#include <numbers>

namespace qv::bake::rig {
namespace {

constexpr int kLinks = 8;
constexpr Vec2 kGravity{0, -1};
constexpr float kDragPerPixel = 0.22f;
constexpr float kWaveLength = 22;  // pixels
constexpr float kCalmSway = 9;     // degrees
constexpr float kSwayPerWind = 11;
constexpr float kWildestSway = 36;
constexpr float kWidthWithFolds = 2.6f;  // half widths, in pixels

std::vector<Vec2> Spine(const Part& cloth, const Moment& moment) {
  const Placement& bone = moment.Bones[cloth.Bone];
  const Vec2 anchor(bone * cloth.Points[0]);
  const Vec2 moved = anchor - Vec2(moment.Earlier[cloth.Bone] * cloth.Points[0]);
  const Channels& wind = moment.Current.Bones[kWindBone];
  // The bone's own movement acts as wind from the opposite side, so a cloth trails behind.
  const Vec2 air = Vec2(wind[Channel::X], wind[Channel::Y]) / 100.0f - moved * kDragPerPixel;
  const Vec2 leaving(bone.Axes * Spin(cloth.Angle)[0]);
  // Wind of 100 on a still bone gives 9 + 11 = 20 degrees. A stiffness up to 2 leaves that as it
  // is, and 4 halves it.
  const float sway =
      std::min(kCalmSway + glm::length(air) * kSwayPerWind, kWildestSway) / std::max(cloth.Stiffness / 2, 1.0f);
  const float link = cloth.Length * bone.Scale() / kLinks;

  std::vector<Vec2> spine{anchor};
  for (int index = 0; index < kLinks; ++index) {
    const float along = (index + 0.5f) / kLinks;
    // Stiffness rules near the bone, gravity and air near the end: the first link weighs them 1.14
    // to 0.31, the last 0.26 to 1.19.
    const Vec2 pull = leaving * cloth.Stiffness * (1.2f - along) + (kGravity + air) * (0.25f + along);
    // Flutter counts whole waves, so a full turn brings the same shape back. As it grows, the wave
    // runs from the bone to the tip.
    const float wave = std::sin(2 * std::numbers::pi_v<float> * (along * cloth.Length / kWaveLength - moment.Flutter));
    const float heading = glm::degrees(std::atan2(pull.y, pull.x)) + wave * sway * (0.3f + along);
    Vec2 next = spine.back() + Vec2(Spin(heading)[0]) * link;
    // A cloth hung above the ground is kept from sinking into it. The next link starts from the
    // raised point, so the rest trails along the floor.
    if (anchor.y > 0) next.y = std::max(next.y, 1.0f);
    spine.push_back(next);
  }
  return spine;
}

// The strip between two lines along the spine; -1 and 1 are the cloth's borders. Its end comes to a point.
std::vector<Vec2> Strip(const Part& cloth, std::span<const Vec2> spine, float left, float right) {
  // Nine spine points make 19 corners: 0 to 8 down the left side, 10 to 18 back up the right, and
  // 9 for the point between them.
  std::vector<Vec2> outline(2 * spine.size() + 1);
  for (int index = 0; index <= kLinks; ++index) {
    const Vec2 span = spine[std::min(index + 1, kLinks)] - spine[std::max(index - 1, 0)];
    // The lower bound avoids a division by zero where neighbouring points coincide.
    const Vec2 along = span / std::max(glm::length(span), 1e-3f);
    const Vec2 across = Vec2(-along.y, along.x) * Profile(cloth.Radii, 1.0f * index / kLinks);
    outline[index] = spine[index] + across * left;
    outline[outline.size() - 1 - index] = spine[index] + across * right;
    // Each pass overwrites this corner, so the last link's value stays, two pixels beyond the end.
    outline[kLinks + 1] = spine[index] + across * (left + right) / 2.0f + along * 2.0f;
  }
  return outline;
}

}  // namespace

void DrawCloth(SolidCanvas& canvas, const Part& cloth, const Moment& moment, Brush brush) {
  const std::vector<Vec2> spine = Spine(cloth, moment);
  // The whole cloth lies at its anchor's depth.
  const float depth = (moment.Bones[cloth.Bone] * cloth.Points[0]).z;
  if (cloth.Round) {
    for (int index = 0; index < kLinks; ++index) {
      canvas.Rod({spine[index], depth}, Profile(cloth.Radii, 1.0f * index / kLinks), {spine[index + 1], depth},
                 Profile(cloth.Radii, (index + 1.0f) / kLinks), brush);
    }
    return;
  }
  canvas.Plate({.Origin = {0, 0, depth}}, Strip(cloth, spine, -1, 1), 1, brush);
  if (std::ranges::max(cloth.Radii) < kWidthWithFolds) return;
  // The brush is a copy, so the caller's tone is untouched. The slight extra depth below keeps the
  // folds from tying with the cloth they lie on.
  --brush.Tone;
  canvas.Plate({.Origin = {0, 0, depth + 0.01f}}, Strip(cloth, spine, -1, -0.55f), 0, brush);
  canvas.Plate({.Origin = {0, 0, depth + 0.01f}}, Strip(cloth, spine, 0.15f, 0.4f), 0, brush);
}

}  // namespace qv::bake::rig
