// What the states of a hurt hero share: they read no input, drop with gravity, and slide when their clip says so.
#pragma once

#include "game/hero/states/fsm_hero_logic_base.h"

namespace qv {

// Which way the clip's "MoveForward_X" events push.
enum class Slide { None = 0, Forward = 1, Backward = -1 };

class ReelingState : public FsmHeroLogicBase {
 public:
  ReelingState(const HeroStateSetup& setup, Slide slide) : FsmHeroLogicBase(setup), m_slide(slide) {}

 protected:
  void HaltOrFall() { OnGround() ? Halt() : Fall(0); }

  // Each push lasts one step, and none carries the hero off a ledge.
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    if (key != "MoveForward_X" || m_slide == Slide::None) return;
    const float sign = static_cast<float>(m_slide);
    if (!Hero().CheckHorizontalDownGround(Hero().Facing() * sign, 2 * Hero().Width(), Hero().Height() / 2)) return;
    const float speed = Data().BattleMoveSpeed * FixedDeltaTime * value;
    Move({sign * Hero().BodyDirection() * speed, Hero().MoveVelocity.y});
  }

 private:
  const Slide m_slide;
};

}  // namespace qv
