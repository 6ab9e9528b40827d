// A giant beetle that stamps, lunges, and leaps onto the hero.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/leap_attack.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/frame_effect_items.h"

namespace qv {
namespace {

// It raises dust where it comes down.
class FsmBeetleBattleAttackJump : public FsmEnemyLeapAttackBase {
 public:
  using FsmEnemyLeapAttackBase::FsmEnemyLeapAttackBase;

 private:
  // The dust belongs to the state: leaving the leap, for whatever reason, also takes the dust
  // away.
  void OnLeave(const FsmData& next) override {
    FsmEnemyLeapAttackBase::OnLeave(next);
    // A leap cut short in the air has made no dust, so the handle may hold nothing here.
    UnspawnIfHeld(m_smokeItem);
  }

  // Called by the leap base when the beetle comes down. It places the dust at the beetle's own
  // pose and facing at that moment.
  void OnLanded() override {
    m_smokeItem = CreateItem<BeetleDropGroundSmokeItem>(Enemy().FacingPose());
    // Creating the item can yield nothing; the leap then goes on without dust.
    if (m_smokeItem) m_smokeItem->SetData();
  }

  // Kept from OnLanded to OnLeave, so that the state can remove the very item it made.
  Ref<BeetleDropGroundSmokeItem> m_smokeItem;
};

// Adds nothing to the base data and exists to give the beetle its own type at registration.
struct BeetleEntityData : EnemyBaseEntityData {};

// Of its three attacks, two are plain states told apart by their options; the leap needs a class
// because it does something on landing.
class BeetleEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmBeetleDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBeetlePatrolIdle");
    // The patrol idle above keeps its defaults, so these options for noticing, moving on and
    // flinching hold for the idle action alone.
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBeetlePatrolIdleAction",
                                             {.Notices = Notice::AheadInRange, .MovesOn = true, .Flinches = false});
    states.Add<FsmEnemyPatrolRunBase>("FsmBeetlePatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmBeetleBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBeetleTrackRun");
    // One animation drives two rules, so the sound and the screen shake each follow their own
    // event and can fall at different moments.
    states.Add<FsmEnemyAttackBase>("FsmBeetleBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear",
                                    .Snaps = false,
                                    .Events = {{"AttackBaseNear_Sound", Act::Sound("Beetle/AttackBaseNear.mp3")},
                                               {"AttackGroundShake", Act::ShakeScreen(0.1f, 0.3f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmBeetleBattleAttackBaseForward",
        {.Animation = "AttackBaseForward",
         .Events = {{"AttackBaseForward_Sound", Act::Sound("Beetle/AttackBaseForward.mp3", 0.1f)},
                    {"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 1, .AfterImage = true})}}});
    // The trail starts at the JumpStart event and not on entry, so whatever the animation shows
    // before that event has no trail.
    states.Add<FsmBeetleBattleAttackJump>(
        "FsmBeetleBattleAttackJump", {.Animation = "AttackJump", .Events = {{"JumpStart", Act::TrailOn(kLeapTrail)}}});
    states.Add<FsmEnemyOnHitBase>("FsmBeetleOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBeetleVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBeetleDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterBeetle() { AddEnemyKind<BeetleEntity, BeetleEntityData>(20027, "ShowBeetleEntity"); }

}  // namespace qv
