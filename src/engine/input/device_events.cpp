/*
 * Drains SDL's event queue and passes what matters to Input, which holds it back until it applies
 * a frame's events together. Poll gives each event to Translate, which sends the simple ones
 * straight on and leaves keys, windows, mouse buttons and fingers to helpers. Text entry changes
 * which key events are let through, and SDL's finger ids become small slot numbers that are kept
 * between events.
 */
#include "engine/input/device_events.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace qv {
namespace {

Vec2 Pixels(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// By place on the keyboard, so that W, A, S and D stay together under any layout.
std::optional<Key> KeyAt(SDL_Scancode scancode) {
  // SDL names this one "Keypad Enter", so looking it up by name would not lead to Return.
  if (scancode == SDL_SCANCODE_KP_ENTER) return Key::Return;
  return ParseEnum<Key>(SDL_GetScancodeName(scancode));
}

}  // namespace

DeviceEvents::DeviceEvents(Input& input) : m_input(input) {
  // Without these two hints SDL may also report touches as mouse events and the reverse, so one
  // press could arrive twice under two ids.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Log::Error("No input devices: {}", SDL_GetError());
  SetTextEntry(false);
}

DeviceEvents::~DeviceEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void DeviceEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void DeviceEvents::SetTextEntry(bool entering) { entering ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DeviceEvents::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event);
    case SDL_TEXTINPUT: return m_input.SendText(event.text.text);
    case SDL_MOUSEBUTTONDOWN: return TranslateMouseButton(event, PointerPhase::Down);
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event, PointerPhase::Up);
    case SDL_MOUSEMOTION:
      return m_input.SendPointer(kMousePointer, PointerPhase::Move, Pixels(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return m_input.SendWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return TranslateFinger(event, PointerPhase::Down);
    case SDL_FINGERMOTION: return TranslateFinger(event, PointerPhase::Move);
    case SDL_FINGERUP: return TranslateFinger(event, PointerPhase::Up);
    case SDL_WINDOWEVENT: return TranslateWindow(event);
    case SDL_APP_WILLENTERBACKGROUND: return m_input.SendPause(true);
    case SDL_APP_DIDENTERFOREGROUND: return m_input.SendPause(false);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return m_input.SendQuit();
  }
}

void DeviceEvents::TranslateKey(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keysym& symbol = event.key.keysym;
  // A held Backspace should go on deleting, so repeats pass during text entry. Otherwise they are
  // dropped: a key still down when entry ends is not held as far as Input knows, and its repeat
  // would count as a new press.
  if (event.key.repeat && !m_input.IsEnteringText()) return;
  if (down && m_input.IsEnteringText() && (symbol.mod & KMOD_CTRL)) {
    if (symbol.sym == SDLK_c) m_input.SendEdit(TextEdit::Copy);
    if (symbol.sym == SDLK_v) m_input.SendEdit(TextEdit::Paste);
  }
  if (const std::optional<Key> key = KeyAt(symbol.scancode)) m_input.SendKey(*key, down);
}

void DeviceEvents::TranslateWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return m_input.SendFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return m_input.SendFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return m_input.SendPause(true);
    // A minimised window may come back maximised, so both end the pause. Input ignores a pause
    // notice that changes nothing.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return m_input.SendPause(false);
  }
}

void DeviceEvents::TranslateMouseButton(const SDL_Event& event, PointerPhase phase) {
  if (event.button.button != SDL_BUTTON_LEFT) return;
  m_input.SendPointer(kMousePointer, phase, Pixels(event.button.x, event.button.y));
}

void DeviceEvents::TranslateFinger(const SDL_Event& event, PointerPhase phase) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
  if (!window) return;  // A touch pad, which moves the mouse instead.

  // Fingers A and B take slots 0 and 1. When A lifts, slot 0 is emptied but not erased, so B keeps
  // 1 and the next finger gets 0.
  auto slot = std::ranges::find(m_fingers, std::optional<int64_t>(finger.fingerId));
  if (slot == m_fingers.end()) {
    if (phase != PointerPhase::Down) return;
    slot = std::ranges::find(m_fingers, std::optional<int64_t>());
    if (slot == m_fingers.end()) slot = m_fingers.emplace(slot);
    *slot = finger.fingerId;
  }
  if (phase == PointerPhase::Up) slot->reset();

  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // SDL gives a finger's place as a fraction of the window: an x of 0.5 at a width of 1280 is 640.
  m_input.SendPointer(static_cast<int>(slot - m_fingers.begin()), phase,
                      Vec2(finger.x, finger.y) * Pixels(width, height));
}

}  // namespace qv
