// A white sentinel on clanking legs: a jab, a one-two further out, and a ball of energy from its arm cannon.
#include "game/combat/attack_items/magic_balls.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// A point in the robot's own space. Both the release of the ball and the flash in Shoot read it,
// so the two stay together when it is moved.
constexpr Vec2 kMuzzle{1.2f, 0.65f};
constexpr float kBallSeconds = 1;

// Runs as the callback of the Fire event's Act::Release, which supplies the ball and its attack
// data. The flash is a separate effect and is given no attack.
void Shoot(RobotWhiteBallItem& ball, const BattleAttackData& attack, EnemyBaseEntity& robot) {
  ball.SetData(attack, robot.Forward(), kBallSeconds);
  ShowEffect<RobotWhiteBallFireItem>(robot.FacingPose().At(robot.ConverLocalPositionToWorldPosition(kMuzzle)));
}

// Adds no fields; it gives this kind its own data type for AddEnemyKind.
struct RobotWhiteEntityData : EnemyBaseEntityData {};

class RobotWhiteEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    // One table serves both the patrol walk and the pursuit, so a change to a step sound is heard
    // in both.
    const EventTable steps{{"Step_0_Sound", Act::Sound("RobotWhite/Walk_0.mp3", 0.02f, 0.2f)},
                           {"Step_1_Sound", Act::Sound("RobotWhite/Walk_1.mp3", 0.02f, 0.2f)}};

    states.Add<FsmEnemyDropBase>("FsmRobotWhiteDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRobotWhitePatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRobotWhitePatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmRobotWhitePatrolWalk", {.FidgetsAtEdge = true, .Events = steps});
    states.Add<FsmEnemyBattleIdleBase>("FsmRobotWhiteBattleIdle");
    states.Add<FsmEnemyTrackWalkBase>("FsmRobotWhiteTrackWalk", {.Events = steps});
    states.Add<FsmEnemyAttackBase>(
        "FsmRobotWhiteBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("RobotWhite/AttackBaseNear.mp3", 0.08f)}}});
    // Two blows share this clip, each with its own sound, and of the three attacks only this one
    // carries kResetAttackID and kAddAttackIndex.
    states.Add<FsmEnemyAttackBase>(
        "FsmRobotWhiteBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Snaps = false,
         .Events = {kResetAttackID,
                    kAddAttackIndex,
                    {"AttackBaseFar_0_Sound", Act::Sound("RobotWhite/AttackBaseFar_0.mp3", 0.03f)},
                    {"AttackBaseFar_1_Sound", Act::Sound("RobotWhite/AttackBaseFar_1.mp3", 0.02f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmRobotWhiteBattleAttackBaseFire",
        {.Animation = "AttackBaseFire",
         .Snaps = false,
         .Events = {{"Fire", Act::Release(&ItemObjectPoolComponent::CreateRobotWhiteBallItem, kMuzzle, Shoot)},
                    {"AttackBaseFire_Sound", Act::Sound("RobotWhite/AttackBaseFire.mp3", 0.04f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmRobotWhiteOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRobotWhiteVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRobotWhiteDead");
  }
};

}  // namespace

// The state names above and the show name here are plain strings, so the compiler catches no
// misspelling in them.
void RegisterRobotWhite() { AddEnemyKind<RobotWhiteEntity, RobotWhiteEntityData>(20037, "ShowRobotWhiteEntity"); }

}  // namespace qv
