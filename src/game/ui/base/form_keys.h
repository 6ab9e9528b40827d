// The keys of a desktop player in the menus: Escape presses the close button of the window on top, its ✕ (every
// window's "Close"), and Enter its main button (the way in on the title, Confirm in a dialog), which carries a
// KeyButton; so does a dialog's Cancel, for Escape.
#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace qv {

// The key that presses this button while nothing covers it.
class KeyButton : public Component {
 public:
  Key PressedBy = Key::Return;

  void Describe(Fields& fields) override;
};

// Presses the button of the key that went down, if a tap in its middle would reach it, as it would reach only what the
// window on top shows; nothing while a text is being typed.
class FormKeys : public Component {
 protected:
  void OnUpdate() override;
};

}  // namespace qv
