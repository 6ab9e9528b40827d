// Something that the hero stands still for. It ends in a fall when the ground goes, and else with its clip.
#pragma once

#include "game/events/ui_events.h"
#include "game/hero/states/fsm_hero_logic_base.h"

namespace qv {

class StandingAction : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void OnEnter() override {
    PlayAnimation(false);
    Halt();
  }

  void OnFixedUpdate(float step) override {
    if (TryFall()) return;
    Halt();
    IsAnimationEnd() ? OnAnimationOver() : Carry(step);
  }

  // One of these two runs in every step on the ground.
  virtual void Carry(float step) {}
  virtual void OnAnimationOver() { SwitchTo(Idle); }
};

// Makes the status panel and the on-screen controls ignore touches, or hear them again.
inline void MaskHud(bool masked, const Tracked* sender) {
  if (masked) {
    Fire(RequestEnableHeroStatusMaskEventArgs{}, sender);
    Fire(RequestEnableHeroInputMaskEventArgs{}, sender);
  } else {
    Fire(RequestDisableHeroStatusMaskEventArgs{}, sender);
    Fire(RequestDisableHeroInputMaskEventArgs{}, sender);
  }
}

}  // namespace qv
