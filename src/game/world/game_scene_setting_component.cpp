#include "game/world/game_scene_setting_component.h"

#include "game/events/scene_events.h"

namespace qv {

void GameSceneSettingComponent::OnStarted() {
  Subscribe<ReadyLoadSceneEventArgs>(this,
                                     [this](const auto& change) { CachedPreviousSceneID = change.CurrentSceneID; });
}

}  // namespace qv
