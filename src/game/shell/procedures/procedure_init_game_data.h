// The game's side of the handshake that the hot-fix script leads (startup_events.h): the rows are cached, the shared
// assets load, every service reads its data, and the menu follows.
#pragma once

#include "game/shell/procedures/procedure_base.h"

namespace qv {

class ProcedureInitGameData : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;

  void StandInForScript();
  void OnReadyInitGameDataEvent();
  void OnCachedDataRowFinishedEvent();
  void OnStartInitGameDataEvent();
  void OnRequestStartGameEvent() { ChangeScene(kMenuSceneId, kMenuProcedure); }

  bool m_wasAnswered = false;
  int m_loadsAwaited = 0;  // while standing in for the script
};

}  // namespace qv
