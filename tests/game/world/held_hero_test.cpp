// The holds of the hero outside the boss maps (whose own tests walk the arenas and the turning rooms): the guide's
// talk on a new save, the journey through a door, and getting up from a revival. Three enemies strike at his back
// from its start, and he loses nothing until he can move.
#include "game/world/held_hero.h"
#include "game/events/hero_events.h"
#include "game/hero/hero_component.h"
#include "game/proving_ground.h"
#include "game/services/input/input_controller_component.h"

namespace qv {
namespace {

constexpr int kProvingGround = 99;
// From the far door of the proving ground's wall to the one at its west end.
constexpr Vec2 kHighDoor{84, 9.01f};

class HeldHero : public GameTest {
 protected:
  // Strikes from the start of the hold until he can move, and once more after.
  void ExpectUnhurtUntilHeMoves(PackAtHisBack& pack, int minSteps) {
    int held = 0;
    EXPECT_EQ(pack.StrikeUntilHeMoves(Game(), 6000, held), "") << "He lost hit points while the game held him.";
    EXPECT_GE(held, minSteps) << "The hold had begun.";
    EXPECT_TRUE(pack.HurtsHimNow(Game())) << "Once he can move he can be hurt.";
  }
};

TEST_F(HeldHero, NothingHurtsHimWhileTheGuideTalksToHimOnANewSave) {
  Game().ReachMenu();
  Game().Tap("Enter");
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyHero->Hero && !MyGameEntry::MyInput->EnableOutput; }, 3000));
  ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
  PackAtHisBack pack;
  ExpectUnhurtUntilHeMoves(pack, 300);
}

TEST_F(HeldHero, NothingHurtsHimFromADoorToTheOtherSideUntilHeCanMove) {
  Game().ChangeScene(kProvingGround);
  PlaceHero(kHighDoor);
  ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
  PackAtHisBack pack;
  Game().Press(Key::O);
  ASSERT_EQ(ShownHero().CurrentStatus, ObjectMotionStatusType::EnterIn);
  ExpectUnhurtUntilHeMoves(pack, 20);
  EXPECT_LT(ShownHero().Position().x, 0) << "He came out of the other door.";
}

TEST_F(HeldHero, NothingHurtsHimFromARevivalUntilHeCanMove) {
  Game().ChangeScene(kProvingGround);
  Tracked banner;
  Subscriptions revival;
  revival.Add<HeroDeadStartEventArgs>(&banner,
                                      [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
  PackAtHisBack pack;
  Puppet& foe = Puppet::Show(ShownHero().Position() + ShownHero().Forward());
  foe.Hit(ShownHero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
  foe.HideSelf();
  ASSERT_TRUE(StepUntil([] { return !ShownHero().IsDeath(); }, 600));
  revival.Clear();
  ExpectUnhurtUntilHeMoves(pack, 10);
}

}  // namespace
}  // namespace qv
