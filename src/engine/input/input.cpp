/*
 * Turns the queued Send calls into one frame's state of keys, pointers and typed text. BeginFrame
 * clears what belongs to the last frame, polls the devices so that their events still count for
 * this one, then runs the queue through the Apply overloads in order. Held keys, pointers that may
 * be down and the mouse position last from frame to frame.
 */
#include "engine/input/input.h"

#include "engine/input/device_events.h"

namespace qv {
namespace {

std::optional<TextEdit> EditOf(Key key) {
  switch (key) {
    case Key::Backspace: return TextEdit::Backspace;
    case Key::Delete: return TextEdit::Delete;
    case Key::Left: return TextEdit::Left;
    case Key::Right: return TextEdit::Right;
    case Key::Home: return TextEdit::Home;
    case Key::End: return TextEdit::End;
    case Key::Return: return TextEdit::Submit;
    case Key::Escape: return TextEdit::Cancel;
    default: return std::nullopt;
  }
}

}  // namespace

Input::Input(bool listenToDevices) {
  if (listenToDevices) m_devices = std::make_unique<DeviceEvents>(*this);
}

Input::~Input() = default;

void Input::BeginFrame() {
  m_pressed.reset();
  m_released.reset();
  m_pointers.clear();
  m_typed.clear();
  m_wheel = 0;
  if (m_devices) m_devices->Poll();

  // A listener may send more, which waits for the next frame.
  m_applying.clear();
  // Send calls made by a listener go to the other vector. Growing the one being walked could move
  // its events away under the loop.
  std::swap(m_applying, m_queue);
  for (const Event& event : m_applying) {
    std::visit([this](const auto& alternative) { Apply(alternative); }, event);
  }
}

Vec2 Input::DirectionKeys() const {
  // D with Right still gives 1, and D with A gives 1 - 1 = 0.
  const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left), either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::SetTextEntry(bool entering) {
  if (entering == m_enteringText) return;
  m_enteringText = entering;
  // During text entry a key's release does not reach m_held, so a key that is down now would stay
  // held.
  if (entering) ReleaseKeys();
  if (m_devices) m_devices->SetTextEntry(entering);
}

void Input::Apply(const KeyChange& change) {
  if (m_enteringText) {
    const std::optional<TextEdit> edit = EditOf(change.Which);
    if (edit && change.Down) m_typed.push_back({*edit});
    return;
  }
  const size_t key = Index(change.Which);
  // Repeats and the release of a key already let go by ReleaseKeys end here.
  if (m_held[key] == change.Down) return;
  m_held[key] = change.Down;
  (change.Down ? m_pressed : m_released).set(key);
}

void Input::Apply(const PointerInput& pointer) {
  if (pointer.Id == kMousePointer) m_mousePosition = pointer.Position;
  std::erase_if(m_pointersDown, [&](const PointerInput& down) { return down.Id == pointer.Id; });
  const bool mayBeDown = pointer.Phase == PointerPhase::Down || pointer.Phase == PointerPhase::Move;
  // A mouse that moves with no button down is listed too, so it also gets a Cancel when the focus
  // goes.
  if (mayBeDown) m_pointersDown.push_back(pointer);
  m_pointers.push_back(pointer);
}

void Input::Apply(const TextInput& text) {
  if (m_enteringText) m_typed.push_back(text);
}

void Input::Apply(const FocusChange& change) {
  if (change.Focused == m_hasFocus) return;
  m_hasFocus = change.Focused;
  if (!m_hasFocus) {
    ReleaseKeys();
    CancelPointers();
  }
  FocusChanged(m_hasFocus);
}

void Input::Apply(const PauseChange& change) {
  if (change.Paused == m_paused) return;
  m_paused = change.Paused;
  PauseChanged(m_paused);
}

void Input::ReleaseKeys() {
  // Added to the frame's earlier releases, and done before m_held is emptied.
  m_released |= m_held;
  m_held.reset();
  m_pressed.reset();
}

void Input::CancelPointers() {
  for (const PointerInput& down : m_pointersDown) m_pointers.push_back({down.Id, PointerPhase::Cancel, down.Position});
  m_pointersDown.clear();
}

}  // namespace qv
