// The real game with its real content, on a virtual clock and without a window or a sound card. Tests, benchmarks and
// quorvane-drive all play through it. Whatever cannot be done throws.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "support/temp_folder.h"

namespace qv {

class Harness {
 public:
  static constexpr float kFrameSeconds = 0.02f;

  // Runs the first frame, so every service has started. Unless the options say otherwise, the seed is 1, the system's
  // language English, and the data folder a fresh one that goes with the harness.
  explicit Harness(GameOptions options = {});

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }
  // Answers whether `done` came true in time. Frames wait for web requests and work aside (engine/core/work_aside.h),
  // which take real time.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);

  // From the launch until the login form takes taps.
  void ReachMenu();
  // From there through the login form and any guide talk, until the hero stands under control.
  void Enter();
  // As a portal does, until the hero stands. Before play it goes straight there from the menu, as one who has met the
  // guide.
  void ChangeScene(int sceneId);

  // Input arrives with the next frame.
  void SetKey(Key key, bool down) { Input::Get().SendKey(key, down); }
  void Touch(int finger, PointerPhase phase, Vec2 windowPoint) { Input::Get().SendPointer(finger, phase, windowPoint); }
  // As the window's system reports them: the focus going elsewhere or coming back, the window minimised or restored.
  void SetFocus(bool focused) { Input::Get().SendFocus(focused); }
  void SetMinimised(bool minimised) { Input::Get().SendPause(minimised); }
  // These run a frame after the press and another after the release.
  void Press(Key key);
  void Tap(std::string_view widgetName);
  bool CanTap(std::string_view widgetName) const;

  void SaveScreenshot(const std::filesystem::path& file);
  // Ends the game as closing its window does.
  void Quit();
  bool HasQuit() const { return m_game->HasQuit(); }

  const std::filesystem::path& DataFolder() const { return m_options.Engine.DataFolder; }
  // Empty before the first procedure.
  std::string ProcedureName() const;
  // The open forms, by the names of their templates.
  std::vector<std::string> FormNames() const;
  bool HasForm(std::string_view name) const;

  int ErrorCount() const;
  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  GameOptions Completed(GameOptions options) const;
  void Await(std::string_view what, const std::function<bool()>& done);
  void AwaitPlay();
  void OnLogged(LogLevel level, std::string_view line);

  mutable std::mutex m_errorsMutex;
  std::vector<std::string> m_errors;
  LogListener m_listener{std::bind_front(&Harness::OnLogged, this)};
  TempFolder m_tempFolder;
  GameOptions m_options;
  Engine m_engine;
  std::unique_ptr<Framework> m_game;
};

}  // namespace qv
