#include "game/world/magic_square/magic_square_pitfall_item.h"

#include "engine/physics/physics.h"
#include "game/services/utilities/extend_tool.h"
#include "game/world/mechanisms/traps.h"

namespace qv {

void MagicSquarePitfallItem::Describe(Fields& fields) {
  fields("Pitfall", m_tfPitfall);
  fields("Collider", m_boxColliderPitfall);
  fields("WaitPosition", m_waitPosition);
  fields("ReadyPosition", m_readyPosition);
  fields("AttackPosition", m_attackPosition);
  fields("MoveDampValue", MoveDampValue);
  fields("OriginWaitTime", OriginWaitTime);
  fields("WaitTime", WaitTime);
  fields("ReadyTime", ReadyTime);
  fields("AttackTime", AttackTime);
  fields("Enable", m_enable);
  fields("Prop", m_prop);
}

void MagicSquarePitfallItem::OnStarted() {
  m_pitfalls.clear();
  for (PitfallSpineFunction* spine : Object().FindAllInChildren<PitfallSpineFunction>()) {
    spine->SetProp(m_prop);
    m_pitfalls.push_back(spine);
  }
  ResetData();
  SetArmed(false);
}

void MagicSquarePitfallItem::SetEnable(bool enable) {
  m_enable = enable;
  SetArmed(enable);
  if (!enable) ResetData();
}

void MagicSquarePitfallItem::ResetData() {
  CurrentOriginWaitTime = OriginWaitTime;
  CurrentWaitTime = WaitTime;
  CurrentReadyTime = ReadyTime;
  CurrentAttackTime = AttackTime;
}

// The first phase with time left runs; when none has, the cycle starts again without the first wait.
void MagicSquarePitfallItem::OnUpdate() {
  if (!m_enable) return MoveTowards(m_waitPosition);
  const float step = ExtendTool::GetClampDeltaTime();
  if (CurrentOriginWaitTime > 0) {
    CurrentOriginWaitTime -= step;
    m_tfPitfall->SetLocalPosition(m_waitPosition);
    return SetArmed(false);
  }
  if (CurrentWaitTime > 0) {
    CurrentWaitTime -= step;
    MoveTowards(m_waitPosition);
    return SetArmed(false);
  }
  if (CurrentReadyTime > 0) {
    CurrentReadyTime -= step;
    MoveTowards(m_readyPosition);
    return SetArmed(false);
  }
  if (CurrentAttackTime > 0) {
    CurrentAttackTime -= step;
    MoveTowards(m_attackPosition);
    return SetArmed(true);
  }
  CurrentWaitTime = WaitTime;
  CurrentReadyTime = ReadyTime;
  CurrentAttackTime = AttackTime;
  MoveTowards(m_waitPosition);
  SetArmed(false);
}

void MagicSquarePitfallItem::MoveTowards(Vec2 target) {
  const Vec2 now = m_tfPitfall->LocalPosition();
  m_tfPitfall->SetLocalPosition(now + (target - now) * std::clamp(MoveDampValue, 0.f, 1.f));
}

void MagicSquarePitfallItem::SetArmed(bool armed) {
  if (m_boxColliderPitfall) m_boxColliderPitfall->SetEnabled(armed);
}

}  // namespace qv
