// Owns the engine's services, in the order in which they depend on each other, and runs the frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "engine/render/renderer.h"

namespace qv {

// The defaults suit a test: no window, no sound card, and nothing drawn until a picture is asked for.
struct EngineOptions {
  std::filesystem::path AssetFolder;
  std::filesystem::path DataFolder;  // empty is the system's usual place
  std::string Title;
  IVec2 WindowSize{1280, 720};
  // Only a window listens to the keyboard and uses the system's clipboard and browser.
  DisplayMode Display = DisplayMode::OnDemand;
  AudioOutput Sound = AudioOutput::Silent;
};

class Engine : public Service<Engine> {
 public:
  // Throws a DisplayError.
  explicit Engine(const EngineOptions& options);
  ~Engine() override;

  // Hands a new engine to `play`. Answers the process's exit code, after saying what went wrong if anything did.
  static int Main(const EngineOptions& options, const std::function<void(Engine&)>& play);

  void RunFrame(float realSeconds);
  // Runs frames by the real clock until Quit.
  void Run();

  // Ends the run after this frame.
  void Quit() { m_quitting = true; }
  bool IsQuitting() const { return m_quitting; }

  // The run is over, and everything is still alive.
  CallbackList<> Stopped;

 private:
  struct Services;

  void BeginFrame();
  void FinishFrame();

  std::unique_ptr<Services> m_services;
  bool m_quitting = false;
};

}  // namespace qv
