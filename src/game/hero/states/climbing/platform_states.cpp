// Hanging under a platform, and climbing through one in either direction.
#include "game/hero/states/climbing/holding_state.h"
#include "game/hero/states/hero_states.h"

namespace qv {
namespace {

constexpr float kHangSpeedRatio = 0.5f;

class FsmHeroSpeelHorizontal : public HoldingState {
 public:
  using HoldingState::HoldingState;

 private:
  void OnEnter() override {
    const auto data = EntryData<FsmHeroSpeelHorizontalData>();
    if (!TryTakeHold(data.SpeelCollider)) return;
    Hero().OnSpeelHorizontalStartCallBack();
    Move(data.PositionOffset);
    // FsmHeroSpeelPlatformDown hands over a ready point, which is used as it is. Otherwise the
    // height is worked out from the platform.
    data.SpeelPoint ? Hero().Object().SetPosition(*data.SpeelPoint) : PlaceAtHeight(HangHeight());
    StartStride();
  }

  void OnFixedUpdate(float step) override {
    if (SwitchIf(OnGround(), Idle) || SwitchIf(!Hero().CheckHeadCenterSpeelablePlatform(), DropStart)) return;
    // TryLoseHold must come before PlaceAtHeight, which reads the position of the hold.
    if (TryLoseHold() || TryLeapOff() || TryLetGo() || TryRoll()) return;
    // Done in every step, so he follows a platform that rises or sinks. With a standing height of
    // 2 his middle hangs 1 below the middle of the platform.
    PlaceAtHeight(HangHeight());
    Move({Steer(Data().SpeelHorizontalSpeed) * kHangSpeedRatio, 0});
    FaceInput();
    AdvanceStride(std::abs(Horizontal()));
  }

  void OnLeave(const FsmData& next) override {
    HoldingState::OnLeave(next);
    Hero().OnSpeelHorizontalEndCallBack();
  }
};

// The clip moves the body: each of its frames says how high above the platform it is.
class ThroughPlatform : public HoldingState {
 public:
  using HoldingState::HoldingState;

 protected:
  bool TryBegin(Ref<Collider> platform) {
    if (!TryTakeHold(platform)) return false;
    // OnLeave of the base class takes this back, whichever way the state ends.
    Hero().SetUntouchable(true);
    Hero().OnHopOutStartCallBack();
    PlayAnimation(false);
    return true;
  }

  void OnLeave(const FsmData& next) override {
    HoldingState::OnLeave(next);
    Hero().OnHopOutEndCallBack();
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    // The platform may be gone when a frame's event arrives, and PlaceAtHeight needs its position.
    if (key == "SpeelVerticalOffset" && m_hold) PlaceAtHeight(value);
  }

  void OnFixedUpdate(float step) override {
    // Cancels any speed in each step, so that only the clip's offsets move him.
    Halt();
    if (TryLoseHold()) return;
    // Reached only while the platform still exists, so Arrive may use m_hold.
    if (IsAnimationEnd()) return Arrive();
    SwitchIf(!Hero().HasPlatformByBody(), DropStart);
  }

  virtual void Arrive() = 0;
};

class FsmHeroSpeelPlatformOn : public ThroughPlatform {
 public:
  using ThroughPlatform::ThroughPlatform;

 private:
  void OnEnter() override {
    // Starts him in the hanging position, from which the clip's offsets take over. After a failed
    // TryBegin there is no platform to measure from.
    if (TryBegin(EntryData<FsmHeroSpeelPlatformOnData>().SpeelCollider)) PlaceAtHeight(HangHeight());
  }

  void Arrive() override { SwitchTo(Idle); }
};

// Goes down through the platform and ends on a ladder if one can be taken there, or else hanging
// underneath.
class FsmHeroSpeelPlatformDown : public ThroughPlatform {
 public:
  using ThroughPlatform::ThroughPlatform;

 private:
  void OnEnter() override { TryBegin(EntryData<FsmHeroDropToSpeelHorizontalData>().SpeelCollider); }

  // The hang point is taken now, as the platform may have moved meanwhile.
  void Arrive() override {
    if (TryTakeLadder()) return;
    PlaceAtHeight(HangHeight());
    TempPosition = Hero().Position();
    // Passing the point makes the next state set exactly this position in place of working out its
    // own.
    SwitchTo(SpeelHorizontal, FsmHeroSpeelHorizontalData{.SpeelCollider = m_hold, .SpeelPoint = TempPosition});
  }

  // The hang point under the platform.
  Vec2 TempPosition;
};

}  // namespace

void AddPlatformStates(HeroStateTable& states) {
  using enum ObjectMotionStatusType;
  states.Add<FsmHeroSpeelHorizontal>(SpeelHorizontal, "SpeelHorizontal");
  states.Add<FsmHeroSpeelPlatformOn>(SpeelPlatformOn, "SpeelPlatformOn");
  states.Add<FsmHeroSpeelPlatformDown>(SpeelPlatformDown, "SpeelPlatformDown");
}

}  // namespace qv
