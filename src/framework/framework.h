// Runs the framework: builds the start scene, passes the application's notices on, and shuts down or restarts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace qv {

class FileFault;
class FolderLock;

// The file in the data folder that the running game holds.
inline constexpr const char* kDataFolderLockName = "Quorvane.lock";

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
  // Another running copy of the game holds the data folder: this one writes nothing there, so that neither loses what
  // the other keeps.
  bool DataFolderInUse() const;

 private:
  void OnFocusChanged(bool focus);
  void OnPauseChanged(bool pause);
  void Start();
  void Stop();
  void CarryOutShutdown();

  void HoldDataFolder();

  FrameworkOptions m_options;
  std::unique_ptr<FolderLock> m_dataFolderLock;
  std::vector<std::unique_ptr<FileFault>> m_refusedWrites;
  std::optional<ShutdownType> m_requested;
  bool m_hasQuit = false;
};

// Lets content name the framework's components. A Framework does this itself.
void RegisterFrameworkComponents();

}  // namespace qv
