#include "game/world/mechanisms/saws.h"

#include <algorithm>

#include "framework/sound/sound_component.h"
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

std::optional<Rect> MoveSawItem::Course() const {
  if (!Object().IsActiveInHierarchy() || !m_collider || !m_tfEnd) return std::nullopt;
  const Vec2 blade = m_collider->Bounds().Size() / 2.f;
  return Rect{Position(), Position()}.Including(m_tfEnd->Position()).Grown(Vec2(std::max(blade.x, blade.y)));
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
  m_stages = {Clock::StepsToReach(m_startPointWaitTime), Clock::StepsToReach(GoTime),
              Clock::StepsToReach(m_endPointWaitTime), Clock::StepsToReach(BackTime)};
  CountDown();
}

// What is left of each stage after the steps of the cycle so far. Each stage lasts its own whole steps, so that none
// gains or loses a step at its turn and the cycle keeps its length.
void MoveSawItem::CountDown() {
  const std::int64_t done = m_cycleTime.Steps();
  const auto left = [done](std::int64_t begin, std::int64_t steps) {
    return static_cast<float>(std::clamp(begin + steps - done, std::int64_t{0}, steps)) * Clock::FixedStep();
  };
  CurrentStartPoingtWaitTime = left(0, m_stages.StartRest);
  CurrentGoTime = left(m_stages.StartRest, m_stages.Go);
  CurrentEndPoingtWaitTime = left(m_stages.Arrival(), m_stages.EndRest);
  CurrentBackTime = left(m_stages.Turn(), m_stages.Back);
}

// When the game shuts down, the sound service may have gone first.
void MoveSawItem::StopSound() {
  if (MyGameEntry::Sound) SoundCue::Stop(std::exchange(m_soundID, 0));
}

// The track runs from the saw's origin to the end marker: a rest at the start, the trip out, a rest at the end and
// the trip back. On the step after the trip back the cycle starts again, so that it begins with its rest each time.
void MoveSawItem::UpdateEvent() {
  if (!m_enable) return;
  // Heard where the blade is, and again as soon as it lost its voice to a louder moment.
  if (!MyGameEntry::Sound->IsPlaying(m_soundID)) m_soundID = kWhirr.Play(*m_tfSawMoveParent);
  const float step = Clock::FixedStep();
  m_tfSawRotateParent->SetLocalRotation(m_tfSawRotateParent->LocalRotation() + m_rotateSpeed * step);
  m_cycleTime.Tick();
  CountDown();
  // The share of a trip after `steps` of it: the whole on its last step.
  const auto along = [step](std::int64_t steps, std::int64_t of, float seconds) {
    return steps >= of ? 1.f : Progress(static_cast<float>(steps) * step, seconds);
  };
  const std::int64_t done = m_cycleTime.Steps();
  if (done <= m_stages.StartRest) return;
  if (done <= m_stages.Arrival()) {
    Percent = along(done - m_stages.StartRest, m_stages.Go, GoTime);
    m_tfSawMoveParent->SetLocalPosition(m_tfEnd->LocalPosition() * Percent);
  } else if (done <= m_stages.Turn()) {
    return;
  } else if (done <= m_stages.Home()) {
    Percent = along(done - m_stages.Turn(), m_stages.Back, BackTime);
    m_tfSawMoveParent->SetLocalPosition(m_tfEnd->LocalPosition() * (1 - Percent));
  } else {
    ResetData();
  }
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

std::optional<Rect> FlySawItem::Course() const {
  constexpr float kBladeRadius = 0.6f;
  if (!Object().IsActiveInHierarchy() || !m_tfStart || !m_tfEnd) return std::nullopt;
  return Rect{m_tfStart->Position(), m_tfStart->Position()}.Including(m_tfEnd->Position()).Grown(Vec2(kBladeRadius));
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
