// The holds of the hero outside the boss maps (whose own tests walk the arenas and the turning rooms): the guide's
// talk on a new save, the journey through a door, and getting up from a revival. Three enemies strike at his back
// from its start, and he loses nothing until he can move.
#include "game/world/held_hero.h"
#include "game/events/hero_events.h"
#include "game/hero/hero_component.h"
#include "game/proving_ground.h"
#include "game/services/input/input_controller_component.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kProvingGround = 99;
constexpr int kVillage = 2;
constexpr int kTrainingRoom = 11;
constexpr Vec2 kHighDoor{84, 9.01f};
constexpr Vec2 kTrainingPortal{-19, 1.01f};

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

// Through the door in the proving ground's wall to the one at its west end, and through the village's portal into
// the training room, where he stands before the mask has gone.
TEST_F(HeldHero, NothingHurtsHimFromADoorOrAPortalToTheOtherSideUntilHeCanMove) {
  struct Way {
    const char* Name;
    int Scene;
    Vec2 At;
    int ArrivesIn;
  };
  for (const Way& way : {Way{"the high door", kProvingGround, kHighDoor, kProvingGround},
                         Way{"the training portal", kVillage, kTrainingPortal, kTrainingRoom}}) {
    SCOPED_TRACE(way.Name);
    Game().ChangeScene(way.Scene);
    PlaceHero(way.At);
    ASSERT_TRUE(StepUntil([] { return ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; }, 300));
    PackAtHisBack pack;
    Game().Press(Key::O);
    ASSERT_EQ(ShownHero().CurrentStatus, ObjectMotionStatusType::EnterIn);
    ExpectUnhurtUntilHeMoves(pack, 20);
    EXPECT_EQ(MyGameEntry::MyDataTable->CurrentSceneID(), way.ArrivesIn);
  }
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
