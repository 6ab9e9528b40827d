/*
 * Runs the game frame by frame with a fixed time step, sends it input and reads back what it
 * shows. Input takes effect in a later frame, so presses and taps alternate sending with stepping.
 * Logged errors come in through the listener and gather under a mutex until they are counted or
 * taken.
 */
#include "drive/harness.h"

#include <thread>

#include "engine/core/work_aside.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui.h"
#include "framework/procedure/procedure_component.h"
#include "framework/ui/ui_component.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Noon, so that a run stays within one day in most time zones.
constexpr Clock::WallTime kStartOfRun = std::chrono::sys_days(2025y / 6 / 2) + 12h;
// Apart from the fingers that a test holds down.
constexpr int kTappingFinger = 9;

}  // namespace

// Completed reads m_tempFolder while the members are still being built, so the folder must stay
// declared before m_options, and m_options before m_engine. The listener and its list come earlier
// still, which lets them catch errors logged during the start.
Harness::Harness(GameOptions options) : m_options(Completed(std::move(options))), m_engine(m_options.Engine) {
  // Set before the game starts, so that its start already reads this time.
  Clock::SetWallTime(kStartOfRun);
  m_game = StartGame(m_options);
  Step();
}

GameOptions Harness::Completed(GameOptions options) const {
  if (options.Engine.DataFolder.empty()) options.Engine.DataFolder = m_tempFolder.Path();
  if (options.Framework.Locale.empty()) options.Framework.Locale = "en_US";
  // Only a missing seed becomes 1; a given 0 stays 0.
  options.Seed = options.Seed.value_or(1);
  return options;
}

void Harness::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) m_engine.RunFrame(kFrameSeconds);
}

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // The check comes before the frame, so a condition that already holds costs none. The default
  // 3000 frames of 0.02 s make 60 s of game time.
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    // Replies and work aside come from other threads, in real time, which the virtual clock would outrun.
    if (HttpClient::Get().PendingCount() > 0 || WorkAsideCount::Awaited() > 0) std::this_thread::sleep_for(2ms);
    Step();
  }
  // The last frame may have brought it about.
  return done();
}

void Harness::Press(Key key) {
  // Down and up need a frame each, or both would arrive in the same one.
  for (const bool down : {true, false}) {
    SetKey(key, down);
    Step();
  }
}

void Harness::Tap(std::string_view widgetName) {
  const std::optional<FoundWidget> widget = Ui::Get().FindWidget(widgetName);
  if (!widget) throw std::runtime_error(fmt::format("no widget '{}' is shown", widgetName));
  if (!widget->Reachable) {
    const std::string reason = widget->CoveredBy ? "is covered by " + widget->CoveredBy->Path() : "cannot be reached";
    throw std::runtime_error(fmt::format("{} {}", widget->Object->Path(), reason));
  }
  // The point was found before the press and serves the release too, even if the widget moves in
  // between.
  for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
    Touch(kTappingFinger, phase, widget->WindowPoint);
    Step();
  }
}

bool Harness::CanTap(std::string_view widgetName) const {
  const std::optional<FoundWidget> widget = Ui::Get().FindWidget(widgetName);
  return widget && widget->Reachable;
}

void Harness::SaveScreenshot(const std::filesystem::path& file) {
  // A relative path counts from the current working directory.
  WriteFile(std::filesystem::absolute(file), Renderer::Get().Screenshot().EncodePng());
}

void Harness::Quit() {
  if (HasQuit()) return;
  Input::Get().SendQuit();
  Step();
}

std::string Harness::ProcedureName() const {
  const auto procedures = ComponentRegistry::Find<ProcedureComponent>();
  return procedures && procedures->CurrentProcedure() ? procedures->CurrentProcedure()->Name() : "";
}

std::vector<std::string> Harness::FormNames() const {
  const auto ui = ComponentRegistry::Find<UIComponent>();
  if (!ui) return {};
  std::vector<std::string> names;
  for (const Ref<UIFormLogic>& form : ui->GetAllLoadedUIForms()) {
    names.push_back(std::filesystem::path(form->AssetName()).stem());
  }
  return names;
}

bool Harness::HasForm(std::string_view name) const { return std::ranges::count(FormNames(), name) > 0; }

int Harness::ErrorCount() const {
  const std::scoped_lock lock(m_errorsMutex);
  return static_cast<int>(m_errors.size());
}

std::vector<std::string> Harness::TakeErrors() {
  const std::scoped_lock lock(m_errorsMutex);
  // Leaves the list empty, so ErrorCount starts again from zero: after three errors the first call
  // returns three, the next none.
  return std::exchange(m_errors, {});
}

void Harness::OnLogged(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(m_errorsMutex);
  // The line is only a view, so the list keeps its own copy of the text.
  if (level == LogLevel::Error) m_errors.emplace_back(line);
}

}  // namespace qv
