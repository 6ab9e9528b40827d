// The base of the states in which the hero holds on to a ladder, a rope, a pillar or a platform.
#pragma once

#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/services/world_gravity.h"

namespace qv {

class HoldingState : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  // A climbing clip is not played but wound on by hand, this many times in a second of climbing.
  static constexpr float kStridesPerSecond = 2;

  // With nothing to hold the hero goes back to Idle, and this answers false.
  bool TryTakeHold(Ref<Collider> hold) {
    m_hold = hold;
    if (SwitchIf(!m_hold, Idle)) return false;
    Hero().EnabledShell(false);
    Halt();
    return true;
  }
  void OnLeave(const FsmData& next) override { Hero().SetUntouchable(false); }

  // What he holds may be destroyed.
  bool TryLoseHold() { return SwitchIf(!m_hold, DropStart); }
  // Jump with only down held lets go; any other jump leaps off.
  bool WantsToLetGo() const { return Pressed(Operate::Jump) && IsDownHeld() && !HasHorizontalInput(); }
  bool TryLetGo() { return SwitchIf(WantsToLetGo(), DropStart, FsmHeroDropStartData{.LetGoOf = m_hold}); }
  bool TryLeapOff() {
    return SwitchIf(Pressed(Operate::Jump) && !WantsToLetGo(), SpeelJump, FsmHeroSpeelJumpData{Horizontal(), m_hold});
  }

  void KeepOnAxis() { Hero().Object().Translate(WorldGravity::HorizontalPart(WayToHold())); }
  // Puts the middle of the body that high above the middle of what he holds.
  void PlaceAtHeight(float height) {
    Hero().Object().Translate(WorldGravity::VerticalPart(WayToHold()) + Hero().Up() * height);
  }
  float HangHeight() const { return -Data().BodyStandHeight / 2; }

  void StartStride() {
    Animation().StopPlay();
    AnimationProgressPercent = 0;
    AdvanceStride(0);
  }
  // A negative input winds the clip back.
  void AdvanceStride(float input) {
    AnimationProgressPercent += input * FixedDeltaTime * kStridesPerSecond;
    if (AnimationProgressPercent > 1) AnimationProgressPercent = 0;
    if (AnimationProgressPercent < 0) AnimationProgressPercent = 1;
    Animation().ShowFrameAt(AnimationName, AnimationProgressPercent);
  }

  Ref<Collider> m_hold;
  float AnimationProgressPercent = 0;

 private:
  Vec2 WayToHold() const { return m_hold->Object().Position() - Hero().Position(); }
};

}  // namespace qv
