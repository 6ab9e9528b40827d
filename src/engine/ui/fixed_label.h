// What is meant to be read where it stands: a pickup's name, a prompt, a bubble, a warning mark, a portal's name, a
// popup's window. Texts that float over the game keep clear of every one that is shown, in the world and on the screen
// alike.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

// It covers its object's rectangle, or else what its object draws.
class FixedLabel : public Component {
 public:
  // One that follows someone about, such as a warning mark or a speech bubble, rises just clear of those that stand,
  // such as a prompt or a portal's title, so that neither is read through the other.
  bool Rises = false;
  // A window on the screen, which hides what is in the world under it: a label there that follows someone goes on its
  // way under it rather than leap out of its way when it opens.
  bool Covers = false;

  // Once a frame, after everything has moved and before it is drawn: lifts each that rises clear of those that stand,
  // as they meet on the screen, but never past the top of the screen, `screenHeight` pixels up: one that would have to
  // leave the view to clear them rises only as far as the view goes, and is drawn over what it cannot clear.
  static void KeepApart(const Affine& worldToScreen, float screenHeight);

  // Where each that is shown now stands, in the world or on the screen in pixels, as `onScreen` asks; `worldToScreen`
  // takes the world to the screen. Without `otherSpace`, only those that stand in the space asked for.
  static std::vector<Rect> Shown(bool onScreen, const Affine& worldToScreen, bool otherSpace = true);

  // Where each that stands in the world, and is not part of `except`, is shown on the screen, in pixels.
  static std::vector<Rect> StandingInWorld(const Affine& worldToScreen, const SceneObject* except = nullptr);

  // How far `own` must rise to meet none of `standing`: none when it meets none already. It ends within a pass for
  // each of them, whatever their coordinates.
  static float LiftClear(const Rect& own, std::span<const Rect> standing);

  std::optional<Rect> Bounds() const;
  bool IsOnScreen() const;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // What the last lift added to its local position, and where that left it: whoever moves it since has put it anew.
  Vec2 m_lift;
  Vec2 m_liftedTo;
};

}  // namespace qv
