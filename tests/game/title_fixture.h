// The real game at its title screen.
#pragma once

#include "engine/ui/text/text.h"
#include "game/events/ui_events.h"
#include "game/game_fixture.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class TitleScreenTest : public GameTest, public Tracked {
 protected:
  // Also after a restart.
  void ReachTitle() {
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Enter"); }));
    m_tipListener.Clear();
    m_tipListener.Add(this, &TitleScreenTest::OnTip);
    Step(2);
  }
  static std::string TextOf(UIFormId form, std::string_view widget) {
    return FindNamed(UIExtension::GetUIForm(form)->Object(), widget).Get<Text>().Value;
  }
  // Waits for a tip, and answers the latest.
  std::string TakeTip() {
    StepUntil([this] { return !m_tip.empty(); });
    return std::exchange(m_tip, {});
  }
  void ForgetTip() { m_tip.clear(); }
  void TearDown() override {
    m_tipListener.Clear();
    GameTest::TearDown();
  }

 private:
  void OnTip(const RequestShowTipEventArgs& tip) { m_tip = tip.TipContent; }

  Subscriptions m_tipListener;
  std::string m_tip;
};

}  // namespace qv
