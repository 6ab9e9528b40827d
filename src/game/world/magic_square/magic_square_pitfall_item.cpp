#include "game/world/magic_square/magic_square_pitfall_item.h"

#include <algorithm>
#include <cmath>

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
  if (m_enable) RunPhases();
  MoveBlade(Clock::FixedStep());
}

void MagicSquarePitfallItem::RunPhases() {
  StepCountdown* phases[] = {&CurrentOriginWaitTime, &CurrentWaitTime, &CurrentReadyTime, &CurrentAttackTime};
  const auto running = std::ranges::find_if(phases, [](const StepCountdown* phase) { return phase->IsRunning(); });
  if (running == std::end(phases)) {
    StartCycle();
    return SetArmed(false);
  }
  (*running)->Tick();
  SetArmed(*running == &CurrentAttackTime);
}

// The blade glides towards the place of its phase on every step, so that it rises only while play runs and as fast
// at any frame rate; before the first cycle it stays sunk.
void MagicSquarePitfallItem::MoveBlade(float step) {
  if (!m_enable) return MoveTowards(m_waitPosition, step);
  if (CurrentOriginWaitTime.IsRunning()) return m_tfPitfall->SetLocalPosition(m_waitPosition);
  if (CurrentWaitTime.IsRunning()) return MoveTowards(m_waitPosition, step);
  if (CurrentReadyTime.IsRunning()) return MoveTowards(m_readyPosition, step);
  MoveTowards(CurrentAttackTime.IsRunning() ? m_attackPosition : m_waitPosition, step);
}

// MoveDampValue is the share of the way left that is covered in a frame of the 60 a second that the game aims for.
void MagicSquarePitfallItem::MoveTowards(Vec2 target, float step) {
  constexpr float kTunedFrameSeconds = 1.f / 60;
  const float share = 1 - std::pow(1 - std::clamp(MoveDampValue, 0.f, 1.f), step / kTunedFrameSeconds);
  const Vec2 now = m_tfPitfall->LocalPosition();
  m_tfPitfall->SetLocalPosition(now + (target - now) * share);
}

void MagicSquarePitfallItem::SetArmed(bool armed) {
  if (m_boxColliderPitfall) m_boxColliderPitfall->SetEnabled(armed);
}

}  // namespace qv
