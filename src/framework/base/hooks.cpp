#include "framework/base/hooks.h"

#include "engine/core/call_stack.h"
#include "engine/core/log.h"

namespace qv {

// An exception carries no trace of its own, so the trace is of the pass that caught it, under the hook's set and place.
void LogHookFailure(const std::exception& error, std::string_view set, int place) {
  Log::Error("错误消息：\n{}\n堆栈追踪：\n{}[{}]\n{}", error.what(), set, place, CallStack());
}

bool HookList::Add(const StepHook& hook) {
  if (Has(hook)) return false;
  m_hooks.push_back(hook);
  return true;
}

void HookList::Run(int& index, float elapseSeconds, float realElapseSeconds) {
  std::erase_if(m_hooks, [](const StepHook& hook) { return !hook; });
  for (index = 0; index < std::ssize(m_hooks); ++index) {
    try {
      m_hooks[index](elapseSeconds, realElapseSeconds);
    } catch (const std::exception& error) {
      LogHookFailure(error, m_name, index);
    }
  }
}

}  // namespace qv
