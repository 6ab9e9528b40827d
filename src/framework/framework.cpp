/*
 * Carries the game from start to restart or quit. The constructor registers the components,
 * listens to the input service, claims the data folder and builds the start scene. Shutdown only
 * records a request and defers CarryOutShutdown, which closes the modules, clears the world, and
 * then builds the scene again or tells the engine to quit.
 */
#include "framework/framework.h"

#include <cerrno>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/world.h"
#include "framework/base/base_component.h"

namespace qv {

Framework::Framework(FrameworkOptions options) : m_options(std::move(options)) {
  RegisterFrameworkComponents();
  Input::Get().FocusChanged.Add(this, &Framework::OnFocusChanged);
  Input::Get().PauseChanged.Add(this, &Framework::OnPauseChanged);
  Input::Get().QuitRequested.Add(this, [] { Shutdown(ShutdownType::Quit); });
  // Comes before Start, so that any refusal of writes is in force before the scene's components
  // exist.
  HoldDataFolder();
  Start();
}

Framework::~Framework() { Stop(); }

// Held for the whole run, restarts included.
void Framework::HoldDataFolder() {
  const std::filesystem::path& folder = m_options.DataFolder;
  if (folder.empty()) return;
  m_dataFolderLock = std::make_unique<FolderLock>(folder, kDataFolderLockName);
  if (!DataFolderInUse()) return;
  Log::Warning("Another copy of the game is running on the data folder {}: this one keeps nothing there.",
               folder.string());
  // Reading is not among these calls, so what the folder holds can still be loaded. The faults are
  // kept in a member to last as long as the framework.
  for (const FileCall call : {FileCall::Write, FileCall::Move, FileCall::Remove, FileCall::MakeFolder}) {
    m_refusedWrites.push_back(std::make_unique<FileFault>(folder, call, EBUSY));
  }
}

bool Framework::DataFolderInUse() const { return m_dataFolderLock && m_dataFolderLock->IsHeldElsewhere(); }

void Framework::Shutdown(ShutdownType type) {
  Framework& framework = Get();
  // Only the first request defers the call; later ones can just change the type. A restart
  // followed by a quit becomes a quit, and a quit followed by a restart stays a quit.
  if (!framework.m_requested) World::Get().Defer(Callback<void()>(&framework, &Framework::CarryOutShutdown));
  if (framework.m_requested != ShutdownType::Quit) framework.m_requested = type;
}

void Framework::OnFocusChanged(bool focus) {
  if (const auto base = ComponentRegistry::Find<BaseComponent>()) base->OnApplicationFocus(focus);
}

void Framework::OnPauseChanged(bool pause) {
  if (const auto base = ComponentRegistry::Find<BaseComponent>()) base->OnApplicationPause(pause);
}

void Framework::Start() {
  Assets::Get().Load<Template>(m_options.StartScene)->Instantiate(&World::Get().Root());
  Log::Info("The framework has started.");
}

void Framework::Stop() {
  // The modules go first: forms, entities and procedures expect every service to be there while they close.
  if (const auto base = ComponentRegistry::Find<BaseComponent>()) base->ShutDownModules();
  World::Get().Clear();
}

void Framework::CarryOutShutdown() {
  const auto base = ComponentRegistry::Find<BaseComponent>();
  const bool quit = m_requested == ShutdownType::Quit;
  if (quit && base) base->OnApplicationQuit();
  Stop();
  // Cleared after Stop, so a request made while the modules close does not defer a second
  // shutdown.
  m_requested.reset();
  // When quitting, Start is never reached. A restart that fails counts as a quit, since the old
  // scene has been cleared already.
  m_hasQuit = quit || !Guarded("Restarting", [this] { Start(); });
  if (m_hasQuit) Engine::Get().Quit();
}

}  // namespace qv
