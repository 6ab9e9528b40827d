/*
 * Runs a machine whose working flag ties its parts together. Using it raises the flag, starts the
 * ram's routine and then spawns a wave; each report of a fallen enemy sets the flag again from
 * whether the wave is over. The ram looks at the flag only between cycles, so it comes to rest by
 * itself after the wave, while a return to the pool stops it at once.
 */
#include "game/world/mine/mining_machine_item.h"

#include <cmath>

#include "game/services/entities/entity_extension.h"
#include "game/services/sound_cue.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/scenery/decorations.h"

namespace qv {
namespace {

constexpr SoundCue kThud{.Path = "Sounds/Attacks/Function/MiningMachine.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
constexpr float kDimmest = 0.4f;

}  // namespace

// Both ends of the range count, so this gives 38 ids and the two added ones, 40 in all.
std::vector<int> MiningMachineItem::DefaultEntityIDs() {
  std::vector<int> ids;
  for (int id = 20001; id <= 20038; ++id) ids.push_back(id);
  ids.insert(ids.end(), {30001, 30002});
  return ids;
}

void MiningMachineItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Light", m_sprLight);
  fields("AnimationReel", m_animationReel);
  fields("Up", m_tfUp);
  fields("Down", m_tfDown);
  fields("Part", m_tfPart);
  fields("RandomEntityIDs", m_randomEntityIDs);
  fields("Wall", Wall);
  fields("Speed", m_speed);
  fields("PartUpTime", m_PartUpTime);
  fields("PartDownTime", m_PartDownTime);
  fields("PartDelayTime", m_PartDelayTime);
  fields("SpawnPoints", SpawnPoints);
  fields("TipTrigger", InterActiveTip);
  fields("Color", m_color);
}

void MiningMachineItem::OnEnabled() {
  // The handler is set before listening begins, so that the first report already finds it.
  m_entityIDs.OnMemberGone = {this, &MiningMachineItem::OnEnemyGone};
  m_entityIDs.Listen();
}

void MiningMachineItem::EnableInterActive(ObjectBaseEntity& user) {
  if (m_startWorking) return;
  SetStartWorking(true);
  SpawnRandomEntity();
}

// OnEnemyGone also calls this with true while enemies remain, so switching on must bear
// repetition. Switching off lowers the flag but leaves the ram to finish its stroke and rest, up
// to 1.6 seconds with the default times.
void MiningMachineItem::SetStartWorking(bool value) {
  m_startWorking = value;
  if (Wall) Wall->SetActive(value);
  if (m_sprLight) m_sprLight->Object().SetActive(value);
  if (m_animationReel) m_animationReel->SetEnabled(value);
  if (!value) {
    if (InterActiveTip) InterActiveTip->Enabled = true;
    return;
  }
  // A machine switched on again before its last cycle noticed the stop goes on with that cycle.
  if (m_corWork.IsRunning()) return;
  StartOrStopWork(true, m_PartUpTime, m_PartDownTime, m_PartDelayTime);
  if (InterActiveTip) {
    InterActiveTip->Hide();
    InterActiveTip->Enabled = false;
  }
}

void MiningMachineItem::StartOrStopWork(bool value, float upTime, float downTime, float delayTime) {
  m_corWork.StartOrStop(*this, value, Work(upTime, downTime, delayTime));
}

void MiningMachineItem::SpawnRandomEntity() {
  // The old wave is dropped even if there is nothing to spawn. The list is tested before a plan is
  // drawn, so an empty one uses up none.
  m_entityIDs.Clear();
  if (m_randomEntityIDs.empty()) return;
  RandomStream wave = Random::NextPlan();
  const DrawingFrom plan(wave);
  for (const auto& point : SpawnPoints) {
    const int typeId = Random::Pick(m_randomEntityIDs);
    const int serialId = EntityExtension::GenerateSerialId();
    // The id joins the wave before the spawn is requested, so the enemy is known as a member from
    // the start. Each point picks afresh, and one kind may come up several times.
    m_entityIDs.Reserve(serialId);
    MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(typeId, serialId, point->Position(), point->Rotation());
  }
}

Routine MiningMachineItem::Work(float upTime, float downTime, float delayTime) {
  while (m_startWorking) {
    co_await MovePart(*m_tfDown, *m_tfUp, upTime);
    co_await MovePart(*m_tfUp, *m_tfDown, downTime);
    kThud.Play(Position());
    co_await Seconds(delayTime);
  }
}

// A time of 0 or less puts the part at its end at once.
Routine MiningMachineItem::MovePart(const SceneObject& from, const SceneObject& to, float seconds) {
  // Progress comes from the clock and not from counted frames: 0.3 seconds into a 0.6 second
  // stroke the part is halfway, and a late frame at 0.63 gives 1.05, clamped to the exact end. The
  // subtraction is done in double, as a large clock value would lose its fractions in a float.
  const double start = Clock::PreciseTime();
  for (float done = 0; done < 1;) {
    done = seconds > 0 ? static_cast<float>(Clock::PreciseTime() - start) / seconds : 1;
    m_tfPart->SetPosition(Lerp(from.Position(), to.Position(), Clamp01(done)));
    // Even a stroke of no length waits one frame, which keeps Work from looping without a pause
    // when all its times are 0.
    co_await NextFrame();
  }
}

void MiningMachineItem::OnLateUpdate() {
  if (!m_sprLight) return;
  // The sine is brought from -1..1 to 0..1, which makes the alpha run from 0.4 to 1, with 0.7 in
  // the middle.
  const float pulse = (std::sin(Clock::Time() * m_speed) + 1) / 2;
  // The whole colour goes first, since it would overwrite the pulsing alpha; the alpha of m_color
  // itself has no effect.
  m_sprLight->Color = m_color;
  m_sprLight->Color.a = kDimmest + (1 - kDimmest) * pulse;
}

void MiningMachineItem::OnUnspawn() {
  SetStartWorking(false);
  // Lowering the flag is not enough here: a stroke under way would go on moving the part of a
  // machine that has been given back.
  m_corWork.Stop();
}

}  // namespace qv
