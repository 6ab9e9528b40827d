/*
 * Moves two kinds of widget by the frame clock: a press or release starts a routine that scales a
 * target, and a picture steps through its sprites in a loop.
 */
#include "game/ui/layout/widget_animations.h"

namespace qv {

void ButtonScaleAnimation::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  fields("AnimationScale", m_animationScale);
  fields("IdleScale", m_idleScale);
  fields("AnimationTime", m_animationTime);
}

void ButtonScaleAnimation::Play(bool value) { m_scaling.Start(*this, ScaleTo(value ? m_animationScale : m_idleScale)); }

void ButtonScaleAnimation::ResetData() { Target().SetLocalScale({1, 1}); }

Routine ButtonScaleAnimation::ScaleTo(Vec2 target) {
  const Vec2 start = Target().LocalScale();
  const float wholeWay = m_animationScale.x - 1;
  // The time shrinks with the way left: by default, a release at 1.1 takes 0.1 / 0.2 * 0.1 = 0.05
  // seconds. A pressed scale of 1 would divide by zero, so it gets no duration.
  const float duration = wholeWay == 0 ? 0 : std::abs(m_animationTime / wholeWay * (target.x - start.x));
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    elapsed += Clock::Delta();
    Target().SetLocalScale(Lerp(start, target, elapsed / duration));
  }
  // Lands exactly on the target, also when the duration is 0 and the loop never ran.
  Target().SetLocalScale(target);
}

void ImageAnimationTool::Describe(Fields& fields) {
  fields("Image", m_img);
  fields("Sprites", m_sprites);
  fields("UpdateTime", m_updateTime);
  fields("ResetNativeSize", m_resetNativeSize);
}

void ImageAnimationTool::OnUpdate() {
  m_currentTime += Clock::Delta();
  if (m_currentTime < m_updateTime || m_sprites.empty()) return;
  m_currentTime = 0;
  m_img->Sprite = m_sprites[m_index];
  if (m_resetNativeSize) m_img->SetNativeSize();
  m_index = (m_index + 1) % m_sprites.size();
}

}  // namespace qv
