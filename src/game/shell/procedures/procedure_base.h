// The base of the game's twelve procedures. docs/startup.md shows how they follow each other.
#pragma once

#include <string_view>

#include "framework/procedure/procedure.h"

namespace qv {

inline constexpr int kMenuSceneId = 1;
inline constexpr std::string_view kMenuProcedure = "GameMain.ProcedureMenu";
inline constexpr std::string_view kMainProcedure = "GameMain.ProcedureMain";

class ProcedureBase : public Procedure {
 public:
  // True where forms cannot be opened yet.
  virtual bool UseNativeDialog() const { return false; }

 protected:
  // Loads the scene of that row, and then runs the procedure of that name.
  void ChangeScene(int sceneId, std::string_view nextProcedure);
  // The scene that is being loaded, or was loaded last.
  int NextSceneId() const;
  bool IsSenderOf(const EventArgs& event) const { return event.Sender.Get() == this; }
};

}  // namespace qv
