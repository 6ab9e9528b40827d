// A swordsman in a red robe and a wide hat. He cuts where he stands, strikes the ground ahead so that stones burst
// under the hero, and dashes through in a streak of red light.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/enemies/standard/streak_attack.h"

namespace qv {
namespace {

constexpr float kStrikeReach = 2.5f;
constexpr float kStrikeRadius = 0.2f;
constexpr float kStonesSeconds = 2;

// Stones burst where the blade meets the ground ahead, when there is something there to meet.
void GroundAttack(FsmEnemyLogicBase& state, float) {
  EnemyBaseEntity& swordsman = state.Enemy();
  const Vec2 point = swordsman.ConverLocalPositionToWorldPosition({kStrikeReach, -0.5f * swordsman.Height()});
  if (!Physics::Get().Overlaps(Shape::Circle(point, kStrikeRadius), swordsman.Data().CheckEnemyVisibleMask)) return;
  ShowEffect<RedRobeSwordGroundAttackEffectItem>(swordsman.FacingPose().At(point), kStonesSeconds);
  Act::PlaySoundAt(swordsman, "RedRobeSword/StoneExplosion.mp3");
}

// A dash in a red streak. The event names must outlive the state: they are literals.
FsmEnemyStreakAttackBase::Options Lunge(std::string_view animation, std::string_view soundEvent,
                                        std::string_view sound) {
  // It dashes up to a ledge four body widths ahead, whoever stands in the way.
  return {{.Animation = animation,
           .Events = {kResetAttackID,
                      {"MoveForward_X", Act::Step({.Ground = 4, .AfterImage = true})},
                      {soundEvent, Act::Sound(sound)}}},
          LightTrailStyle::Red};
}

struct RedRobeSwordEntityData : EnemyBaseEntityData {};

class RedRobeSwordEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    // The cuts step in, but stop short of the hero and of a ledge.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2})};

    states.Add<FsmEnemyDropBase>("FsmRedRobeSwordDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRedRobeSwordPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRedRobeSwordPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmRedRobeSwordPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmRedRobeSwordBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmRedRobeSwordTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmRedRobeSwordBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Events = {step, {"AttackBaseNearSound", Act::Sound("RedRobeSword/AttackBaseNear.mp3")}}});
    states.Add<FsmEnemyAttackBase>("FsmRedRobeSwordBattleAttackBaseFar",
                                   {.Animation = "AttackBaseFar",
                                    .Events = {step,
                                               {"GroundAttack", GroundAttack},
                                               {"AttackBaseFarSound", Act::Sound("RedRobeSword/AttackBaseFar.mp3")}}});
    states.Add<FsmEnemyStreakAttackBase>(
        "FsmRedRobeSwordBattleAttackForwardNear",
        Lunge("AttackForwardNear", "AttackForwardNearSound", "RedRobeSword/AttackForwardNear.mp3"));
    states.Add<FsmEnemyStreakAttackBase>(
        "FsmRedRobeSwordBattleAttackForwardFar",
        Lunge("AttackForwardFar", "AttackForwardFarSound", "RedRobeSword/AttackForwardFar.mp3"));
    states.Add<FsmEnemyOnHitBase>("FsmRedRobeSwordOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRedRobeSwordVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRedRobeSwordDead");
  }
};

}  // namespace

void RegisterRedRobeSword() {
  AddEnemyKind<RedRobeSwordEntity, RedRobeSwordEntityData>(20011, "ShowRedRobeSwardEntity");
}

}  // namespace qv
