// The title screen: opens the login form once the login state is known, and waits for the player to enter.
#pragma once

#include <string>

#include "game/shell/procedures/procedure_base.h"

namespace qv {

// Leaves the menu for any scene and procedure.
struct RequestEnterTargetSceneIndexEventArgs : Event<RequestEnterTargetSceneIndexEventArgs> {
  int TargetSceneIndex = 0;
  std::string NextProcedure;
};

class ProcedureMenu : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;

  void OpenLoginUIFormAndPlayMusic();
  void OnCheckTapLoginStatusFinishedEvent();
  void OnRequestEnterGameEvent() { OnRequestEnterGame(); }
  void OnRequestEnterGame();
  void OnRequestEnterTargetSceneIndexEvent(const RequestEnterTargetSceneIndexEventArgs& request);
};

}  // namespace qv
