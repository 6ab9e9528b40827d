/*
 * Shows a pooled speech bubble over a usable thing and keeps it readable. IInterActive passes a
 * show or hide request to its InterActiveTipTrigger, which borrows an InterActiveTipItem from the
 * pool, fills it, moves it along in each late update and gives it back when hidden or disabled.
 * The item sizes itself to its text and slides sideways to stay in the view.
 */
#include "game/world/interaction/inter_active_tip.h"

#include "framework/localization/localization_component.h"
#include "game/items/item_object_pool_component.h"
#include "game/services/camera/camera_component.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

constexpr float kPopUpSeconds = 0.16f;
// In the bubble's units: between it and the side of the view, and between the tail and the bubble's round corner.
constexpr float kViewMargin = 12;
constexpr float kTailMargin = 14;

}  // namespace

void InterActiveTipItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Bubble", m_bubble);
  fields("Text", m_txtTip);
  fields("Tail", m_tail);
  fields("Padding", m_padding);
}

void InterActiveTipItem::SetData(std::string_view tipContent) {
  m_txtTip->Value = MyGameEntry::Localization->GetString(tipContent);
  // The text has to be set before its width is measured, and the bubble sized before KeepInView,
  // which works from that width.
  m_bubble->SetSize({m_txtTip->PreferredWidth() + m_padding, m_bubble->Size().y});
  KeepInView();
  StartRoutine(PopUp());
}

// The bubble's units are its canvas's, whose scale takes them to the world.
void InterActiveTipItem::KeepInView() {
  SceneObject& bubble = m_bubble->Object();
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  const Vec2 corner = camera.ScreenToWorld({0, 0});
  const Vec2 opposite = camera.ScreenToWorld(Vec2(camera.PixelSize()));
  const float toWorld = bubble.Parent()->Matrix().Vector({1, 0}).x;
  // The divisions below need a positive scale.
  if (toWorld <= 0) return;
  const float halfWidth = m_bubble->Width() / 2;
  const float reach = (std::abs(opposite.x - corner.x) / toWorld) / 2 - halfWidth - kViewMargin;
  const float middle = ((corner.x + opposite.x) / 2 - Object().Position().x) / toWorld;
  // The shift nearest to zero that fits. With a view 2000 units wide, a bubble 200 wide and the
  // thing 950 right of the middle, reach is 888 and middle is -950, so the range ends at -62 and
  // the bubble slides 62 to the left. A bubble too wide for the view is centred in it.
  const float shift = reach > 0 ? Clamp(0.f, middle - reach, middle + reach) : middle;
  bubble.SetLocalPosition({shift, bubble.LocalPosition().y});
  if (m_tail) {
    const float tailReach = std::max(halfWidth - m_tail->Width() / 2 - kTailMargin, 0.f);
    m_tail->Object().SetLocalPosition({Clamp(-shift, -tailReach, tailReach), m_tail->Object().LocalPosition().y});
  }
}

Routine InterActiveTipItem::PopUp() {
  const Curve scale{{0, 0.5f}, {0.6f, 1.08f}, {1, 1}};
  for (float seconds = 0; seconds < kPopUpSeconds; seconds += Clock::RealDelta()) {
    m_bubble->Object().SetLocalScale(Vec2(scale.Evaluate(seconds / kPopUpSeconds)));
    co_await NextFrame();
  }
  // The loop stops without drawing the end of the curve, so the full size is set here.
  m_bubble->Object().SetLocalScale({1, 1});
}

void InterActiveTipTrigger::Describe(Fields& fields) {
  fields("OffsetPosition", OffsetPosition);
  fields("TipContent", TipContent);
}

void InterActiveTipTrigger::Show() {
  if (!IsActive() || !Enabled || IsTip()) return;
  m_tipItem = MyGameEntry::MyItemObjectPool->CreateInterActiveTipItem({BubblePosition()});
  if (m_tipItem) m_tipItem->SetData(TipContent);
}

// When the game shuts down, the pool may have gone first.
void InterActiveTipTrigger::OnDisabled() {
  if (MyGameEntry::MyItemObjectPool && MyGameEntry::ObjectPool) Hide();
}

void InterActiveTipTrigger::OnLateUpdate() {
  if (!IsTip()) return;
  // KeepInView measures from this position, so it has to be set first.
  m_tipItem->Object().SetPosition(BubblePosition());
  m_tipItem->KeepInView();
}

void IInterActive::ShowOrHideInterActiveTip(bool show) {
  if (!InterActiveTip) return;
  if (show) {
    InterActiveTip->Show();
  } else {
    InterActiveTip->Hide();
  }
}

}  // namespace qv
