/*
 * Picks the frame from the time since enabling instead of counting updates, so a slow frame skips
 * sprites without slowing the animation.
 */
#include "engine/render/sprite_loop.h"

#include "engine/core/random.h"

namespace qv {
namespace {

constexpr float kLongestStagger = 10;  // seconds

float StaggerAt(Vec2 position) {
  // Seeded by position alone, so an object at the same place gets the same stagger each time.
  RandomStream random(FloorToInt(position.x * 7919.0 + position.y * 104729.0));
  return random.Range(0.f, kLongestStagger);
}

}  // namespace

void SpriteLoop::Describe(Fields& fields) {
  fields("Frames", Frames);
  fields("FrameSeconds", FrameSeconds);
  fields("Loop", Loop);
  fields("HoldLastFrame", HoldLastFrame);
  fields("Staggered", Staggered);
}

void SpriteLoop::OnEnabled() {
  m_renderer = &Object().Get<SpriteRenderer>();
  // An earlier start puts the loop partway through. One played once is not staggered, as it would
  // lose its beginning.
  m_startTime = Clock::PreciseTime() - (Staggered && Loop ? StaggerAt(Position()) : 0);
  ShowFrame();
}

void SpriteLoop::OnUpdate() { ShowFrame(); }

void SpriteLoop::ShowFrame() {
  if (!m_renderer || !Frames || Frames->Sprites.empty()) return;
  const int count = static_cast<int>(Frames->Sprites.size());
  // With 0.1 seconds a frame, 0.75 seconds give frame 7; of 4 sprites a loop shows number 3, and a
  // single run is over.
  const int frame = std::max(FloorToInt((Clock::PreciseTime() - m_startTime) / FrameSeconds), 0);
  if (Loop || frame < count) {
    m_renderer->Sprite = Frames->Sprites[frame % count];
  } else {
    m_renderer->Sprite = HoldLastFrame ? Frames->Sprites.back() : nullptr;
  }
}

}  // namespace qv
