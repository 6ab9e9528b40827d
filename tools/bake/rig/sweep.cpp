#include "bake/rig/sweep.h"

#include "bake/driver/bake_error.h"

namespace qv::bake::rig {
namespace {

constexpr int kSamples = 24;
constexpr int kHarmlessSamples = 8;  // the thin tail of a smear does not hurt
// A level swing is seen a little from above, or it would be a line.
constexpr float kDropPerDepth = 0.28f;
constexpr float kFullDropHeight = 30;  // nearer the floor there is less room to drop

}  // namespace

std::vector<const Edge*> FindEdges(const Rig& rig, const PosedFrame& frame, const Names& names) {
  std::vector<const Edge*> edges;
  for (const std::string& name : names) {
    const size_t found = edges.size();
    for (const Edge& edge : rig.Edges) {
      if (edge.Name == name && frame.Current.Shows(edge.Group)) edges.push_back(&edge);
    }
    if (edges.size() == found) throw BakeError(frame.Source->Place, fmt::format("no edge '{}' shows here", name));
  }
  return edges;
}

Sweep SweepInto(const Rig& rig, const PosedFrame& frame, const Edge& edge) {
  const auto seen = [&](Vec3 point, float handDepth) {
    const float room = std::clamp(point.y / kFullDropHeight, 0.0f, 1.0f);
    return point - Vec3(0, (point.z - handDepth) * kDropPerDepth * room, 0);
  };
  Sweep sweep;
  for (int sample = 0; sample <= kSamples; ++sample) {
    const Placement bone = Solve(rig, Blend(frame.Before, frame.Current, 1.0f * sample / kSamples))[edge.Bone];
    sweep.push_back({seen(bone * edge.Root, bone.Origin.z), seen(bone * edge.Tip, bone.Origin.z)});
  }
  return sweep;
}

PixelArea HitArea(const Rig& rig, const PosedFrame& frame) {
  const Strike& strike = frame.Source->Blow;
  if (strike.Box) return {IVec2(strike.Box->x, strike.Box->y), IVec2(strike.Box->z, strike.Box->w)};

  PixelArea area;
  for (const Edge* edge : FindEdges(rig, frame, strike.Hits)) {
    const Sweep sweep = SweepInto(rig, frame, *edge);
    for (const EdgePosition& position : sweep | std::views::drop(frame.MidSwing ? 0 : kHarmlessSamples)) {
      area.Include(Vec2(position.Root), edge->Radius);
      area.Include(Vec2(position.Tip), edge->Radius);
    }
  }
  // Nobody escapes a blow by standing inside the striker's reach.
  if (!area.Empty()) area.Low.x = std::min(area.Low.x, static_cast<int>(rig.BodySize.x * kPixelsPerUnit / 2));
  return area;
}

}  // namespace qv::bake::rig
