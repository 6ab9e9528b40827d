/*
 * Draws a clip frame by frame: the posed figure first, then its effects into a background and a
 * foreground layer. Smears join the current frame with the one before, while bursts are redrawn
 * from every earlier key at their present age, so neither needs state kept between frames. The
 * canvas and layers are reused, and developing a layer also empties it, so each frame must develop
 * both after its effects are drawn.
 */
#include "bake/rig/clip_renderer.h"

#include "bake/driver/bake_error.h"
#include "bake/rig/figure.h"

namespace qv::bake::rig {
namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kBriefBurstSeconds = 0.15f;
constexpr float kFlutterSeconds = 0.45f;
constexpr float kCalmFlutterSeconds = 1.1f;
constexpr float kClothLagSeconds = 0.06f;

// A key can span several frames. Its one-time events stay on the frame that opens it, and the
// others repeat on each.
std::vector<FrameEvent> EventsOf(const PosedFrame& frame) {
  std::vector<FrameEvent> events = frame.Source->Events;
  if (!frame.OpensKey) std::erase_if(events, [](const FrameEvent& event) { return event.Once; });
  return events;
}

// Waves a second: a whole number of them over the clip, so that a loop closes.
float FlutterRate(std::span<const PosedFrame> frames) {
  const float duration = frames.back().Start + frames.back().Source->Seconds;
  const Channels& wind = frames.front().Current.Bones[kWindBone];
  const bool calm = std::hypot(wind[Channel::X], wind[Channel::Y]) < 100;
  return std::max(std::round(duration / (calm ? kCalmFlutterSeconds : kFlutterSeconds)), 1.0f) / duration;
}

}  // namespace

// Inserting does not replace existing entries, so the skin's colours win over the rig's. Rig and
// skin are held by reference and must outlive the renderer.
ClipRenderer::ClipRenderer(const Rig& rig, const Skin& skin) : m_rig(rig), m_skin(skin), m_materials(skin.Palette) {
  m_materials.insert(rig.Palette.begin(), rig.Palette.end());
}

const Ramp& ClipRenderer::RampOf(const std::string& color, const Key& key) const {
  if (color == "smear" && m_materials.contains(m_weapon)) return m_materials.at(m_weapon).Tones;
  if (!m_materials.contains(color)) throw BakeError(key.Place, fmt::format("there is no colour '{}'", color));
  return m_materials.at(color).Tones;
}

void ClipRenderer::DrawSmears(std::span<const PosedFrame> frames, size_t index, bool loop) {
  const PosedFrame& frame = frames[index];
  // The first frame of a loop continues from the last one, so that a smear does not break where
  // the clip starts again.
  const PosedFrame* previous = index > 0 ? &frames[index - 1] : loop ? &frames.back() : nullptr;
  const auto edgesOf = [&](const PosedFrame& each) { return FindEdges(m_rig, each, each.Source->Blow.Smears); };
  const auto layerOf = [&](const PosedFrame& each) { return each.Source->Blow.Behind ? &m_background : &m_foreground; };

  std::vector<const Edge*> earlierEdges = previous ? edgesOf(*previous) : std::vector<const Edge*>{};
  for (const Edge* edge : edgesOf(frame)) {
    Sweep sweep = SweepInto(m_rig, frame, *edge);
    // Edges are compared by address. Those matched here are removed, so what remains afterwards
    // are the edges that have stopped sweeping.
    const bool continues = std::erase(earlierEdges, edge) > 0;
    if (continues) {
      const Sweep tail = SweepInto(m_rig, *previous, *edge);
      // The earlier sweep goes in front, as positions run from oldest to newest, and loses its
      // oldest quarter: of 12 positions the last 9 stay.
      sweep.insert(sweep.begin(), tail.begin() + tail.size() / 4, tail.end());
    }
    layerOf(frame)->Smear(sweep, edge->Radius, RampOf(edge->Color, *frame.Source), false);
  }
  // An edge that has just stopped leaves a fading wisp for one frame, in the layer where it was
  // drawn before.
  for (const Edge* edge : earlierEdges) {
    layerOf(*previous)->Smear(SweepInto(m_rig, *previous, *edge), edge->Radius, RampOf(edge->Color, *frame.Source),
                              true);
  }
}

void ClipRenderer::DrawBursts(const PosedFrame& origin, float seconds) {
  if (!origin.OpensKey) return;
  for (const Burst& burst : origin.Source->Bursts) {
    const bool isBrief =
        burst.Type == Burst::Kind::Shock || burst.Type == Burst::Kind::Flash || burst.Type == Burst::Kind::Streaks;
    const float age = seconds / (isBrief ? kBriefBurstSeconds : kBurstSeconds);
    // At age 1 a burst is over. The test also keeps age below 1, on which the shrinking sizes in
    // EffectLayer::Burst rely.
    if (age >= 1) continue;
    const bool isDust = burst.Type == Burst::Kind::Dust;
    Vec2 at = burst.At;
    if (!burst.Edge.empty()) {
      const Edge& edge = *FindEdges(m_rig, origin, {burst.Edge}).front();
      // The tip is taken from the pose that started the burst, so the burst stays put while the
      // edge moves on. Dust and impacts drop to the ground at height 0.
      at = Vec2(Solve(m_rig, origin.Current)[edge.Bone] * edge.Tip);
      if (isDust || burst.Type == Burst::Kind::Impact) at.y = 0;
    }
    EffectLayer& layer = origin.Source->Blow.Behind ? m_background : m_foreground;
    layer.Burst(burst.Type, at, burst.Size, age, RampOf(isDust ? "dust" : "smear", *origin.Source));
  }
}

RenderedClip ClipRenderer::Render(const Clip& clip) {
  const std::vector<PosedFrame> frames = PoseFrames(m_rig, m_skin, clip);
  if (frames.empty()) throw BakeError(clip.Place, fmt::format("the clip '{}' has no frames", clip.Name));
  const float flutterRate = FlutterRate(frames);
  // Only a clip with exactly one weapon lends its weapon's colour to the smears.
  m_weapon = clip.Weapons.size() == 1 ? clip.Weapons[0] : "";

  // The result points back at the clip, which must therefore outlive it.
  RenderedClip rendered{&clip};
  for (size_t index = 0; index < frames.size(); ++index) {
    const PosedFrame& posed = frames[index];
    const Skeleton skeleton = Solve(m_rig, posed.Current);
    // The cloth looks back 0.06 seconds, but no further than the previous pose. A frame of 0.12
    // seconds gives a lag of 0.5, halfway between the two poses.
    const float lag = std::min(kClothLagSeconds / posed.Source->Seconds, 1.0f);
    const Skeleton earlier = Solve(m_rig, Blend(posed.Before, posed.Current, 1 - lag));

    Frame& frame = rendered.Frames.emplace_back();
    frame.Figure =
        DrawFigure(m_canvas, m_rig, m_materials, {posed.Current, skeleton, earlier, posed.Start * flutterRate});
    DrawSmears(frames, index, clip.Loop);
    for (size_t past = 0; past <= index; ++past) DrawBursts(frames[past], posed.Start - frames[past].Start);
    frame.Background = m_background.Develop(frame.Figure);
    frame.Foreground = m_foreground.Develop(frame.Figure);
    frame.Seconds = posed.Source->Seconds;
    frame.Events = EventsOf(posed);
    frame.Hit = HitArea(m_rig, posed);
  }
  return rendered;
}

}  // namespace qv::bake::rig
