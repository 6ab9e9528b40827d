// Runs the framework: builds the start scene, passes the application's notices on, and shuts down or restarts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace qv {

struct FrameworkOptions {
  std::string StartScene = "Scenes/start/Start.scene";
  // Where the player's files go.
  std::filesystem::path DataFolder;
  // The host of notices, mail and archives. Empty keeps everything on this machine.
  std::string ServiceUrl;
  // The system's, such as "en_US.UTF-8".
  std::string Locale;
  // A development run, with the developer tools switched on.
  bool Development = false;
};

enum class ShutdownType { Restart, Quit };

class Framework : public Service<Framework> {
 public:
  // Needs the Engine, which it tells to quit when it does. Throws a DataError if the start scene cannot be built.
  explicit Framework(FrameworkOptions options);
  ~Framework() override;

  // Takes effect at the end of the frame, so handlers may ask for it. Quitting overrules a restart.
  static void Shutdown(ShutdownType type);

  const FrameworkOptions& Options() const { return m_options; }
  bool HasQuit() const { return m_hasQuit; }

 private:
  void OnFocusChanged(bool focus);
  void OnPauseChanged(bool pause);
  void Start();
  void Stop();
  void CarryOutShutdown();

  FrameworkOptions m_options;
  std::optional<ShutdownType> m_requested;
  bool m_hasQuit = false;
};

// Lets content name the framework's components. A Framework does this itself.
void RegisterFrameworkComponents();

}  // namespace qv
