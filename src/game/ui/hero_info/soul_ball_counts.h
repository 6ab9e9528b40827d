// The soul balls that the hero holds, by kind, as the character sheet, the status bar and the properties page show
// them.
#pragma once

#include "engine/ui/text/text.h"
#include "game/ui/base/child.h"

namespace qv {

class SoulBallCountTexts {
 public:
  explicit SoulBallCountTexts(Component* owner)
      : m_txtViolent{owner, "Violent/Label"},
        m_txtGuard{owner, "Guard/Label"},
        m_txtFistFight{owner, "FistFight/Label"} {}

  void Refresh() const;

 private:
  Child<Text> m_txtViolent;
  Child<Text> m_txtGuard;
  Child<Text> m_txtFistFight;
};

}  // namespace qv
