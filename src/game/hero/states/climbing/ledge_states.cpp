// Hanging from the top corner of a wall, and rolling over the edge into that hang.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/services/world_gravity.h"

namespace qv {
namespace {

constexpr float kLongestRollSeconds = 1;
// A push of this length breaks the grip.
constexpr float kCheckDistance = 0.1f;
// The sprite is drawn this far back from the wall.
constexpr float kBodyBackOffset = 0.1f;

class FsmHeroMoveToHoldSpeel : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    m_data = EntryData<FsmHeroMoveToHoldSpeelData>();
    if (SwitchIf(!m_data.Position, Idle)) return;
    Hero().SetUntouchable(true);
    PlayAnimation(true);
    // Only the horizontal part of the way counts. With gravity pointing straight down, a hero at
    // (0, 5) and a hold at (3, 2) give the point (3, 5).
    PointPosition = Hero().Position() + WorldGravity::HorizontalPart(*m_data.Position - Hero().Position());
    PointDirection = PointPosition - Hero().Position();
    MoveDirection = Dot(Hero().Right(), PointDirection) > 0 ? 1 : -1;
    Hero().SetBodyDirection(MoveDirection);
    Halt();
  }

  void OnFixedUpdate(float step) override {
    // Ends a roll that something blocks, as it might never reach its point.
    if (SwitchIf(HasPassed(kLongestRollSeconds), Idle)) return;
    const Vec2 way = PointPosition - Hero().Position();
    // The dot product is no longer positive once he has passed the point, so a step that carries
    // him right over the arrival range still ends the roll.
    const bool hasArrived = Length(way) < Data().BodyStandWidth / 2 || Dot(way, PointDirection) <= 0;
    if (!hasArrived) return MoveAlongGround(MoveDirection * Data().RunSpeed * step);
    // Status goes along as the origin, by which TurnToHold knows that it can use this position and
    // need not search for a corner.
    SwitchTo(HoldSpeelWall, FsmHeroHoldSpeelData{m_data.Direction, m_data.Position, Status});
  }

  void OnLeave(const FsmData& next) override { Hero().SetUntouchable(false); }

  FsmHeroMoveToHoldSpeelData m_data;
  Vec2 PointPosition{0, 0};  // above the hold, level with the hero
  // The way there, as he set off.
  Vec2 PointDirection{0, 0};
  float MoveDirection = 1;
};

class FsmHeroHoldSpeelWall : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    Hero().EnabledShell(false);
    // Must come before TurnToHold, which looks for the corner on the side that he faces.
    FaceInput();
    Halt();
    const std::optional<Vec2> point = TurnToHold();
    // Without a corner he stands only if there is ground below and room above; otherwise he drops.
    if (!point) return SwitchTo(OnGround() && Hero().AllowStand() ? Idle : DropStart);
    // HasGrip measures from this point, so it must be the same one that he is placed at.
    m_cachedPosition = *point;
    Hero().Object().SetPosition(*point);
    PlayAnimation(false);
    // Facing 1 gives a local x of -0.1, and facing -1 gives 0.1. Only the child object moves, so
    // the hero's own position, which HasGrip compares, stays the same.
    ShiftBody(-kBodyBackOffset * Hero().BodyDirection());
  }

  void OnFixedUpdate(float step) override {
    if (SwitchIf(!HasGrip(), DropStart)) return;
    if (!Pressed(Operate::Jump)) return Halt();
    // Down is tested first, so it wins over any sideways push held with it.
    if (SwitchIf(IsDownHeld(), DropStart)) return;
    const float facing = Hero().BodyDirection();
    if (SwitchIf(Horizontal() == -facing, ReverseJump)) return;
    // No collider is passed on, so this jump may catch any platform.
    SwitchIf(Horizontal() == facing || !HasHorizontalInput(), SpeelJump, FsmHeroSpeelJumpData{.Direction = facing});
  }

  void OnLeave(const FsmData& next) override {
    Hero().EnabledShell(true);
    ShiftBody(0);
  }

  // Answers where the body hangs. The roll over the edge has found that already.
  std::optional<Vec2> TurnToHold() {
    const auto data = EntryData<FsmHeroHoldSpeelData>();
    if (data.FromStatus != MoveToHoldSpeel) return Hero().GetSpeelableWallCornerPoint(Hero().Facing());
    Hero().SetBodyDirection(data.Direction.value_or(0));
    return data.Position.value_or(Hero().Position());
  }

  // Losing any one of the three ends the hang: staying within 0.1 of the hanging point, the wall
  // at the head, or the wall on the side he faces.
  bool HasGrip() const {
    return Distance(Hero().Position(), m_cachedPosition) < kCheckDistance &&
           Hero().CheckSpeelableWallByHeadPosition() && Hero().HasSpeelableWall(Hero().BodyDirection());
  }

  void ShiftBody(float x) {
    SceneObject& body = Hero().Body->Object();
    body.SetLocalPosition({x, body.LocalPosition().y});
  }

  Vec2 m_cachedPosition{0, 0};
};

}  // namespace

void AddLedgeStates(HeroStateTable& states) {
  states.Add<FsmHeroMoveToHoldSpeel>(ObjectMotionStatusType::MoveToHoldSpeel, "Roll");
  states.Add<FsmHeroHoldSpeelWall>(ObjectMotionStatusType::HoldSpeelWall, "HoldSpeelWall");
}

}  // namespace qv
