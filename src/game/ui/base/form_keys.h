// The keys of a desktop player in the menus: Escape presses the close button of the window on top, its ✕ (every
// window's "Close"), and Enter its main button (the way in on the title, Confirm in a dialog), which carries a
// KeyButton; so does a dialog's Cancel, for Escape, and the status panel's gear, which opens Settings in play.
#pragma once

#include <optional>

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace qv {

// The key that presses this button while nothing covers it.
class KeyButton : public Component {
 public:
  Key PressedBy = Key::Return;
  // A second key that presses it, such as Escape for the one answer of a box that offers no other.
  std::optional<Key> AlsoPressedBy;

  void Describe(Fields& fields) override;
};

// Presses the button of the key that went down, if a tap in its middle would reach it, as it would reach only what the
// window on top shows; nothing while a text is being typed. A window's ✕ answers Escape under what only shows over it
// too, such as the curtain of an arrival, so that nothing that passes over a window can shut the way out of it.
class FormKeys : public Component {
 protected:
  void OnUpdate() override;
};

}  // namespace qv
