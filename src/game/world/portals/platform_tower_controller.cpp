/*
 * Matches the tower to the save when the scene starts, then answers two events. Entering one of
 * its portals requests the difficulty level of that portal's place in the list; the other event
 * shows or hides the test portals. Platforms and portals are set at the start only, so progress
 * made later does not show until that runs again.
 */
#include "game/world/portals/platform_tower_controller.h"

#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

void PlatformTowerController::Describe(Fields& fields) {
  fields("PlatformSet", PlatformSet);
  fields("PortalItemSet", PortalItemSet);
  fields("BeaconTowerLeftFireEffectSet", BeaconTowerLeftFireEffectSet);
  fields("BeaconTowerRightFireEffectSet", BeaconTowerRightFireEffectSet);
  fields("StoneTabletSet", StoneTabletSet);
  fields("TestPortals", TestPortals);
}

void PlatformTowerController::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add(this, &PlatformTowerController::OnEnterPortalSuccessEvent);
  m_subscriptions.Add<RequestUpdateTestPortalStatusEventArgs>(this, &PlatformTowerController::UpdateTestPortals);
  UpdatePlatforms();
  UpdatePortals();
  UpdateTestPortals();
}

void PlatformTowerController::UpdatePlatforms() {
  const int highest = MyGameEntry::MyGameData->CurrentMaxDifficultyLevel();
  // Levels count from 0: with a highest level of 2, platforms 0, 1 and 2 stand. A highest level
  // beyond the list simply shows them all.
  for (int level = 0; level < std::ssize(PlatformSet); ++level) PlatformSet[level]->SetActive(level <= highest);
}

// The difficulty can only be chosen before the first battle of a journey.
void PlatformTowerController::UpdatePortals() {
  const GameDataComponent& save = *MyGameEntry::MyGameData;
  // While the main portal still leads to the first battle scene, the choice is open.
  const bool canChoose = save.MainPortalTargetSceneID() == MyGameEntry::MyDataTable->GetFirstBattleSceneID();
  // A portal stands only on a platform that is shown.
  const int highest = save.CurrentMaxDifficultyLevel();
  const auto isShown = [&](int level) {
    // With a highest level of 3 and a current level of 1, portals 0 to 3 stand while the choice is
    // open, and afterwards only portal 1.
    return level <= highest && (canChoose || level == save.CurrentDifficultyLevel());
  };
  for (int level = 0; level < std::ssize(PortalItemSet); ++level) {
    PortalItemSet[level]->Object().SetActive(isShown(level));
  }
  // Fires and tablets follow the portals, not the platforms. Each list is run to its own length,
  // so one may be shorter than the others.
  for (const Objects* set : {&BeaconTowerLeftFireEffectSet, &BeaconTowerRightFireEffectSet, &StoneTabletSet}) {
    for (int level = 0; level < std::ssize(*set); ++level) (*set)[level]->SetActive(isShown(level));
  }
}

void PlatformTowerController::UpdateTestPortals() {
  const GameManagerComponent& manager = *MyGameEntry::MyGameManager;
  for (const auto& portal : TestPortals) portal->SetActive(manager.IsGM() && manager.EnableTestPortal);
}

void PlatformTowerController::OnEnterPortalSuccessEvent(const EnterPortalSuccessEventArgs& entered) {
  for (int level = 0; level < std::ssize(PortalItemSet); ++level) {
    // The event reports any portal entered, so the collider tells which it was. One outside this
    // list, such as the level's end portal, leaves the difficulty alone.
    if (PortalItemSet[level]->PortalCollider() != entered.PortalCollider) continue;
    return Fire(RequestSetCurrentGameDifficultyLevelEventArgs{.GameDifficultyLevel = level}, this);
  }
}

}  // namespace qv
