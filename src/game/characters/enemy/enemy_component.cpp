/*
 * Passes the framework's frame and fixed-step events on to two lists of callbacks, run in the
 * order they were added. OnStarted hooks it in; from then on, characters join and leave through
 * the add and remove calls.
 */
#include "game/characters/enemy/enemy_component.h"

#include "framework/base/base_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr int kUpdatePriority = 2000;
constexpr int kFixedUpdatePriority = 3000;

// The list is live: when a character hides itself, the one after it misses that turn.
void RunAll(const std::vector<StepHook>& hooks, float seconds, float realSeconds, std::string_view failure) {
  // Goes by index and asks the size each round, because a hook may change the list, which would
  // invalidate an iterator.
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    // Caught per hook, so that one failing character does not cost the others their turn.
    try {
      hooks[i](seconds, realSeconds);
    } catch (const std::exception& error) {
      Log::Error("{}{}\n跟踪堆栈：EnemyComponent[{}]", failure, error.what(), i);
    }
  }
}

}  // namespace

bool EnemyComponent::Add(std::vector<StepHook>& hooks, const StepHook& hook) {
  if (std::ranges::count(hooks, hook) > 0) return false;
  hooks.push_back(hook);
  return true;
}

void EnemyComponent::OnStarted() {
  MyGameEntry::Base->AddUpdateEndEvent(kUpdatePriority, {this, &EnemyComponent::OnUpdateEvent});
  MyGameEntry::Base->AddFixedUpdateStartEvent(kFixedUpdatePriority, {this, &EnemyComponent::OnFixedUpdateEvent});
}

void EnemyComponent::OnUpdateEvent(float elapseSeconds, float realElapseSeconds) {
  RunAll(UpdateCallBackSet, elapseSeconds, realElapseSeconds, "敌人组件逻辑帧更新异常：");
}

void EnemyComponent::OnFixedUpdateEvent(float step, float realStep) {
  RunAll(FixedUpdateCallBackSet, step, realStep, "敌人组件物理帧更新异常：");
}

}  // namespace qv
