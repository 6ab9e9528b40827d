// Play: lets the scene's spawners spawn, opens the HUD and the controls for the hero, and answers portals.
#pragma once

#include <optional>

#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/shell/procedures/procedure_base.h"

namespace qv {

// With every character shown from the spawners' last onwards.
struct SceneObjectEntitySpawnerFinishedEventArgs : Event<SceneObjectEntitySpawnerFinishedEventArgs> {};

class ProcedureMain : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;

  void OnRequestSpawnerSceneObjectEntityEvent(const RequestSpawnerSceneObjectEntityEventArgs& request);
  void OnReadyStartSpawnSceneObjectEntityEvent(const ReadyStartSpawnSceneObjectEntityEventArgs& ready);
  void OnShowObjectBaseEntitySuccessEvent();
  void UpdateProgress(float percent);
  void OnGetHeroInstanceSuccessEvent();
  void OnHeroGuideProgressChangedEvent(const HeroGuideProgressChangedEventArgs& change);
  void UpdateHeroGuideProgressStatus();
  void OnRequestChangeSceneEvent(const RequestChangeSceneEventArgs& request);
  void OnRequestBackMainEvent();

  int m_awaitedCount = 0;  // the characters that the spawners announced
  int m_shownCount = 0;
  std::optional<int> m_heroStatusMainUIForm;
};

}  // namespace qv
