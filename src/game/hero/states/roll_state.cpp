// The dodge roll. It cannot be steered, but nearly any action cuts it short.
#include "game/hero/states/fsm_hero_logic_base.h"
#include "game/hero/states/hero_states.h"
#include "game/services/sound_cue.h"

namespace qv {
namespace {

constexpr SoundCue kRollSound{.Path = "Sounds/Steps/Roll.mp3", .StartTime = 0.05f};
constexpr float kAirGravityRatio = 0.6f;
// Short, so that a roll flies off a step instead of following it down.
constexpr float kRollingGroundReach = 0.1f;

class FsmHeroRoll : public FsmHeroLogicBase {
 public:
  using FsmHeroLogicBase::FsmHeroLogicBase;

 private:
  void OnEnter() override {
    Hero().BattleProperty = BattlePropertyType::DodgeAttack;
    Hero().EnabledShell(false);
    AppressGround();
    // Chosen once, on entry. A roll begun on the ground keeps full gravity after it leaves an
    // edge, and one begun in the air keeps 0.6 even if it touches down.
    m_gravityRatio = OnGround() ? 1 : kAirGravityRatio;
    m_rollValue = HasHorizontalInput() ? Horizontal() : Hero().BodyDirection();
    m_startDropPosition = Hero().Position();
    MoveAlongGround(RollVelocity());
    Hero().SetBodyDirection(m_rollValue);
    PlayAnimation(false);
    m_soundID = kRollSound.Play(Hero().Position());
  }

  void OnFixedUpdate(float step) override {
    AppressGround(kRollingGroundReach);
    // A roll that was cut short must neither finish nor move on, as the hero is already in another
    // state. Doors are struck in either case.
    if (!TryCutShort()) IsAnimationEnd() ? Finish() : RollOn();
    Hero().AttackDoor();
  }

  // Every way out of the roll comes through here, so neither the untouchable flag nor the sound
  // outlasts it.
  void OnLeave(const FsmData& next) override {
    Hero().SetUntouchable(false);
    SoundCue::Stop(m_soundID);
  }

  bool TryCutShort() {
    if (TryDefend() || (OnGround() ? TryGroundAction() : TryAirAction()) || TrySkill()) return true;
    // With the body facing 1 and the stick at -1 the product is -1, a push back; a stick at rest
    // gives 0 and lets the roll go on.
    const bool pushesBack = Horizontal() * Hero().BodyDirection() < 0;
    // Without room to stand, a push back cannot end the roll, and climbing is the one exit left to
    // try.
    if (!pushesBack || !Hero().AllowStand()) return TryClimb();
    if (!TryFall()) SwitchToMove();
    return true;
  }

  bool TryGroundAction() {
    return (Hero().AllowStand() && TryLeavePlatform()) || (!IsDownHeld() && TryJump()) || TryAttack();
  }

  bool TryAirAction() { return (!IsDownHeld() && TryAirJump()) || TryDive() || TryAirAttack(m_startDropPosition); }

  void Finish() {
    // The order matters: a fall comes first, then the crouch that a low ceiling forces, and a move
    // after that, since it needs the hero upright.
    if (TryFall() || SwitchIf(IsDownHeld() || !Hero().AllowStand(), CrouchLoop) || TryMove()) return;
    SwitchTo(CrouchUp);
  }

  void RollOn() {
    Fall(RollVelocity(), Data().JumpPower, m_gravityRatio);
    Hero().ShowTrilFade();
    // A ledge within reach wins over a wall jump, and both are for a roll in the air.
    if (!OnGround() && !TryHoldLedge()) TryWallJump();
  }

  // The distance for one physics step, signed by direction: a RollSpeed of 10 and a step of 0.02 s
  // give 0.2, or -0.2 the other way.
  float RollVelocity() const { return m_rollValue * Data().RollSpeed * FixedDeltaTime; }

  float m_rollValue = 1;
  float m_gravityRatio = 1;
  Vec2 m_startDropPosition{0, 0};
  int m_soundID = 0;
};

}  // namespace

void AddRollState(HeroStateTable& states) { states.Add<FsmHeroRoll>(ObjectMotionStatusType::Roll, "Roll"); }

}  // namespace qv
