// The system's window and its OpenGL ES context.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace qv {

// There is no display, or it cannot draw. The message is meant for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // An off-screen window needs no display. Throws a DisplayError.
  Window(const std::string& title, IVec2 size, bool offScreen);

  IVec2 Size() const;
  // Shows what was drawn.
  void Swap();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offScreen);
    ~VideoSystem();
  };

  VideoSystem m_video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace qv
