// Keys, fingers, the mouse, typed text and the application's notices, gathered once a frame.
// Everything goes through the Send calls, so a test driver's input is no different from a player's.
#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/key.h"

namespace qv {

// Fingers have ids from 0 up.
inline constexpr int kMousePointer = -1;

// A mouse also moves while it is up. Cancel ends a press without a click.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerInput {
  int Id = 0;
  PointerPhase Phase = PointerPhase::Move;
  Vec2 Position;  // Window pixels from the top left.
};

enum class TextEdit { Insert, Backspace, Delete, Left, Right, Home, End, Copy, Paste, Submit, Cancel };

struct TextInput {
  TextEdit Edit = TextEdit::Insert;
  std::string Text;
};

class Input : public Service<Input> {
 public:
  // Without devices only what is sent arrives. With them, SIGTERM and SIGINT also become a quit notice.
  explicit Input(bool listenToDevices = false);
  ~Input();

  // Starts a frame: takes in what happened since the last one and delivers the notices.
  void BeginFrame();

  // A key that went down and up between two frames still counts as held for one.
  bool IsHeld(Key key) const { return m_held[Index(key)] || WasPressed(key); }
  bool WasPressed(Key key) const { return m_pressed[Index(key)]; }
  bool WasReleased(Key key) const { return m_released[Index(key)]; }
  // A/D and W/S or the arrows: -1, 0 or 1 on each axis, up being positive.
  Vec2 DirectionKeys() const;

  // This frame's events, in order.
  const std::vector<PointerInput>& Pointers() const { return m_pointers; }
  const std::vector<TextInput>& Typed() const { return m_typed; }
  // Notches turned this frame; positive is away from the player.
  float Wheel() const { return m_wheel; }

  Vec2 MousePosition() const { return m_mousePosition; }
  bool HasFocus() const { return m_hasFocus; }

  // While text is entered, keys edit the text and do not reach the game.
  void SetTextEntry(bool entering);
  bool IsEnteringText() const { return m_enteringText; }

  // Each takes effect at the next BeginFrame.
  void SendKey(Key key, bool down) { m_queue.emplace_back(KeyChange{key, down}); }
  void SendPointer(int id, PointerPhase phase, Vec2 position) {
    m_queue.emplace_back(PointerInput{id, phase, position});
  }
  void SendWheel(float notches) { m_queue.emplace_back(WheelTurn{notches}); }
  void SendText(std::string text) { m_queue.emplace_back(TextInput{TextEdit::Insert, std::move(text)}); }
  void SendEdit(TextEdit edit) { m_queue.emplace_back(TextInput{edit}); }
  void SendFocus(bool focused) { m_queue.emplace_back(FocusChange{focused}); }
  void SendPause(bool paused) { m_queue.emplace_back(PauseChange{paused}); }
  void SendQuit() { m_queue.emplace_back(QuitRequest{}); }

  // Losing the focus first releases every key and cancels every pointer.
  CallbackList<bool> FocusChanged;
  // The window was minimised or the application sent to the background, or the reverse.
  CallbackList<bool> PauseChanged;
  CallbackList<> QuitRequested;

 private:
  struct KeyChange {
    Key Which;
    bool Down;
  };
  struct WheelTurn {
    float Notches;
  };
  struct FocusChange {
    bool Focused;
  };
  struct PauseChange {
    bool Paused;
  };
  struct QuitRequest {};
  using Event = std::variant<KeyChange, PointerInput, WheelTurn, TextInput, FocusChange, PauseChange, QuitRequest>;
  using KeySet = std::bitset<64>;

  static size_t Index(Key key) { return static_cast<size_t>(key); }

  void Apply(const KeyChange& change);
  void Apply(const PointerInput& pointer);
  void Apply(const WheelTurn& turn) { m_wheel += turn.Notches; }
  void Apply(const TextInput& text);
  void Apply(const FocusChange& change);
  void Apply(const PauseChange& change);
  void Apply(const QuitRequest&) { QuitRequested(); }
  void ReleaseKeys();
  void CancelPointers();

  std::unique_ptr<class DeviceEvents> m_devices;
  std::vector<Event> m_queue;
  std::vector<Event> m_applying;
  KeySet m_held;
  KeySet m_pressed;
  KeySet m_released;
  std::vector<PointerInput> m_pointers;
  std::vector<PointerInput> m_pointersDown;
  std::vector<TextInput> m_typed;
  Vec2 m_mousePosition;
  float m_wheel = 0;
  bool m_hasFocus = true;
  bool m_paused = false;
  bool m_enteringText = false;
};

}  // namespace qv
