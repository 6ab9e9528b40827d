// The fixture of tests that steer the hero through the proving ground with the keys.
#pragma once

#include "drive/hero_control.h"
#include "game/proving_ground.h"

namespace qv {

inline void PrintTo(ObjectMotionStatusType status, std::ostream* out) { *out << EnumName(status); }

class HeroTest : public ProvingGround {
 protected:
  using enum ObjectMotionStatusType;

  static ObjectMotionStatusType Status() { return Hero().CurrentStatus; }
  static std::string Clip() { return Hero().AnimationController->AnimationName(); }
  static float X() { return Hero().Position().x; }
  static float FeetY() { return Hero().FootPoint().y; }

  testing::AssertionResult Reaches(ObjectMotionStatusType status, int maxFrames = 250) {
    if (StepUntil([status] { return Status() == status; }, maxFrames)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the hero is in {} at {}, {}", Status(), X(), FeetY());
  }
  // Idle, with his feet there.
  void StandAt(float x, float floorY = 0) {
    PlaceHero({x, floorY + 1.05f});
    ASSERT_TRUE(Reaches(Idle));
  }
  // Down from the top of the platform at 66, 6, by a crouched jump.
  void HangUnderTheHighPlatform() {
    StandAt(66, 6);
    Hold(Key::S);
    ASSERT_TRUE(Reaches(CrouchLoop));
    Press(Key::Space);
    Release(Key::S);
    ASSERT_TRUE(Reaches(SpeelHorizontal));
  }
};

}  // namespace qv
