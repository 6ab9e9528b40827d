#include "framework/framework.h"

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
  Start();
}

Framework::~Framework() { Stop(); }

void Framework::Shutdown(ShutdownType type) {
  Framework& framework = Get();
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
  m_requested.reset();
  m_hasQuit = quit || !Guarded("Restarting", [this] { Start(); });
  if (m_hasQuit) Engine::Get().Quit();
}

}  // namespace qv
