// Turns SDL's events into Input's Send calls.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace qv {

class DeviceEvents {
 public:
  explicit DeviceEvents(Input& input);
  ~DeviceEvents();
  DeviceEvents(const DeviceEvents&) = delete;
  DeviceEvents& operator=(const DeviceEvents&) = delete;

  void Poll();
  // Shows or hides the system's on-screen keyboard and input method.
  void SetTextEntry(bool entering);

 private:
  void Translate(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void TranslateWindow(const SDL_Event& event);
  void TranslateMouseButton(const SDL_Event& event, PointerPhase phase);
  void TranslateFinger(const SDL_Event& event, PointerPhase phase);

  Input& m_input;
  // The system's finger ids; a finger's place in this list is our id for it.
  std::vector<std::optional<int64_t>> m_fingers;
};

}  // namespace qv
