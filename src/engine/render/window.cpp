#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <mutex>

namespace qv {
namespace {

constexpr IVec2 kSmallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) { throw DisplayError(fmt::format("{}: {}", what, SDL_GetError())); }

// SDL falls back on drivers that show nothing, where a player would wait for a window forever.
bool FellBackOnNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

// The driver leaks its caches when it is unloaded, and loading it anew for each of the tests' windows is slow.
void KeepDriverLoaded() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
  });
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offScreen) {
  if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Taking a picture must not change how the process answers Ctrl+C.
  if (offScreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offScreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) Fail("No usable display");

  if (!offScreen && FellBackOnNothing()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("No usable display: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
  }
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, IVec2 size, bool offScreen)
    : m_video(offScreen), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  if (!m_window) Fail("Cannot open a window");
  m_context.reset(SDL_GL_CreateContext(m_window.get()));
  if (!m_context) Fail("The display does not offer OpenGL ES 3");
  KeepDriverLoaded();
  if (offScreen) return;

  SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
  // Where the driver allows it, a late frame is shown at once instead of costing a whole refresh.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
  return size;
}

void Window::Swap() { SDL_GL_SwapWindow(m_window.get()); }

}  // namespace qv
