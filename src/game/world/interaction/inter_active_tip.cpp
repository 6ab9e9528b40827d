#include "game/world/interaction/inter_active_tip.h"

#include "framework/localization/localization_component.h"
#include "game/items/item_object_pool_component.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

constexpr float kPopUpSeconds = 0.16f;

}  // namespace

void InterActiveTipItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Bubble", m_bubble);
  fields("Text", m_txtTip);
  fields("Padding", m_padding);
}

void InterActiveTipItem::SetData(std::string_view tipContent) {
  m_txtTip->Value = MyGameEntry::Localization->GetString(tipContent);
  m_bubble->SetSize({m_txtTip->PreferredWidth() + m_padding, m_bubble->Size().y});
  StartRoutine(PopUp());
}

Routine InterActiveTipItem::PopUp() {
  const Curve scale{{0, 0.5f}, {0.6f, 1.08f}, {1, 1}};
  for (float seconds = 0; seconds < kPopUpSeconds; seconds += Clock::RealDelta()) {
    m_bubble->Object().SetLocalScale(Vec2(scale.Evaluate(seconds / kPopUpSeconds)));
    co_await NextFrame();
  }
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
  if (IsTip()) m_tipItem->Object().SetPosition(BubblePosition());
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
