// Floating and swimming. Here alone the physics' own gravity acts on the hero: while his head is out of the water it
// pulls him back in, and below the surface the water lifts him, so a swimmer who leaves the stick rises and bobs there.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"

namespace qv {
namespace {

// The share of its vertical speed that a floating body loses per second.
constexpr float kWaterDrag = 10;
// The speed at which the water lifts a body whose head is under the surface, in units per second: from the floor of
// the deepest water he is back at the surface in about a second.
constexpr float kFloatSpeed = 2.5f;
// A head this far below the surface is still at it, for a jump: a bobbing head dips in and out from step to step.
constexpr float kSurfaceDepth = 0.5f;

class SwimState : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 protected:
  void OnLeave(const FsmData& next) override { Hero().SetGravityScale(false); }

  bool HasInput() const { return HasHorizontalInput() || Vertical() != 0; }
  bool TryLeaveWater() { return SwitchIf(!Hero().OnWaterSwim(), Idle) || (IsAtSurface() && TryJump()); }

  bool IsAtSurface() const {
    const Vec2 above = Hero().HeadTopPoint() + Hero().Up() * kSurfaceDepth;
    return !Physics::Get().Overlaps(Shape::Point(above), Data().WaterLayerMask);
  }
  // The vertical speed of a body that nothing steers up or down: the water lifts it while its head is under, and its
  // own weight takes over once the head is out.
  float Float(float lostShare) const {
    const bool headOut = Hero().HeadOnWater();
    Hero().SetGravityScale(headOut);
    return Lerp(Hero().MoveVelocity.y, headOut ? 0 : kFloatSpeed, lostShare);
  }
};

class FsmHeroSwimIdle : public SwimState {
 public:
  using SwimState::SwimState;

 private:
  void OnEnter() override {
    PlayAnimation(true);
    Drift(FixedDeltaTime);
  }

  void OnFixedUpdate(float step) override {
    if (!TryLeaveWater() && !SwitchIf(HasInput(), SwimMove)) Drift(step * kWaterDrag);
  }

  void Drift(float lostShare) { Move({0, Float(lostShare)}); }
};

class FsmHeroSwimMove : public SwimState {
 public:
  using SwimState::SwimState;

 private:
  void OnEnter() override {
    PlayAnimation(true);
    Stroke(FixedDeltaTime);
  }

  void OnFixedUpdate(float step) override {
    if (TryLeaveWater() || SwitchIf(!HasInput(), SwimIdle)) return;
    Stroke(step * kWaterDrag);
    FaceInput();
  }

  // Up and down are swum, at the same speed as across; with neither held he floats. He swims no higher than the
  // surface, and no nearer a wall than his stroke reaches past his body, which the hero keeps for every pose.
  void Stroke(float lostShare) {
    const float speed = Data().SwimSpeed * FixedDeltaTime;
    float vertical = Vertical() * speed;
    if (Vertical() == 0) {
      vertical = Float(lostShare);
    } else {
      Hero().SetGravityScale(Hero().HeadOnWater());
      if (IsUpHeld() && Hero().HeadOnWater()) vertical = 0;
    }
    Move({Horizontal() * speed, vertical});
  }
};

}  // namespace

void AddSwimStates(HeroStateTable& states) {
  states.Add<FsmHeroSwimIdle>(ObjectMotionStatusType::SwimIdle, "SwimIdle");
  states.Add<FsmHeroSwimMove>(ObjectMotionStatusType::SwimMove, "SwimMove");
}

}  // namespace qv
