/*
 * Counts frames and real time on every update and, about twice a second, turns them into a frame
 * rate. The same tick refills the details while they are unfolded: a line of totals gathered from
 * the procedure, pool, entity and UI components, and the log lines kept by DebuggerComponent,
 * coloured by level. Toggling and clearing refill them at once, so a click does not have to wait
 * for the next tick.
 */
#include "framework/debugger/debugger_window.h"

#include "engine/core/text.h"
#include "framework/debugger/debugger_component.h"
#include "framework/entity/entity_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/ui/ui_component.h"

namespace qv {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr int kLongestLine = 240;  // characters

std::string Summary() {
  const Procedure* procedure = ComponentRegistry::Find<ProcedureComponent>()->CurrentProcedure();
  int pooled = 0;
  int inUse = 0;
  for (const auto& pool : ComponentRegistry::Find<ObjectPoolComponent>()->GetAllObjectPools()) {
    pooled += pool->Count();
    inUse += pool->CountInUse();
  }
  // Two pools of 4 and 6 objects, with 1 and 2 of them in use, give "pooled 3/10".
  return fmt::format("{}   entities {}   forms {}   pooled {}/{}", procedure ? procedure->Name() : "No procedure",
                     ComponentRegistry::Find<EntityComponent>()->GetAllLoadedEntities().size(),
                     ComponentRegistry::Find<UIComponent>()->GetAllLoadedUIForms().size(), inUse, pooled);
}

std::string_view ColorOf(LogLevel level) {
  if (level == LogLevel::Error) return "#ff7b6b";
  return level == LogLevel::Warning ? "#ffcf6b" : "#d8dce6";
}

std::string NewestFirst(const std::vector<DebuggerComponent::Line>& lines) {
  std::string text;
  for (const DebuggerComponent::Line& line : lines | std::views::reverse) {
    // A logged '<' must not open a tag.
    const std::string shown = ReplaceAll(FirstCodePoints(line.Text, kLongestLine), "<", "‹");
    // The colour tags are added after the replacement, which would otherwise break them as well.
    text += fmt::format("<color={}>{}</color>\n", ColorOf(line.Level), shown);
  }
  return text;
}

}  // namespace

void DebuggerWindow::Describe(Fields& fields) {
  fields("Toggle", m_toggle);
  fields("Clear", m_clear);
  fields("Close", m_close);
  fields("FrameRate", m_frameRate);
  fields("Details", m_details);
  fields("Summary", m_summary);
  fields("Log", m_log);
}

void DebuggerWindow::OnCreated() {
  m_toggle->Clicked.Add(this, &DebuggerWindow::ToggleDetails);
  m_clear->Clicked.Add(this, &DebuggerWindow::ClearLog);
  m_close->Clicked.Add(this, [this] { m_details->SetActive(false); });
}

void DebuggerWindow::OnUpdate() {
  ++m_frames;
  m_seconds += Clock::RealDelta();
  if (m_seconds < kRefreshSeconds) return;
  // Both counters restart with each reading: 30 frames in 0.5 seconds give "60 FPS". The time
  // really passed is the divisor, so a tick that comes late still gives a true average.
  m_frameRate->Value = fmt::format("{:.0f} FPS", std::exchange(m_frames, 0) / std::exchange(m_seconds, 0));
  // While the details are folded, the log is not copied and no text is built.
  if (m_details->IsActiveSelf()) ShowDetails();
}

void DebuggerWindow::ToggleDetails() {
  m_details->SetActive(!m_details->IsActiveSelf());
  ShowDetails();
}

void DebuggerWindow::ClearLog() {
  ComponentRegistry::Find<DebuggerComponent>()->ClearLines();
  ShowDetails();
}

void DebuggerWindow::ShowDetails() {
  m_summary->Value = Summary();
  m_log->Value = NewestFirst(ComponentRegistry::Find<DebuggerComponent>()->RecentLines());
}

}  // namespace qv
