// What is meant to be read where it stands: a pickup's name, a prompt, a bubble, a warning mark, a portal's name, a
// popup's window. Texts that float over the game keep clear of every one that is shown, in the world and on the screen
// alike.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

// It covers its object's rectangle, or else what its object draws.
class FixedLabel : public Component {
 public:
  // Where each that is shown now stands, in the world or on the screen in pixels, as `onScreen` asks; `worldToScreen`
  // takes the world to the screen. Without `otherSpace`, only those that stand in the space asked for.
  static std::vector<Rect> Shown(bool onScreen, const Affine& worldToScreen, bool otherSpace = true);

  std::optional<Rect> Bounds() const;
  bool IsOnScreen() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace qv
