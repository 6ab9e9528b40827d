#include "game/world/mechanisms/saws.h"

#include "game/events/scene_events.h"
#include "game/services/sound_cue.h"
#include "game/world/mechanisms/traps.h"

namespace qv {
namespace {

constexpr SoundCue kWhirr{.Path = "Sounds/Environment/MoveSaw.mp3", .SpatialBlend = 1, .Loop = true};
constexpr SoundCue kLaunch{.Path = "Sounds/Environment/FlySaw.mp3", .SpatialBlend = 1};

}  // namespace

void MoveSawItem::Describe(Fields& fields) {
  fields("SawMoveParent", m_tfSawMoveParent);
  fields("SawRotateParent", m_tfSawRotateParent);
  fields("Effect", m_goEffect);
  fields("Collider", m_collider);
  fields("End", m_tfEnd);
  fields("StartPointWaitTime", m_startPointWaitTime);
  fields("EndPointWaitTime", m_endPointWaitTime);
  fields("GoMoveSpeed", m_goMoveSpeed);
  fields("BackMoveSpeed", m_backMoveSpeed);
  fields("RotateSpeed", m_rotateSpeed);
  fields("Enable", m_enable);
}

void MoveSawItem::SetEnable(bool enable) {
  m_enable = enable;
  m_collider->SetEnabled(enable);
  m_goEffect->SetActive(enable);
  if (enable) return;
  m_tfSawRotateParent->SetLocalPosition({});
  m_cycleTime = 0;
  StopSound();
}

// When the game shuts down, the sound service may have gone first.
void MoveSawItem::StopSound() {
  if (MyGameEntry::Sound) SoundCue::Stop(std::exchange(m_soundID, 0));
}

void MoveSawItem::OnFixedStep() {
  if (!m_enable) return;
  if (m_soundID == 0) m_soundID = kWhirr.Play(Position());
  m_cycleTime += Clock::FixedStep();
  m_tfSawRotateParent->SetLocalRotation(m_tfSawRotateParent->LocalRotation() + m_rotateSpeed * Clock::FixedStep());
  m_tfSawMoveParent->SetLocalPosition(m_tfEnd->LocalPosition() * TravelShare());
}

float MoveSawItem::TravelShare() {
  const float length = Length(m_tfEnd->LocalPosition());
  const float goTime = length / m_goMoveSpeed;
  const float backTime = length / m_backMoveSpeed;
  const float turnTime = m_startPointWaitTime + goTime + m_endPointWaitTime;
  if (m_cycleTime >= turnTime + backTime) m_cycleTime = 0;
  if (m_cycleTime < m_startPointWaitTime) return 0;
  if (m_cycleTime < turnTime) return std::min(Progress(m_cycleTime - m_startPointWaitTime, goTime), 1.f);
  return 1 - Progress(m_cycleTime - turnTime, backTime);
}

void FlySawItem::Describe(Fields& fields) {
  fields("Start", m_tfStart);
  fields("End", m_tfEnd);
  DescribeTrapValues(fields, m_values);
  fields("AttackDamageRatio", AttackDamageRatio);
  fields("StartWaitTime", m_startWaitTime);
  fields("Enable", m_enable);
  fields("IsWithStandable", m_isWithStandable);
  fields("Reboundable", m_reboundable);
}

void FlySawItem::OnEnabled() {
  SetEnable(m_enable);
  m_subscriptions.Add<RequestEndSceneObjectBehaviourEventArgs>(this, [this] { SetEnable(false); });
}

// A blade in the air finishes its flight.
void FlySawItem::SetEnable(bool enable) {
  m_enable = enable;
  m_corFly.Stop();
  UnspawnIfHeld(m_waitingBlade);
  if (enable && IsActive()) m_corFly.Start(*this, ExcuteLoopFly());
}

Routine FlySawItem::ExcuteLoopFly() {
  while (true) {
    const Ref<FlySawPitfallItem> blade = CreateItem<FlySawPitfallItem>({m_tfStart->Position()});
    if (!blade) co_return;
    blade->SetData(*m_tfStart, *m_tfEnd, m_isWithStandable, m_reboundable);
    blade->Values = m_values;
    blade->AttackDamageRatio = AttackDamageRatio;
    m_waitingBlade = blade;
    co_await Seconds(m_startWaitTime);
    m_waitingBlade = nullptr;
    if (!blade.IsSameUse()) continue;
    blade->StartOrStopFly(true);
    kLaunch.Play(Position());
    while (blade.IsSameUse()) co_await NextFrame();
  }
}

}  // namespace qv
