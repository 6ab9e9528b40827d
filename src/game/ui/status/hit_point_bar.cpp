/*
 * Draws hit points as a fill, a label and a frame whose length follows the maximum. Refresh shows
 * the current value at once, while Animate runs a routine that redraws through ShowValue at each
 * step and hides the overlays at the end.
 */
#include "game/ui/status/hit_point_bar.h"

#include "game/characters/base/object_base_entity.h"
#include "game/services/tween.h"

namespace qv {

void HitPointBar::Describe(Fields& fields) {
  fields("HpBarHeight", m_hpBarHeight);
  fields("HpBarMinLength", m_hpBarMinLength);
  fields("HpBarMaxLength", m_hpBarMaxLength);
  fields("MaxHpValue", m_maxHpValue);
  fields("ColorPlusOffset", m_colorPlusOffset);
  fields("ColorMinusOffset", m_colorMinusOffset);
}

void HitPointBar::Refresh() {
  if (!Hero) return;
  ShowValue(Hero->CurrentHp());
  HideOverlays();
}

void HitPointBar::Animate(int oldValue, int newValue) { m_change.Start(*this, ExcuteChange(oldValue, newValue)); }

Routine HitPointBar::ExcuteChange(int oldValue, int newValue) {
  const bool gains = newValue > oldValue;
  m_imgPlusOffset.Show(gains);
  m_imgMinusOffset.Show(!gains);
  m_imgPlusOffset->SetFillAmount(ShareOf(newValue));
  const auto show = [this, gains, oldValue, newValue](float done) {
    const int passing = TruncateToInt(Lerp<float>(oldValue, newValue, done));
    const float tint = Clamp01(2 * done);
    m_imgPlusOffset->Color = Lerp(kWhite, m_colorPlusOffset, tint);
    m_imgMinusOffset->Color = Lerp(kWhite, m_colorMinusOffset, tint);
    m_imgMinusOffset->SetFillAmount(ShareOf(passing));
    ShowValue(gains ? passing : newValue);
  };
  // The share that changes is also the time in seconds: losing 300 of 1200 takes 0.25.
  if (newValue != oldValue) co_await RealTween(ShareOf(std::abs(newValue - oldValue)), show);
  ShowValue(newValue);
  HideOverlays();
}

float HitPointBar::ShareOf(int value) const {
  // A maximum of zero gives an empty bar instead of a division by zero.
  return Hero && Hero->HpValue() > 0 ? static_cast<float>(value) / Hero->HpValue() : 0;
}

void HitPointBar::ShowValue(int value) {
  if (!Hero) return;
  const int maximum = Hero->HpValue();
  m_imgHp->SetFillAmount(ShareOf(value));
  m_txtHp->Value = fmt::format("{}/{}", value, maximum);
  // With the defaults, a maximum of 3000 gives 0.5 and a length of 400; from 6000 on, the clamp
  // holds it at 700.
  m_hpParent->SetSize({Lerp(m_hpBarMinLength, m_hpBarMaxLength, Clamp01(maximum / m_maxHpValue)), m_hpBarHeight});
}

void HitPointBar::HideOverlays() {
  m_imgPlusOffset.Hide();
  m_imgMinusOffset.Hide();
}

}  // namespace qv
