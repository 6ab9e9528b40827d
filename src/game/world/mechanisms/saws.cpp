#include "game/world/mechanisms/saws.h"

#include <algorithm>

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

void MoveSawItem::OnStarted() {
  ResetData();
  SetEnable(m_enable);
}

void MoveSawItem::SetEnable(bool enable) {
  m_enable = enable;
  m_collider->SetEnabled(enable);
  m_goEffect->SetActive(enable);
  if (enable) return;
  m_tfSawRotateParent->SetLocalPosition({});
  ResetData();
  StopSound();
}

void MoveSawItem::ResetData() {
  const float length = Length(m_tfEnd->LocalPosition());
  m_cycleTime.Reset();
  GoTime = length / m_goMoveSpeed;
  BackTime = length / m_backMoveSpeed;
  CountDown();
}

// What is left of each stage at this point of the cycle. They are read off one clock, so that no stage gains or loses
// a step at its turn and the cycle keeps its length.
void MoveSawItem::CountDown() {
  const float t = m_cycleTime.Seconds();
  const float arrival = m_startPointWaitTime + GoTime;
  const float turn = arrival + m_endPointWaitTime;
  CurrentStartPoingtWaitTime = std::max(m_startPointWaitTime - t, 0.f);
  CurrentGoTime = std::clamp(arrival - t, 0.f, GoTime);
  CurrentEndPoingtWaitTime = std::clamp(turn - t, 0.f, m_endPointWaitTime);
  CurrentBackTime = std::clamp(turn + BackTime - t, 0.f, BackTime);
}

// When the game shuts down, the sound service may have gone first.
void MoveSawItem::StopSound() {
  if (MyGameEntry::Sound) SoundCue::Stop(std::exchange(m_soundID, 0));
}

// The track runs from the saw's origin to the end marker: a rest at the start, the trip out, a rest at the end and
// the trip back, over and over.
void MoveSawItem::UpdateEvent() {
  if (!m_enable) return;
  if (m_soundID == 0) m_soundID = kWhirr.Play(Position());
  const float step = Clock::FixedStep();
  m_tfSawRotateParent->SetLocalRotation(m_tfSawRotateParent->LocalRotation() + m_rotateSpeed * step);
  m_cycleTime.Tick();
  if (m_cycleTime.HasReached(m_startPointWaitTime + GoTime + m_endPointWaitTime + BackTime)) m_cycleTime.Reset();
  CountDown();
  if (CurrentStartPoingtWaitTime > 0) {
    Percent = 0;
  } else if (CurrentGoTime > 0 || CurrentEndPoingtWaitTime > 0) {
    Percent = Progress(GoTime - CurrentGoTime, GoTime);
  } else {
    Percent = 1 - Progress(BackTime - CurrentBackTime, BackTime);
  }
  m_tfSawMoveParent->SetLocalPosition(m_tfEnd->LocalPosition() * Percent);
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
  StartOrStopFly(m_enable);
  m_subscriptions.Add<RequestEndSceneObjectBehaviourEventArgs>(this, [this] { SetEnable(false); });
}

void FlySawItem::SetEnable(bool enable) {
  m_enable = enable;
  StartOrStopFly(enable);
}

void FlySawItem::StartOrStopFly(bool value) {
  UnspawnIfHeld(m_waitingBlade);
  m_corFly.StartOrStop(*this, value && IsActive(), ExcuteLoopFly());
}

void FlySawItem::OnUnspawnCallBack(ItemBase& blade) {
  if (m_flySawPitfall == &blade) m_flySawPitfall = nullptr;
}

Routine FlySawItem::ExcuteLoopFly() {
  while (true) {
    const Ref<FlySawPitfallItem> blade =
        MyGameEntry::MyItemObjectPool->CreateFlySawPitfallItem({m_tfStart->Position()});
    if (!blade) co_return;
    blade->SetData(*m_tfStart, *m_tfEnd, m_isWithStandable, m_reboundable);
    blade->DOnUnspawnCallBack = {this, &FlySawItem::OnUnspawnCallBack};
    m_flySawPitfall = blade;
    blade->Values = m_values;
    blade->AttackDamageRatio = AttackDamageRatio;
    m_waitingBlade = blade;
    co_await Seconds(m_startWaitTime);
    m_waitingBlade = nullptr;
    if (!blade.IsSameUse()) continue;
    blade->StartOrStopFly(true);
    kLaunch.Play(Position());
    while (m_flySawPitfall) co_await NextFrame();
  }
}

}  // namespace qv
