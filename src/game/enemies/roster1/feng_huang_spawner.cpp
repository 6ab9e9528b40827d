/*
 * Sends fire and ice birds while the hero stays inside a trigger area. Entering stamps the step
 * count, leaving clears it, and OnUpdate sends a bird from a random marker once the drawn wait has
 * passed, then stamps again and draws a new wait. An empty stamp means that no wait is running.
 */
#include "game/enemies/roster1/feng_huang_spawner.h"

#include "engine/core/random.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

bool IsHero(const Collider& collider) { return collider.Object().Tag == "Player"; }

}  // namespace

void FengHuangSpawner::Describe(Fields& fields) {
  fields("RandomFengHuangs", m_randomFengHuangs);
  fields("MinCDTime", m_minCDTime);
  fields("MaxCDTime", m_maxCDTime);
  fields("Listener", m_cl);
}

void FengHuangSpawner::OnCreated() {
  m_cl->DOnTriggerEnter2D = {this, &FengHuangSpawner::OnPlayerEnterCallBack};
  m_cl->DOnTriggerExit2D = {this, &FengHuangSpawner::OnPlayerExitCallBack};
  UpdateCDTime();
}

void FengHuangSpawner::UpdateCDTime() { m_cdTime = Random::Range(m_minCDTime, m_maxCDTime); }

void FengHuangSpawner::OnPlayerEnterCallBack(Collider& other) {
  if (IsHero(other)) m_cachedStep = Clock::StepCount();
}

void FengHuangSpawner::OnPlayerExitCallBack(Collider& other) {
  // The drawn wait is kept, so a hero who comes back waits it out from the start.
  if (IsHero(other)) m_cachedStep.reset();
}

// A bird is one attack, so none is sent while the hero cannot be hurt; the one that is due waits for him.
void FengHuangSpawner::OnUpdate() {
  const bool isDue = m_cachedStep && Clock::HasPassedSince(*m_cachedStep, m_cdTime);
  const ObjectBaseEntity* hero = MyGameEntry::MyHero->Hero;
  if (!isDue || m_randomFengHuangs.empty() || !hero || hero->IsUnhurtable()) return;
  // Restarted before the marker is looked at, so a marker without an entity uses up this turn and
  // no bird comes until the next wait ends.
  m_cachedStep = Clock::StepCount();
  UpdateCDTime();

  // Dereferencing is sound because an empty list has already returned above.
  const SceneObjectEntityLabel& marker = *Random::Pick(m_randomFengHuangs);
  if (marker.GetEntityID() < 1) return;
  MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(marker.GetEntityID(), EntityExtension::GenerateSerialId(),
                                                     marker.Object().Position(), marker.Object().Rotation());
}

}  // namespace qv
