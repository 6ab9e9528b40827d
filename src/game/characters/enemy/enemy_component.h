// Runs the enemies, the companion and the NPCs: after the hero, in each frame and each fixed step.
#pragma once

#include "framework/base/framework_component.h"
#include "framework/base/hooks.h"

namespace qv {

class EnemyComponent : public FrameworkComponent {
 public:
  // In the order they were added. The hooks may add or remove callbacks while they walk these.
  std::vector<StepHook> UpdateCallBackSet;
  std::vector<StepHook> FixedUpdateCallBackSet;

  // Each answers whether it changed the list, which holds a callback at most once.
  bool AddUpdateCallBack(const StepHook& hook) { return Add(UpdateCallBackSet, hook); }
  bool RemoveUpdateCallBack(const StepHook& hook) { return std::erase(UpdateCallBackSet, hook) > 0; }
  bool AddFixedUpdateCallBack(const StepHook& hook) { return Add(FixedUpdateCallBackSet, hook); }
  bool RemoveFixedUpdateCallBack(const StepHook& hook) { return std::erase(FixedUpdateCallBackSet, hook) > 0; }

 private:
  static bool Add(std::vector<StepHook>& hooks, const StepHook& hook);
  void OnStarted() override;
  void OnUpdateEvent(float elapseSeconds, float realElapseSeconds);
  void OnFixedUpdateEvent(float step, float realStep);
};

}  // namespace qv
