// The two kinds of hook set that make up the frame loop. A hook that throws is logged and the pass goes on.
#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace qv {

// Takes the scaled and the real seconds that have elapsed.
using StepHook = Callback<void(float, float)>;

void LogHookFailure(const std::exception& error, std::string_view set, int place);

// At most one hook per priority, run from the lowest up. A hook removed before its turn is skipped, and a priority
// added during a pass waits for the next. A pass sorts the priorities into the list it is given, which all the sets of
// one frame loop share, and keeps its place in `index`.
template <class... Args>
class OrderedHooks {
 public:
  using Hook = Callback<void(Args...)>;

  explicit OrderedHooks(std::string_view name) : m_name(name) {}

  bool Add(int priority, const Hook& hook) { return m_hooks.try_emplace(priority, hook).second; }
  bool Remove(int priority) { return m_hooks.erase(priority) > 0; }

  void Run(std::vector<int>& eventIDs, int& index, Args... args) {
    eventIDs.clear();
    for (const auto& entry : m_hooks) eventIDs.push_back(entry.first);
    for (index = 0; index < std::ssize(eventIDs); ++index) {
      const int priority = eventIDs[index];
      const auto entry = m_hooks.find(priority);
      if (entry == m_hooks.end() || !entry->second) continue;
      try {
        entry->second(args...);
      } catch (const std::exception& error) {
        LogHookFailure(error, m_name, priority);
      }
    }
  }

 private:
  std::string_view m_name;
  std::map<int, Hook> m_hooks;
};

// Hooks in the order they were added. A pass walks the live list: a hook added during it runs in it, and removing one
// that has had its turn makes the pass miss the next.
class HookList {
 public:
  explicit HookList(std::string_view name) : m_name(name) {}

  bool Has(const StepHook& hook) const { return std::ranges::find(m_hooks, hook) != m_hooks.end(); }
  bool Add(const StepHook& hook);
  bool Remove(const StepHook& hook) { return std::erase(m_hooks, hook) > 0; }
  // `index` is the place of the hook whose turn it is.
  void Run(int& index, float elapseSeconds, float realElapseSeconds);

 private:
  std::string_view m_name;
  std::vector<StepHook> m_hooks;
};

}  // namespace qv
