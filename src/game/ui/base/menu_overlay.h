// What a menu does to the game behind it for as long as it is open. One table in menu_overlay.cpp says which menu
// takes which steps.
#pragma once

#include "engine/core/ref.h"
#include "game/ui/base/ui_form_id.h"

namespace qv {

class MenuOverlay {
 public:
  void Begin(UIFormId menu, const Tracked* sender);
  // Undoes the steps that Begin took.
  void End(const Tracked* sender);
  // Between Begin and End, whether or not the menu takes any step.
  bool IsBegun() const { return m_isBegun; }

 private:
  void Apply(bool covered, const Tracked* sender) const;

  unsigned m_steps = 0;
  bool m_isBegun = false;
};

// Slides the status bar and the on-screen controls out of the way of a scene's show, or back when it is over.
void SlideMainPanels(bool back, const Tracked* sender);

}  // namespace qv
