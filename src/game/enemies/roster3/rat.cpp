// A rat as big as a dog, with quills down its back. It notices the hero behind it too, and curls up to spin through
// the air at it: forward, trailing red, or straight up.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/services/world_gravity.h"

namespace qv {
namespace {

constexpr float kLookAheadWidths = 2;
// It will not carry itself further down than this below where it took off.
constexpr float kSafeDrop = 0.2f;
constexpr Act::TrailLook kLeapTrail{.Start = {1, 0, 0, 200 / 255.f}, .End = {1, 1, 1, 50 / 255.f}, .FadeSeconds = 0.3f};

// "JumpStart" throws it up at 0.02 × its value units a second, and until "JumpEnd" it may be in the air without
// falling out of the attack. The clip ends it only on the ground.
class FsmRatLeap : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    m_excutedJump = false;
    m_cachedPosition = Enemy().BodyCenter();
    FsmEnemyAttackBase::OnEnter();
  }

  void OnFixedUpdate(float step) override {
    if (!m_excutedJump) AppressGround();
    Fall();
    if (Enemy().OnAllGround()) {
      if (IsAnimationEnd()) EnterBattleIdle(/*needWaitTime=*/true);
    } else if (!m_excutedJump) {
      Enemy().States.SetFsm<FsmEnemyDropBase>(std::make_shared<FsmEnemyDropBaseData>(/*fromBattleStatus=*/true));
    }
  }

  void OnAnimationEvent(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEvent(key, value);
    if (key == "JumpStart") {
      Enemy().MoveVelocity.y = FixedDeltaTime * value;
      m_excutedJump = true;
    } else if (key == "JumpEnd") {
      m_excutedJump = false;
    } else if (key == "MoveForward_X" && m_excutedJump && IsSafeAhead()) {
      const float speed = Enemy().Data().BattleMoveSpeed * FixedDeltaTime * value;
      SetVelocity({Enemy().BodyDirection() * speed, Enemy().MoveVelocity.y});
    }
  }

  // Ground two widths ahead, no lower than it can take, and nobody in the way within a width. Over a pit that has
  // no bottom it stops.
  bool IsSafeAhead() const {
    const EnemyBaseEntity& rat = Enemy();
    const Vec2 center = rat.BodyCenter();
    const Vec2 ahead = center + rat.Forward() * (kLookAheadWidths * rat.Width());
    if (!rat.RayToGround(ahead)) return false;
    const float rise = Length(WorldGravity::VerticalPart(center - m_cachedPosition));
    if (rat.RayCheckDownGroundDistance(ahead) - rise > kSafeDrop) return false;
    return rat.CapsuleCheckHorizontalDirectionEnemy(rat.Forward(), rat.Width(), center);
  }

  bool m_excutedJump = false;
  Vec2 m_cachedPosition;
};

struct RatEntityData : EnemyBaseEntityData {};

class RatEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    const EventRule cry{"Cry_Sound", Act::Sound("Rat/Cry.mp3", 0)};

    states.Add<FsmEnemyDropBase>("FsmRatDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRatPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRatPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmRatPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmRatBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmRatTrackRun");
    // A second take-off lets the first trail fade before it draws another.
    states.Add<FsmRatLeap>("FsmRatBattleAttackRotate",
                           {.Animation = "AttackRotate", .Events = {cry, {"JumpStart", Act::TrailOn(kLeapTrail)}}});
    states.Add<FsmRatLeap>("FsmRatBattleAttackRotateReverse", {.Animation = "AttackRotateReverse", .Events = {cry}});
    states.Add<FsmEnemyOnHitBase>("FsmRatOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRatVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRatDead");
  }
};

}  // namespace

void RegisterRat() { AddEnemyKind<RatEntity, RatEntityData>(20021); }

}  // namespace qv
