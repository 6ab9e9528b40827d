/*
 * Wraps each hook of a state in its bookkeeping: the clock points and steps are noted first, then
 * the virtual method runs. The owner's CurrentHoldFsm marks the running state, set by Enter and
 * cleared by Leave. Clip events come back through DeliverAnimationEvent.
 */
#include "game/characters/states/fsm_logic_base.h"

#include <boost/core/demangle.hpp>

#include "game/characters/base/object_base_entity.h"

namespace qv {

void FsmLogicBase::Enter(FsmData data) {
  m_owner.CurrentHoldFsm = this;
  m_entryData = std::move(data);
  LastUpdateTime = PreviourUpdateTime = LastFixedUpdateTime = PreviourFixedUpdateTime = 0;
  LastFixedUpdateStep = 0;
  EnterStep = Clock::StepCount();
  EnterTime = Clock::Time();
  OnEnter();
}

void FsmLogicBase::Update(float deltaTime) {
  DeltaTime = deltaTime;
  // Moves the last time into the previous one: updates at 5.0 and 5.1 leave 5.0 and 5.1 in the two
  // fields.
  PreviourUpdateTime = std::exchange(LastUpdateTime, Clock::Time());
  OnUpdate(deltaTime);
}

void FsmLogicBase::FixedUpdate(float step) {
  FixedDeltaTime = step;
  PreviourFixedUpdateTime = std::exchange(LastFixedUpdateTime, Clock::Time());
  LastFixedUpdateStep = Clock::StepCount();
  OnFixedUpdate(step);
}

void FsmLogicBase::Leave(const FsmData& next) {
  LeaveTimePoint = Clock::Time();
  LeaveStep = Clock::StepCount();
  // Cleared before OnLeave, where IsCurrent is therefore already false.
  m_owner.CurrentHoldFsm = nullptr;
  Animation().ForgetCallBacksOf(*this);
  OnLeave(next);
}

bool FsmLogicBase::IsCurrent() const { return m_owner.CurrentHoldFsm == this; }

std::string FsmLogicBase::Name() const {
  const std::string qualified = boost::core::demangle(typeid(*this).name());
  // Without a colon rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  return qualified.substr(qualified.rfind(':') + 1);
}

SpriteAnimationController& FsmLogicBase::Animation() const { return *m_owner.AnimationController; }

void FsmLogicBase::PlayAnimation(std::string_view animation, bool loop, float startPercent) {
  Animation().Play(
      animation, {.Loop = loop, .StartPercent = startPercent, .OnEvent = {this, &FsmLogicBase::DeliverAnimationEvent}});
}

void FsmLogicBase::DeliverAnimationEvent(std::string_view key, float value) {
  m_owner.OnStartAnimationEventCallBack(key, value);
  OnAnimationEventCallBack(key, value);
  m_owner.OnEndAnimationEventCallBack(key, value);
}

}  // namespace qv
