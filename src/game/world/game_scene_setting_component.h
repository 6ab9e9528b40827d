// The state of the scene that is being played.
#pragma once

#include "framework/base/framework_component.h"

namespace qv {

class GameSceneSettingComponent : public FrameworkComponent {
 public:
  // The scene change writes this just before the next scene loads.
  int CurrentSceneID = 0;
  int CachedPreviousSceneID = 0;

 protected:
  void OnStarted() override;
};

}  // namespace qv
