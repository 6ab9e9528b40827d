/*
 * Keeps the newest log lines in a bounded buffer that the log listener fills and readers copy out
 * under a lock, and opens or destroys the window made from a configured asset.
 */
#include "framework/debugger/debugger_component.h"

namespace qv {
namespace {

constexpr std::size_t kKeptLines = 100;

}  // namespace

void DebuggerComponent::Describe(Fields& fields) { fields("Window", m_windowAsset); }

void DebuggerComponent::SetActiveWindow(bool active) {
  if (active == ActiveWindow()) return;
  if (!active) return m_window->Destroy();
  m_window = &Assets::Get().Load<Template>(m_windowAsset)->Instantiate(&Object());
}

std::vector<DebuggerComponent::Line> DebuggerComponent::RecentLines() const {
  const std::scoped_lock lock(m_mutex);
  return {m_lines.begin(), m_lines.end()};
}

void DebuggerComponent::ClearLines() {
  const std::scoped_lock lock(m_mutex);
  m_lines.clear();
}

// m_listener is the last member declared, so it is destroyed before the mutex and the lines that
// Keep uses.
void DebuggerComponent::OnWake() { m_listener.emplace(std::bind_front(&DebuggerComponent::Keep, this)); }

void DebuggerComponent::Keep(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(m_mutex);
  // The 101st line pushes out the first, so at most 100 remain.
  if (m_lines.size() == kKeptLines) m_lines.pop_front();
  m_lines.push_back({level, std::string(text)});
}

}  // namespace qv
