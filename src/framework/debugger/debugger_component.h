// The in-game debugger: it keeps the last lines of the log, and shows them in a window when asked to.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object_tree.h"
#include "framework/base/framework_component.h"

namespace qv {

class DebuggerComponent : public FrameworkComponent {
 public:
  struct Line {
    LogLevel Level;
    std::string Text;
  };

  void Describe(Fields& fields) override;

  bool ActiveWindow() const { return m_window != nullptr; }
  void SetActiveWindow(bool active);

  // Oldest first.
  std::vector<Line> RecentLines() const;
  void ClearLines();

 private:
  void OnWake() override;
  void Keep(LogLevel level, std::string_view text);

  std::string m_windowAsset;
  Ref<SceneObject> m_window;
  // Any thread may log.
  mutable std::mutex m_mutex;
  std::deque<Line> m_lines;
  std::optional<LogListener> m_listener;
};

}  // namespace qv
