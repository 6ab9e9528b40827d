// A maiden of the snow: a touch that chills, a snowball thrown straight ahead, and a storm about herself.
#include "game/combat/attack_items/magic_balls.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/varied_effect_items.h"

namespace qv {
namespace {

// The glow gathers at the first point and the ball leaves from the second. They share the height
// 0.6, and the glow lies 0.9 - 0.75 = 0.15 units further out.
constexpr Vec2 kGlow{0.9f, 0.6f};
constexpr Vec2 kHands{0.75f, 0.6f};
constexpr float kBallSeconds = 1;

// The direction is read when the ball is released, so it follows the way she faces at that moment
// and not at the start of the clip.
void ThrowBall(SnowGirlBallItem& ball, const BattleAttackData& attack, EnemyBaseEntity& girl) {
  ball.SetData(attack, girl.Forward(), kBallSeconds);
}

// It stands along the gravity, whichever way that points.
void RaiseWindstorm(FsmEnemyLogicBase& state, float) {
  // The rotation comes from the object itself and not from FacingPose, which the other effects
  // use. If no storm can be created, the attack simply goes on without one. SetData takes no
  // attack data here, unlike the ball's.
  const EnemyBaseEntity& girl = state.Enemy();
  if (auto* storm = CreateWith(&ItemObjectPoolComponent::CreateSnowGirlWindstormItem,
                               {girl.Position(), girl.Object().Rotation()}))
    storm->SetData();
}

struct SnowGirlEntityData : EnemyBaseEntityData {};

class SnowGirlEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmSnowGirlDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmSnowGirlPatrolIdle");
    // She has no idle-action state, and accordingly FidgetsAtEdge is left unset here.
    states.Add<FsmEnemyPatrolRunBase>("FsmSnowGirlPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmSnowGirlBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmSnowGirlTrackRun");
    // The ice buff is set on this attack alone; the ball and the storm do not name it.
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowGirlBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Buff = DamageBuffType::Ice,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("SnowGirl/AttackBaseNear.mp3", 0.04f)}}});
    // Of her three attacks only this one is a PropAttack. The glow is an effect and nothing more;
    // the ball is what receives the attack data, through ThrowBall.
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowGirlBattleAttackBaseFire",
        {.Animation = "AttackBaseFire",
         .Snaps = false,
         .AttackType = BattleAttackType::PropAttack,
         .Events = {{"StorageForce", Act::Effect(&ItemObjectPoolComponent::CreateSnowGirlStorageForceItem, kGlow)},
                    {"Fire", Act::Release(&ItemObjectPoolComponent::CreateSnowGirlBallItem, kHands, ThrowBall)},
                    {"AttackBaseFire_Sound", Act::Sound("SnowGirl/AttackBaseFire.mp3", 0.1f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowGirlBattleAttackWindstorm",
        {.Animation = "AttackWindstorm", .Snaps = false, .Events = {{"Windstorm", RaiseWindstorm}}});
    states.Add<FsmEnemyOnHitBase>("FsmSnowGirlOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmSnowGirlVertigo");
    states.Add<FsmEnemyDeadBase>("FsmSnowGirlDead");
  }
};

}  // namespace

void RegisterSnowGirl() { AddEnemyKind<SnowGirlEntity, SnowGirlEntityData>(20035, "ShowSnowGirlEntity"); }

}  // namespace qv
