// What a menu does to the game behind it for as long as it is open. One table in menu_overlay.cpp says which menu
// takes which steps.
#pragma once

#include "engine/core/ref.h"
#include "game/ui/base/ui_form_id.h"

namespace qv {

class MenuOverlay {
 public:
  // Takes the menu's steps that it has not taken yet.
  void Begin(UIFormId menu, const Tracked* sender);
  // The blur alone, for a menu that has its own work to do between the blur and the rest.
  void BeginBlur(UIFormId menu, const Tracked* sender);
  // Moves the controls out of view as well, for a menu that would cover them.
  void TakeControlsAway(const Tracked* sender);
  // Undoes the steps taken.
  void End(const Tracked* sender);
  // From Begin or BeginBlur to End, whether or not the menu takes any step.
  bool IsBegun() const { return m_isBegun; }
  // Whether the menu covers play and leaves the status display in view above it.
  static bool KeepsStatusInView(UIFormId menu);

 private:
  void Take(unsigned steps, const Tracked* sender);
  static void Apply(unsigned steps, bool covered, const Tracked* sender);

  unsigned m_steps = 0;
  bool m_isBegun = false;
};

// Slides the status bar and the on-screen controls out of the way of a scene's show, or back when it is over.
void SlideMainPanels(bool back, const Tracked* sender);

}  // namespace qv
