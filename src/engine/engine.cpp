/*
 * Builds the engine's services, ties them to the world's frame and paces the frames by the steady
 * clock. The constructor hooks BeginFrame to the world's FrameBegan and FinishFrame to its
 * Drawing, so RunFrame only has to call the world. Run sleeps until a frame is due and passes on
 * the real time since the last one began, until Quit, which Input's quit notice also calls, sets
 * the flag that it tests.
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/core/assets.h"
#include "engine/input/desktop.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

using SteadyClock = std::chrono::steady_clock;

void RegisterEngineComponents() {
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
}

PhysicsSettings ReadPhysicsSettings(const Assets& assets) {
  if (!assets.Exists(PhysicsSettings::kAssetPath)) return {};
  return PhysicsSettings(assets.ReadJson(PhysicsSettings::kAssetPath));
}

// Each frame is due one period after the last was due, not after it began, so that oversleeping does not add up.
SteadyClock::time_point NextFrameDue(SteadyClock::time_point lastDue) {
  const int rate = Screen::Get().TargetFrameRate;
  const auto period = rate > 0 ? std::chrono::nanoseconds(std::chrono::seconds(1)) / rate : std::chrono::nanoseconds();
  // At 60 frames a second the period is 16,666,666 ns. After a frame that overran its time the
  // later of the two is now, so missed frames are not made up in a burst.
  return std::max(lastDue + period, SteadyClock::now());
}

}  // namespace

// Made from the top down, and destroyed from the bottom up.
struct Engine::Services {
  // Members are initialised in the order of their declaration, whatever the order here. `physics`
  // reads its settings through `assets`, which must therefore stay above it.
  explicit Services(const EngineOptions& options)
      : assets(options.AssetFolder),
        physics(ReadPhysicsSettings(assets)),
        screen(options.WindowSize),
        renderer(options.Display, options.Title),
        input(options.Display == DisplayMode::Window),
        desktop({options.DataFolder, options.Display == DisplayMode::Window}),
        audio(options.Sound) {}

  Assets assets;
  World world;
  Physics physics;
  Screen screen;
  Renderer renderer;
  Input input;
  Desktop desktop;
  Ui ui;
  Audio audio;
  HttpClient http;
};

Engine::Engine(const EngineOptions& options) : m_services(std::make_unique<Services>(options)) {
  RegisterEngineComponents();
  m_services->http.Mount(kBundledServiceUrl, options.AssetFolder / m_services->assets.FullPath("Service"));
  m_services->world.FrameBegan.Add(this, &Engine::BeginFrame);
  m_services->world.Drawing.Add(this, &Engine::FinishFrame);
  m_services->input.QuitRequested.Add(this, &Engine::Quit);
}

// Components use the services as they die.
Engine::~Engine() { m_services->world.Clear(); }

int Engine::Main(const EngineOptions& options, const std::function<void(Engine&)>& play) {
  const bool played = Guarded("Cannot run", [&] {
    Engine engine(options);
    play(engine);
  });
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Engine::RunFrame(float realSeconds) { m_services->world.RunFrame(realSeconds); }

void Engine::Run() {
  SteadyClock::time_point lastStart = SteadyClock::now();
  for (SteadyClock::time_point due = lastStart; !m_quitting; due = NextFrameDue(due)) {
    std::this_thread::sleep_until(due);
    const SteadyClock::time_point start = SteadyClock::now();
    // Measured from start to start, so the sleep and any overrun count too. The exchange hands out
    // the previous start as it stores this one.
    RunFrame(std::chrono::duration<float>(start - std::exchange(lastStart, start)).count());
  }
  Stopped();
}

void Engine::BeginFrame() {
  m_services->http.Update();
  m_services->input.BeginFrame();
  m_services->ui.HandleInput();
}

void Engine::FinishFrame() {
  m_services->audio.Update(Clock::RealDelta());
  m_services->renderer.ShowFrame();
}

}  // namespace qv
