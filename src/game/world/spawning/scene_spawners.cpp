/*
 * Three kinds of spawner turn points into characters, each drawing a serial id first and passing
 * it to the scene setting component. A group spawner waits for the main procedure, queues a
 * request for leave, and on the answer announces its ids before it spawns anyone. The hero's
 * spawner collects those ids, strikes each off when its character is shown or fails, and spawns
 * the hero once none is left and no group spawner is pending. The partner's spawner acts when the
 * hero has been shown.
 */
#include "game/world/spawning/scene_spawners.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/procedure/procedure_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/procedures/procedure_base.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Answers the character's serial id.
int SpawnAt(const SceneObjectEntityLabel& point, int entityTypeID) {
  // The id is answered even when the spawn fails. A failure is told only by the event that carries
  // the same id.
  const int serialId = EntityExtension::GenerateSerialId();
  MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(entityTypeID, serialId, point.Position(),
                                                     point.Object().Rotation());
  return serialId;
}

}  // namespace

bool IsPlaying() {
  const Procedure* current = MyGameEntry::Procedure->CurrentProcedure();
  // The null test keeps two missing procedures from comparing equal, so with none running the
  // answer is no.
  return current && current == MyGameEntry::Procedure->GetProcedure(kMainProcedure);
}

void SceneObjectEntitySpawner::Describe(Fields& fields) {
  fields("AutoSpawn", m_autoSpawn);
  fields("AllWaitSpawnEntity", m_allWaitSpawnEntity);
}

void SceneObjectEntitySpawner::OnCreated() {
  SceneBehaviour::OnCreated();
  if (!m_allWaitSpawnEntity.empty()) return;
  for (auto* point : Object().FindAllInChildren<SceneObjectEntityLabel>()) m_allWaitSpawnEntity.push_back(point);
}

void SceneObjectEntitySpawner::OnRequestStartSceneObjectBehaviourEvent() {
  if (m_autoSpawn) StartOrStopWaitMainProcedure(true);
}

void SceneObjectEntitySpawner::StartOrStopWaitMainProcedure(bool value) {
  // Stopping first makes a repeated call restart the wait instead of running two. An inactive
  // spawner doesn't count as waiting, so it can't hold up the hero.
  m_corWaitMainProcedure.Stop();
  m_isWaiting = value && IsActive();
  if (!m_isWaiting) return;
  // Subscribed once, however often the wait is restarted, as a second handler would handle the
  // same permission twice.
  if (m_subscriptions.IsEmpty())
    m_subscriptions.Add(this, &SceneObjectEntitySpawner::OnAllowSpawnerSceneObjectEntityEvent);
  m_corWaitMainProcedure.Start(*this, ExcuteWaitMainProcedure());
}

Routine SceneObjectEntitySpawner::ExcuteWaitMainProcedure() {
  while (!IsPlaying()) co_await NextFrame();
  // m_isWaiting stays set after this until leave arrives, so the spawner is still pending in
  // between.
  Queue(RequestSpawnerSceneObjectEntityEventArgs{}, this);
}

void SceneObjectEntitySpawner::OnAllowSpawnerSceneObjectEntityEvent(
    const AllowSpawnerSceneObjectEntityEventArgs& permission) {
  if (permission.Target != this) return;
  // From here the spawner is no longer pending, and the hero waits for the ids announced below
  // instead.
  m_isWaiting = false;
  m_hasSpawned = true;
  m_allWaitSpawnerEntityIDs.clear();
  for (const SceneObjectEntityLabel* point : m_allWaitSpawnEntity) {
    SceneObjectEntityID* marker = point && point->IsActive() ? point->FirstMarker() : nullptr;
    if (!marker) continue;
    const int serialId = EntityExtension::GenerateSerialId();
    m_allWaitSpawnerEntityIDs.push_back(
        {marker->SceneEntityID, serialId, point->Position(), point->Object().Rotation()});
    marker->Object().SetActive(false);
    // Announced before the first spawn, so that an id is in the hero's set by the time its
    // character is shown or fails. An erase that came before its insert would leave the id there
    // and the hero waiting.
    Fire(RequestSpawnerObjectBaseEntityEventArgs{.EnitySerialId = serialId}, this);
  }

  Fire(ReadyStartSpawnSceneObjectEntityEventArgs{.ObjectEntityIDSet = m_allWaitSpawnerEntityIDs}, this);
  for (const SceneObjectEntitySpawnerData& spawn : m_allWaitSpawnerEntityIDs) {
    MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(spawn.EntityID, spawn.EnitySerialId, spawn.SpawnPosition,
                                                       spawn.SpawnRotation);
  }
}

void VillageHeroSpawner::OnRequestWillStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<RequestSpawnerObjectBaseEntityEventArgs>(
      this, [this](const auto& announced) { WaitSpawnerObjectEntitySerialIDs.insert(announced.EnitySerialId); });
  m_subscriptions.Add<ShowObjectBaseEntitySuccessEventArgs>(
      this, [this](const auto& shown) { WaitSpawnerObjectEntitySerialIDs.erase(shown.Target->Id()); });
  // A failure counts like an arrival, or one character that can't be made would keep the hero out
  // of the scene.
  m_subscriptions.Add<ShowEntityFailureEventArgs>(
      this, [this](const auto& failed) { WaitSpawnerObjectEntitySerialIDs.erase(failed.EntityId); });
  m_spawnWhenReady.Start(*this, SpawnWhenReady());
}

// The set alone isn't enough: a group spawner that still waits for leave has announced nobody, so
// the set may be empty too early.
bool VillageHeroSpawner::IsAnyoneAwaited() const {
  return !WaitSpawnerObjectEntitySerialIDs.empty() ||
         std::ranges::any_of(World::Get().Root().FindAllInChildren<SceneObjectEntitySpawner>(),
                             &SceneObjectEntitySpawner::IsPending);
}

Routine VillageHeroSpawner::SpawnWhenReady() {
  while (!IsPlaying() || IsAnyoneAwaited()) co_await NextFrame();
  SpawnAt(*m_hero, m_hero->GetEntityID());
  m_hero->Object().SetActive(false);
}

void ScenePartnerSpawner::Describe(Fields& fields) {
  fields("Partner", Partner);
  fields("ObjectLabel", ObjectLabel);
}

// The kind is read first, as the marker may sit on the point's own object.
void ScenePartnerSpawner::OnEnabled() {
  // Kept from the first time on, because at a later enabling the marker may already be off, and
  // GetEntityID would then answer 0.
  if (m_entityTypeID == 0) m_entityTypeID = ObjectLabel->GetEntityID();
  ObjectLabel->Object().SetActive(false);
  m_subscriptions.Add<ShowHeroSuccessEventArgs>(this, &ScenePartnerSpawner::OnShowHeroSuccessEvent);
}

void ScenePartnerSpawner::OnShowHeroSuccessEvent() {
  // When the partner is already employed nobody is spawned, and CachedEntityID stays as it was.
  if (!MyGameEntry::MyPartner->HasPartner(Partner)) CachedEntityID = SpawnAt(*ObjectLabel, m_entityTypeID);
}

}  // namespace qv
