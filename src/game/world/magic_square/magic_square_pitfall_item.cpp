#include "game/world/magic_square/magic_square_pitfall_item.h"

#include <algorithm>

#include "engine/physics/physics.h"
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
  CurrentOriginWaitTime.Start(OriginWaitTime);
  StartCycle();
}

void MagicSquarePitfallItem::StartCycle() {
  CurrentWaitTime.Start(WaitTime);
  CurrentReadyTime.Start(ReadyTime);
  CurrentAttackTime.Start(AttackTime);
}

// The first phase with steps left runs; when none has, the cycle starts again without the first wait, on a step of
// rest. The phases count whole steps, so that the spikes strike for just their time however long the game has run.
void MagicSquarePitfallItem::OnFixedStep() {
  if (!m_enable) return;
  StepCountdown* phases[] = {&CurrentOriginWaitTime, &CurrentWaitTime, &CurrentReadyTime, &CurrentAttackTime};
  const auto running = std::ranges::find_if(phases, [](const StepCountdown* phase) { return phase->IsRunning(); });
  if (running == std::end(phases)) {
    StartCycle();
    return SetArmed(false);
  }
  (*running)->Tick();
  SetArmed(*running == &CurrentAttackTime);
}

// The blade glides towards the place of its phase on every frame; before the first cycle it stays sunk.
void MagicSquarePitfallItem::OnUpdate() {
  if (!m_enable) return MoveTowards(m_waitPosition);
  if (CurrentOriginWaitTime.IsRunning()) return m_tfPitfall->SetLocalPosition(m_waitPosition);
  if (CurrentWaitTime.IsRunning()) return MoveTowards(m_waitPosition);
  if (CurrentReadyTime.IsRunning()) return MoveTowards(m_readyPosition);
  MoveTowards(CurrentAttackTime.IsRunning() ? m_attackPosition : m_waitPosition);
}

void MagicSquarePitfallItem::MoveTowards(Vec2 target) {
  const Vec2 now = m_tfPitfall->LocalPosition();
  m_tfPitfall->SetLocalPosition(now + (target - now) * std::clamp(MoveDampValue, 0.f, 1.f));
}

void MagicSquarePitfallItem::SetArmed(bool armed) {
  if (m_boxColliderPitfall) m_boxColliderPitfall->SetEnabled(armed);
}

}  // namespace qv
