// Runs the enemies, the companion and the NPCs: after the hero, in each frame and each fixed step.
#pragma once

#include "framework/base/framework_component.h"
#include "framework/base/hooks.h"

namespace qv {

class EnemyComponent : public FrameworkComponent {
 public:
  // Each answers whether it changed the list, which holds a callback at most once.
  bool AddUpdateCallBack(const StepHook& hook) { return Add(m_updateCallBackSet, hook); }
  bool RemoveUpdateCallBack(const StepHook& hook) { return std::erase(m_updateCallBackSet, hook) > 0; }
  bool AddFixedUpdateCallBack(const StepHook& hook) { return Add(m_fixedUpdateCallBackSet, hook); }
  bool RemoveFixedUpdateCallBack(const StepHook& hook) { return std::erase(m_fixedUpdateCallBackSet, hook) > 0; }

 private:
  static bool Add(std::vector<StepHook>& hooks, const StepHook& hook);
  void OnStarted() override;
  void OnUpdateEvent(float elapseSeconds, float realElapseSeconds);
  void OnFixedUpdateEvent(float step, float realStep);

  std::vector<StepHook> m_updateCallBackSet;
  std::vector<StepHook> m_fixedUpdateCallBackSet;
};

}  // namespace qv
