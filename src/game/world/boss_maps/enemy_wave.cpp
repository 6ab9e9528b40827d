#include "game/world/boss_maps/enemy_wave.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/entity/entity_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/scene_events.h"
#include "game/services/entities/entity_extension.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"

namespace qv {

void EnemyWave::Listen() {
  m_subscriptions.Clear();
  m_subscriptions.Add(this, &EnemyWave::OnShown);
  m_subscriptions.Add(this, &EnemyWave::OnKilled);
  m_subscriptions.Add(this, &EnemyWave::OnShowFailed);
  m_subscriptions.Add(this, &EnemyWave::OnHidden);
  // Leaving the scene hides every member, which ends nothing.
  m_subscriptions.Add<HideAllLoadingEntitiesEventArgs>(this, [this] { Stop(); });
}

int EnemyWave::Reserve(RandomMapObjectEntitySpawner& spawner, bool isCalled) {
  m_members.clear();
  m_isCalled = isCalled;
  SceneObject& object = spawner.Object();
  const bool wasActive = object.IsActiveSelf();
  object.SetActive(true);
  // A wave is the next plan of the scene, whatever the fight drew before it came.
  RandomStream wave = Random::NextPlan();
  {
    const DrawingFrom plan(wave);
    spawner.GetRandomObjectEntityCount();
  }
  for (const auto& reservation : spawner.WaitSpawnObjectTypeIDs) m_members[reservation.EnitySerialId] = Mark::Reserved;
  object.SetActive(wasActive);
  return static_cast<int>(m_members.size());
}

bool EnemyWave::IsOver() const {
  return std::ranges::all_of(m_members, [](const auto& member) { return member.second == Mark::Killed; });
}

void EnemyWave::Begin() {
  m_isCalled = true;
  for (const auto& member : m_members) {
    if (auto* enemy = dynamic_cast<EnemyBaseEntity*>(EntityExtension::GetGameEntity(member.first)))
      enemy->HasJoinedTheFight = true;
  }
}

void EnemyWave::OnShown(const ShowObjectBaseEntitySuccessEventArgs& shown) {
  const auto member = m_members.find(shown.Target->Id());
  if (member == m_members.end() || member->second != Mark::Reserved) return;
  member->second = Mark::Alive;
  if (auto* enemy = dynamic_cast<EnemyBaseEntity*>(shown.Target)) {
    enemy->HoldsAFight = true;
    enemy->HasJoinedTheFight = m_isCalled;
  }
}

void EnemyWave::OnKilled(const KillEnemySuccessEventArgs& killed) {
  if (!killed.Enemy) return;
  const int id = killed.Enemy->Id();
  const auto member = m_members.find(id);
  if (member == m_members.end()) return;
  member->second = Mark::Killed;
  OnMemberGone(id);
}

// A member that cannot come leaves the wave, which would otherwise stay open for ever.
void EnemyWave::OnShowFailed(const ShowEntityFailureEventArgs& failure) {
  const auto member = m_members.find(failure.EntityId);
  if (member == m_members.end() || member->second != Mark::Reserved) return;
  m_members.erase(member);
  OnMemberGone(failure.EntityId);
}

// A member that goes without dying, as a bird does once it has flown out of sight, leaves the wave too: a wave must
// never wait on a body that is no longer there.
void EnemyWave::OnHidden(const HideObjectBaseEntitySuccessEventArgs& hidden) {
  if (!hidden.Target) return;
  const int id = hidden.Target->Id();
  const auto member = m_members.find(id);
  if (member == m_members.end() || member->second != Mark::Alive) return;
  m_members.erase(member);
  OnMemberGone(id);
}

}  // namespace qv
