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
// How far his stroke reaches past the side of his body, head and hands first: he swims no nearer a wall than that,
// so that they never go into the rock.
constexpr float kStrokeReach = 0.8f;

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
  // surface.
  void Stroke(float lostShare) {
    const float speed = Data().SwimSpeed * FixedDeltaTime;
    float vertical = Vertical() * speed;
    if (Vertical() == 0) {
      vertical = Float(lostShare);
    } else {
      Hero().SetGravityScale(Hero().HeadOnWater());
      if (IsUpHeld() && Hero().HeadOnWater()) vertical = 0;
    }
    Move({ShortOfWalls(Horizontal() * speed), vertical});
  }

  // The speed across that stops his stroke short of the wall ahead, or, where it already reaches into the wall (he
  // fell in beside it), takes him back from it as fast as he swims, as far as there is water behind him.
  float ShortOfWalls(float across) const {
    if (across == 0) return 0;
    const Vec2 way = Hero().Right() * (across > 0 ? 1.f : -1.f);
    const float stroke = std::abs(across) * FixedDeltaTime;
    const std::optional<float> room = Hero().GroundAhead(way, kStrokeReach + stroke);
    if (!room) return across;
    float travel = std::clamp(*room - kStrokeReach, -stroke, stroke);
    if (travel < 0) {
      if (const std::optional<float> behind = Hero().GroundAhead(-way, -travel)) travel = -*behind;
    }
    return std::copysign(1.f, across) * travel / FixedDeltaTime;
  }
};

}  // namespace

void AddSwimStates(HeroStateTable& states) {
  states.Add<FsmHeroSwimIdle>(ObjectMotionStatusType::SwimIdle, "SwimIdle");
  states.Add<FsmHeroSwimMove>(ObjectMotionStatusType::SwimMove, "SwimMove");
}

}  // namespace qv
