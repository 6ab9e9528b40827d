// Floating and swimming. Here alone the physics' own gravity acts on the hero: it makes him bob at the surface.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"

namespace qv {
namespace {

// The share of its vertical speed that a floating body loses per second.
constexpr float kWaterDrag = 10;

class SwimState : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void OnLeave(const FsmData& next) override { Hero().SetGravityScale(false); }

  bool HasInput() const { return HasHorizontalInput() || Vertical() != 0; }
  bool TryLeaveWater() { return SwitchIf(!Hero().OnWaterSwim(), Idle) || (Hero().HeadOnWater() && TryJump()); }
};

class FsmHeroSwimIdle : public SwimState {
 public:
  using SwimState::SwimState;

 private:
  void OnEnter() override {
    Hero().SetGravityScale(!CameFrom({SwimMove}) || Hero().HeadOnWater());
    PlayAnimation(true);
    Drift(FixedDeltaTime);
  }

  void OnFixedUpdate(float step) override {
    if (!TryLeaveWater() && !SwitchIf(HasInput(), SwimMove)) Drift(step * kWaterDrag);
  }

  void Drift(float lostShare) { Move({0, Lerp(Hero().MoveVelocity.y, 0, lostShare)}); }
};

class FsmHeroSwimMove : public SwimState {
 public:
  using SwimState::SwimState;

 private:
  void OnEnter() override {
    PlayAnimation(true);
    Hero().SetGravityScale(false);
    Stroke();
  }

  void OnFixedUpdate(float step) override {
    if (TryLeaveWater() || SwitchIf(!HasInput(), SwimIdle)) return;
    Hero().SetGravityScale(Hero().HeadOnWater());
    Stroke();
    FaceInput();
  }

  void Stroke() {
    const float rise = IsUpHeld() && Hero().HeadOnWater() ? 0 : Vertical();
    Move(Vec2(Horizontal(), rise) * (Data().SwimSpeed * FixedDeltaTime));
  }
};

}  // namespace

void AddSwimStates(HeroStateTable& states) {
  states.Add<FsmHeroSwimIdle>(ObjectMotionStatusType::SwimIdle, "SwimIdle");
  states.Add<FsmHeroSwimMove>(ObjectMotionStatusType::SwimMove, "SwimMove");
}

}  // namespace qv
